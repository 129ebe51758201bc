// The folders WebKit's sandbox leaves behind are removed at exit: the
// program's own, and nobody else's.
#include "shell/sandbox_leftovers.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

namespace tendrix::shell {
namespace {

namespace fs = std::filesystem;

TEST(SandboxLeftovers, RemovesTheProgramsOwnInstanceFoldersOnly) {
  const fs::path runtime = fs::temp_directory_path() / ("tendrix-sandbox-" + std::to_string(::getpid()));
  fs::remove_all(runtime);
  const fs::path instances = runtime / ".flatpak";
  for (const char* name : {"webkit-4242-0", "webkit-4242-4", "webkit-42420-1", "webkit-424-1", "webkit-4242-x",
                           "webkit-4242-", "other-4242-1", "1234567"}) {
    fs::create_directories(instances / name);
    std::ofstream(instances / name / "bwrapinfo.json") << R"({"child-pid": 1})";
  }
  // A link to a folder elsewhere goes as a link; what it points at stays.
  const fs::path elsewhere = runtime / "elsewhere";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "kept") << "kept";
  fs::create_directory_symlink(elsewhere, instances / "webkit-4242-7");

  remove_sandbox_leftovers(runtime, 4242);

  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(instances)) left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"webkit-42420-1", "webkit-424-1", "webkit-4242-x", "webkit-4242-",
                                         "other-4242-1", "1234567"}));
  EXPECT_TRUE(fs::exists(elsewhere / "kept"));
  // No sandbox folder at all is nothing to remove.
  remove_sandbox_leftovers(runtime / "missing", 4242);
  fs::remove_all(runtime);
}

}  // namespace
}  // namespace tendrix::shell
