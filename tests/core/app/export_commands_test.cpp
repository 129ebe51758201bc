// Saving an export: what the command refuses before anything is written, the
// dialog's cancel, and the write that never leaves a half-written file.

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/dispatch.hpp"
#include "app/export_desk.hpp"
#include "states_fixture.hpp"
#include "temporary_folder.hpp"

namespace tendrix {
namespace {

namespace fs = std::filesystem;

// The encoded length libsodium reports counts a terminating NUL, and the resize drops it. For
// example, 3 bytes encode to 4 characters in a buffer of 5, which is then cut to 4.
std::string base64(std::string_view bytes) {
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);
  return text;
}

std::string read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes are on disk before the
// next line reads them.
void write(const fs::path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Sorted, so comparisons do not depend on the order in which the directory lists its entries.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A desk whose dialog and printer do what the test says and record what they
// were asked.
struct FakeDesk : ExportDesk {
  // When set, this stands for the automatic folder. chosen is what the dialog returns, and nullopt
  // stands for a cancel.
  std::optional<fs::path> folder;
  std::optional<fs::path> chosen;
  // By default the printer writes fixed text to whatever path it is given and reports success.
  // Tests replace it to inspect that path or to fail.
  std::function<Result<void>(const fs::path&)> printer = [](const fs::path& file) -> Result<void> {
    write(file, "%PDF-1.5 printed");
    return {};
  };
  // Called from inside choose_path, so a test can make a second call while the dialog is open.
  std::function<void()> while_dialog_open;
  std::vector<std::string> asked;
  std::vector<fs::path> printed_to;

  std::optional<fs::path> automatic_folder() const override { return folder; }
  // Records the suggested name before running the hook, then returns chosen.
  std::optional<fs::path> choose_path(ExportFormat, const std::string& suggested_name) override {
    asked.push_back(suggested_name);
    if (while_dialog_open) while_dialog_open();
    return chosen;
  }
  Result<void> print_to_file(const fs::path& file) override {
    printed_to.push_back(file);
    return printer(file);
  }
  Result<void> print_with_dialog() override { return {}; }
};

const std::string workbook_bytes = std::string("PK\x03\x04", 4) + "rest of a workbook";

class ExportCommandTest : public ::testing::Test {
 protected:
  testing::SharedStates states;
  // The runner runs work at once, so call() below has its answer when handle returns.
  CommandHandler handler{command_table(), [](std::function<Answer()> work, Reply reply) { reply(work()); }};
  FakeDesk desk;
  testing::TemporaryFolder temporary_folder{"export"};
  fs::path folder = temporary_folder.path();

  void SetUp() override {
    handler.finish_setup(states.context());
    // The desk is registered here and cleared in TearDown, so no later test sees a pointer to this
    // fixture's destroyed member.
    set_export_desk(&desk);
    // Creating the account signs in, which save_export and print_page need, as the sign-in test
    // shows.
    ASSERT_TRUE(
        call("create_account", Json{{"name", "Dana"}, {"username", "dana"}, {"password", "correct horse battery"}})
            .has_value());
  }
  void TearDown() override { set_export_desk(nullptr); }

  Answer call(const std::string& name, Json arguments = Json::object()) {
    // Starts as "no answer", so a call whose reply never came matches no expected answer.
    Answer received = std::unexpected(std::string("no answer"));
    handler.handle(name, std::move(arguments), [&](Answer answer) { received = std::move(answer); });
    return received;
  }
};

const Answer input_refused = std::unexpected(std::string("error.input"));
const Answer storage_failed = std::unexpected(std::string("error.storage"));

TEST_F(ExportCommandTest, BadFormatNameOrContentIsRefusedBeforeAnyDialogOrFile) {
  desk.chosen = folder / "chosen.csv";
  const std::string table = base64("\xEF\xBB\xBFQuote details,Alfa\r\n");
  struct Case {
    const char* what;
    Json arguments;
  };
  // Formats that are unknown or in capitals. Names that are empty, only an extension, or hold a
  // path separator, "..", line breaks or Unicode separators, bidirectional controls, DEL, invalid
  // UTF-8, another format's extension, or 256 bytes (252 plus ".csv"). Content that is missing,
  // not a string, empty, not base64, not UTF-8 for a table, not an archive for a workbook, or
  // present at all for a PDF.
  const std::vector<Case> cases = {
      {"unknown format", {{"format", "docx"}, {"name", "a.docx"}, {"content", table}}},
      {"format in capitals", {{"format", "CSV"}, {"name", "a.csv"}, {"content", table}}},
      {"empty name", {{"format", "csv"}, {"name", ""}, {"content", table}}},
      {"only the extension", {{"format", "csv"}, {"name", ".csv"}, {"content", table}}},
      {"a folder in the name", {{"format", "csv"}, {"name", "reports/a.csv"}, {"content", table}}},
      {"a backslash", {{"format", "csv"}, {"name", "reports\\a.csv"}, {"content", table}}},
      {"a way up", {{"format", "csv"}, {"name", "../a.csv"}, {"content", table}}},
      {"two dots inside", {{"format", "csv"}, {"name", "a..csv"}, {"content", table}}},
      {"a line break", {{"format", "csv"}, {"name", "a\nb.csv"}, {"content", table}}},
      {"a next line", {{"format", "csv"}, {"name", "a\u0085b.csv"}, {"content", table}}},
      {"a line separator", {{"format", "csv"}, {"name", "a\u2028b.csv"}, {"content", table}}},
      {"a paragraph separator", {{"format", "csv"}, {"name", "a\u2029b.csv"}, {"content", table}}},
      {"a right-to-left override", {{"format", "csv"}, {"name", "invoice\u202Efdp.csv"}, {"content", table}}},
      {"a left-to-right embedding", {{"format", "csv"}, {"name", "a\u202Ab.csv"}, {"content", table}}},
      {"a right-to-left isolate", {{"format", "csv"}, {"name", "a\u2067b.csv"}, {"content", table}}},
      {"a right-to-left mark", {{"format", "csv"}, {"name", "a\u200Fb.csv"}, {"content", table}}},
      {"DEL",
       {{"format", "csv"},
        {"name",
         "a\x7f"
         "b.csv"},
        {"content", table}}},
      {"not UTF-8", {{"format", "csv"}, {"name", "a\xff.csv"}, {"content", table}}},
      {"another format's extension", {{"format", "csv"}, {"name", "a.pdf"}, {"content", table}}},
      {"too long", {{"format", "csv"}, {"name", std::string(252, 'a') + ".csv"}, {"content", table}}},
      {"no content", {{"format", "csv"}, {"name", "a.csv"}}},
      {"content not text", {{"format", "csv"}, {"name", "a.csv"}, {"content", 42}}},
      {"empty content", {{"format", "csv"}, {"name", "a.csv"}, {"content", ""}}},
      {"not base64", {{"format", "csv"}, {"name", "a.csv"}, {"content", "Zm9v!!"}}},
      {"table text not UTF-8", {{"format", "csv"}, {"name", "a.csv"}, {"content", base64("Preis \xE4")}}},
      {"workbook not a zip archive", {{"format", "xlsx"}, {"name", "a.xlsx"}, {"content", base64("Quote,Alfa")}}},
      {"content for a PDF", {{"format", "pdf"}, {"name", "a.pdf"}, {"content", base64("%PDF-1.5")}}},
  };
  for (const Case& refused : cases) {
    EXPECT_EQ(call("save_export", refused.arguments), input_refused) << refused.what;
  }
  // Each refusal comes before the dialog is asked, before any print, and before any file is made.
  EXPECT_TRUE(desk.asked.empty());
  EXPECT_TRUE(desk.printed_to.empty());
  EXPECT_TRUE(names_in(folder).empty());
}

TEST_F(ExportCommandTest, MissingArgumentsAreRefusedByTheShellAndSignInIsRequired) {
  // A missing name is caught by the handler's argument check, which gives "error.argumentMissing"
  // rather than save_export's own "error.input".
  Answer without_name = call("save_export", Json{{"format", "csv"}, {"content", base64("a")}});
  ASSERT_FALSE(without_name.has_value());
  EXPECT_EQ(without_name.error(), "error.argumentMissing");

  ASSERT_TRUE(call("logout").has_value());
  desk.folder = folder;
  // After logout both commands are refused even though an automatic folder is set, and nothing is
  // written there.
  EXPECT_EQ(call("save_export", Json{{"format", "csv"}, {"name", "a.csv"}, {"content", base64("a")}}),
            Answer(std::unexpected(std::string("error.loginRequired"))));
  EXPECT_EQ(call("print_page"), Answer(std::unexpected(std::string("error.loginRequired"))));
  EXPECT_TRUE(names_in(folder).empty());
}

TEST_F(ExportCommandTest, TheChosenPathReceivesTheBytesAndACancelWritesNothing) {
  const std::string table = "\xEF\xBB\xBF\"Quote details\",\"Alfa, s.r.o.\"\r\nTotal,6050.5\r\n";
  // The dialog's path wins over the suggested name. The file receives exactly the decoded bytes,
  // leading bytes and CRLF line ends included.
  desk.chosen = folder / "my choice.csv";
  EXPECT_EQ(
      call("save_export", Json{{"format", "csv"}, {"name", "Oak boards 2026-12-13.csv"}, {"content", base64(table)}}),
      Answer(Json((folder / "my choice.csv").string())));
  EXPECT_EQ(desk.asked, std::vector<std::string>{"Oak boards 2026-12-13.csv"});
  EXPECT_EQ(read(folder / "my choice.csv"), table);

  // A cancel answers null and writes nothing, for a workbook as for a PDF, and the PDF is never
  // printed.
  desk.chosen = std::nullopt;
  EXPECT_EQ(call("save_export", Json{{"format", "xlsx"}, {"name", "Oak.xlsx"}, {"content", base64(workbook_bytes)}}),
            Answer(Json(nullptr)));
  EXPECT_EQ(call("save_export", Json{{"format", "pdf"}, {"name", "Oak.pdf"}}), Answer(Json(nullptr)));
  EXPECT_TRUE(desk.printed_to.empty());
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"my choice.csv"});
}

