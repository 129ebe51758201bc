/*
 * Downloads one model file at a time on a worker thread. It resumes a kept partial file and checks
 * its SHA-256 before the file takes its final name. start checks the free disk space and launches
 * run on a jthread. In run, a Transfer's libcurl callbacks write and hash the body, take the
 * stated hash from the headers and publish progress into status_ under mutex_. control_ serialises
 * start, pause and cancel, which stop the worker through its stop token. A record file beside the
 * partial file keeps the name, address and hash, so the constructor or a later start can resume.
 */
#include "models/model_download.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>

#include "base/try.hpp"
#include "platform/diagnostic_log.hpp"
#include "platform/http.hpp"
#include "platform/private_files.hpp"

namespace tendrix::models {
namespace {

namespace keys {
constexpr const char* no_connection = "models.noConnection";
constexpr const char* refused = "models.refused";
constexpr const char* disk_full = "models.diskFull";
constexpr const char* hash_mismatch = "models.hashMismatch";
constexpr const char* no_hash = "models.noHash";
constexpr const char* busy = "models.busy";
// Not shown: the purchaser paused or cancelled.
constexpr const char* stopped = "models.stopped";
}  // namespace keys

// Room left beyond the file itself, so that a download never fills the disk.
constexpr std::uint64_t spare_bytes = 256ull * 1024 * 1024;

// Example: the name "m.gguf" gives "m.gguf.part" for the bytes so far, "m.gguf.download.json" for
// the record, and "m.gguf" once the file is verified.
struct Paths {
  std::filesystem::path part;
  std::filesystem::path record;
  std::filesystem::path finished;
};

Paths paths_for(const std::filesystem::path& folder, const std::string& name) {
  return {folder / (name + ".part"), folder / (name + ".download.json"), folder / name};
}

void remove_partial(const Paths& paths) {
  std::error_code ignored;
  std::filesystem::remove(paths.part, ignored);
  std::filesystem::remove(paths.record, ignored);
}

// Kept so that a resumed download can confirm it has the same address and can reuse the hash
// stated when it began.
struct Record {
  std::string name;
  std::string url;
  std::optional<std::string> sha256;
};

// Parses without exceptions. A missing file, bad JSON, or a missing or non-string name or url all
// give nothing. A sha256 that is not a string is dropped without rejecting the record.
std::optional<Record> read_record(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) return std::nullopt;
  const auto json = nlohmann::json::parse(input, nullptr, false);
  if (!json.is_object() || !json.contains("url") || !json["url"].is_string() || !json.contains("name") ||
      !json["name"].is_string()) {
    return std::nullopt;
  }
  Record record{json["name"].get<std::string>(), json["url"].get<std::string>(), std::nullopt};
  if (json.contains("sha256") && json["sha256"].is_string()) record.sha256 = json["sha256"].get<std::string>();
  return record;
}

Result<void> write_record(const std::filesystem::path& file, const Record& record) {
  // An absent hash is written as an empty string. run only reuses a stored hash that passes
  // is_digest.
  nlohmann::json json = {{"name", record.name}, {"url", record.url}, {"sha256", record.sha256.value_or("")}};
  const std::string text = json.dump();
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return failure(error_keys::storage, "download record: " + std::string(std::strerror(errno)));
  const bool written = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(descriptor);
  if (!written) return failure(error_keys::storage, "download record not written");
  return {};
}

std::uint64_t size_of(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return error ? 0 : static_cast<std::uint64_t>(size);
}

// Two lowercase hex digits per byte, high nibble first: 0xAB becomes "ab". The 32 bytes give 64
// characters, which compare directly with stated_hash's lowercased result.
std::string hex(const std::array<unsigned char, crypto_hash_sha256_BYTES>& digest) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : digest) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool is_digest(const std::string& text) {
  if (text.size() != 64) return false;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

// The space open to unprivileged users, in bytes: available blocks times fragment size. Gives
// nothing when statvfs fails, and start then skips its room check.
std::optional<std::uint64_t> free_bytes(const std::filesystem::path& folder) {
  struct statvfs details {};
  if (::statvfs(folder.c_str(), &details) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(details.f_bavail) * details.f_frsize;
}

// Only X-Linked-Etag or ETag lines count, in any letter case. Example: an ETag of W/"…" with 64
// hex digits loses its surrounding blanks and CR/LF, then the W/ and the quotes, passes is_digest
// and comes back lowercased. A shorter etag gives nothing.
std::optional<std::string> stated_hash(const std::string& header_line) {
  const auto colon = header_line.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const std::string name = lower(header_line.substr(0, colon));
  if (name != "x-linked-etag" && name != "etag") return std::nullopt;
  std::string value = header_line.substr(colon + 1);
  const auto first = value.find_first_not_of(" \t");
  const auto last = value.find_last_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  value = value.substr(first, last - first + 1);
  if (value.starts_with("W/")) value = value.substr(2);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (!is_digest(value)) return std::nullopt;
  return lower(value);
}

nlohmann::ordered_json status_json(const DownloadStatus& status) {
  // Indexed by the DownloadState value, so this order must match the enumeration's order.
  static constexpr const char* states[] = {"idle", "downloading", "paused", "failed", "done"};
  nlohmann::ordered_json json = {{"state", states[static_cast<int>(status.state)]},
                                 {"name", status.name},
                                 {"url", status.url},
                                 {"received", status.received},
                                 {"total", status.total},
                                 {"bytesPerSecond", status.bytes_per_second},
                                 {"failure", nullptr},
                                 {"file", nullptr}};
  if (!status.failure.empty()) json["failure"] = status.failure;
  if (!status.file.empty()) json["file"] = status.file.string();
  return json;
}

// One transfer's bookkeeping, shared with libcurl's callbacks.
struct ModelDownloads::Transfer {
  // The Transfer lives on run's stack. Its callbacks write owner.status_ only while holding
  // owner.mutex_.
  Transfer(ModelDownloads& owner, std::stop_token stop, Paths paths, Record record)
      : owner(owner), stop(std::move(stop)), paths(std::move(paths)), record(std::move(record)) {}

  ModelDownloads& owner;
  std::stop_token stop;
  Paths paths;
  Record record;
  int descriptor = -1;
  crypto_hash_sha256_state hash{};
  std::uint64_t offset = 0;   // bytes already in the file when this request began
  std::uint64_t written = 0;  // bytes this request added
  // The hash read from the headers by on_header. begin copies it into the record only when the
  // offer and the saved record gave none.
  std::optional<std::string> stated;
  long status = 0;
  bool started = false;
  std::string stop_key;  // why a callback stopped the transfer
  std::string stop_detail;
  std::chrono::steady_clock::time_point sampled = std::chrono::steady_clock::now();
  std::uint64_t sampled_bytes = 0;
  double speed = 0;

  // Used when a resumed request gets a 200 answer. The file is emptied and the hash started
  // afresh, and O_APPEND makes the next writes land at the new start.
  void restart_from_zero() {
    ::ftruncate(descriptor, 0);
    crypto_hash_sha256_init(&hash);
    offset = 0;
  }

  // The first bytes of the answer: is it the file, and what hash must it have?
  bool begin(CURL* curl) {
    // Runs once per request: on the first body bytes or, for an empty body, from run after the
    // transfer. The record is saved only after the status and the hash are settled, so a later
    // resume reuses the hash this request will be checked against.
    started = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status == 200 && offset > 0) restart_from_zero();  // the source ignored the Range
    if (status != 200 && status != 206) {
      stop_key = keys::refused;
      stop_detail = "HTTP " + std::to_string(status);
      return false;
    }
    if (!record.sha256) record.sha256 = stated;
    if (!record.sha256) {
      stop_key = keys::no_hash;
      stop_detail = "no X-Linked-Etag and no hash in the list";
      return false;
    }
    if (auto saved = write_record(paths.record, record); !saved) {
      stop_key = saved.error().key;
      stop_detail = saved.error().detail;
      return false;
    }
    return true;
  }

  // Called for each header line of every answer in a redirect chain. Status lines are passed over,
  // and returning the full length lets libcurl go on.
  static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string line(data, size * count);
    if (line.starts_with("HTTP/")) return size * count;
    if (auto hash = stated_hash(line)) {
      // X-Linked-Etag names the file itself; a plain ETag only counts without it.
      const bool linked = lower(line).starts_with("x-linked-etag");
      // Example: a redirect carrying X-Linked-Etag followed by a final answer with its own ETag
      // keeps the X-Linked-Etag value, because an ETag only fills an empty slot.
      if (linked || !transfer.stated) transfer.stated = hash;
    }
    return size * count;
  }

  // Returning anything other than length makes libcurl abort with a write error, and stop_key then
  // gives run the real reason. The whole chunk is written, retrying short writes and EINTR, before
  // it is hashed, so the hash and the file stay in step.
  static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    if (!transfer.started && !transfer.begin(transfer.curl)) return 0;
    std::size_t done = 0;
    while (done < length) {
      const ssize_t step = ::write(transfer.descriptor, data + done, length - done);
      if (step < 0 && errno == EINTR) continue;
      if (step <= 0) {
        // A write of 0 bytes sets no errno, so it is treated as a full disk.
        const int cause = step < 0 ? errno : ENOSPC;
        transfer.stop_key = cause == ENOSPC || cause == EDQUOT ? keys::disk_full : error_keys::storage;
        transfer.stop_detail = std::strerror(cause);
        return 0;
      }
      done += static_cast<std::size_t>(step);
    }
    crypto_hash_sha256_update(&transfer.hash, reinterpret_cast<const unsigned char*>(data), length);
    transfer.written += length;
    return length;
  }

  // libcurl polls this during the transfer, and returning 1 aborts it. This is how pause and
  // cancel reach a running download.
  static int on_progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.stop.stop_requested()) {
      transfer.stop_key = keys::stopped;
      return 1;
    }
    const auto moment = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(moment - transfer.sampled).count();
    if (seconds >= 0.5) {
      const double recent = static_cast<double>(transfer.written - transfer.sampled_bytes) / seconds;
      // Smoothed speed: the first sample is taken as it is, and later ones weigh 30 %. Example:
      // 1,000,000 B/s before and 2,000,000 B/s now give 1,300,000.
      transfer.speed = transfer.speed == 0 ? recent : 0.7 * transfer.speed + 0.3 * recent;
      transfer.sampled = moment;
      transfer.sampled_bytes = transfer.written;
    }
    std::scoped_lock lock(transfer.owner.mutex_);
    // now and total count only this request's bytes, so the kept offset is added. total waits for
    // begin, because begin may reset offset to 0 when the Range was ignored.
    transfer.owner.status_.received = transfer.offset + static_cast<std::uint64_t>(now > 0 ? now : 0);
    if (total > 0 && transfer.started)
      transfer.owner.status_.total = transfer.offset + static_cast<std::uint64_t>(total);
    transfer.owner.status_.bytes_per_second = transfer.speed;
    return 0;
  }

  CURL* curl = nullptr;
};

