/*
 * Keeps the user's pilot consents in the store and, when one is withdrawn, asks the configured
 * service to delete what it holds. Both setters write their flags and reset the last ping time to
 * 0 inside in_transaction. The country consent can only be granted while the general consent is
 * on, and pilot_state reports it as on only in that case.
 */
#include <chrono>

#include "base/try.hpp"
#include "pilot/connection.hpp"
#include "pilot/pilot.hpp"
#include "pilot/settings.hpp"
#include "platform/diagnostic_log.hpp"
#include "storage/store.hpp"

namespace tendrix::pilot {

namespace {

constexpr std::chrono::seconds events_time_out{8};

}  // namespace

// countryConsent is true only when both flags are set, so a leftover country flag never shows
// without the general consent.
Result<nlohmann::ordered_json> pilot_state(storage::Store& store, const Environment& environment) {
  const bool configured = configured_connection(environment).has_value();
  return store.with_connection([&](sqlite3* connection) -> Result<nlohmann::ordered_json> {
    auto consent = TRY(read_flag(connection, "pilot.consent"));
    auto country = TRY(read_flag(connection, "pilot.countryConsent"));
    return nlohmann::ordered_json{
        {"configured", configured}, {"consent", consent}, {"countryConsent", consent && country}};
  });
}

Result<void> pilot_consent(storage::Store& store, const Environment& environment, bool enabled) {
  auto stored = store.with_connection([&](sqlite3* connection) -> Result<void> {
    return in_transaction(connection, [&]() -> Result<void> {
      TRY(write_flag(connection, "pilot.consent", enabled));
      // Storing 0 as the last ping makes the next pilot_ping see a gap of now minus 0, so it sends
      // at once and the service learns the new choice.
      TRY(write_last_ping(connection, 0));
      if (!enabled) return write_flag(connection, "pilot.countryConsent", false);
      return {};
    });
  });
  // A storage failure or a grant ends here; only a withdrawal that was stored goes on to the
  // network.
  if (!stored || enabled) return stored;

  // Withdrawal: the service is asked to forget this installation. Its answer
  // changes nothing here; consent is already off.
  const auto service = configured_connection(environment);
  if (!service) return {};
  auto id = installation_id(store);
  if (!id) return {};
  // The result of the deletion request is only logged, and a missing installation id skips the
  // request; withdrawal reports success either way.
  if (auto sent = send_json(*service, "DELETE", "/events", nlohmann::json{{"id", *id}}.dump(), events_time_out);
      !sent) {
    platform::log_failure("pilot_consent", offline(sent.error()));
  }
  return {};
}

Result<void> pilot_country_consent(storage::Store& store, const Environment& environment, bool enabled) {
  auto stored = store.with_connection([&](sqlite3* connection) -> Result<void> {
    // Granting country consent without the general consent stored fails with pilot_enable_stats
    // and writes nothing.
    if (enabled) {
      auto consent = TRY(read_flag(connection, "pilot.consent"));
      if (!consent) return failure(error_keys::pilot_enable_stats);
    }
    return in_transaction(connection, [&]() -> Result<void> {
      TRY(write_flag(connection, "pilot.countryConsent", enabled));
      return write_last_ping(connection, 0);
    });
  });
  if (!stored || enabled) return stored;

  const auto service = configured_connection(environment);
  if (!service) return {};
  // Unlike pilot_consent, a missing installation id or a refused request is returned here as an
  // error, even though the flag is already stored as off.
  auto id = TRY(installation_id(store));
  const auto body = nlohmann::json{{"countryOnly", true}, {"id", id}}.dump();
  if (auto sent = send_json(*service, "DELETE", "/events", body, events_time_out); !sent) {
    return std::unexpected(offline(sent.error()));
  }
  return {};
}

}  // namespace tendrix::pilot
