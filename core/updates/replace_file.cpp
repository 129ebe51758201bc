/*
 * Installs new program bytes by writing them to a temporary file beside the target and renaming it
 * over the target. The temporary file takes the target's mode and is flushed before the rename,
 * and the folder is flushed after it. A failure before the rename removes the temporary file and
 * leaves the target untouched.
 */
#include "updates/replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "updates/updates.hpp"

namespace tendrix::updates {

namespace {

bool write_all(int descriptor, std::string_view content) {
  while (!content.empty()) {
    // A write may take only part of the content; the loop continues from where it stopped and
    // retries after EINTR.
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

Result<void> replace_file(const std::filesystem::path& target, std::string_view content) {
  struct stat current {};
  // The target must already exist as a regular file, since its mode is copied to the replacement.
  if (::stat(target.c_str(), &current) != 0 || !S_ISREG(current.st_mode)) return failure(keys::install);

  const std::filesystem::path folder = target.parent_path();
  // "/opt/t/tendrix" gives "/opt/t/.tendrix.update-XXXXXX"; mkstemp rewrites the X's in place,
  // which is why the string must be writable.
  std::string temporary = (folder / ("." + target.filename().string() + ".update-XXXXXX")).string();
  // mkstemp creates the file with mode 0600: not runnable until it is complete.
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return failure(keys::install);

  const bool written =
      write_all(descriptor, content) && ::fchmod(descriptor, current.st_mode & 07777) == 0 && ::fsync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  // The unlink below removes the temporary file; because the rename either did not run or failed,
  // the target keeps its old content.
  if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return failure(keys::install);
  }

  // The rename itself reaches the disk once the folder is flushed.
  const int folder_descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_descriptor >= 0) {
    ::fsync(folder_descriptor);
    ::close(folder_descriptor);
  }
  return {};
}

}  // namespace tendrix::updates
