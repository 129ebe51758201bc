#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/error.hpp"
#include "storage/store.hpp"

namespace tendrix::storage {

// The model file the user chose for document reading, instead of the one
// installed beside the program.
inline constexpr std::string_view model_preference_key = "engine.model";

// A value "engine.model" may hold: null (the model beside the program) or
// the absolute path of an existing regular file. A link to such a file is
// accepted, as model caches keep their files behind links. "error.input"
// otherwise.
Result<void> check_model_preference(const Json& value);

// The chosen model's path; empty when none is chosen or the stored value is
// not an absolute path.
std::optional<std::filesystem::path> chosen_model(Store& store);

}  // namespace tendrix::storage
