#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "base/error.hpp"
#include "models/model_list.hpp"

namespace tendrix::models {

enum class DownloadState { idle, downloading, paused, failed, done };

// What the page shows of the one download.
struct DownloadStatus {
  DownloadState state = DownloadState::idle;
  std::string name;
  std::string url;
  std::uint64_t received = 0;
  std::uint64_t total = 0;  // 0 while unknown
  double bytes_per_second = 0;
  std::string failure;         // a message key while failed
  std::filesystem::path file;  // the finished model, once done
};

nlohmann::ordered_json status_json(const DownloadStatus& status);

// One model download at a time into `folder` (the data folder's models/,
// 0700). The file grows as "<name>.part" beside "<name>.download.json",
// which records where it comes from and the hash it must have, so a pause, a
// cut connection or a restart of Tendrix resumes with an HTTP Range request.
// The SHA-256 is computed while the bytes arrive and compared with the hash
// the list pins or the source states (X-Linked-Etag); a mismatch deletes the
// file. A finished file becomes "<name>" (0600) by an atomic rename.
//
// Failures are message keys: "models.noConnection", "models.refused",
// "models.diskFull", "models.hashMismatch", "models.noHash", "error.storage".
class ModelDownloads {
 public:
  explicit ModelDownloads(std::filesystem::path folder);
  ~ModelDownloads();
  ModelDownloads(const ModelDownloads&) = delete;
  ModelDownloads& operator=(const ModelDownloads&) = delete;

  // Starts or resumes `offer`'s download in the background. Refuses with
  // "models.busy" while another one runs, and with "models.diskFull" when
  // the folder's disk has no room for what is still to come.
  Result<void> start(const ModelOffer& offer);
  // Stops the transfer and keeps what arrived, to resume later.
  void pause();
  // Stops the transfer and deletes what arrived.
  void cancel();
  // The current download; after a restart, a kept partial download shows as
  // paused.
  DownloadStatus status();
  // The finished model's file, once after each finished download: the caller
  // makes it the model in use.
  std::optional<std::filesystem::path> take_finished();

  const std::filesystem::path& folder() const { return folder_; }

 private:
  struct Transfer;
  void run(std::stop_token stop, ModelOffer offer);
  void finish_thread();

  std::filesystem::path folder_;
  std::mutex control_;  // start, pause and cancel one at a time
  std::mutex mutex_;    // the status, shared with the transfer
  DownloadStatus status_;
  bool stop_deletes_ = false;
  bool handed_over_ = false;
  std::jthread worker_;
};

// Bytes free for this user on the file system of `folder`; nothing when it
// cannot be told.
std::optional<std::uint64_t> free_bytes(const std::filesystem::path& folder);

// The hash a response states for its file: X-Linked-Etag (what Hugging Face
// sends for large files), else an ETag that is a SHA-256, without quotes and
// a weak mark; lower-case hex, or nothing.
std::optional<std::string> stated_hash(const std::string& header_line);

}  // namespace tendrix::models
