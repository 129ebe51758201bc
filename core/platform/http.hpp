#pragma once

#include <chrono>
#include <cstddef>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tendrix::http {

// Why a request gave no answer. Each caller turns these into its own keys.
enum class FailureKind {
  setup,          // no handle or header could be made
  connection,     // not sent: no such host, refused, a scheme not allowed
  tls,            // the certificate or the TLS handshake failed
  timeout,        // no complete answer within the time-out
  too_large,      // the body grew beyond the request's limit
  broken_answer,  // a status arrived, then the answer broke off
};

struct Failure {
  FailureKind kind;
  // libcurl's description, for the diagnostic log only.
  std::string detail;
};

// "timeout: <libcurl's text>", for an Error's detail.
std::string describe(const Failure& failure);

struct Response {
  long status = 0;
  std::string body;
};

struct Request {
  std::string method = "GET";
  std::string url;
  // Extra header lines ("Name: value"); "Name:" takes out one of libcurl's
  // defaults (Accept, Expect).
  std::vector<std::string> headers;
  // Sent as the request body when set.
  std::optional<std::string> body;
  std::chrono::milliseconds timeout{15'000};
  // A body longer than this fails with too_large; 0 reads no body at all.
  std::size_t body_limit = 64 * 1024;
  // The only scheme allowed ("https", or "http" for the local model server).
  std::string scheme = "https";
  // Never through a proxy, whatever the environment says.
  bool direct = false;
  // An extra certificate authority to trust; none: the system's store.
  // Certificates are always verified.
  std::optional<std::filesystem::path> certificate_authority;
};

// The program's one HTTP client: libcurl with TLS verification on, no
// redirects, no signals, a time-out per request. One client is one handle,
// reused for the requests of one caller (one extraction, one check).
class Client {
 public:
  static std::expected<Client, Failure> create();

  Client(Client&&) noexcept;
  Client& operator=(Client&&) noexcept;
  ~Client();

  std::expected<Response, Failure> send(const Request& request);

 private:
  struct Handle;
  explicit Client(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
};

// One request on a fresh client.
std::expected<Response, Failure> send(const Request& request);

// An extra certificate authority the installation trusts, named the way curl
// names it ($CURL_CA_BUNDLE); nothing when unset or empty.
std::optional<std::filesystem::path> extra_certificate_authority();

}  // namespace tendrix::http
