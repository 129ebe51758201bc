#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/error.hpp"
#include "platform/http.hpp"

namespace tendrix::engine {

// What came back from the model server, and why nothing usable came.
using HttpAnswer = http::Response;
using HttpFailure = http::Failure;

// The program's HTTP client as the local model server needs it, built anew
// for every extraction: plain HTTP only, no redirects, no proxy (the
// documents never leave this machine), a bearer key on every request.
class HttpClient {
 public:
  // Fails with "error.engineStart" when libcurl cannot give a handle.
  static Result<HttpClient> create(std::chrono::milliseconds default_timeout);

  std::expected<HttpAnswer, HttpFailure> get(const std::string& url, std::string_view api_key,
                                             std::chrono::milliseconds timeout);

  // POSTs a JSON body under the client's default time-out; a body longer
  // than `body_limit` bytes is refused while it is read.
  std::expected<HttpAnswer, HttpFailure> post_json(const std::string& url, std::string_view api_key,
                                                   const std::string& body, std::size_t body_limit);

 private:
  HttpClient(http::Client client, std::chrono::milliseconds default_timeout)
      : client_(std::move(client)), default_timeout_(default_timeout) {}

  http::Client client_;
  std::chrono::milliseconds default_timeout_;
};

}  // namespace tendrix::engine
