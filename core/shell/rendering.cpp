/*
 * Decides whether WebKit should composite with the graphics processor: a software setting other
 * than empty or "0" wins, otherwise any render node in the device folder counts.
 */
#include "shell/rendering.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

namespace tendrix::shell {

bool graphics_processor_available(const std::filesystem::path& device_folder,
                                  std::optional<std::string_view> software_setting) {
  // Mesa reads any value but empty and "0" as "draw in software".
  if (software_setting && !software_setting->empty() && *software_setting != "0") return false;
  // A missing or unreadable folder ends the loop through the error code rather than throwing, and
  // counts as no processor.
  std::error_code failed;
  for (std::filesystem::directory_iterator entry(device_folder, failed), end; !failed && entry != end;
       entry.increment(failed)) {
    if (entry->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

bool graphics_processor_available() {
  const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  // An unset variable becomes nullopt, which is treated the same as an empty value or "0".
  return graphics_processor_available("/dev/dri", software ? std::optional<std::string_view>(software) : std::nullopt);
}

}  // namespace tendrix::shell
