/*
 * Deletes the sandbox instance folders left behind by one process, matching their names strictly.
 */
#include "shell/sandbox_leftovers.hpp"

#include <string>
#include <system_error>

namespace tendrix::shell {

void remove_sandbox_leftovers(const std::filesystem::path& runtime_folder, long process_id) {
  const std::filesystem::path instances = runtime_folder / ".flatpak";
  // For process 4021, only names like webkit-4021-7 match. webkit-40210-7 fails the prefix, and
  // webkit-4021-a fails the digit check.
  const std::string ours = "webkit-" + std::to_string(process_id) + "-";
  std::error_code error;
  // Errors are collected instead of thrown, so a missing .flatpak folder just ends the loop.
  for (std::filesystem::directory_iterator entry(instances, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(ours)) continue;
    const std::string count = name.substr(ours.size());
    if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) continue;
    // A link is removed as a link, never followed.
    std::error_code ignored;
    std::filesystem::remove_all(entry->path(), ignored);
  }
}

}  // namespace tendrix::shell
