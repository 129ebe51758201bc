/*
 * Checks how the store behaves once a callback run through with_connection throws. After that,
 * every later call answers error.storage without running, including a further with_connection.
 * Nothing more reaches the database file, and a transaction left open at the throw is gone after a
 * reopen. A callback that returns a failure instead of throwing leaves the store usable.
 */
#include "store_fixture.hpp"

namespace tendrix::storage::testing {
namespace {

class BrokenStoreLock : public StoreTest {
 protected:
  // Throws from inside the lock so that the store sees an exception rather than a returned error.
  // ASSERT_EQ in a void helper ends only this helper, so the calling test goes on either way.
  void break_store_lock() {
    auto answer = store().with_connection([](sqlite3*) -> Result<void> { throw std::runtime_error("fault"); });
    ASSERT_EQ(error_of(answer), "error.storage");
  }
};

TEST_F(BrokenStoreLock, AFaultWhileHoldingTheLockRefusesEveryLaterOperation) {
  create_signed_in_account();
  break_store_lock();

  EXPECT_EQ(error_of(store().desktop_state()), "error.storage");
  EXPECT_EQ(error_of(store().require_user()), "error.storage");
  EXPECT_EQ(error_of(store().set_preference("language", "de")), "error.storage");
  EXPECT_EQ(error_of(store().finish_onboarding()), "error.storage");
  EXPECT_EQ(error_of(store().logout()), "error.storage");
  EXPECT_EQ(error_of(store().login("alice", "correct horse battery")), "error.storage");
  EXPECT_EQ(error_of(store().list_comparisons()), "error.storage");
  EXPECT_EQ(error_of(store().supplier_history()), "error.storage");
  bool ran = false;
  // The callback records whether it was entered: a refused call must answer without ever running
  // it.
  EXPECT_EQ(error_of(store().with_connection([&](sqlite3*) -> Result<void> {
              ran = true;
              return {};
            })),
            "error.storage");
  EXPECT_FALSE(ran);
}

TEST_F(BrokenStoreLock, NothingIsChangedAfterTheFault) {
  break_store_lock();
  EXPECT_EQ(error_of(store().create_account("Alice", "alice", "correct horse battery")), "error.storage");
  EXPECT_EQ(error_of(store().set_preference("language", "de")), "error.storage");
  // Counts are read through an Inspector on the database file rather than through the store, which
  // refuses every call by now.
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM users"), 0);
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM settings"), 0);
}

TEST_F(BrokenStoreLock, AFaultInsideATransactionRollsItBack) {
  auto answer = store().with_connection([](sqlite3* connection) -> Result<void> {
    // The insert is never committed, since the callback throws before any COMMIT.
    sqlite3_exec(connection, "BEGIN DEFERRED", nullptr, nullptr, nullptr);
    sqlite3_exec(connection, "INSERT INTO settings VALUES('language','\"de\"')", nullptr, nullptr, nullptr);
    throw std::runtime_error("fault");
  });
  EXPECT_EQ(error_of(answer), "error.storage");
  // A reopened store sees nothing of it and works again.
  reopen();
  auto state = store().desktop_state();
  ASSERT_TRUE(state.has_value());
  // "en" is the language when no setting row exists, so the uncommitted "de" was not kept.
  EXPECT_EQ((*state)["language"], "en");
}

TEST_F(BrokenStoreLock, AnOrdinaryErrorLeavesTheLockUsable) {
  auto answer = store().with_connection([](sqlite3*) -> Result<void> { return failure("error.storage"); });
  EXPECT_EQ(error_of(answer), "error.storage");
  // error_of yields "success" for an answer without error, so desktop_state runs normally after a
  // plain failure.
  EXPECT_EQ(error_of(store().desktop_state()), "success");
}

}  // namespace
}  // namespace tendrix::storage::testing