// Only the first readable record that yields a file name is restored: as a paused download whose
// received count is the size of its .part file. A missing folder simply gives no entries.
ModelDownloads::ModelDownloads(std::filesystem::path folder) : folder_(std::move(folder)) {
  // A download kept from an earlier run waits to be resumed.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const auto file = entry.path();
    if (!file.filename().string().ends_with(".download.json")) continue;
    auto record = read_record(file);
    auto name = record ? file_name_of(record->url) : std::nullopt;
    if (!name) continue;
    status_.state = DownloadState::paused;
    status_.name = record->name;
    status_.url = record->url;
    status_.received = size_of(paths_for(folder_, *name).part);
    break;
  }
}

ModelDownloads::~ModelDownloads() { finish_thread(); }

void ModelDownloads::finish_thread() {
  if (!worker_.joinable()) return;
  worker_.request_stop();
  worker_.join();
}

Result<void> ModelDownloads::start(const ModelOffer& offer) {
  // control_ keeps start, pause and cancel from interleaving. mutex_ is held only briefly, because
  // the worker's callbacks take it too.
  std::scoped_lock control(control_);
  {
    std::scoped_lock lock(mutex_);
    if (status_.state == DownloadState::downloading) return failure(keys::busy);
  }
  finish_thread();
  const auto name = file_name_of(offer.url);
  if (!name) return failure(error_keys::input, "no file name in the address");
  TRY(platform::create_private_folder(folder_));
  const Paths paths = paths_for(folder_, *name);

  // Another model's kept download, or this one from another address, starts over.
  std::uint64_t kept = 0;
  // Kept bytes count only when the record names the same address. With no record, or a record from
  // another address, the .part file and the record are cleared.
  if (auto record = read_record(paths.record); record && record->url == offer.url) {
    kept = size_of(paths.part);
  } else {
    remove_partial(paths);
  }
  // Example: a 4 GiB offer with 1 GiB kept needs 3 GiB plus spare_bytes free. More kept than
  // offered counts as nothing still to come.
  const std::uint64_t still_to_come = offer.size_bytes > kept ? offer.size_bytes - kept : 0;
  if (auto room = free_bytes(folder_); room && *room < still_to_come + spare_bytes) {
    std::scoped_lock lock(mutex_);
    status_ =
        DownloadStatus{DownloadState::failed, offer.name, offer.url, kept, offer.size_bytes, 0, keys::disk_full, {}};
    return failure(keys::disk_full, std::to_string(*room) + " bytes free");
  }
  {
    std::scoped_lock lock(mutex_);
    status_ = DownloadStatus{DownloadState::downloading, offer.name, offer.url, kept, offer.size_bytes, 0, {}, {}};
    // Reset so that only a cancel made during this download turns its stop into idle.
    stop_deletes_ = false;
  }
  worker_ = std::jthread([this, offer](std::stop_token stop) { run(stop, offer); });
  return {};
}

