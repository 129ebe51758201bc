/*
 * Checks the update commands as the command table sees them. The fixture opens a store in a
 * temporary folder, registers the update commands into its own table, and runs each command by
 * name through a fresh CommandContext. The tests cover each command's run mode and arguments, the
 * answer of a build with no update address, and an install with no earlier check.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "app/command.hpp"
#include "engine/engine.hpp"
#include "storage/store.hpp"
#include "temporary_folder.hpp"
#include "updates/updates.hpp"

namespace tendrix {
namespace {

class UpdateCommands : public ::testing::Test {
 protected:
  // An ASSERT failing here ends the test before any command runs.
  void SetUp() override {
    auto opened = storage::Store::open(folder_ / "data");
    ASSERT_TRUE(opened.has_value());
    store_ = std::move(*opened);
    add_update_commands(table_);
  }
  // Closes the store at the end of each test, while the temporary folder still exists.
  void TearDown() override { store_.reset(); }

  const Command& command(const std::string& name) {
    // Looks the command up by its name field through a projection.
    auto found = std::ranges::find(table_, name, &Command::name);
    EXPECT_NE(found, table_.end()) << name;
    return *found;
  }

  Result<Json> run(const std::string& name, const Json& arguments) {
    CommandContext context{*store_, engine_, folder_ / "resources"};
    return command(name).run(context, arguments);
  }

  ::tendrix::testing::TemporaryFolder temporary_folder_{"update-commands"};
  // This depends on declaration order: temporary_folder_ is declared first, so it is built before
  // this member reads its path.
  std::filesystem::path folder_ = temporary_folder_.path();
  std::unique_ptr<storage::Store> store_;
  engine::Engine engine_;
  CommandTable table_;
};

TEST_F(UpdateCommands, CheckAndInstallRunInTheBackgroundAndCloseAtOnce) {
  EXPECT_EQ(command("update_check").runs, Runs::background);
  EXPECT_EQ(command("update_install").runs, Runs::background);
  EXPECT_EQ(command("update_close").runs, Runs::immediate);
  EXPECT_EQ(command("update_install").arguments.size(), 1u);
}

TEST_F(UpdateCommands, ABuildWithoutAnUpdateAddressAnswersTheCheckWithAClearKey) {
  // The test only holds for builds whose built-in configuration has an empty address.
  if (!updates::built_in_configuration().address.empty()) GTEST_SKIP() << "this build names an update service";
  EXPECT_EQ(run("update_check", Json::object()), failure(updates::keys::unconfigured));
}

TEST_F(UpdateCommands, InstallsOnlyAnUpdateTheLastCheckFound) {
  // No check has found 9.9.9, so install refuses with keys::none, while closing the same version
  // still answers null.
  EXPECT_EQ(run("update_install", Json{{"version", "9.9.9"}}), failure(updates::keys::none));
  EXPECT_EQ(run("update_close", Json{{"version", "9.9.9"}}), Result<Json>(Json(nullptr)));
}

}  // namespace
}  // namespace tendrix
