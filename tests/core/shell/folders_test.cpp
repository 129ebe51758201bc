// The data folder follows the XDG rules; the resource folder sits beside the
// running program.

#include "platform/folders.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "temporary_folder.hpp"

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

// A scratch tree of folders, removed after the test.
class ScratchTree {
 public:
  std::filesystem::path make(const std::filesystem::path& relative) {
    std::filesystem::create_directories(root() / relative);
    return root() / relative;
  }
  const std::filesystem::path& root() const { return folder_.path(); }

 private:
  ::tendrix::testing::TemporaryFolder folder_{"folders"};
};

TEST(Folders, ResourceFolderIsFoundBesideTheProgramOrUnderShare) {
  struct Case {
    const char* name;
    std::vector<const char*> folders;
    const char* program;
    const char* expected;
  };
  for (const Case& layout : {
           Case{"build folder", {"build/resources"}, "build/tendrix", "build/resources"},
           Case{"installed package", {"usr/bin", "usr/share/tendrix"}, "usr/bin/tendrix", "usr/share/tendrix"},
           // A copy with its own resources beside it wins over an installed tree.
           Case{"copy beside an installation",
                {"usr/bin/resources", "usr/share/tendrix"},
                "usr/bin/tendrix",
                "usr/bin/resources"},
           // Nothing installed: the place beside the program, where a missing file is reported.
           Case{"nothing installed", {"opt/tendrix"}, "opt/tendrix/tendrix", "opt/tendrix/resources"},
       }) {
    SCOPED_TRACE(layout.name);
    ScratchTree tree;
    for (const char* folder : layout.folders) tree.make(folder);
    EXPECT_EQ(resource_folder_for(tree.root() / layout.program), tree.root() / layout.expected);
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
