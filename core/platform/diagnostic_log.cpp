/*
 * Routes GLib's structured log through one writer function that sends the program's own messages,
 * and warnings or worse from other libraries, to a single file. The file path and size limit live
 * in a process-wide LogFile guarded by its mutex. Until start_diagnostic_log sets a path, the
 * program's own messages are dropped. The writer is installed once, whether start_diagnostic_log
 * or the first message comes first. Each entry is appended as one line after a UTC time stamp and
 * level name, and a file that would grow past the limit is renamed with a ".1" suffix before the
 * line is written.
 */
#include "platform/diagnostic_log.hpp"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace tendrix::platform {

namespace {

// Log domain that tells this program's messages apart from other libraries' messages in
// write_entry.
constexpr char domain[] = "Tendrix";

// Shared by every logging thread; path and largest_bytes are read and changed only under lock.
struct LogFile {
  std::mutex lock;
  std::filesystem::path path;  // empty: not started
  std::size_t largest_bytes = largest_log_bytes;
};

// A function-local static, so the state exists before the first message, whichever caller logs
// first.
LogFile& log_file() {
  static LogFile file;
  return file;
}

// The first matching bit wins, checked from most to least severe; any level not listed is written
// as DEBUG.
const char* level_name(GLogLevelFlags level) {
  if (level & G_LOG_LEVEL_ERROR) return "ERROR";
  if (level & G_LOG_LEVEL_CRITICAL) return "CRITICAL";
  if (level & G_LOG_LEVEL_WARNING) return "WARNING";
  if (level & G_LOG_LEVEL_MESSAGE) return "MESSAGE";
  if (level & G_LOG_LEVEL_INFO) return "INFO";
  return "DEBUG";
}

std::string utc_now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

// Opened anew for each line, so a file moved aside or deleted by someone else is simply created
// again with mode 0600.
int open_for_append(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  // A file left wider by someone else is narrowed: it is the user's own.
  struct stat status {};
  if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && (status.st_mode & 077) != 0) {
    ::fchmod(descriptor, status.st_mode & 0700);
  }
  return descriptor;
}

// Appends one line, moving a full file aside first. Called under the lock.
void append(const LogFile& file, const std::string& line) {
  int descriptor = open_for_append(file.path);
  if (descriptor < 0) return;
  struct stat status {};
  // With the default limit, a 1,048,500-byte file and a 100-byte line make 1,048,600 > 1,048,576,
  // so the file is rotated first. The st_size > 0 test writes an oversized line into an empty file
  // instead of rotating an empty file.
  if (::fstat(descriptor, &status) == 0 && status.st_size > 0 &&
      static_cast<std::size_t>(status.st_size) + line.size() > file.largest_bytes) {
    ::close(descriptor);
    std::filesystem::path older = file.path;
    older += ".1";
    // If the rename fails, the line is dropped rather than growing the full file.
    if (std::rename(file.path.c_str(), older.c_str()) != 0) return;
    descriptor = open_for_append(file.path);
    if (descriptor < 0) return;
  }
  const char* data = line.data();
  std::size_t left = line.size();
  // Short writes continue from where they stopped; an error or a zero-byte write ends the loop and
  // the rest of the line is lost silently.
  while (left > 0) {
    const ssize_t written = ::write(descriptor, data, left);
    if (written <= 0) break;
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  ::close(descriptor);
}

// Only fields with a negative length are taken, since those hold NUL-terminated strings; other
// fields are ignored.
GLogWriterOutput write_entry(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
  const char* message = nullptr;
  const char* from = nullptr;
  for (gsize index = 0; index < count; ++index) {
    const std::string_view key(fields[index].key);
    if (key == "MESSAGE" && fields[index].length < 0) message = static_cast<const char*>(fields[index].value);
    if (key == "GLIB_DOMAIN" && fields[index].length < 0) from = static_cast<const char*>(fields[index].value);
  }
  const bool ours = from != nullptr && std::string_view(from) == domain;
  // Other libraries' messages keep going where they went before.
  if (!ours) {
    // Warnings and worse from other domains are copied into the file as well, tagged with their
    // domain, or "-" when they have none.
    const bool worth_keeping = (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0;
    if (worth_keeping && message != nullptr) {
      LogFile& file = log_file();
      std::lock_guard guard(file.lock);
      if (!file.path.empty()) {
        append(file, utc_now() + " " + level_name(level) + " " + (from ? from : "-") + ": " + message + "\n");
      }
    }
    return g_log_writer_default(level, fields, count, nullptr);
  }
  // A message of our domain without a MESSAGE field is swallowed, not passed to the default
  // writer.
  if (message == nullptr) return G_LOG_WRITER_HANDLED;
  LogFile& file = log_file();
  std::lock_guard guard(file.lock);
  // Before the log has a file, the program's own messages are dropped: the
  // terminal is not the place for them.
  if (!file.path.empty()) append(file, utc_now() + " " + level_name(level) + " " + message + "\n");
  return G_LOG_WRITER_HANDLED;
}

void install_writer() {
  static std::once_flag installed;
  // call_once keeps the writer from being installed twice when start_diagnostic_log and log_text
  // race or both run.
  std::call_once(installed, [] { g_log_set_writer_func(write_entry, nullptr, nullptr); });
}

void log_text(GLogLevelFlags level, std::string text) {
  // One entry, one line.
  for (char& character : text) {
    // Newlines, tabs and other control bytes become spaces, so "disk\nfull" is logged as "disk
    // full"; bytes from 0x80 up, as in UTF-8, pass unchanged.
    if (static_cast<unsigned char>(character) < 0x20) character = ' ';
  }
  install_writer();
  g_log_structured(domain, level, "MESSAGE", "%s", text.c_str());
}

}  // namespace

// Installing the writer here too means messages from other libraries reach the file even if the
// program never logs one of its own.
void start_diagnostic_log(const std::filesystem::path& file, std::size_t largest_bytes) {
  install_writer();
  LogFile& log = log_file();
  std::lock_guard guard(log.lock);
  log.path = file;
  log.largest_bytes = largest_bytes;
}

void log_failure(std::string_view where, const Error& error) {
  // For example, where "export", key "error.storage" and detail "sync: No space" give "export:
  // error.storage (sync: No space)".
  std::string text = std::string(where) + ": " + error.key;
  if (!error.detail.empty()) text += " (" + error.detail + ")";
  log_text(G_LOG_LEVEL_WARNING, text);
}

void log_event(std::string_view text) { log_text(G_LOG_LEVEL_MESSAGE, std::string(text)); }

}  // namespace tendrix::platform
