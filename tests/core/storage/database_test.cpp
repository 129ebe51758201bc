/*
 * Opens a Store on new, existing, foreign, newer-versioned and unusable files, then checks the
 * resulting SQLite file through a separate Inspector connection, so the assertions see what is on
 * disk rather than what the store reports. Each test makes its own TemporaryFolder. The store is
 * released before inspection, by reset, by leaving scope or by reassignment. The version tests are
 * parameterised over the stored user_version. The last two tests use the StoreTest fixture's open
 * store and reach its connection through with_connection.
 */
#include <fstream>
#include <iterator>

#include "storage/statement.hpp"
#include "store_fixture.hpp"

namespace tendrix::storage::testing {
namespace {

// Table names come back sorted and comma-joined, so one string comparison checks the exact set of
// tables, with nothing missing and nothing extra.
const std::string table_names_query =
    "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type='table' ORDER BY name)";
// The eleven tables of the version-one schema, in the alphabetical order table_names_query yields;
// the two literals join into supplier_price_entries.
const std::string all_tables =
    "comparison_revisions,comparison_summaries,comparisons,corrected_comparison_summaries,offers,settings,supplier_"
    "price_entries,supplier_price_specifications,supplier_prices,suppliers,users";

// Binary mode keeps the bytes exact, so snapshots taken before and after an open reveal any
// change; a file that cannot be opened reads as an empty string.
std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Neither the data folder nor its parent "nested" exists yet, so this also checks that open
// creates the whole chain and puts tendrix.sqlite3 inside it.
TEST(DatabaseOpening, NewFileGetsVersionOneAndAllTables) {
  TemporaryFolder folder;
  const auto data_folder = folder.path() / "nested" / "com.tendrix.desktop";
  auto store = Store::open(data_folder);
  // The streamed error key is evaluated only when the assertion fails, so error() is never read
  // from a successful result.
  ASSERT_TRUE(store.has_value()) << store.error().key;
  EXPECT_EQ((*store)->database_path(), data_folder / "tendrix.sqlite3");
  // Closes the store before the Inspector opens the same file.
  store->reset();

  Inspector inspector(data_folder / "tendrix.sqlite3");
  EXPECT_EQ(inspector.integer("PRAGMA user_version"), 1);
  EXPECT_EQ(inspector.text(table_names_query), all_tables);
  // Only what primary keys and UNIQUE constraints create.
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('view','trigger')"), 0);
  // Indexes made automatically for PRIMARY KEY and UNIQUE have NULL sql, so this count excludes
  // them and catches any index created by a statement.
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"), 0);
}

// sqlite_master keeps each CREATE text as it was given, so any change in spacing, order or wording
// of the schema statements fails this test.
TEST(DatabaseOpening, SchemaStatementsAreStoredExactly) {
  TemporaryFolder folder;
  ASSERT_TRUE(Store::open(folder.path()).has_value());
  Inspector inspector(folder.path() / "tendrix.sqlite3");
  EXPECT_EQ(inspector.text("SELECT sql FROM sqlite_master WHERE name='settings'"),
            "CREATE TABLE settings(key TEXT PRIMARY KEY,value TEXT NOT NULL)");
  EXPECT_EQ(inspector.text("SELECT sql FROM sqlite_master WHERE name='comparison_revisions'"),
            "CREATE TABLE comparison_revisions(comparison_id TEXT NOT NULL REFERENCES comparisons(id),"
            "revision_number INTEGER NOT NULL,timestamp INTEGER NOT NULL,data TEXT NOT NULL,"
            "PRIMARY KEY(comparison_id,revision_number))");
  EXPECT_EQ(inspector.text("SELECT group_concat(name, ',') FROM pragma_table_info('offers')"),
            "id,comparison_id,supplier_id,offer_number,currency,quantity,unit,unit_price,goods_total,shipping,"
            "calculated_total,moq,delivery,payment_terms,validity,incoterm,product,specification,source_file,"
            "extracted_data,warnings,created_at");
}

// An account and a preference are written, the schema and rows are snapshotted, and the file is
// reopened; opening a file that is already at version one must leave every snapshot identical.
TEST(DatabaseOpening, VersionOneFileKeepsItsRowsAndSchema) {
  TemporaryFolder folder;
  {
    auto store = Store::open(folder.path());
    ASSERT_TRUE(store.has_value());
    ASSERT_TRUE((*store)->create_account("Alice", "alice", "correct horse battery").has_value());
    ASSERT_TRUE((*store)->set_preference("language", "de").has_value());
  }
  Inspector before(folder.path() / "tendrix.sqlite3");
  const std::string schema = before.text("SELECT group_concat(sql, ';') FROM sqlite_master");
  // Each row's columns are concatenated and the rows comma-joined, so a change to any value in any
  // row alters the string.
  const std::string users =
      before.text("SELECT group_concat(id||name||username||password_hash||created_at) FROM users");
  const std::string settings = before.text("SELECT group_concat(key||'='||value, ';') FROM settings");

  ASSERT_TRUE(Store::open(folder.path()).has_value());
  Inspector after(folder.path() / "tendrix.sqlite3");
  EXPECT_EQ(after.text("SELECT group_concat(sql, ';') FROM sqlite_master"), schema);
  EXPECT_EQ(after.text("SELECT group_concat(id||name||username||password_hash||created_at) FROM users"), users);
  EXPECT_EQ(after.text("SELECT group_concat(key||'='||value, ';') FROM settings"), settings);
  EXPECT_EQ(after.integer("PRAGMA user_version"), 1);
}

// Without a user_version the file reads as version zero. It already holds a settings table of
// another shape and an unrelated table, and open must add only the missing tables while keeping
// both existing ones with their contents.
TEST(DatabaseOpening, VersionZeroFileWithForeignTablesGetsTheMissingOnes) {
  TemporaryFolder folder;
  const auto path = folder.path() / "tendrix.sqlite3";
  {
    Inspector foreign(path);
    foreign.run("CREATE TABLE settings(key TEXT PRIMARY KEY,value TEXT NOT NULL,origin TEXT)");
    foreign.run("CREATE TABLE notes(body TEXT)");
    foreign.run("INSERT INTO notes VALUES('kept')");
  }
  ASSERT_TRUE(Store::open(folder.path()).has_value());
  Inspector inspector(path);
  EXPECT_EQ(inspector.integer("PRAGMA user_version"), 1);
  // notes sorts between corrected_comparison_summaries and offers, which makes twelve names in
  // all.
  EXPECT_EQ(inspector.text(table_names_query),
            "comparison_revisions,comparison_summaries,comparisons,corrected_comparison_summaries,notes,offers,"
            "settings,supplier_price_entries,supplier_price_specifications,supplier_prices,suppliers,users");
  // The existing settings definition, extra origin column included, stays as it was rather than
  // being replaced by the store's own.
  EXPECT_EQ(inspector.text("SELECT sql FROM sqlite_master WHERE name='settings'"),
            "CREATE TABLE settings(key TEXT PRIMARY KEY,value TEXT NOT NULL,origin TEXT)");
  EXPECT_EQ(inspector.text("SELECT body FROM notes"), "kept");
}

// One parameter row: the user_version written before opening, and what error_of must return.
struct VersionCase {
  int stored_version;
  std::string expected;  // "success" or the error key
};

// Lets gtest print a failing case as its stored version.
void PrintTo(const VersionCase& value, std::ostream* out) { *out << value.stored_version; }

class DatabaseVersion : public ::testing::TestWithParam<VersionCase> {};

// Zero and negative versions count as older and are migrated to 1, while anything above 1 is
// refused; a refused file must stay byte-identical and have no rollback journal beside it.
TEST_P(DatabaseVersion, OlderVersionsMigrateNewerOnesAreRefusedUntouched) {
  TemporaryFolder folder;
  const auto path = folder.path() / "tendrix.sqlite3";
  {
    Inspector existing(path);
    existing.run("CREATE TABLE keepsake(value TEXT)");
    existing.run("PRAGMA user_version=" + std::to_string(GetParam().stored_version));
  }
  const std::string bytes_before = file_bytes(path);

  auto store = Store::open(folder.path());
  EXPECT_EQ(error_of(store), GetParam().expected);
  // Assigning a failure destroys any store the result held, which closes its connection before the
  // file is inspected.
  store = failure("closed");

  if (GetParam().expected == "success") {
    Inspector inspector(path);
    EXPECT_EQ(inspector.integer("PRAGMA user_version"), 1);
    // Eleven store tables plus keepsake, which the migration leaves in place.
    EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), 12);
  } else {
    EXPECT_EQ(file_bytes(path), bytes_before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "tendrix.sqlite3-journal"));
  }
}

