/*
 * Creates folders and files that only their owner can reach, using POSIX calls directly so that
 * modes can be checked and set; each failure becomes a storage error carrying the action, the path
 * and the system's message.
 */
#include "platform/private_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tendrix::platform {

namespace {

// The message reads as action, path and system text, for example "cannot create /x/y: Permission
// denied".
Error system_failure(const char* action, const std::filesystem::path& path, int code) {
  return Error{error_keys::storage, std::string(action) + " " + path.string() + ": " + std::strerror(code)};
}

}  // namespace

Result<void> create_private_folder(const std::filesystem::path& folder) {
  // The missing folders, innermost last.
  std::vector<std::filesystem::path> missing;
  // Walks upward until a folder exists: for /x/y/z with only /x present, missing holds /x/y/z then
  // /x/y, so /x/y is created first.
  for (std::filesystem::path path = folder; !path.empty(); path = path.parent_path()) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
      if (!S_ISDIR(status.st_mode)) return std::unexpected(system_failure("not a folder:", path, ENOTDIR));
      break;
    }
    if (errno != ENOENT) return std::unexpected(system_failure("cannot inspect", path, errno));
    missing.push_back(path);
    // The root is its own parent, so the walk has to stop there explicitly.
    if (path == path.parent_path()) break;
  }
  for (auto path = missing.rbegin(); path != missing.rend(); ++path) {
    if (::mkdir(path->c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;  // made by someone else meanwhile: its mode is theirs
      return std::unexpected(system_failure("cannot create", *path, errno));
    }
    // The umask may have taken owner bits away; the folder is ours to set.
    if (::chmod(path->c_str(), 0700) != 0)
      return std::unexpected(system_failure("cannot set the mode of", *path, errno));
  }
  return {};
}

Result<void> make_private_file(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) return std::unexpected(system_failure("cannot open", file, errno));
  struct stat status {};
  int failed = ::fstat(descriptor, &status);
  // Only the group and other bits are cleared and the owner bits kept, so 0644 becomes 0600; a
  // file that is already private is left untouched.
  if (failed == 0 && (status.st_mode & 077) != 0) failed = ::fchmod(descriptor, status.st_mode & 0700);
  // Saved before close, which may overwrite errno.
  const int code = errno;
  ::close(descriptor);
  if (failed != 0) return std::unexpected(system_failure("cannot set the mode of", file, code));
  return {};
}

}  // namespace tendrix::platform
