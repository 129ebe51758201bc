#include "updates/download.hpp"

#include <curl/curl.h>

#include <memory>

#include "updates/updates.hpp"

namespace tendrix::updates {

namespace {

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct Receiver {
  std::string body;
  std::size_t largest;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* context) {
  auto& receiver = *static_cast<Receiver*>(context);
  const std::size_t length = size * count;
  // Returning less than given makes libcurl abort the transfer.
  if (receiver.body.size() + length > receiver.largest) return 0;
  receiver.body.append(data, length);
  return length;
}

}  // namespace

Result<Answer> get(const std::string& address, std::chrono::milliseconds time_out, std::size_t largest_body,
                   const std::optional<std::filesystem::path>& certificate_authority) {
  std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
  if (!handle) return failure(keys::unreachable);
  Receiver receiver{{}, largest_body};
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(time_out.count()));
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (certificate_authority) curl_easy_setopt(curl, CURLOPT_CAINFO, certificate_authority->c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
  if (curl_easy_perform(curl) != CURLE_OK) return failure(keys::unreachable);
  Answer answer;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  answer.body = std::move(receiver.body);
  return answer;
}

}  // namespace tendrix::updates
