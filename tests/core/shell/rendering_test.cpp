/*
 * Tests graphics_processor_available, which decides from a device folder and an optional software
 * setting whether the graphics processor is used. Each case fills a temporary folder with empty
 * device files. A file such as renderD128 is needed, while card0 alone is not enough. A setting of
 * "1" or "true" turns the processor off, while "0", empty text or no setting leaves it on.
 */
#include "shell/rendering.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "temporary_folder.hpp"

namespace tendrix::shell {
namespace {

struct RenderingCase {
  std::string label;
  std::vector<std::string> devices;  // files in the device folder; none: no folder at all
  std::optional<std::string_view> software_setting;
  bool available;
};

// Lets gtest name a failing case by its label instead of dumping its bytes.
void PrintTo(const RenderingCase& value, std::ostream* out) { *out << value.label; }

class Rendering : public ::testing::TestWithParam<RenderingCase> {};

TEST_P(Rendering, CompositesOnlyWithARenderNodeAndNoSoftwareSetting) {
  const ::tendrix::testing::TemporaryFolder temporary_folder("rendering");
  // Absent unless the case has devices.
  const auto folder = temporary_folder.path() / "devices";
  // With no devices the folder is never created, so the function must also handle a folder that
  // does not exist.
  if (!GetParam().devices.empty()) {
    std::filesystem::create_directories(folder);
    for (const std::string& device : GetParam().devices) std::ofstream(folder / device).put('\n');
  }
  EXPECT_EQ(graphics_processor_available(folder, GetParam().software_setting), GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(Cases, Rendering,
                         ::testing::Values(RenderingCase{"render_node", {"card0", "renderD128"}, std::nullopt, true},
                                           RenderingCase{"display_only", {"card0"}, std::nullopt, false},
                                           RenderingCase{"no_device_folder", {}, std::nullopt, false},
                                           RenderingCase{"software_asked", {"renderD128"}, "1", false},
                                           RenderingCase{"software_word", {"renderD128"}, "true", false},
                                           RenderingCase{"software_off", {"renderD128"}, "0", true},
                                           RenderingCase{"software_empty", {"renderD128"}, "", true}),
                         [](const ::testing::TestParamInfo<RenderingCase>& info) { return info.param.label; });

}  // namespace
}  // namespace tendrix::shell
