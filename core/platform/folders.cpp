/*
 * Finds the folders the program works in from the environment and the running executable. The data
 * folder is the user's data root, taken from $XDG_DATA_HOME, $HOME or the password database,
 * joined with config::identifier. The resource folder is found from the program file, read from
 * /proc/self/exe, by checking two candidate layouts in turn.
 */
#include "platform/folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "base/config.hpp"
#include "base/try.hpp"

namespace tendrix::platform {

namespace {

// The XDG rules ignore a relative $XDG_DATA_HOME.
std::filesystem::path user_data_root() {
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
    std::filesystem::path root(data_home);
    if (root.is_absolute()) return root;
  }
  const char* home = std::getenv("HOME");
  // Falls back to the password database when $HOME is unset or empty.
  if (!home || !*home) {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) home = entry->pw_dir;
  }
  // An empty path is how the absence of any root reaches data_folder, which reports it as a
  // storage failure.
  if (!home || !*home) return {};
  return std::filesystem::path(home) / ".local" / "share";
}

}  // namespace

Result<std::filesystem::path> data_folder() {
  std::filesystem::path root = user_data_root();
  if (root.empty()) return failure(error_keys::storage);
  return root / std::string(config::identifier);
}

Result<std::filesystem::path> program_file() {
  std::error_code error;
  // The /proc/self/exe link names the executable actually running, whichever name or path it was
  // started by.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return failure(error_keys::storage);
  return program;
}

std::filesystem::path resource_folder_for(const std::filesystem::path& program) {
  const std::filesystem::path beside = program.parent_path() / "resources";
  // For /usr/bin/tendrix this gives /usr/share/tendrix; lexically_normal removes the ".." style
  // steps without touching the disk.
  const std::filesystem::path shared = (program.parent_path().parent_path() / "share" / "tendrix").lexically_normal();
  std::error_code error;
  // The error_code overloads make an unreadable or missing folder count as absent instead of
  // throwing.
  if (std::filesystem::is_directory(beside, error)) return beside;
  if (std::filesystem::is_directory(shared, error)) return shared;
  return beside;
}

Result<std::filesystem::path> resource_folder() {
  auto program = TRY(program_file());
  return resource_folder_for(program);
}

}  // namespace tendrix::platform