TEST_F(ExportCommandTest, TheAutomaticFolderTakesEachFormatUnderItsSuggestedName) {
  desk.folder = folder;
  // With an automatic folder the dialog is never asked, so this path goes unused. Each file keeps
  // its suggested name as given, non-ASCII letter included, and a PDF with null content is
  // accepted.
  desk.chosen = folder / "never asked.csv";
  EXPECT_EQ(call("save_export", Json{{"format", "xlsx"}, {"name", "Oak ž.xlsx"}, {"content", base64(workbook_bytes)}}),
            Answer(Json((folder / "Oak ž.xlsx").string())));
  EXPECT_EQ(call("save_export", Json{{"format", "pdf"}, {"name", "Oak ž.pdf"}, {"content", nullptr}}),
            Answer(Json((folder / "Oak ž.pdf").string())));
  EXPECT_TRUE(desk.asked.empty());
  EXPECT_EQ(read(folder / "Oak ž.xlsx"), workbook_bytes);
  EXPECT_EQ(read(folder / "Oak ž.pdf"), "%PDF-1.5 printed");
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"Oak ž.pdf", "Oak ž.xlsx"}));
}

TEST_F(ExportCommandTest, TheTargetIsWrittenBesideAndReplacedOnlyWhenComplete) {
  desk.folder = folder;
  write(folder / "Oak.pdf", "%PDF-1.5 the old export");

  // While the new file is being printed, the old one is still whole under its
  // name and the new bytes go to another file in the same folder.
  desk.printer = [&](const fs::path& file) -> Result<void> {
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_NE(file, folder / "Oak.pdf");
    EXPECT_EQ(read(folder / "Oak.pdf"), "%PDF-1.5 the old export");
    write(file, "%PDF-1.5 the new export");
    return {};
  };
  EXPECT_EQ(call("save_export", Json{{"format", "pdf"}, {"name", "Oak.pdf"}}),
            Answer(Json((folder / "Oak.pdf").string())));
  EXPECT_EQ(read(folder / "Oak.pdf"), "%PDF-1.5 the new export");

  // A print that fails half-way leaves the last export as it was, and nothing else.
  desk.printer = [](const fs::path& file) -> Result<void> {
    write(file, "%PDF-1.5 half of");
    return failure("error.storage");
  };
  EXPECT_EQ(call("save_export", Json{{"format", "pdf"}, {"name", "Oak.pdf"}}), storage_failed);
  EXPECT_EQ(read(folder / "Oak.pdf"), "%PDF-1.5 the new export");
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"Oak.pdf"});
}

