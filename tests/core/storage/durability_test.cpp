/*
 * Forks child processes that work on the same SQLite file as the test. One checks that a save
 * killed mid-write leaves the last committed revision whole; the other checks that a save waits
 * for another process's lock and gives up when the lock outlasts the wait. ChildProcess wraps fork
 * and two pipes: the child sends longs to the parent and can block until the parent releases it,
 * and destruction kills and reaps the child. revision_of builds large numbered documents, so the
 * content of any save can be rebuilt from its number alone.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "comparison_fixture.hpp"
#include "storage/comparison_summary.hpp"

namespace tendrix::storage::testing {
namespace {

// A child process that works on the same file while the test watches.
class ChildProcess {
 public:
  // The child gets the write end toward the parent and the read end from the parent, and it leaves
  // with _exit so that none of the test process's destructors run in it. The parent closes the
  // ends it does not use, so its reads hit end-of-file once the child is gone.
  template <class Work>
  explicit ChildProcess(Work work) {
    if (pipe(to_parent_) != 0 || pipe(to_child_) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
      close(to_parent_[0]);
      close(to_child_[1]);
      work(to_parent_[1], to_child_[0]);
      _exit(0);
    }
    close(to_parent_[1]);
    close(to_child_[0]);
  }
  // SIGKILL before waitpid ensures that even a blocked child is reaped; after kill_hard, pid_ is
  // -1, so nothing is killed twice.
  ~ChildProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(to_parent_[0]);
    close(to_child_[1]);
  }

  // Reads one number the child reported; -1 when it has gone.
  long read_report() {
    long value = 0;
    // read returns 0 at end-of-file once the child's write end is closed, and that result, like
    // any short read, maps to -1.
    return ::read(to_parent_[0], &value, sizeof value) == sizeof value ? value : -1;
  }
  void release() {
    // No byte is ever sent. Closing the write end ends the child's one-byte read in
    // wait_for_release with end-of-file, and -1 keeps the descriptor from being used again.
    close(to_child_[1]);
    to_child_[1] = -1;
  }
  void kill_hard() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  // The (void)! pattern discards a result the compiler would otherwise warn about ignoring.
  static void report(int pipe_end, long value) { (void)!::write(pipe_end, &value, sizeof value); }
  static void wait_for_release(int pipe_end) {
    char byte;
    (void)!::read(pipe_end, &byte, 1);
  }

 private:
  pid_t pid_ = -1;
  int to_parent_[2] = {-1, -1};
  int to_child_[2] = {-1, -1};
};

// Five quotes, each with 20,000 repeated letters, make every save large. The price and
// decisionSummary depend only on number (n = 40 gives a price of 0.54), so revision_of(n) rebuilds
// exactly what save n stored.
Json revision_of(long number) {
  Json quotes = Json::array();
  for (int i = 0; i < 5; ++i) {
    quotes.push_back(sample_quote("Supplier " + std::to_string(i), 0.5 + static_cast<double>(number) / 1000.0,
                                  std::string(20'000, static_cast<char>('a' + i))));
  }
  Json document = sample_document("crash", quotes);
  document["decisionSummary"] = "save " + std::to_string(number);
  return document;
}

TEST(CrashSafety, KillingTheProgramWhileSavingLeavesTheLastCommittedRevisionWhole) {
  TemporaryFolder folder;
  {
    auto store = Store::open(folder.path());
    ASSERT_TRUE(store.has_value());
    ASSERT_TRUE((*store)->create_account("Alice", "alice", "correct horse battery").has_value());
  }

  // The highest number the child reported after save_comparison returned, so that revision is
  // known to be committed.
  long last_reported = 0;
  {
    // The child opens its own store. Exit codes 2 and 3 separate a failed open from a failed save,
    // and either one stops the reports, so the parent reads -1.
    ChildProcess saver([&](int to_parent, int) {
      auto store = Store::open(folder.path());
      if (!store) _exit(2);
      for (long number = 1;; ++number) {
        if (!(*store)->save_comparison(revision_of(number))) _exit(3);
        ChildProcess::report(to_parent, number);
      }
    });
    // Let it commit a few dozen saves, then kill it in the middle of the next ones.
    while (last_reported < 40) {
      const long reported = saver.read_report();
      ASSERT_GT(reported, 0) << "the saving process ended early";
      last_reported = reported;
    }
    // SIGKILL gives the child no chance to finish or roll back, so the file is left exactly as the
    // interrupted save had it.
    saver.kill_hard();
  }

  Inspector inspector(folder.path() / "tendrix.sqlite3");
  // The Inspector's connection rolls back any journal the killed child left, and afterwards the
  // file must pass the integrity check.
  EXPECT_EQ(inspector.text("PRAGMA integrity_check"), "ok");
  const long last_revision = inspector.integer("SELECT MAX(revision_number) FROM comparison_revisions");
  // The child may commit more saves after its last report, so the newest revision can exceed
  // last_reported but never fall below it.
  EXPECT_GE(last_revision, last_reported);

  // The newest revision's full JSON must match byte for byte in its revision row, in the
  // comparisons row and, through comparison_summary, in the list summary, so no table holds part
  // of a later save.
  const std::string expected = revision_of(last_revision).dump();
  EXPECT_EQ(
      inspector.text("SELECT data FROM comparison_revisions WHERE revision_number=" + std::to_string(last_revision)),
      expected);
  EXPECT_EQ(inspector.text("SELECT data FROM comparisons"), expected);
  // The list's summary belongs to the same save.
  EXPECT_EQ(inspector.text("SELECT summary FROM corrected_comparison_summaries"),
            comparison_summary(revision_of(last_revision)).dump());
  // The summary and the comparison carry the same updated_at, which ties them to one save.
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM corrected_comparison_summaries s JOIN comparisons c ON "
                              "c.id=s.comparison_id AND c.updated_at=s.updated_at"),
            1);
  // Offers are replaced on each save, five per document, while supplier_prices keep five per
  // revision, ending in ":" and the revision number; after 41 saves that makes 205.
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM offers"), 5);
  EXPECT_EQ(
      inspector.integer("SELECT COUNT(*) FROM supplier_prices WHERE id LIKE '%:" + std::to_string(last_revision) + "'"),
      5);
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM supplier_prices"), 5 * last_revision);
  // An offer id is the comparison id, a colon and the quote index, so crash:4 holds the fifth
  // quote.
  EXPECT_EQ(inspector.text("SELECT extracted_data FROM offers WHERE id='crash:4'"),
            revision_of(last_revision)["quotes"][4].dump());

  // The store opens the file again and keeps working on it.
  auto reopened = Store::open(folder.path());
  ASSERT_TRUE(reopened.has_value());
  // The next revision number must save cleanly on the recovered file.
  EXPECT_TRUE((*reopened)->save_comparison(revision_of(last_revision + 1)).has_value());
}

struct LockCase {
  std::string label;
  std::string lock_sql;    // what the other process runs and then holds
  // With 0 the child holds the lock until release(); with a positive value it rolls back on its
  // own after that many milliseconds.
  long held_milliseconds;  // how long it holds the lock; 0 until released
  std::string expected;
};

void PrintTo(const LockCase& value, std::ostream* out) { *out << value.label; }

class BusyFile : public ComparisonTest, public ::testing::WithParamInterface<LockCase> {};

// Seeds one comparison, lets a child connection take a lock, then saves a changed document and
// times the save. A lock that outlasts the store's five-second busy timeout must end in
// error.storage with no rows changed, and a one-second lock must let the save finish.
TEST_P(BusyFile, ASaveWaitsForAnotherProcessesLockForFiveSeconds) {
  save(sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42)})));
  const std::string counts_before = row_counts();
  const auto path = database_path();

  ChildProcess holder([&](int to_parent, int from_parent) {
    sqlite3* connection = nullptr;
    if (sqlite3_open(path.c_str(), &connection) != SQLITE_OK) _exit(2);
    // sqlite3_exec runs every statement in the string, so both BEGIN IMMEDIATE and the INSERT run
    // and the transaction stays open.
    if (sqlite3_exec(connection, GetParam().lock_sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
    // The report is sent only once the lock is held, so the parent's save always starts against
    // it.
    ChildProcess::report(to_parent, 1);
    if (GetParam().held_milliseconds > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().held_milliseconds));
    } else {
      ChildProcess::wait_for_release(from_parent);
    }
    // The rollback drops the pending insert, so the child's row never reaches the file.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(connection);
  });
  ASSERT_EQ(holder.read_report(), 1);

  Json changed =
      sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.39), sample_quote("New", 1.0)}));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(error_of(store().save_comparison(changed)), GetParam().expected);
  const auto waited = std::chrono::steady_clock::now() - started;

  // Release lets a child that is waiting roll back and exit; the -1 confirms it is gone before the
  // row counts are read.
  holder.release();
  EXPECT_EQ(holder.read_report(), -1);
  if (GetParam().expected == "success") {
    // It waited for the other process instead of failing at once.
    EXPECT_GE(waited, std::chrono::milliseconds(GetParam().held_milliseconds / 2));
    EXPECT_EQ(
        row_counts(),
        "comparisons=1 comparison_revisions=2 suppliers=2 offers=2 supplier_prices=3 supplier_price_specifications=3 ");
  } else {
    // Four seconds rather than five leaves room for timer differences while still showing that the
    // busy wait ran.
    EXPECT_GE(waited, std::chrono::seconds(4));
    EXPECT_EQ(row_counts(), counts_before);
    // With the lock gone the same save succeeds, so the failed attempt left the store usable.
    EXPECT_EQ(error_of(store().save_comparison(changed)), "success");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BusyFile,
                         ::testing::Values(
                             // The other process is writing its file: nobody may even read.
                             LockCase{"exclusive_lock_held", "BEGIN EXCLUSIVE", 0, "error.storage"},
                             // The other process has written but not committed: reading works,
                             // writing has to wait.
                             LockCase{"pending_write_held", "BEGIN IMMEDIATE; INSERT INTO settings VALUES('other','1')",
                                      0, "error.storage"},
                             LockCase{"pending_write_for_a_second",
                                      "BEGIN IMMEDIATE; INSERT INTO settings VALUES('other','1')", 1000, "success"},
                             LockCase{"exclusive_lock_for_a_second", "BEGIN EXCLUSIVE", 1000, "success"}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace tendrix::storage::testing
