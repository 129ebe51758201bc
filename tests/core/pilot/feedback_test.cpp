#include "pilot_fixture.hpp"

namespace tendrix::pilot {
namespace {

using testing::PilotTest;

TEST_F(PilotTest, FeedbackIsValidatedInBytesAfterTrimming) {
  struct Case {
    const char* name;
    std::string message;
    std::string category;
    std::string email;
    bool sent;
  };
  const Case cases[] = {
      {"nine letters among spaces", "   abcdefghi \n\t", "bug", "", false},
      {"ten letters", "abcdefghij", "bug", "", true},
      {"five two-byte letters", "\u00e9\u00e9\u00e9\u00e9\u00e9", "idea", "", true},
      {"no-break spaces do not count", "\u00a0\u3000abcdefghi\u2003", "idea", "", false},
      {"capital category", "A perfectly good message", "Bug", "", false},
      {"unknown category", "A perfectly good message", "praise", "", false},
      {"4000 bytes", std::string(4000, 'x'), "other", "", true},
      {"4001 bytes", std::string(4001, 'x'), "other", "", false},
      {"200-byte email", "A perfectly good message", "idea", std::string(200, 'e'), true},
      {"201-byte email", "A perfectly good message", "idea", std::string(201, 'e'), false},
  };
  for (const auto& [name, message, category, email, sent] : cases) {
    const auto before = service_->requests().size();
    auto outcome = pilot_feedback(*store_, environment_, message, category, email);
    EXPECT_EQ(outcome.has_value(), sent) << name;
    if (!sent) {
      EXPECT_EQ(outcome.error().key, "pilot.invalid") << name;
    }
    EXPECT_EQ(service_->requests().size(), before + (sent ? 1 : 0)) << name;
  }
}

TEST_F(PilotTest, FeedbackBodyIsTrimmedAndOrdered) {
  ASSERT_TRUE(pilot_feedback(*store_, environment_, "  The table is great \n", "idea", "  buyer@example.com "));
  const auto request = service_->requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/feedback");
  const auto sent = body(0);
  EXPECT_EQ(request.body.rfind(R"({"category":"idea","email":"buyer@example.com","id":")", 0), 0u) << request.body;
  EXPECT_NE(request.body.find(R"(","message":"The table is great","version":"0.3.3"})"), std::string::npos)
      << request.body;

  // An empty address is sent as an empty text, also with statistics off.
  ASSERT_TRUE(pilot_feedback(*store_, environment_, "Another message", "other", ""));
  EXPECT_EQ(body(1).at("email"), "");
}

TEST_F(PilotTest, FeedbackReportsAnUnconfiguredOrFailingService) {
  service_->answer_with(500);
  auto offline = pilot_feedback(*store_, environment_, "A perfectly good message", "bug", "");
  ASSERT_FALSE(offline.has_value());
  EXPECT_EQ(offline.error().key, "pilot.offline");

  configure(nlohmann::json{{"endpoint", "https://user@127.0.0.1"}});
  auto unconfigured = pilot_feedback(*store_, environment_, "A perfectly good message", "bug", "");
  ASSERT_FALSE(unconfigured.has_value());
  EXPECT_EQ(unconfigured.error().key, "pilot.unconfigured");

  auto invalid = pilot_feedback(*store_, environment_, "short", "bug", "");
  EXPECT_EQ(invalid.error().key, "pilot.invalid") << "validation comes before the configuration";
}

TEST_F(PilotTest, CertificateIsAlwaysVerified) {
  // Without the test authority the service's certificate is not trusted.
  environment_.certificate_authority.reset();
  auto refused = pilot_feedback(*store_, environment_, "A perfectly good message", "bug", "");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().key, "pilot.offline");
  EXPECT_TRUE(service_->requests().empty());
}

}  // namespace
}  // namespace tendrix::pilot
