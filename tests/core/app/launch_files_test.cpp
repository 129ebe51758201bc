// The PDFs named on the command line reach the page once, as bytes, and only
// when they are PDFs within the size limit.

#include "app/launch_files.hpp"

#include <gtest/gtest.h>
#include <sodium.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "temporary_folder.hpp"

namespace tendrix {
namespace {

// Each test gets its own temporary folder, and TearDown takes whatever launch files a test kept,
// so no kept list carries over into the next test.
class LaunchFilesTest : public ::testing::Test {
 protected:
  // take_launch_files empties the kept list, as the second take in
  // ReadsAtMostFiveFilesAndHandsThemOverOnce shows, so this call resets the state between tests.
  void TearDown() override { take_launch_files(); }
  // Binary mode keeps zero and high bytes unchanged. The temporary stream is flushed and closed at
  // the end of its statement, before the path is returned.
  std::filesystem::path write(const std::string& name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
    return folder_ / name;
  }
  ::tendrix::testing::TemporaryFolder temporary_folder_{"launch"};
  // This member is declared after temporary_folder_, so it is initialised after it and can read
  // that folder's path.
  std::filesystem::path folder_ = temporary_folder_.path();
};

// Decodes the base64 "content" member with the standard padded alphabet. A buffer as long as the
// text is always enough because decoding shrinks it: four characters give at most three bytes. The
// buffer is then cut down to the length actually written.
std::string decoded(const Json& file) {
  const std::string text = file.at("content").get<std::string>();
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  EXPECT_EQ(sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                              nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL),
            0);
  bytes.resize(length);
  return bytes;
}

TEST_F(LaunchFilesTest, HandsOverTheBytesOfAPdf) {
  // The pointer-and-length constructor keeps the bytes after the embedded zero, which a plain
  // C-string conversion would cut off.
  const std::string content = std::string("%PDF-1.7\n\x00\xff binary\n%%EOF\n", 27);
  // A name with a space and a capitalised extension is still accepted, and the name comes back
  // exactly as given.
  const Json file = read_launch_file(write("Quote A.PDF", content));
  EXPECT_EQ(file.at("name"), "Quote A.PDF");
  // "size" is the byte count of the file on disk.
  EXPECT_EQ(file.at("size"), content.size());
  EXPECT_FALSE(file.contains("refused"));
  EXPECT_EQ(decoded(file), content);
}

TEST_F(LaunchFilesTest, RefusesWhatIsNoQuotePdfWithAReason) {
  std::filesystem::create_directories(folder_ / "folder.pdf");
  const std::filesystem::path too_large = write("large.pdf", "%PDF-1.4\n");
  // One byte over largest_launch_file is refused while exactly largest_launch_file is accepted, so
  // the limit is inclusive.
  std::filesystem::resize_file(too_large, largest_launch_file + 1);
  const std::filesystem::path at_limit = write("at-limit.pdf", "%PDF-1.4\n");
  std::filesystem::resize_file(at_limit, largest_launch_file);
  // A file manager may pass a link; the file it names is read.
  std::filesystem::create_symlink(write("target.pdf", "%PDF-1.4\n"), folder_ / "link.pdf");
  // Each case pairs a path with the refusal key expected for it.
  struct Case {
    std::filesystem::path file;
    const char* reason;  // nullptr: accepted
  };
  for (const Case& entry : {
           // Three cases together show that the extension and the header are both checked. A PDF
           // header behind ".txt" is refused, a zip header behind ".pdf" is refused, and so is an
           // empty file that has no header at all.
           Case{write("notes.txt", "%PDF-1.4\n"), "notPdf"},
           Case{write("renamed.pdf", "PK\x03\x04 a zip archive"), "notPdf"},
           Case{write("empty.pdf", ""), "notPdf"},
           Case{folder_ / "missing.pdf", "unreadable"},
           Case{folder_ / "folder.pdf", "unreadable"},
           Case{folder_ / "link.pdf", nullptr},
           Case{too_large, "tooLarge"},
           Case{at_limit, nullptr},
           // Stray bytes before the header, as readers accept them.
           Case{write("preamble.pdf", "\r\n%PDF-1.5\n"), nullptr},
       }) {
    SCOPED_TRACE(entry.file.string());
    const Json file = read_launch_file(entry.file);
    // Accepted or refused, the entry is named by the file name alone, never by the full path.
    EXPECT_EQ(file.at("name"), entry.file.filename().string());
    if (entry.reason) {
      // value() returns "" when "refused" is absent, so an accepted file fails this comparison
      // rather than throwing.
      EXPECT_EQ(file.value("refused", ""), entry.reason);
      // A refused file carries no content at all.
      EXPECT_FALSE(file.contains("content"));
    } else {
      EXPECT_FALSE(file.contains("refused"));
      EXPECT_TRUE(file.contains("content"));
    }
  }
}

// Seven files are kept, but only the first five are read. Files six and seven are still listed, in
// order and by name, refused as "tooMany".
TEST_F(LaunchFilesTest, ReadsAtMostFiveFilesAndHandsThemOverOnce) {
  std::vector<std::filesystem::path> files;
  for (int index = 1; index <= 7; ++index) {
    files.push_back(write("quote-" + std::to_string(index) + ".pdf", "%PDF-1.4\n"));
  }
  keep_launch_files(files);
  const Json first = take_launch_files().at("files");
  ASSERT_EQ(first.size(), 7u);
  for (std::size_t index = 0; index < 7; ++index) {
    EXPECT_EQ(first[index].at("name"), files[index].filename().string());
    EXPECT_EQ(first[index].value("refused", ""), index < 5 ? "" : "tooMany");
  }
  // Once taken, the list is gone, and a second take returns an empty "files" array.
  EXPECT_EQ(take_launch_files(), (Json{{"files", Json::array()}}));
}

// The working folder is restored before the take. If keep stored the bare relative name, the take
// would resolve it in the wrong folder and refuse it as unreadable.
TEST_F(LaunchFilesTest, KeepsARelativeNameAsTheFileInTheStartingFolder) {
  write("relative.pdf", "%PDF-1.4\n");
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder_);
  keep_launch_files({"relative.pdf"});
  std::filesystem::current_path(before);
  const Json files = take_launch_files().at("files");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].value("refused", ""), "");
}

}  // namespace
}  // namespace tendrix
