// The data folder follows the XDG rules; the resource folder sits beside the
// running program.

#include "platform/folders.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tendrix::platform {
namespace {

// Sets or clears an environment variable for one test.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Folders, DataFolderFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* data_home;
    const char* home;
    std::filesystem::path expected;
  };
  for (const Case& environment : {
           Case{"/srv/buyer/data", "/home/buyer", "/srv/buyer/data/com.tendrix.desktop"},
           Case{nullptr, "/home/buyer", "/home/buyer/.local/share/com.tendrix.desktop"},
           Case{"", "/home/buyer", "/home/buyer/.local/share/com.tendrix.desktop"},
           // A relative XDG_DATA_HOME is invalid and ignored.
           Case{"relative/data", "/home/buyer", "/home/buyer/.local/share/com.tendrix.desktop"},
       }) {
    ScopedVariable data_home("XDG_DATA_HOME", environment.data_home);
    ScopedVariable home("HOME", environment.home);
    Result<std::filesystem::path> folder = data_folder();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, environment.expected);
  }
}

TEST(Folders, ResourceFolderIsBesideTheProgram) {
  Result<std::filesystem::path> folder = resource_folder();
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(folder->filename(), "resources");
  EXPECT_EQ(folder->parent_path(), std::filesystem::canonical("/proc/self/exe").parent_path());
}

}  // namespace
}  // namespace tendrix::platform
