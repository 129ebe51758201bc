#include "pilot_fixture.hpp"

namespace tendrix::pilot {
namespace {

using testing::PilotTest;

TEST_F(PilotTest, PingFollowsConsentAndTheHourRule) {
  ASSERT_TRUE(pilot_ping(*store_, environment_));
  EXPECT_TRUE(service_->requests().empty()) << "no consent, no ping";

  ASSERT_TRUE(pilot_consent(*store_, environment_, true));
  ASSERT_TRUE(pilot_ping(*store_, environment_));
  ASSERT_EQ(service_->requests().size(), 1u) << "first ping after consent goes at once";
  const auto first = service_->requests()[0];
  EXPECT_EQ(first.method, "POST");
  EXPECT_EQ(first.path, "/events");
  EXPECT_EQ(first.body.rfind(R"({"countryConsent":false,"id":")", 0), 0u) << first.body;
  EXPECT_NE(first.body.find(R"(","version":"0.3.3"})"), std::string::npos) << first.body;
  EXPECT_EQ(setting("pilot.last"), storage::Json(now_));

  const std::int64_t accepted = now_;
  struct Step {
    std::int64_t after;
    std::size_t requests;
  };
  for (const auto& [after, requests] : {Step{3599, 1}, Step{3600, 2}}) {
    now_ = accepted + after;
    ASSERT_TRUE(pilot_ping(*store_, environment_));
    EXPECT_EQ(service_->requests().size(), requests) << after << " s after the accepted ping";
  }
}

TEST_F(PilotTest, FailedPingIsRetriedOnTheNextCall) {
  ASSERT_TRUE(pilot_consent(*store_, environment_, true));
  service_->answer_with(503);
  auto offline = pilot_ping(*store_, environment_);
  ASSERT_FALSE(offline.has_value());
  EXPECT_EQ(offline.error().key, "pilot.offline");
  EXPECT_EQ(setting("pilot.last"), storage::Json(0)) << "a refused ping moves nothing";

  service_->answer_with(200);
  now_ += 60;
  ASSERT_TRUE(pilot_ping(*store_, environment_));
  EXPECT_EQ(service_->requests().size(), 2u);
  EXPECT_EQ(setting("pilot.last"), storage::Json(now_));
}

TEST_F(PilotTest, ClockSetBackWaitsForTheStoredTimePlusAnHour) {
  ASSERT_TRUE(pilot_consent(*store_, environment_, true));
  ASSERT_TRUE(pilot_ping(*store_, environment_));
  const std::int64_t accepted = now_;
  for (const std::int64_t moved : {-86'400, -1, 3'599}) {
    now_ = accepted + moved;
    ASSERT_TRUE(pilot_ping(*store_, environment_));
    EXPECT_EQ(service_->requests().size(), 1u) << moved;
  }
  now_ = accepted + 3'600;
  ASSERT_TRUE(pilot_ping(*store_, environment_));
  EXPECT_EQ(service_->requests().size(), 2u);
}

TEST_F(PilotTest, PingCarriesEffectiveCountryConsent) {
  ASSERT_TRUE(pilot_consent(*store_, environment_, true));
  ASSERT_TRUE(pilot_country_consent(*store_, environment_, true));
  ASSERT_TRUE(pilot_ping(*store_, environment_));
  EXPECT_TRUE(body(0).at("countryConsent").get<bool>());
  // Headers: the content type is the only one the program adds.
  const auto headers = service_->requests()[0].headers;
  for (const char* absent : {"Accept", "Expect", "User-Agent", "Authorization"}) {
    EXPECT_EQ(headers.count(absent), 0u) << absent;
  }
}

TEST_F(PilotTest, DamagedLastPingCountsAsNone) {
  ASSERT_TRUE(pilot_consent(*store_, environment_, true));
  for (const char* stored : {"\"yesterday\"", "-5", "1.5"}) {
    ASSERT_TRUE(store_->with_connection(
        [&](sqlite3* connection) { return storage::write_setting(connection, "pilot.last", stored); }));
    const auto before = service_->requests().size();
    ASSERT_TRUE(pilot_ping(*store_, environment_));
    EXPECT_EQ(service_->requests().size(), before + 1) << stored;
  }
}

}  // namespace
}  // namespace tendrix::pilot
