// The program's one HTTP client, against the stand-in HTTPS service: each
// way a request can fail has its own kind, so that every caller can map it
// to its own key, and any status is an answer, not a failure.

#include <gtest/gtest.h>

#include <chrono>

#include "pilot/request.hpp"
#include "pilot_fixture.hpp"
#include "platform/http.hpp"

namespace tendrix::pilot {
namespace {

using namespace std::chrono_literals;
using HttpClient = testing::PilotTest;

TEST_F(HttpClient, TellsEachKindOfFailureApart) {
  const auto& authority = testing::test_authority_folder() / "authority.pem";
  // The stand-in answers POST and DELETE.
  const auto request = [&](std::string url) {
    http::Request built;
    built.method = "POST";
    built.body = "{}";
    built.url = std::move(url);
    built.timeout = 2s;
    built.certificate_authority = authority;
    return built;
  };
  struct Case {
    const char* name;
    http::Request request;
    bool hang;
    http::FailureKind kind;
  };
  http::Request untrusted = request(service_->endpoint() + "/events");
  untrusted.certificate_authority.reset();
  http::Request slow = request(service_->endpoint() + "/events");
  slow.timeout = 300ms;
  const Case cases[] = {
      {"a certificate from an authority nobody trusts", untrusted, false, http::FailureKind::tls},
      {"nobody listening", request("https://127.0.0.1:1/events"), false, http::FailureKind::connection},
      {"a scheme that is not allowed", request("http://127.0.0.1:" + std::to_string(service_->port()) + "/events"),
       false, http::FailureKind::connection},
      {"no answer within the time-out", slow, true, http::FailureKind::timeout},
  };
  for (const auto& entry : cases) {
    service_->hang(entry.hang);
    const auto answer = http::send(entry.request);
    ASSERT_FALSE(answer.has_value()) << entry.name;
    EXPECT_EQ(answer.error().kind, entry.kind) << entry.name << ": " << http::describe(answer.error());
    EXPECT_FALSE(answer.error().detail.empty()) << entry.name;
  }
  service_->hang(false);

  // Any status is an answer; what it means is the caller's to say.
  service_->answer_with(503);
  const auto refused = http::send(request(service_->endpoint() + "/events"));
  ASSERT_TRUE(refused.has_value()) << http::describe(refused.error());
  EXPECT_EQ(refused->status, 503);
}

TEST_F(HttpClient, ThePilotAnswersOfflineForEveryRefusalAndKeepsTheCauseForTheLog) {
  const Connection trusted{service_->endpoint(), testing::test_authority_folder() / "authority.pem"};
  service_->answer_with(403);
  auto sent = send_json(trusted, "POST", "/events", "{}", 2s);
  ASSERT_FALSE(sent.has_value());
  EXPECT_EQ(offline(sent.error()), Error{"pilot.offline"});
  EXPECT_EQ(offline(sent.error()).detail, "status 403");

  service_->answer_with(204);
  EXPECT_TRUE(send_json(trusted, "POST", "/events", "{}", 2s).has_value());
  const Connection untrusted{service_->endpoint(), std::nullopt};
  sent = send_json(untrusted, "POST", "/events", "{}", 2s);
  ASSERT_FALSE(sent.has_value());
  EXPECT_TRUE(offline(sent.error()).detail.starts_with("tls: ")) << offline(sent.error()).detail;
}

}  // namespace
}  // namespace tendrix::pilot
