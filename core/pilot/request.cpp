#include "pilot/request.hpp"

#include <curl/curl.h>

#include <memory>

namespace tendrix::pilot {

namespace {

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::size_t discard_body(char*, std::size_t size, std::size_t count, void*) { return size * count; }

}  // namespace

bool send_json(const Connection& connection, const std::string& method, const std::string& path,
               const std::string& body, std::chrono::seconds time_out) {
  std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
  if (!handle) return false;
  // Only the content type is ours; libcurl's default Accept and Expect
  // headers are taken out.
  curl_slist* raw_headers = curl_slist_append(nullptr, "Content-Type: application/json");
  raw_headers = raw_headers ? curl_slist_append(raw_headers, "Accept:") : nullptr;
  raw_headers = raw_headers ? curl_slist_append(raw_headers, "Expect:") : nullptr;
  std::unique_ptr<curl_slist, HeaderListDeleter> headers(raw_headers);
  if (!headers) return false;

  const std::string address = connection.endpoint + path;
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(time_out.count() * 1000));
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (connection.certificate_authority) {
    curl_easy_setopt(curl, CURLOPT_CAINFO, connection.certificate_authority->c_str());
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard_body);

  if (curl_easy_perform(curl) != CURLE_OK) return false;
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return status >= 200 && status <= 299;
}

}  // namespace tendrix::pilot