// Versions 0, 1, -1 and -2147483647 open successfully; 2 and 2147483647 are refused with
// error.databaseVersion.
INSTANTIATE_TEST_SUITE_P(Versions, DatabaseVersion,
                         ::testing::Values(VersionCase{0, "success"}, VersionCase{1, "success"},
                                           VersionCase{-1, "success"}, VersionCase{-2147483647, "success"},
                                           VersionCase{2, "error.databaseVersion"},
                                           VersionCase{2147483647, "error.databaseVersion"}),
                         [](const auto& info) {
                           // gtest parameter names may contain only letters, digits and
                           // underscores, so the sign is spelled out: -1 becomes minus_1 and 2
                           // becomes version_2.
                           const int version = info.param.stored_version;
                           return (version < 0 ? "minus_" : "version_") +
                                  std::to_string(version < 0 ? -static_cast<long>(version) : version);
                         });

TEST(DatabaseOpening, PlainTextFileIsAStorageFailure) {
  TemporaryFolder folder;
  const auto path = folder.path() / "tendrix.sqlite3";
  // Plain text where the database file should be; the open must fail with error.storage and must
  // not rewrite a single byte.
  std::ofstream(path) << "These are my notes, not a database. They are long enough to fill a header page.\n";
  const std::string bytes_before = file_bytes(path);
  EXPECT_EQ(error_of(Store::open(folder.path())), "error.storage");
  EXPECT_EQ(file_bytes(path), bytes_before);
}