// Stops without deleting: run turns the stop into paused and keeps the .part file and the record
// for a later start.
void ModelDownloads::pause() {
  std::scoped_lock control(control_);
  finish_thread();
}

void ModelDownloads::cancel() {
  std::scoped_lock control(control_);
  {
    std::scoped_lock lock(mutex_);
    // Set before the stop, so run reports idle instead of paused.
    stop_deletes_ = true;
  }
  finish_thread();
  std::scoped_lock lock(mutex_);
  // Runs after the worker has ended, so no callback is still writing the files. A finished
  // download keeps its file and its done status.
  if (auto name = file_name_of(status_.url)) remove_partial(paths_for(folder_, *name));
  if (status_.state != DownloadState::done) status_ = DownloadStatus{};
}

DownloadStatus ModelDownloads::status() {
  std::scoped_lock lock(mutex_);
  return status_;
}

// Gives the finished path once per completed download. run clears handed_over_ each time a
// download succeeds.
std::optional<std::filesystem::path> ModelDownloads::take_finished() {
  std::scoped_lock lock(mutex_);
  if (status_.state != DownloadState::done || handed_over_) return std::nullopt;
  handed_over_ = true;
  return status_.file;
}

namespace {

// Hashes what an earlier request left, so that the hash covers the whole file.
bool hash_kept(int descriptor, std::uint64_t length, crypto_hash_sha256_state& hash) {
  // Reads in 1 MiB blocks with pread, which leaves the file position alone. A read error or an
  // early end of file gives false.
  std::vector<unsigned char> buffer(1 << 20);
  std::uint64_t done = 0;
  while (done < length) {
    const ssize_t step = ::pread(descriptor, buffer.data(), buffer.size(), static_cast<off_t>(done));
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) return false;
    crypto_hash_sha256_update(&hash, buffer.data(), static_cast<std::size_t>(step));
    done += static_cast<std::uint64_t>(step);
  }
  return true;
}

}  // namespace

