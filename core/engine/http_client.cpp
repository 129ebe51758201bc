#include "engine/http_client.hpp"

#include <mutex>

#include <curl/curl.h>

namespace tendrix::engine {

struct HttpClient::Handle {
  CURL* curl = nullptr;
  ~Handle() {
    if (curl != nullptr) curl_easy_cleanup(curl);
  }
};

namespace {

struct Reading {
  std::string body;
  std::size_t limit = 0;
  bool too_large = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& reading = *static_cast<Reading*>(user);
  const std::size_t length = size * count;
  if (reading.body.size() + length > reading.limit) {
    reading.too_large = true;
    return 0;  // makes libcurl stop with a write error
  }
  reading.body.append(data, length);
  return length;
}

struct HeaderList {
  curl_slist* list = nullptr;
  ~HeaderList() { curl_slist_free_all(list); }
  bool add(const std::string& line) {
    curl_slist* longer = curl_slist_append(list, line.c_str());
    if (longer == nullptr) return false;
    list = longer;
    return true;
  }
};

std::expected<HttpAnswer, HttpFailure> perform(CURL* curl, const std::string& url, std::string_view api_key,
                                               const std::string* json_body, std::chrono::milliseconds timeout,
                                               std::size_t body_limit) {
  curl_easy_reset(curl);
  HeaderList headers;
  if (!headers.add("Authorization: Bearer " + std::string(api_key))) return std::unexpected(HttpFailure::no_response);
  if (json_body != nullptr) {
    if (!headers.add("Content-Type: application/json") || !headers.add("Expect:"))
      return std::unexpected(HttpFailure::no_response);
  }
  Reading reading;
  reading.limit = body_limit;

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reading);
  if (json_body != nullptr) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, json_body->data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json_body->size()));
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }

  const CURLcode outcome = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  if (outcome != CURLE_OK) {
    if (reading.too_large) return std::unexpected(HttpFailure::body_too_large);
    // A status line means the server answered and the body broke off.
    return std::unexpected(status == 0 ? HttpFailure::no_response : HttpFailure::body_unreadable);
  }
  return HttpAnswer{status, std::move(reading.body)};
}

}  // namespace

Result<HttpClient> HttpClient::create(std::chrono::milliseconds default_timeout) {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) return failure("error.engineStart");
  auto handle = std::make_unique<Handle>();
  handle->curl = curl_easy_init();
  if (handle->curl == nullptr) return failure("error.engineStart");
  return HttpClient(std::move(handle), default_timeout);
}

HttpClient::HttpClient(std::unique_ptr<Handle> handle, std::chrono::milliseconds default_timeout)
    : handle_(std::move(handle)), default_timeout_(default_timeout) {}
HttpClient::HttpClient(HttpClient&&) noexcept = default;
HttpClient& HttpClient::operator=(HttpClient&&) noexcept = default;
HttpClient::~HttpClient() = default;

std::expected<HttpAnswer, HttpFailure> HttpClient::get(const std::string& url, std::string_view api_key,
                                                       std::chrono::milliseconds timeout) {
  // Readiness answers are tiny; the limit only guards against nonsense.
  return perform(handle_->curl, url, api_key, nullptr, timeout, 65536);
}

std::expected<HttpAnswer, HttpFailure> HttpClient::post_json(const std::string& url, std::string_view api_key,
                                                             const std::string& body, std::size_t body_limit) {
  return perform(handle_->curl, url, api_key, &body, default_timeout_, body_limit);
}

}  // namespace tendrix::engine