TEST_F(ExportCommandTest, EveryNameTheFolderTakesIsWrittenAndLongerOnesAreRefused) {
  desk.folder = folder;
  // Up to the file system's own limit, with room for nothing else beside it.
  for (const std::size_t length : {std::size_t{236}, std::size_t{237}, std::size_t{250}, std::size_t{255}}) {
    const std::string name = std::string(length - 4, 'a') + ".csv";
    EXPECT_EQ(call("save_export", Json{{"format", "csv"}, {"name", name}, {"content", base64("a,b")}}),
              Answer(Json((folder / name).string())))
        << length;
    EXPECT_EQ(read(folder / name), "a,b") << length;
    // Removed so the next name starts from an empty folder.
    fs::remove(folder / name);
  }
  // Counted in bytes: 126 two-byte letters and ".pdf" are 256.
  std::string wide;
  for (int i = 0; i < 126; ++i) wide += "\u017e";
  EXPECT_EQ(call("save_export", Json{{"format", "pdf"}, {"name", wide + ".pdf"}}), input_refused);
  // With one letter dropped the name is 125 × 2 + 4 = 254 bytes, which is accepted.
  EXPECT_EQ(call("save_export", Json{{"format", "pdf"}, {"name", wide.substr(2) + ".pdf"}}),
            Answer(Json((folder / (wide.substr(2) + ".pdf")).string())));
  EXPECT_EQ(names_in(folder), std::vector<std::string>{wide.substr(2) + ".pdf"});
}

