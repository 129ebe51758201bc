#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tendrix::shell {

// Whether the machine has a graphics processor WebKit can composite with: a
// render node under `device_folder` ("/dev/dri"), and Mesa not told to draw in
// software (`software_setting`, the value of LIBGL_ALWAYS_SOFTWARE, if set).
bool graphics_processor_available(const std::filesystem::path& device_folder,
                                  std::optional<std::string_view> software_setting);

// The same for this machine.
bool graphics_processor_available();

}  // namespace tendrix::shell
