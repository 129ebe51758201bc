// Other local users must not read the data folder or the database: the
// folder is made 0700, the database and its journal 0600, whatever the umask.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "store_fixture.hpp"

namespace tendrix::storage {
namespace {

using testing::TemporaryFolder;

mode_t mode_of(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return 01000;  // never a real mode: the file is missing
  return status.st_mode & 0777;
}

// The usual umask, set for one test and given back afterwards.
class UsualUmask {
 public:
  UsualUmask() : previous_(::umask(022)) {}
  ~UsualUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

TEST(PrivateFiles, ANewDataFolderAndDatabaseAreTheOwnersAlone) {
  UsualUmask umask;
  TemporaryFolder root;
  // The data home itself may be missing too; every folder made is private.
  const auto home = root.path() / "share";
  const auto folder = home / "com.tendrix.desktop";
  {
    auto store = Store::open(folder);
    ASSERT_TRUE(store.has_value()) << store.error().key;
  }
  EXPECT_EQ(mode_of(home), 0700u);
  EXPECT_EQ(mode_of(folder), 0700u);
  EXPECT_EQ(mode_of(folder / "tendrix.sqlite3"), 0600u);
}

TEST(PrivateFiles, AnExistingFolderKeepsItsModeAndAnExistingDatabaseIsNarrowed) {
  UsualUmask umask;
  struct Case {
    mode_t folder_before;
    mode_t database_before;
    mode_t database_after;
  };
  const Case cases[] = {
      {0755, 0644, 0600},  // written by an earlier version
      {0700, 0666, 0600},
      {0711, 0600, 0600},
      {0750, 0400, 0400},  // already narrower: left as it is
  };
  for (const auto& [folder_before, database_before, database_after] : cases) {
    TemporaryFolder folder;
    const auto database = folder.path() / "tendrix.sqlite3";
    {
      auto store = Store::open(folder.path());
      ASSERT_TRUE(store.has_value()) << store.error().key;
    }
    ASSERT_EQ(::chmod(folder.path().c_str(), folder_before), 0);
    ASSERT_EQ(::chmod(database.c_str(), database_before), 0);
    auto store = Store::open(folder.path());
    EXPECT_EQ(mode_of(folder.path()), folder_before) << std::oct << folder_before;
    if (database_before & 0200) {
      EXPECT_TRUE(store.has_value()) << std::oct << database_before;
    }
    EXPECT_EQ(mode_of(database), database_after) << std::oct << database_before;
  }
}

TEST(PrivateFiles, TheJournalOfAWriteIsTheOwnersAlone) {
  UsualUmask umask;
  TemporaryFolder folder;
  {
    auto store = Store::open(folder.path());
    ASSERT_TRUE(store.has_value()) << store.error().key;
  }
  // A second connection holds a write open, so its rollback journal exists
  // while it is looked at.
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open((folder.path() / "tendrix.sqlite3").c_str(), &connection), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(connection, "BEGIN IMMEDIATE; INSERT INTO settings VALUES('x','1');", nullptr, nullptr, nullptr),
      SQLITE_OK);
  // Spill the change to the file, which needs the journal.
  ASSERT_EQ(sqlite3_db_cacheflush(connection), SQLITE_OK);
  EXPECT_EQ(mode_of(folder.path() / "tendrix.sqlite3-journal"), 0600u);
  sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(connection);
}

}  // namespace
}  // namespace tendrix::storage
