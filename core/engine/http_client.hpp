#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "app/error.hpp"

namespace tendrix::engine {

// What came back from the model server.
struct HttpAnswer {
  long status = 0;
  std::string body;
};

// Why a request gave no usable answer.
enum class HttpFailure {
  no_response,    // not sent, refused, broken, or timed out before a status arrived
  body_too_large, // the body grew beyond the caller's limit
  body_unreadable // a status arrived but the body could not be read to its end
};

// An HTTP client for the local model server, built anew for every
// extraction: plain HTTP only, no redirects, no proxy (the documents never
// leave this machine), a bearer key on every request.
class HttpClient {
 public:
  // Fails with "error.engineStart" when libcurl cannot give a handle.
  static Result<HttpClient> create(std::chrono::milliseconds default_timeout);

  HttpClient(HttpClient&&) noexcept;
  HttpClient& operator=(HttpClient&&) noexcept;
  ~HttpClient();

  std::expected<HttpAnswer, HttpFailure> get(const std::string& url, std::string_view api_key,
                                             std::chrono::milliseconds timeout);

  // POSTs a JSON body under the client's default time-out; a body longer
  // than `body_limit` bytes is refused while it is read.
  std::expected<HttpAnswer, HttpFailure> post_json(const std::string& url, std::string_view api_key,
                                                   const std::string& body, std::size_t body_limit);

 private:
  struct Handle;
  explicit HttpClient(std::unique_ptr<Handle> handle, std::chrono::milliseconds default_timeout);

  std::unique_ptr<Handle> handle_;
  std::chrono::milliseconds default_timeout_;
};

}  // namespace tendrix::engine