// start refuses an address without a file name before it launches run, so a name is present here.
void ModelDownloads::run(std::stop_token stop, ModelOffer offer) {
  const std::string name = *file_name_of(offer.url);
  Transfer transfer{*this, stop, paths_for(folder_, name), Record{offer.name, offer.url, offer.sha256}};
  // An offer without a hash reuses the hash the record saved from the source's headers, provided
  // it is still a valid digest.
  if (auto record = read_record(transfer.paths.record); record && record->url == offer.url && !offer.sha256) {
    // The hash the source stated when the download began still applies.
    if (record->sha256 && is_digest(*record->sha256)) transfer.record.sha256 = record->sha256;
  }

  auto attempt = [&]() -> Result<void> {
    // Each attempt resets the per-request state. offset and the hash are rebuilt from the .part
    // file just below.
    transfer.started = false;
    transfer.written = 0;
    transfer.sampled_bytes = 0;
    transfer.status = 0;
    transfer.stop_key.clear();
    transfer.stop_detail.clear();
    if (sodium_init() < 0) return failure(error_keys::storage, "libsodium could not start");
    transfer.descriptor = ::open(transfer.paths.part.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (transfer.descriptor < 0) return failure(error_keys::storage, std::strerror(errno));
    crypto_hash_sha256_init(&transfer.hash);
    transfer.offset = size_of(transfer.paths.part);
    if (!hash_kept(transfer.descriptor, transfer.offset, transfer.hash)) {
      return failure(error_keys::storage, "the kept part could not be read");
    }

    auto client = http::Client::create();
    if (!client) return failure(keys::no_connection, http::describe(client.error()));
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return failure(keys::no_connection, "no libcurl handle");
    transfer.curl = curl;
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, offer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Hugging Face answers with a redirect to its file store; never to plain http.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (auto authority = http::extra_certificate_authority()) {
      curl_easy_setopt(curl, CURLOPT_CAINFO, authority->c_str());
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 20'000L);
    // A connection that brings nothing for 30 s is cut; the download resumes later.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    // No Accept-Encoding is sent, so the bytes written and hashed are the file's own bytes.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, nullptr);
    // Asks for the rest of the file with a Range starting at the kept size. begin handles a source
    // that sends the whole file instead.
    if (transfer.offset > 0)
      curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(transfer.offset));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Transfer::on_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::on_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_easy_cleanup(curl);
    ::fsync(transfer.descriptor);

    // A callback's own reason comes first, because a callback abort also makes libcurl report a
    // generic error.
    if (!transfer.stop_key.empty()) return failure(transfer.stop_key, transfer.stop_detail);
    // Example: a 404 is refused. An answer with CURLE_OK but a status other than 200 or 206 is
    // refused too. A cut connection with status 0 falls through to the next check.
    if (status >= 400 || (code == CURLE_OK && status != 200 && status != 206)) {
      return failure(keys::refused, "HTTP " + std::to_string(status));
    }
    if (code != CURLE_OK) {
      return failure(keys::no_connection, message[0] != '\0' ? std::string(message) : curl_easy_strerror(code));
    }
    // An empty body never calls on_body, so begin runs here to check the status and settle the
    // hash.
    if (!transfer.started && !transfer.begin(curl)) return failure(transfer.stop_key, transfer.stop_detail);
    if (length >= 0 && transfer.written != static_cast<std::uint64_t>(length)) {
      return failure(keys::no_connection, "the answer ended early");
    }

    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256_final(&transfer.hash, digest.data());
    // begin has set the record's hash by now. On a mismatch, both the .part file and the record
    // go, so the next start downloads from zero.
    if (hex(digest) != *transfer.record.sha256) {
      ::close(transfer.descriptor);
      transfer.descriptor = -1;
      remove_partial(transfer.paths);
      return failure(keys::hash_mismatch, "SHA-256 " + hex(digest) + ", stated " + *transfer.record.sha256);
    }
    ::fchmod(transfer.descriptor, 0600);
    ::close(transfer.descriptor);
    transfer.descriptor = -1;
    std::error_code error;
    // The file takes its final name only after the hash matched. The folder is then synced so that
    // the rename is durable.
    std::filesystem::rename(transfer.paths.part, transfer.paths.finished, error);
    if (error) return failure(error_keys::storage, "rename: " + error.message());
    if (const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
    std::filesystem::remove(transfer.paths.record, error);
    return {};
  };
  // A connection cut after some bytes came resumes by itself a few times.
  Result<void> outcome = attempt();
  // At most five retries, and only for a cut connection in an attempt that wrote bytes. Example: a
  // connection lost before any byte arrived fails at once.
  for (int retry = 0; retry < 5 && !outcome && outcome.error().key == keys::no_connection && transfer.written > 0;
       ++retry) {
    if (transfer.descriptor >= 0) ::close(transfer.descriptor);
    transfer.descriptor = -1;
    // Waits 2 s in 100 ms steps, so a pause or cancel ends the wait within about 100 ms.
    for (int wait = 0; wait < 20 && !stop.stop_requested(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (stop.stop_requested()) {
      outcome = failure(keys::stopped);
      break;
    }
    outcome = attempt();
  }
  if (transfer.descriptor >= 0) ::close(transfer.descriptor);

  std::scoped_lock lock(mutex_);
  status_.bytes_per_second = 0;
  if (outcome) {
    status_.state = DownloadState::done;
    status_.file = transfer.paths.finished;
    status_.received = size_of(transfer.paths.finished);
    status_.total = status_.received;
    handed_over_ = false;
    return;
  }
  if (outcome.error().key == keys::stopped) {
    // A stop counts as paused unless cancel asked for deletion; cancel then removes the files
    // after the join.
    status_.state = stop_deletes_ ? DownloadState::idle : DownloadState::paused;
    status_.received = size_of(transfer.paths.part);
    return;
  }
  platform::log_failure("model download", outcome.error());
  status_.state = DownloadState::failed;
  // The failure key chooses the purchaser's message. A .part file with bytes stays, so a later
  // start from the same address can resume.
  status_.failure = outcome.error().key;
  status_.received = size_of(transfer.paths.part);
  // Nothing useful was kept: a refusal or a missing hash leaves no file behind.
  if (status_.received == 0) remove_partial(transfer.paths);
}

}  // namespace tendrix::models
