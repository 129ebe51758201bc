/*
 * Wraps libcurl's easy interface in one Client that owns a handle and sends Request values,
 * returning either a Response or a Failure with a kind and libcurl's text. Each send resets the
 * handle, applies the request's options, collects the body through a size-limited callback and
 * then clears the pointers that referred to its own locals. Failures are sorted by kind_of into
 * the FailureKind values callers act on. Any HTTP status, including errors like 404, counts as a
 * Response.
 */
#include "platform/http.hpp"

#include <curl/curl.h>

#include <cstdlib>

#include "base/try.hpp"

namespace tendrix::http {

// Owns the easy handle; destroying the Client cleans it up, and a moved-from Client has no Handle.
struct Client::Handle {
  CURL* curl = nullptr;
  ~Handle() {
    if (curl != nullptr) curl_easy_cleanup(curl);
  }
};

namespace {

// Per-request state of the write callback: the body so far, the request's limit and whether that
// limit was crossed.
struct Reading {
  std::string body;
  std::size_t limit = 0;
  bool too_large = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& reading = *static_cast<Reading*>(user);
  const std::size_t length = size * count;
  // With a limit of 0 the bytes are accepted and thrown away, so the transfer still completes.
  if (reading.limit == 0) return length;  // the body is not wanted
  // With the default 64 KiB limit, a 65,000-byte body plus a 1,000-byte chunk exceeds 65,536, so
  // the chunk is refused and the flag set.
  if (reading.body.size() + length > reading.limit) {
    reading.too_large = true;
    return 0;  // makes libcurl stop with a write error
  }
  reading.body.append(data, length);
  return length;
}

// Frees the list on every return path of send; a failed append leaves the existing list intact and
// still owned.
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

FailureKind kind_of(CURLcode code, long status, const Reading& reading) {
  // Checked first, because refusing a chunk makes libcurl report a write error that would
  // otherwise count as a broken answer.
  if (reading.too_large) return FailureKind::too_large;
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return FailureKind::timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      return FailureKind::tls;
    default:
      // A status line means the server answered and the body broke off.
      return status == 0 ? FailureKind::connection : FailureKind::broken_answer;
  }
}

}  // namespace

std::string describe(const Failure& failure) {
  // Indexed by FailureKind's value, so this list must stay in the enum's order.
  static constexpr const char* names[] = {"setup", "connection", "tls", "timeout", "too large", "broken answer"};
  std::string text = names[static_cast<int>(failure.kind)];
  if (!failure.detail.empty()) text += ": " + failure.detail;
  return text;
}

std::expected<Client, Failure> Client::create() {
  // The static runs curl_global_init only once; a failure is remembered and every later create
  // fails the same way.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) return std::unexpected(Failure{FailureKind::setup, "libcurl could not start"});
  auto handle = std::make_unique<Handle>();
  handle->curl = curl_easy_init();
  if (handle->curl == nullptr) return std::unexpected(Failure{FailureKind::setup, "no libcurl handle"});
  return Client(std::move(handle));
}

Client::Client(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
Client::Client(Client&&) noexcept = default;
Client& Client::operator=(Client&&) noexcept = default;
Client::~Client() = default;

std::expected<Response, Failure> Client::send(const Request& request) {
  CURL* curl = handle_->curl;
  // Clears every option of the previous request, so a body, method or proxy setting never carries
  // over.
  curl_easy_reset(curl);
  HeaderList headers;
  for (const std::string& line : request.headers) {
    if (!headers.add(line)) return std::unexpected(Failure{FailureKind::setup, "no memory for a header"});
  }
  Reading reading;
  reading.limit = request.body_limit;
  char message[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  // Only the request's scheme is allowed; a URL with another scheme fails before connecting and is
  // reported as a connection failure.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, request.scheme.c_str());
  // Redirects are not followed, so a 3xx comes back as an ordinary Response.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (request.certificate_authority) curl_easy_setopt(curl, CURLOPT_CAINFO, request.certificate_authority->c_str());
  // An empty proxy string turns proxies off, including any set through environment variables.
  if (request.direct) curl_easy_setopt(curl, CURLOPT_PROXY, "");
  // The time-out covers the whole transfer, from connecting to the last byte of the body.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reading);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
  if (request.body) {
    // libcurl does not copy POSTFIELDS, which is fine here because request outlives
    // curl_easy_perform.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  }
  // A GET without a body is forced back to GET; a POST relies on the body option; any other method
  // is sent by name.
  if (request.method == "GET" && !request.body) {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else if (request.method != "POST") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  const CURLcode outcome = curl_easy_perform(curl);
  long status = 0;
  // The status stays 0 when no status line arrived, which kind_of uses to tell a connection
  // failure from a broken answer.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // The handle is reused: it must not point at this call's header list or
  // error buffer afterwards.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  if (outcome != CURLE_OK) {
    // The error buffer's more specific text is preferred; libcurl's generic description of the
    // code is used when it is empty.
    return std::unexpected(Failure{kind_of(outcome, status, reading),
                                   message[0] != '\0' ? std::string(message) : curl_easy_strerror(outcome)});
  }
  return Response{status, std::move(reading.body)};
}

std::optional<std::filesystem::path> extra_certificate_authority() {
  const char* bundle = std::getenv("CURL_CA_BUNDLE");
  if (bundle == nullptr || *bundle == '\0') return std::nullopt;
  return std::filesystem::path(bundle);
}

std::expected<Response, Failure> send(const Request& request) {
  // A client that cannot be created returns its setup Failure without sending anything.
  auto client = TRY(Client::create());
  return client.send(request);
}

}  // namespace tendrix::http
