/*
 * Parses a stored comparison's JSON text and stamps the save time on it as updatedAt. It fails
 * when the text is not JSON or not an object.
 */
#include "storage/stored_document.hpp"

namespace tendrix::storage {

Result<Json> stored_document(std::string_view data, std::int64_t updated_at) {
  auto document = parse_text(data);
  if (!document) return failure(error_keys::storage);
  if (document->is_null()) *document = Json::object();
  if (!document->is_object()) return failure(error_keys::storage);
  (*document)["updatedAt"] = updated_at;
  return std::move(*document);
}

}  // namespace tendrix::storage
