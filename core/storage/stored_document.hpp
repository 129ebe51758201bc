#pragma once

#include <cstdint>
#include <string_view>

#include "base/error.hpp"
#include "storage/json_text.hpp"

namespace tendrix::storage {

// A comparison document as read back from its `data` column, with the save
// time as `updatedAt` (at the end, or replacing a stored member of that name).
// A null document reads as an empty object; text that is not JSON, or a value
// that is no object and so cannot carry the time, is "error.storage".
Result<Json> stored_document(std::string_view data, std::int64_t updated_at);

}  // namespace tendrix::storage
