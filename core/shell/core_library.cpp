#include "shell/core_library.hpp"

#include <dlfcn.h>

#include <system_error>

#include "shell/core_identity.hpp"

namespace tendrix::shell {

std::filesystem::path core_library_beside(const std::filesystem::path& program) {
  return program.parent_path() / core_library_name;
}

std::filesystem::path core_library_installed(const std::filesystem::path& program) {
  return (program.parent_path() / ".." / "lib" / "tendrix" / core_library_name).lexically_normal();
}

std::expected<CoreRun, std::string> load_core_library() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::unexpected("the program cannot find its own file: " + error.message());

  std::filesystem::path library = core_library_beside(program);
  if (!std::filesystem::exists(library, error)) {
    const std::filesystem::path installed = core_library_installed(program);
    if (!std::filesystem::exists(installed, error)) {
      return std::unexpected("its core library is missing: neither " + library.string() + " nor " + installed.string() +
                             " exists; reinstall Tendrix");
    }
    library = installed;
  }

  // Bound now, on the loading thread, so nothing of it is left to do on the
  // window's thread. The handle stays open until the process ends.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* cause = dlerror();
    return std::unexpected("its core library " + library.string() + " could not be loaded (" +
                           (cause ? cause : "unknown cause") + "); reinstall Tendrix");
  }
  auto identity = reinterpret_cast<CoreIdentity>(dlsym(handle, core_identity_symbol));
  auto run = reinterpret_cast<CoreRun>(dlsym(handle, core_run_symbol));
  if (!identity || !run || core_identity() != identity()) {
    return std::unexpected("its core library " + library.string() +
                           " belongs to another version of Tendrix; reinstall Tendrix");
  }
  return run;
}

}  // namespace tendrix::shell