TEST_F(ExportCommandTest, AReplacedFileKeepsItsModeAndANewOneGetsTheUsualMode) {
  desk.folder = folder;
  // Compares permission bits only, masking off file type and other bits.
  const auto mode_of = [](const fs::path& file) { return fs::status(file).permissions() & fs::perms::mask; };
  write(folder / "Private.csv", "old");
  fs::permissions(folder / "Private.csv", fs::perms::owner_read | fs::perms::owner_write);
  // The replacement keeps the old file's owner-only mode rather than taking the default one.
  ASSERT_TRUE(call("save_export", Json{{"format", "csv"}, {"name", "Private.csv"}, {"content", base64("new")}}));
  EXPECT_EQ(read(folder / "Private.csv"), "new");
  EXPECT_EQ(mode_of(folder / "Private.csv"), fs::perms::owner_read | fs::perms::owner_write);

  write(folder / "Shared.pdf", "%PDF-1.5 old");
  const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                      fs::perms::others_read;
  fs::permissions(folder / "Shared.pdf", shared);
  ASSERT_TRUE(call("save_export", Json{{"format", "pdf"}, {"name", "Shared.pdf"}}));
  EXPECT_EQ(mode_of(folder / "Shared.pdf"), shared);

  // umask cannot be read without setting it, so it is set to 0 to learn the current mask and
  // restored on the next line. With a mask of 022, the new file is expected to have 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_TRUE(call("save_export", Json{{"format", "csv"}, {"name", "New.csv"}, {"content", base64("x")}}));
  EXPECT_EQ(static_cast<mode_t>(mode_of(folder / "New.csv")), 0644 & ~mask);
}

