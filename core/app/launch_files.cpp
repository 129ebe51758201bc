/*
 * Keeps the files named at launch in one mutex-guarded object and hands them to the page once.
 * keep_launch_files makes each path absolute and stores the list, replacing any earlier one.
 * take_launch_files empties the store and turns each path into JSON, reading only the first
 * most_launch_files. read_launch_file checks the extension, opens the file, uses fstat to require
 * a regular file within the size limit, reads it whole, looks for a PDF header and answers with
 * the content in Base64. Every answer, read or refused, carries the name in a form that is always
 * valid UTF-8.
 */
#include "app/launch_files.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

namespace tendrix {

namespace {

// take swaps the list out under the lock, so when two calls race only one gets the files and the
// other gets an empty list.
class LaunchFiles {
 public:
  // Replaces the kept list rather than adding to it.
  void keep(std::vector<std::filesystem::path> files) {
    std::lock_guard lock(mutex_);
    files_ = std::move(files);
  }
  std::vector<std::filesystem::path> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(files_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::filesystem::path> files_;
};

// A function-local static, built on first use; the language makes that first construction safe
// across threads.
LaunchFiles& launch_files() {
  static LaunchFiles files;
  return files;
}

// The extension is lowercased first, so "Quote.PDF" passes; a file named just ".pdf" has an empty
// extension in std::filesystem and is refused.
bool has_pdf_name(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".pdf";
}

// Readers accept the header within the first kilobyte, after stray bytes.
bool has_pdf_header(const std::string& content) { return content.substr(0, 1024).find("%PDF-") != std::string::npos; }

// The name as the page shows it; a name with no UTF-8 form is shown with
// replacement characters rather than refused.
std::string display_name(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  std::string shown;
  for (std::size_t index = 0; index < name.size();) {
    const auto lead = static_cast<unsigned char>(name[index]);
    // The lead byte gives the sequence length, e.g. 0xC3 >> 5 is 6, so two bytes; a stray
    // continuation byte such as 0x80 gives 0.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    bool valid = length > 0 && index + length <= name.size();
    for (std::size_t next = 1; valid && next < length; ++next) {
      valid = (static_cast<unsigned char>(name[index + next]) & 0xC0) == 0x80;
    }
    if (valid) {
      shown.append(name, index, length);
      index += length;
    } else {
      shown += "\xEF\xBF\xBD";
      index += 1;
    }
  }
  return shown;
}

// Refusals carry no size or content, only the shown name and a reason key.
Json refused(const std::filesystem::path& file, const char* reason) {
  return Json{{"name", display_name(file)}, {"refused", reason}};
}

}  // namespace

// Paths are resolved against the working directory at launch, so a later change of directory does
// not move them; a path that fails to resolve is kept as given.
void keep_launch_files(std::vector<std::filesystem::path> files) {
  for (auto& file : files) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(file, error);
    if (!error) file = absolute;
  }
  launch_files().keep(std::move(files));
}

Json read_launch_file(const std::filesystem::path& file) {
  if (!has_pdf_name(file)) return refused(file, "notPdf");
  // The size and kind are read from the opened file, so what is checked is
  // what is read.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // O_NONBLOCK keeps the open from waiting on a FIFO with no writer; such a file is then refused
  // by the S_ISREG check below.
  if (descriptor < 0) return refused(file, "unreadable");
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return refused(file, "unreadable");
  }
  // Checked before allocating, so an oversized file is never read into memory.
  if (static_cast<std::uintmax_t>(status.st_size) > largest_launch_file) {
    ::close(descriptor);
    return refused(file, "tooLarge");
  }
  std::string content;
  // An empty file skips the loop and is then refused as notPdf by the header check.
  content.resize(static_cast<std::size_t>(status.st_size));
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t count = ::read(descriptor, content.data() + filled, content.size() - filled);
    // Interrupted reads are retried; an early end of file (count 0) or any other error stops the
    // loop.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    filled += static_cast<std::size_t>(count);
  }
  ::close(descriptor);
  // A file that shrank while it was read is taken as unreadable.
  if (filled != content.size()) return refused(file, "unreadable");
  if (!has_pdf_header(content)) return refused(file, "notPdf");

  // The encoded length includes a terminating zero, e.g. 3 bytes give 4 characters plus 1.
  std::string encoded(sodium_base64_ENCODED_LEN(content.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(content.data()),
                    content.size(), sodium_base64_VARIANT_ORIGINAL);
  encoded.resize(encoded.size() - 1);  // the terminating zero
  return Json{{"name", display_name(file)}, {"size", content.size()}, {"content", std::move(encoded)}};
}

Json take_launch_files() {
  Json files = Json::array();
  std::size_t index = 0;
  for (const auto& file : launch_files().take()) {
    // The index counts every file, so the sixth and later are refused without being opened, and
    // the answer keeps the order of the launch list.
    files.push_back(index < most_launch_files ? read_launch_file(file) : refused(file, "tooMany"));
    ++index;
  }
  return Json{{"files", std::move(files)}};
}

void add_launch_commands(CommandTable& table) {
  // The files named at launch, handed to the signed-in page once.
  table.push_back(
      {"take_launch_files", {}, Runs::background, SignIn::required, [](CommandContext&, const Json&) -> Result<Json> {
         return take_launch_files();
       }});
}

}  // namespace tendrix