TEST(DatabaseOpening, DataFolderBlockedByAFileIsAStorageFailure) {
  TemporaryFolder folder;
  // A regular file occupies the path the data folder should take, so the folder cannot be created.
  std::ofstream(folder.path() / "com.tendrix.desktop") << "in the way";
  EXPECT_EQ(error_of(Store::open(folder.path() / "com.tendrix.desktop")), "error.storage");
}

TEST(DatabaseOpening, DatabasePathThatIsAFolderIsAStorageFailure) {
  TemporaryFolder folder;
  // A directory carries the database file's name, so there is no file to open as a database.
  std::filesystem::create_directory(folder.path() / "tendrix.sqlite3");
  EXPECT_EQ(error_of(Store::open(folder.path())), "error.storage");
}

class OpenDatabase : public StoreTest {};

TEST_F(OpenDatabase, ForeignKeysAreEnforced) {
  // The offer names a comparison that does not exist. The insert fails only if foreign key
  // enforcement is on for the store's connection, and SQLite leaves it off by default.
  auto inserted = store().with_connection([](sqlite3* connection) -> Result<void> {
    auto statement = Statement::prepare(
        connection, "INSERT INTO offers(id,comparison_id,extracted_data,created_at) VALUES(?,?,?,?)");
    if (!statement) return std::unexpected(statement.error());
    // The binds fill the four placeholders in order, and the integer goes to created_at.
    statement->bind("nowhere:0").bind("nowhere").bind("{}").bind(std::int64_t{1});
    return statement->run();
  });
  EXPECT_EQ(error_of(inserted), "error.storage");
}

TEST_F(OpenDatabase, BusyTimeoutIsFiveSeconds) {
  // sqlite3_busy_timeout installs a handler; its value is visible through the pragma.
  auto timeout = store().with_connection([](sqlite3* connection) -> Result<std::int64_t> {
    auto statement = Statement::prepare(connection, "PRAGMA busy_timeout");
    if (!statement) return std::unexpected(statement.error());
    auto row = statement->step();
    // A step error and an empty result both count as a storage failure.
    if (!row || !*row) return failure("error.storage");
    return statement->integer(0);
  });
  ASSERT_TRUE(timeout.has_value());
  // 5000 milliseconds is the five-second wait.
  EXPECT_EQ(*timeout, 5000);
}

}  // namespace
}  // namespace tendrix::storage::testing
