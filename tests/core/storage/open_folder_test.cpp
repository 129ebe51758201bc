/*
 * Checks that platform::open_folder starts xdg-open with the folder as its single argument and
 * reports a missing xdg-open as error.storage, and that Store::open_data_folder hands the data
 * folder to it. FileManagerStandIn writes a shell script named xdg-open into a bin folder and
 * makes that folder the whole PATH while it lives. The script writes its argument count and
 * arguments to a file, and recorded() polls for that file.
 */
#include "platform/open_folder.hpp"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "store_fixture.hpp"

namespace tendrix::storage::testing {
namespace {

// Puts a stand-in "xdg-open" first on PATH that records its arguments.
class FileManagerStandIn {
 public:
  // PATH is replaced, not extended, so with present false no xdg-open can be found at all; the
  // destructor puts the saved value back.
  explicit FileManagerStandIn(const std::filesystem::path& folder, bool present = true)
      : bin_(folder / "bin"), record_(folder / "arguments.txt") {
    std::filesystem::create_directories(bin_);
    if (present) {
      const auto script = bin_ / "xdg-open";
      // The script writes a .part file and then renames it into place, so recorded() never reads a
      // half-written record.
      std::ofstream(script) << "#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$@\"; } > '" << record_.string()
                            << ".part'\n/bin/mv '" << record_.string() << ".part' '" << record_.string() << "'\n";
      std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    const char* path = std::getenv("PATH");
    saved_path_ = path ? path : "";
    setenv("PATH", bin_.c_str(), 1);
  }
  ~FileManagerStandIn() { setenv("PATH", saved_path_.c_str(), 1); }

  // The recorded arguments once the stand-in has run; empty if it never did.
  std::string recorded(std::chrono::seconds patience = std::chrono::seconds(10)) const {
    // Polls every 20 ms, since the launched script may finish after open_folder has returned.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!std::filesystem::exists(record_) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream file(record_);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

 private:
  std::filesystem::path bin_;
  std::filesystem::path record_;
  std::string saved_path_;
};

TEST(OpenFolder, PassesTheFolderAsItsOnlyArgumentWithoutAShell) {
  TemporaryFolder folder;
  // Characters a shell would act on stay part of the one argument.
  const auto data_folder = folder.path() / "it's a \"data\" folder; $(touch opened) *";
  std::filesystem::create_directories(data_folder);
  FileManagerStandIn stand_in(folder.path());

  ASSERT_EQ(error_of(platform::open_folder(data_folder)), "success");
  // An argument count of 1, then the path on its own line.
  EXPECT_EQ(stand_in.recorded(), "1\n" + data_folder.string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "opened"));
}

TEST(OpenFolder, AMissingFileManagerIsAStorageFailure) {
  TemporaryFolder folder;
  FileManagerStandIn absent(folder.path(), false);
  EXPECT_EQ(error_of(platform::open_folder(folder.path())), "error.storage");
}

class DataFolder : public StoreTest {};

TEST_F(DataFolder, OpensTheDataFolderWithTheFileManager) {
  TemporaryFolder scratch;
  FileManagerStandIn stand_in(scratch.path());
  create_signed_in_account();
  EXPECT_EQ(error_of(store().open_data_folder()), "success");
  EXPECT_EQ(stand_in.recorded(), "1\n" + folder_.path().string() + "\n");
}

}  // namespace
}  // namespace tendrix::storage::testing
