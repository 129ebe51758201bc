/*
 * Sends a ping to the service's "/events" at most once per hour while consent is on. A single
 * store access reads the consent, the last ping time and the country flag to decide whether a ping
 * is due. The request follows, and the send time is recorded only after the service accepts it.
 */
#include <chrono>

#include "base/config.hpp"
#include "base/try.hpp"
#include "pilot/connection.hpp"
#include "pilot/pilot.hpp"
#include "pilot/settings.hpp"
#include "storage/store.hpp"

namespace tendrix::pilot {

namespace {

constexpr std::int64_t ping_interval_seconds = 3600;
constexpr std::chrono::seconds events_time_out{8};

struct PingDecision {
  bool send = false;
  bool country_consent = false;
};

}  // namespace

Result<void> pilot_ping(storage::Store& store, const Environment& environment) {
  const auto service = configured_connection(environment);
  if (!service) return {};

  const auto decision = TRY(store.with_connection([&](sqlite3* connection) -> Result<PingDecision> {
    auto consent = TRY(read_flag(connection, "pilot.consent"));
    if (!consent) return PingDecision{};
    const std::int64_t now = environment.now_seconds();
    // A clock before the epoch sends nothing and records nothing.
    if (now < 0) return PingDecision{};
    auto last = TRY(read_last_ping(connection));
    // A stored time in the future (the clock was set back) waits until the
    // clock passes it plus the interval.
    const std::int64_t since = last ? (now > *last ? now - *last : 0) : now;
    if (since < ping_interval_seconds) return PingDecision{};
    auto country = TRY(read_flag(connection, "pilot.countryConsent"));
    return PingDecision{true, country};
  }));
  // The request is made only after the store callback has returned its decision.
  if (!decision.send) return {};

  auto id = TRY(installation_id(store));
  const auto body =
      nlohmann::json{
          {"countryConsent", decision.country_consent}, {"id", id}, {"version", std::string(config::version)}}
          .dump();
  if (auto sent = send_json(*service, "POST", "/events", body, events_time_out); !sent) {
    return std::unexpected(offline(sent.error()));
  }

  // The clock is read anew for the stored time; a failed send returns before this line, so the
  // next call tries again.
  return store.with_connection(
      [&](sqlite3* connection) -> Result<void> { return write_last_ping(connection, environment.now_seconds()); });
}

}  // namespace tendrix::pilot
