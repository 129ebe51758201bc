/*
 * Checks a feedback message, category and e-mail, then posts them with the installation id and
 * program version as JSON to the service's "/feedback". The outcome is pilot_invalid for bad
 * input, pilot_unconfigured when no endpoint is configured, and pilot_offline when the service
 * refuses.
 */
#include <algorithm>
#include <array>
#include <chrono>

#include "base/config.hpp"
#include "base/text.hpp"
#include "base/try.hpp"
#include "pilot/connection.hpp"
#include "pilot/pilot.hpp"
#include "pilot/settings.hpp"
#include "storage/store.hpp"

namespace tendrix::pilot {

namespace {

constexpr std::chrono::seconds feedback_time_out{15};
constexpr std::size_t shortest_message_bytes = 10;
constexpr std::size_t longest_message_bytes = 4000;
constexpr std::size_t longest_email_bytes = 200;
constexpr std::array<std::string_view, 3> categories{"bug", "idea", "other"};

// The lower bound applies to the trimmed message and the upper bounds to the untrimmed texts, all
// in bytes: ten spaces plus one letter fails, and 4000 bytes passes. The category must be one of
// three exact lower-case words, and the e-mail's format is not checked.
bool valid_feedback(const std::string& message, const std::string& category, const std::string& email) {
  return text::trim(message).size() >= shortest_message_bytes && message.size() <= longest_message_bytes &&
         email.size() <= longest_email_bytes &&
         std::find(categories.begin(), categories.end(), category) != categories.end();
}

}  // namespace

Result<void> pilot_feedback(storage::Store& store, const Environment& environment, const std::string& message,
                            const std::string& category, const std::string& email) {
  // Validation runs before the configuration or the store is read, so invalid input never reaches
  // the network.
  if (!valid_feedback(message, category, email)) return failure(error_keys::pilot_invalid);
  const auto service = configured_connection(environment);
  if (!service) return failure(error_keys::pilot_unconfigured);
  auto id = TRY(installation_id(store));
  // error_handler_t::replace puts U+FFFD in place of invalid UTF-8 in the user's text, so dump
  // does not throw on it.
  const auto body = nlohmann::json{{"category", category},
                                   {"email", std::string(text::trim(email))},
                                   {"id", id},
                                   {"message", std::string(text::trim(message))},
                                   {"version", std::string(config::version)}}
                        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (auto sent = send_json(*service, "POST", "/feedback", body, feedback_time_out); !sent) {
    return std::unexpected(offline(sent.error()));
  }
  return {};
}

}  // namespace tendrix::pilot
