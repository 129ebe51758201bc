/*
 * Tests the update manifest reader and its two version parsers. read_manifest answers in two
 * layers: the outer result fails with keys::invalid when the body is no valid manifest, and the
 * inner optional holds an update only when its version is newer than the running one. A valid
 * manifest whose version is equal or older is therefore accepted but offers nothing. Each case
 * prints its input when it fails.
 */
#include "updates/manifest.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tendrix::updates {
namespace {

// Only three dot-separated runs of decimal digits are read. A missing or extra part, an empty
// part, a sign, a prefix or a suffix each give nullopt. Multi-digit parts such as 10 and 12 are
// read whole.
TEST(UpdateVersion, ReadsOnlyThreeDecimalNumbers) {
  struct Case {
    const char* text;
    std::optional<std::array<unsigned long, 3>> expected;
  };
  const Case cases[] = {
      {"0.3.3", std::array<unsigned long, 3>{0, 3, 3}},
      {"10.0.12", std::array<unsigned long, 3>{10, 0, 12}},
      {"0.3", std::nullopt},
      {"0.3.3.1", std::nullopt},
      {"0.3.3-beta", std::nullopt},
      {"v0.3.4", std::nullopt},
      {"0..4", std::nullopt},
      {"0.3.+4", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& entry : cases) EXPECT_EQ(parse_version(entry.text), entry.expected) << entry.text;
}

// The trusted comment must hold exactly one "version:" key, standing as a word of its own, with
// the number straight after the colon. Surrounding blanks and trailing words are allowed, but a
// repeated key fails even when both values agree.
TEST(UpdateVersion, ReadsTheOneVersionOfATrustedComment) {
  using Version = std::array<unsigned long, 3>;
  const std::pair<const char*, std::optional<Version>> cases[] = {
      {"timestamp:1800000000\tfile:tendrix-0.3.4\tversion:0.3.4", Version{0, 3, 4}},
      {"version:1.0.0", Version{1, 0, 0}},
      {"  version:0.3.4  hashed", Version{0, 3, 4}},
      {"timestamp:1800000000\tfile:tendrix-0.3.4\thashed", std::nullopt},
      {"version:0.3.4 version:0.3.4", std::nullopt},
      {"version:0.3", std::nullopt},
      {"version: 0.3.4", std::nullopt},
      {"myversion:0.3.4", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [comment, expected] : cases) EXPECT_EQ(signed_version(comment), expected) << comment;
}

// A manifest that passes every check: an https address, a signature and notes. The refusal test
// alters one field at a time from it.
nlohmann::json manifest(const std::string& version) {
  return {{"version", version},
          {"url", "https://updates.example/packages/tendrix"},
          {"signature", "untrusted comment: x\n…"},
          {"notes", "Faster imports."}};
}

TEST(UpdateManifest, OffersOnlyANewerVersion) {
  // Numbers compare as numbers: 0.10.0 is newer than 0.3.3.
  for (const char* newer : {"0.3.4", "0.10.0", "1.0.0"}) {
    auto read = read_manifest(manifest(newer).dump(), "0.3.3");
    ASSERT_TRUE(read.has_value()) << newer;
    ASSERT_TRUE(read->has_value()) << newer;
    EXPECT_EQ((*read)->version, newer);
    EXPECT_EQ((*read)->notes, "Faster imports.");
  }
  // 0.2.10 is older despite its larger last part, because its middle part 2 is below 3.
  for (const char* not_newer : {"0.3.3", "0.3.2", "0.2.10"}) {
    auto read = read_manifest(manifest(not_newer).dump(), "0.3.3");
    ASSERT_TRUE(read.has_value()) << not_newer;
    EXPECT_FALSE(read->has_value()) << not_newer;
  }
}

TEST(UpdateManifest, NotesAreOptional) {
  auto without = manifest("0.3.4");
  without.erase("notes");
  auto read = read_manifest(without.dump(), "0.3.3");
  ASSERT_TRUE(read.has_value() && read->has_value());
  // A missing notes field reads as an empty string rather than failing.
  EXPECT_EQ((*read)->notes, "");
}

TEST(UpdateManifest, RefusesWhatIsNoManifest) {
  auto without_signature = manifest("0.3.4");
  without_signature.erase("signature");
  auto numeric_version = manifest("0.3.4");
  numeric_version["version"] = 4;
  auto plain_http = manifest("0.3.4");
  plain_http["url"] = "http://updates.example/packages/tendrix";
  auto file_address = manifest("0.3.4");
  file_address["url"] = "file:///tmp/tendrix";
  auto numeric_notes = manifest("0.3.4");
  numeric_notes["notes"] = 1;
  // Refused bodies include empty text, non-JSON, JSON that is no object, a missing signature, a
  // version that is a number or has two parts, http or file addresses, and notes that are no
  // string.
  const std::string bodies[] = {
      "",
      "not json",
      "[]",
      "null",
      without_signature.dump(),
      numeric_version.dump(),
      manifest("0.4").dump(),
      plain_http.dump(),
      file_address.dump(),
      numeric_notes.dump(),
  };
  for (const auto& body : bodies) {
    EXPECT_EQ(read_manifest(body, "0.3.3"), failure(keys::invalid)) << body;
  }
}

}  // namespace
}  // namespace tendrix::updates
