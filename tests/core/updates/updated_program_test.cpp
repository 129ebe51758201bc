// An update of a writable installation replaces its one program file with
// the real, signed program; that lone file must then start: it carries its
// core library, so nothing beside it is left from the older version.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "update_fixture.hpp"

namespace tendrix::updates::testing {
namespace {

using UpdatedProgram = UpdateTest;

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST_F(UpdatedProgram, StartsFromTheOneReplacedFileAndOpensItsData) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is missing";
  const std::filesystem::path built_program = TENDRIX_BUILT_PROGRAM;
  ASSERT_TRUE(std::filesystem::exists(built_program)) << built_program;

  const auto signature = publish("tendrix-0.3.4", read_text(built_program));
  ASSERT_EQ(install(configuration_, offer("0.3.4", "tendrix-0.3.4", signature)), Result<void>());
  ASSERT_EQ(read_text(program_file_), read_text(built_program));

  // The installed file alone in its folder, on a virtual display, with a
  // fresh data folder: it has started its core once the core has created the
  // database; then it is stopped. It fails should it end first.
  const auto data_home = folder_ / "data";
  const auto database = data_home / "com.tendrix.desktop" / "tendrix.sqlite3";
  const auto terminal = folder_ / "terminal.txt";
  const std::string script = quoted(program_file_) + " 2>" + quoted(terminal) + " & started=$!; while [ ! -e " +
                             quoted(database) + " ]; do kill -0 $started 2>/dev/null || exit 3; sleep 0.1; done; " +
                             "kill $started; wait $started; exit 0\n";
  const auto script_file = folder_ / "start.sh";
  write_text(script_file, script);
  const std::string command = "cd " + quoted(folder_) +
                              " && env -u WAYLAND_DISPLAY NO_AT_BRIDGE=1 XDG_DATA_HOME=" + quoted(data_home) +
                              " timeout 120 xvfb-run -a sh " + quoted(script_file);
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << read_text(terminal);
  EXPECT_TRUE(std::filesystem::exists(database));
  EXPECT_EQ(read_text(terminal).find("error while running Tendrix"), std::string::npos) << read_text(terminal);
  // Nothing was written beside the program: the core was loaded from memory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "program"), {}), 1);
}

}  // namespace
}  // namespace tendrix::updates::testing