TEST_F(ExportCommandTest, AnExportNeverTakesSpecialBitsNorTheModeOfALinksTarget) {
  desk.folder = folder;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // lstat looks at the link itself, not at its target, so the check sees what now stands under the
  // name.
  const auto mode_of = [](const fs::path& file) {
    struct stat status {};
    ::lstat(file.c_str(), &status);
    return status.st_mode;
  };
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directory(elsewhere);
  write(elsewhere / "program", "#!/bin/sh");
  ASSERT_EQ(::chmod((elsewhere / "program").c_str(), 06755), 0);
  // The export's name is a link to a file with setuid and setgid bits. The export replaces the
  // link with a regular file of the usual mode instead of writing through it.
  fs::create_symlink(elsewhere / "program", folder / "suid.csv");
  ASSERT_TRUE(call("save_export", Json{{"format", "csv"}, {"name", "suid.csv"}, {"content", base64("a,b")}}));
  EXPECT_EQ(mode_of(folder / "suid.csv"), S_IFREG | (0644 & ~mask));
  EXPECT_EQ(read(folder / "suid.csv"), "a,b");
  // The link's target is left as it was.
  EXPECT_EQ(mode_of(elsewhere / "program") & 07777, 06755u);
  EXPECT_EQ(read(elsewhere / "program"), "#!/bin/sh");

  // A replaced regular file keeps its permission bits only.
  write(folder / "sticky.csv", "old");
  // 07750 carries setuid, setgid and sticky bits. After the replace only 0750 remains.
  ASSERT_EQ(::chmod((folder / "sticky.csv").c_str(), 07750), 0);
  ASSERT_TRUE(call("save_export", Json{{"format", "csv"}, {"name", "sticky.csv"}, {"content", base64("new")}}));
  EXPECT_EQ(mode_of(folder / "sticky.csv"), S_IFREG | 0750u);
}

TEST_F(ExportCommandTest, AFolderThatCannotBeWrittenIsAStorageFailure) {
  write(folder / "a file", "not a folder");
  // A folder that does not exist, and a path that is a regular file, are tried as the automatic
  // folder for a table and as the dialog's choice for a PDF.
  for (const fs::path& place : {folder / "missing", folder / "a file"}) {
    desk.folder = place;
    EXPECT_EQ(call("save_export", Json{{"format", "csv"}, {"name", "a.csv"}, {"content", base64("a,b")}}),
              storage_failed)
        << place;
    desk.folder = std::nullopt;
    desk.chosen = place / "a.csv";
    EXPECT_EQ(call("save_export", Json{{"format", "pdf"}, {"name", "a.pdf"}}), storage_failed) << place;
  }
  // The PDF printer is never reached, and the folder holds only the file the test made.
  EXPECT_TRUE(desk.printed_to.empty());
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"a file"});
}

TEST_F(ExportCommandTest, ASecondExportWhileTheDialogIsOpenIsRefused) {
  desk.chosen = folder / "first.csv";
  Answer second = Answer(Json("not called"));
  // The hook clears itself first, so the nested call's own dialog does not run it again. The
  // nested save arrives while the first is still inside choose_path.
  desk.while_dialog_open = [&] {
    desk.while_dialog_open = nullptr;
    second = call("save_export", Json{{"format", "csv"}, {"name", "second.csv"}, {"content", base64("b")}});
  };
  EXPECT_EQ(call("save_export", Json{{"format", "csv"}, {"name", "first.csv"}, {"content", base64("a")}}),
            Answer(Json((folder / "first.csv").string())));
  // The nested call gets "error.input", and the first save still completes to its chosen path.
  EXPECT_EQ(second, input_refused);
  // Once the first has finished, the next may go.
  desk.chosen = folder / "third.csv";
  EXPECT_EQ(call("save_export", Json{{"format", "csv"}, {"name", "third.csv"}, {"content", base64("c")}}),
            Answer(Json((folder / "third.csv").string())));
}

TEST_F(ExportCommandTest, WithoutAWindowNothingIsWritten) {
  // With no desk registered, both commands fail as storage errors and nothing is written.
  set_export_desk(nullptr);
  EXPECT_EQ(call("save_export", Json{{"format", "csv"}, {"name", "a.csv"}, {"content", base64("a")}}), storage_failed);
  EXPECT_EQ(call("print_page"), storage_failed);
}

}  // namespace
}  // namespace tendrix
