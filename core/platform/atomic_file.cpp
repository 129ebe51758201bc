#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "base/try.hpp"
#include "platform/random.hpp"

namespace tendrix::platform {

namespace {

// A new, empty file beside the target under a name nobody else uses. The
// leading dot keeps it out of the user's sight while it is written. The name
// does not grow with the target's: a target name near the file system's limit
// would otherwise leave no room for it.
Result<std::filesystem::path> reserve_temporary(const std::filesystem::path& target) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    auto suffix = TRY(random_hex_32());
    std::filesystem::path temporary = target.parent_path() / (".tendrix-" + suffix.substr(0, 16) + ".part");
    // 0644 before the umask: a new file is the user's to write, others' to read.
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor >= 0) {
      ::close(descriptor);
      return temporary;
    }
    if (errno != EEXIST) return failure(error_keys::storage, std::string("temporary file: ") + strerror(errno));
  }
  return failure(error_keys::storage, "no free temporary name");
}

// The replaced file's permission bits pass to its successor: an export the
// user made private stays private. Never the set-user-ID, set-group-ID or
// sticky bits, and never the mode of a link's target: the link itself is
// replaced by a new file of the usual mode.
bool keep_mode(const std::filesystem::path& target, const std::filesystem::path& temporary) {
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) != 0) return errno == ENOENT;
  if (!S_ISREG(existing.st_mode)) return true;
  return ::chmod(temporary.c_str(), existing.st_mode & 0777) == 0;
}

bool sync_file(const std::filesystem::path& path, int flags) {
  int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
  if (descriptor < 0) return false;
  bool synced = ::fsync(descriptor) == 0;
  return ::close(descriptor) == 0 && synced;
}

bool write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::size_t longest_file_name(const std::filesystem::path& folder) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

Result<void> replace_file(const std::filesystem::path& target,
                          const std::function<Result<void>(const std::filesystem::path& temporary)>& fill) {
  if (target.filename().empty()) return failure(error_keys::storage);
  auto temporary = TRY(reserve_temporary(target));

  auto give_up = [&](Error error) -> Result<void> {
    ::unlink(temporary.c_str());
    return std::unexpected(std::move(error));
  };
  if (auto filled = fill(temporary); !filled) return give_up(filled.error());
  // The bytes must be on the disk before the name points at them, or a crash
  // could leave an empty file under the target's name.
  if (!keep_mode(target, temporary))
    return give_up(Error{error_keys::storage, std::string("mode of the replaced file: ") + strerror(errno)});
  if (!sync_file(temporary, O_RDONLY))
    return give_up(Error{error_keys::storage, std::string("sync: ") + strerror(errno)});
  if (::rename(temporary.c_str(), target.c_str()) != 0)
    return give_up(Error{error_keys::storage, std::string("rename: ") + strerror(errno)});
  sync_file(target.parent_path().empty() ? "." : target.parent_path(), O_RDONLY | O_DIRECTORY);
  return {};
}

Result<void> replace_file_with_bytes(const std::filesystem::path& target, std::string_view bytes) {
  return replace_file(target, [bytes](const std::filesystem::path& temporary) -> Result<void> {
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) return failure(error_keys::storage);
    bool written = write_all(descriptor, bytes);
    if (::close(descriptor) != 0 || !written) return failure(error_keys::storage);
    return {};
  });
}

}  // namespace tendrix::platform
