#include <unistd.h>

#include <system_error>

#include "updates/updates.hpp"

namespace tendrix::updates {

bool managed_by_package(const std::filesystem::path& program_file, const std::filesystem::path& resource_folder) {
  std::error_code error;
  if (std::filesystem::exists(resource_folder / "package-managed", error)) return true;
  // An update is written beside the program file and renamed over it.
  return ::access(program_file.c_str(), W_OK) != 0 || ::access(program_file.parent_path().c_str(), W_OK | X_OK) != 0;
}

}  // namespace tendrix::updates
