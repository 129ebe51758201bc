#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.hpp"
#include "engine/engine.hpp"

namespace tendrix::storage {
class Store;
}

namespace tendrix::engine {

using Json = nlohmann::ordered_json;

// The largest answer body read from the model server.
inline constexpr std::size_t answer_body_limit = 262144;

// At least 20 bytes once white space is trimmed at both ends, at most 24,000
// characters (code points) in the whole text.
Result<void> check_text(std::string_view text);

// The thirteen fields the model fills, in indented JSON with sorted names.
std::string template_text();

// "# Template:", the template and the document text, as the model sees them.
std::string prompt(std::string_view text);

// The compact chat-completion request for a document text.
std::string request_body(std::string_view text);

// Reads the model's JSON object out of a chat-completion answer body.
Result<Json> read_answer(std::string_view body);

// The longest value, in characters, that the interface's verification
// accepts for a field.
inline constexpr int longest_value = 1000;

// What the model's answer must be: an object with exactly the thirteen
// fields, each a string of at most `longest_value` characters or null.
Json answer_schema();

// Checks the text, has the engine's server read it and returns the model's
// object unchanged. Extractions wait for each other; a failure leaves the
// server running.
Result<Json> extract(Engine& engine, const std::filesystem::path& resource_folder, std::string_view text,
                     const std::optional<std::filesystem::path>& chosen_model = std::nullopt);

// The command: `extract` with the model the user chose (the command handler
// has checked sign-in).
Result<Json> extract_quote(storage::Store& store, Engine& engine, const std::filesystem::path& resource_folder,
                           std::string_view text);

}  // namespace tendrix::engine
