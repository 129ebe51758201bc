// The diagnostic log: failures with their detail reach "tendrix.log" and
// never the page; nothing a user typed is written; the file stays small.

#include "platform/diagnostic_log.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/dispatch.hpp"
#include "states_fixture.hpp"
#include "temporary_folder.hpp"

namespace tendrix {
namespace {

// Reads the file in binary mode, so the text is compared exactly as the log wrote it, newlines
// included.
std::string read_text(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

// Keeps only the permission bits. When stat fails it returns 01000, which lies outside the 0777
// mask, so a missing file never equals an expected mode such as 0600.
mode_t mode_of(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 01000;
}

class DiagnosticLog : public ::testing::Test {
 protected:
  void SetUp() override { log_ = folder_ / "tendrix.log"; }

  tendrix::testing::TemporaryFolder temporary_folder_{"log"};
  // Declared after temporary_folder_, so this initializer reads a folder that is already built;
  // putting it first would read a member not yet constructed.
  std::filesystem::path folder_ = temporary_folder_.path();
  std::filesystem::path log_;
};

TEST_F(DiagnosticLog, CommandFailuresAreLoggedWithTheirDetailAndThePageGetsOnlyTheKey) {
  platform::start_diagnostic_log(log_);
  testing::SharedStates states;
  std::vector<Answer> answers;
  // The runner runs background work at once on the calling thread, so every reply, background or
  // not, arrives before handle returns, and answers.back() below is the reply to that same call.
  CommandHandler handler(command_table(), [](std::function<Answer()> work, Reply reply) { reply(work()); });
  handler.finish_setup(states.context());
  const auto answer = [&](const std::string& name, Json arguments) {
    handler.handle(name, std::move(arguments), [&](Answer given) { answers.push_back(std::move(given)); });
    return answers.back();
  };

  // Kept in a variable so that the check at the end can make sure neither it nor the wrong
  // password reaches the log.
  const std::string password = "correct horse battery";
  ASSERT_TRUE(answer("create_account", {{"name", "Dana Buyer"}, {"username", "dana"}, {"password", password}}));
  EXPECT_EQ(answer("login", {{"username", "dana"}, {"password", "wrong horse battery"}}),
            Answer(std::unexpected(std::string("error.login"))));
  ASSERT_TRUE(answer("login", {{"username", "dana"}, {"password", password}}));

  // The store loses a table underneath: the page sees "error.storage", the
  // log says what SQLite said.
  sqlite3* connection = nullptr;
  // A second SQLite connection drops a table behind the store, so the next save fails inside
  // SQLite rather than in the command's own argument checks.
  ASSERT_EQ(sqlite3_open((states.context().store.database_path()).c_str(), &connection), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(connection, "DROP TABLE comparison_revisions", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(connection);
  // The price is also checked on its own below, so it may not appear in the log even outside this
  // surrounding text.
  const std::string quoted_value = "Unit price: EUR 1234.56";
  EXPECT_EQ(answer("save_comparison",
                   {{"data", {{"id", "c1"}, {"title", "Brackets"}, {"quotes", {{{"source", quoted_value}}}}}}}),
            Answer(std::unexpected(std::string("error.storage"))));

  const std::string log = read_text(log_);
  EXPECT_NE(log.find("login: error.login"), std::string::npos) << log;
  // Checks the command name, the key the page got, and SQLite's result code and message; the text
  // stops at "no such table: ", so the table name itself is not checked.
  EXPECT_NE(log.find("save_comparison: error.storage (SQLite 1 SQL logic error: no such table: "), std::string::npos)
      << log;
  for (const std::string& secret :
       {password, std::string("wrong horse battery"), quoted_value, std::string("1234.56")}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
  // Only the owner may read or write the log.
  EXPECT_EQ(mode_of(log_), 0600u);
}

TEST_F(DiagnosticLog, KeepsOneOlderFileAndNeitherGrowsBeyondTheCap) {
  // Sixty lines each hold at least the 22 bytes of " MESSAGE event number " checked below, which
  // is over 1,320 bytes, more than two 400-byte files hold. So the log must rotate and drop the
  // oldest entries.
  constexpr std::size_t cap = 400;
  platform::start_diagnostic_log(log_, cap);
  for (int index = 0; index < 60; ++index) platform::log_event("event number " + std::to_string(index));

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  // Exactly the current file and one older file remain; a third rotated file would fail this.
  EXPECT_EQ(names, (std::vector<std::string>{"tendrix.log", "tendrix.log.1"}));
  EXPECT_LE(std::filesystem::file_size(log_), cap);
  EXPECT_LE(std::filesystem::file_size(folder_ / "tendrix.log.1"), cap);
  const std::string newest = read_text(log_);
  // The trailing newline makes the check match only a whole last entry.
  EXPECT_NE(newest.find("event number 59\n"), std::string::npos) << newest;
  // The first entry has been rotated out of the newest file.
  EXPECT_EQ(newest.find("event number 0\n"), std::string::npos);
  // Every entry is whole, one to a line.
  std::istringstream lines(newest + read_text(folder_ / "tendrix.log.1"));
  // Every line of both files must carry the marker, so an entry split across the two files by
  // rotation would leave a line without it.
  for (std::string line; std::getline(lines, line);)
    EXPECT_NE(line.find(" MESSAGE event number "), std::string::npos) << line;
  EXPECT_EQ(mode_of(folder_ / "tendrix.log.1"), 0600u);
}

}  // namespace
}  // namespace tendrix
