/*
 * Runs one quote extraction with the model chosen in the store's settings, passed on as an
 * optional choice.
 */
#include "engine/extraction.hpp"
#include "storage/model_preference.hpp"
#include "storage/store.hpp"

namespace tendrix::engine {

Result<Json> extract_quote(storage::Store& store, Engine& engine, const std::filesystem::path& resource_folder,
                           std::string_view text) {
  return extract(engine, resource_folder, text, storage::chosen_model(store));
}

}  // namespace tendrix::engine
