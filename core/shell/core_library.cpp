#include "shell/core_library.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/core_identity.hpp"

namespace tendrix::shell {

namespace {

// Asks for an executable memory file outright: since Linux 6.3 a system may
// make memory files non-executable unless asked (vm.memfd_noexec). Older
// kernels know no such flag and refuse it; glibc 2.36 does not name it yet.
constexpr unsigned executable_memory_file = 0x0010U;

std::string system_cause() { return std::strerror(errno); }

std::unexpected<std::string> unloadable(const std::string& cause) {
  return std::unexpected("its core library could not be loaded (" + cause + "); reinstall Tendrix");
}

// The library's bytes in a memory file no one can change any more: written
// once, then sealed against writing, shrinking and growing.
std::expected<int, std::string> sealed_memory_file(std::span<const unsigned char> library) {
  int file = ::memfd_create("tendrix-core", MFD_CLOEXEC | MFD_ALLOW_SEALING | executable_memory_file);
  if (file < 0 && errno == EINVAL) file = ::memfd_create("tendrix-core", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (file < 0) return unloadable("no memory file: " + system_cause());
  std::size_t written = 0;
  while (written < library.size()) {
    const ssize_t count = ::write(file, library.data() + written, library.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      const std::string cause = count < 0 ? system_cause() : "nothing written";
      ::close(file);
      return unloadable("the memory file could not be written: " + cause);
    }
    written += static_cast<std::size_t>(count);
  }
  if (::fcntl(file, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
    const std::string cause = system_cause();
    ::close(file);
    return unloadable("the memory file could not be sealed: " + cause);
  }
  return file;
}

}  // namespace

std::expected<CoreRun, std::string> load_core_library(std::span<const unsigned char> library) {
  if (library.empty()) return unloadable("the program carries none");
  auto file = sealed_memory_file(library);
  if (!file) return std::unexpected(file.error());

  // Bound now, on the loading thread, so nothing of it is left to do on the
  // window's thread. The mapping keeps the memory file alive once its
  // descriptor is closed; the handle stays open until the process ends.
  const std::string path = "/proc/self/fd/" + std::to_string(*file);
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  const char* cause = handle ? nullptr : dlerror();
  const std::string failure = cause ? cause : "unknown cause";
  ::close(*file);
  if (!handle) return unloadable(failure);

  auto identity = reinterpret_cast<CoreIdentity>(dlsym(handle, core_identity_symbol));
  auto run = reinterpret_cast<CoreRun>(dlsym(handle, core_run_symbol));
  if (!identity || !run || core_identity() != identity()) {
    return std::unexpected(std::string("its core library belongs to another version of Tendrix; reinstall Tendrix"));
  }
  return run;
}

}  // namespace tendrix::shell
