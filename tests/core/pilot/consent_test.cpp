#include <chrono>
#include <optional>

#include "app/dispatch.hpp"
#include "engine/engine.hpp"
#include "pilot_fixture.hpp"

namespace tendrix::pilot {
namespace {

using testing::PilotTest;
using Json = nlohmann::json;

TEST_F(PilotTest, CountrySharingNeedsStatisticsFirst) {
  auto refused = pilot_country_consent(*store_, environment_, true);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().key, "pilot.enableStats");
  EXPECT_EQ(setting("pilot.countryConsent"), std::nullopt) << "nothing changed";
  EXPECT_EQ(pilot_state(*store_, environment_).value().dump(),
            R"({"configured":true,"consent":false,"countryConsent":false})");
  EXPECT_TRUE(service_->requests().empty());
}

TEST_F(PilotTest, TurningStatisticsOffWithdrawsTheInstallation) {
  ASSERT_TRUE(pilot_consent(*store_, environment_, true));
  ASSERT_TRUE(pilot_country_consent(*store_, environment_, true));
  EXPECT_EQ(pilot_state(*store_, environment_).value().dump(),
            R"({"configured":true,"consent":true,"countryConsent":true})");
  ASSERT_TRUE(service_->requests().empty()) << "turning consent on sends nothing by itself";

  ASSERT_TRUE(pilot_consent(*store_, environment_, false));
  EXPECT_EQ(pilot_state(*store_, environment_).value().dump(),
            R"({"configured":true,"consent":false,"countryConsent":false})");
  const auto requests = service_->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "DELETE");
  EXPECT_EQ(requests[0].path, "/events");
  EXPECT_EQ(requests[0].headers.find("Content-Type")->second, "application/json");
  const auto sent = Json::parse(requests[0].body);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.at("id").get<std::string>().size(), 64u);
}

TEST_F(PilotTest, TurningCountryOffAsksTheServiceToForgetTheCountry) {
  ASSERT_TRUE(pilot_consent(*store_, environment_, true));
  ASSERT_TRUE(pilot_country_consent(*store_, environment_, true));
  ASSERT_TRUE(pilot_country_consent(*store_, environment_, false));
  ASSERT_EQ(service_->requests().size(), 1u);
  EXPECT_EQ(service_->requests()[0].method, "DELETE");
  EXPECT_EQ(service_->requests()[0].body.rfind(R"({"countryOnly":true,"id":")", 0), 0u) << service_->requests()[0].body;

  // When the service fails, the user hears of it and the country stays off.
  ASSERT_TRUE(pilot_country_consent(*store_, environment_, true));
  service_->answer_with(503);
  auto offline = pilot_country_consent(*store_, environment_, false);
  ASSERT_FALSE(offline.has_value());
  EXPECT_EQ(offline.error().key, "pilot.offline");
  EXPECT_FALSE(pilot_state(*store_, environment_).value().at("countryConsent").get<bool>());
}

TEST_F(PilotTest, EveryTransitionResetsTheLastPing) {
  const auto transitions = std::vector<std::pair<const char*, std::function<Result<void>()>>>{
      {"statistics on", [&] { return pilot_consent(*store_, environment_, true); }},
      {"country on", [&] { return pilot_country_consent(*store_, environment_, true); }},
      {"country off", [&] { return pilot_country_consent(*store_, environment_, false); }},
      {"statistics off", [&] { return pilot_consent(*store_, environment_, false); }},
  };
  for (const auto& [name, transition] : transitions) {
    ASSERT_TRUE(store_->with_connection(
        [](sqlite3* connection) { return storage::write_setting(connection, "pilot.last", "1700000000"); }));
    ASSERT_TRUE(transition()) << name;
    EXPECT_EQ(setting("pilot.last"), storage::Json(0)) << name;
  }
}

TEST_F(PilotTest, UnconfiguredServiceStoresConsentAndSendsNothing) {
  for (const char* config : {R"({"endpoint":"http://127.0.0.1:1"})", R"({})", "not json"}) {
    std::ofstream(folder_ / "resources" / "cloud-config.json", std::ios::trunc) << config;
    EXPECT_FALSE(pilot_state(*store_, environment_).value().at("configured").get<bool>()) << config;
    ASSERT_TRUE(pilot_consent(*store_, environment_, true));
    ASSERT_TRUE(pilot_country_consent(*store_, environment_, true));
    ASSERT_TRUE(pilot_country_consent(*store_, environment_, false)) << config;
    ASSERT_TRUE(pilot_consent(*store_, environment_, false));
  }
  EXPECT_TRUE(service_->requests().empty());
}

TEST_F(PilotTest, WithdrawalFromAHangingServiceEndsAtTheTimeOut) {
  ASSERT_TRUE(pilot_consent(*store_, environment_, true));
  service_->hang(true);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(pilot_consent(*store_, environment_, false)) << "a failed withdrawal is not reported";
  const auto waited = std::chrono::steady_clock::now() - started;
  service_->hang(false);
  EXPECT_GE(waited, std::chrono::seconds(7));
  EXPECT_EQ(service_->requests().size(), 1u);
  EXPECT_FALSE(pilot_state(*store_, environment_).value().at("consent").get<bool>());
}

TEST_F(PilotTest, CommandsNeedASignedInUserAndSendNothingWithout) {
  ASSERT_TRUE(store_->logout());
  engine::Engine engine;
  CommandHandler handler(command_table(), [](std::function<Answer()> work, Reply reply) { reply(work()); });
  handler.finish_setup(CommandContext{*store_, engine, folder_ / "resources"});
  const std::pair<const char*, tendrix::Json> calls[] = {
      {"pilot_state", tendrix::Json::object()},
      {"pilot_consent", tendrix::Json{{"enabled", true}}},
      {"pilot_country_consent", tendrix::Json{{"enabled", true}}},
      {"pilot_ping", tendrix::Json::object()},
      {"pilot_feedback", tendrix::Json{{"message", "A long enough message"}, {"category", "idea"}, {"email", ""}}},
  };
  for (const auto& [name, arguments] : calls) {
    std::optional<Answer> received;
    handler.handle(name, arguments, [&](Answer answer) { received = std::move(answer); });
    ASSERT_TRUE(received.has_value()) << name;
    EXPECT_EQ(*received, Answer(std::unexpected(std::string("error.loginRequired")))) << name;
  }
  EXPECT_TRUE(service_->requests().empty());
}

TEST_F(PilotTest, InstallationIdentifierIsKeptAndRepairedWhenDamaged) {
  ASSERT_TRUE(pilot_feedback(*store_, environment_, "First message here", "idea", ""));
  ASSERT_TRUE(store_->logout());
  ASSERT_TRUE(store_->login("pia", "correct horse battery"));
  ASSERT_TRUE(pilot_feedback(*store_, environment_, "Second message here", "idea", ""));
  const auto first = body(0).at("id").get<std::string>();
  EXPECT_EQ(first, body(1).at("id").get<std::string>());
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);

  ASSERT_TRUE(store_->with_connection(
      [](sqlite3* connection) { return storage::write_setting(connection, "pilot.id", "12345"); }));
  ASSERT_TRUE(pilot_feedback(*store_, environment_, "Third message here", "idea", ""));
  const auto replaced = body(2).at("id").get<std::string>();
  EXPECT_EQ(replaced.size(), 64u);
  EXPECT_NE(replaced, first);
  EXPECT_EQ(setting("pilot.id"), storage::Json(replaced));
}

}  // namespace
}  // namespace tendrix::pilot
