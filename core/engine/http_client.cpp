/*
 * Sends requests to the local model server through the platform HTTP client. Every request is
 * built by one helper, which sets plain http, a direct connection, a bearer key, a time-out and a
 * body limit. get and post_json differ only in the method, where the time-out comes from, and the
 * body.
 */
#include "engine/http_client.hpp"

namespace tendrix::engine {

namespace {

// The key goes into the Authorization header exactly as given. Both get and post_json build their
// requests here, so scheme, direct connection and body limit are set the same way for each call.
http::Request to_model_server(const std::string& url, std::string_view api_key, std::chrono::milliseconds timeout,
                              std::size_t body_limit) {
  http::Request request;
  request.url = url;
  request.headers = {"Authorization: Bearer " + std::string(api_key)};
  request.timeout = timeout;
  request.body_limit = body_limit;
  request.scheme = "http";
  request.direct = true;
  return request;
}

}  // namespace

Result<HttpClient> HttpClient::create(std::chrono::milliseconds default_timeout) {
  auto client = http::Client::create();
  // A client that cannot be created becomes the engine-start key, with the platform's description
  // as the detail.
  if (!client) return failure(error_keys::engine_start, http::describe(client.error()));
  return HttpClient(std::move(*client), default_timeout);
}

std::expected<HttpAnswer, HttpFailure> HttpClient::get(const std::string& url, std::string_view api_key,
                                                       std::chrono::milliseconds timeout) {
  // Readiness answers are tiny; the limit only guards against nonsense.
  return client_.send(to_model_server(url, api_key, timeout, 65536));
}

std::expected<HttpAnswer, HttpFailure> HttpClient::post_json(const std::string& url, std::string_view api_key,
                                                             const std::string& body, std::size_t body_limit) {
  http::Request request = to_model_server(url, api_key, default_timeout_, body_limit);
  request.method = "POST";
  request.headers.push_back("Content-Type: application/json");
  // An empty Expect header stops libcurl from sending "Expect: 100-continue" and waiting for the
  // server's go-ahead before it sends the body.
  request.headers.push_back("Expect:");
  request.body = body;
  return client_.send(request);
}

}  // namespace tendrix::engine
