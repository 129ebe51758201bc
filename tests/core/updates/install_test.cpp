/*
 * Tests installing an update: the verified package replaces the program file under
 * folder_/program, keeping its mode 0750, while every refusal leaves the running program ("the
 * running program 0.3.3"), its mode and the folder listing as they were. The fixture publishes
 * packages with signatures and builds offers. names_in checks that no extra file is left beside
 * the program. Package-managed installations are refused, and managed_by_package is tested on its
 * own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "update_fixture.hpp"

namespace tendrix::updates::testing {
namespace {

using UpdateInstall = UpdateTest;

// Lists the file names in folder; directory_iterator gives no fixed order, so it is compared only
// against empty or one-name lists.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST_F(UpdateInstall, ReplacesTheProgramFileWithAVerifiedPackageKeepingItsMode) {
  // Both signing kinds run in one fixture, so the second install replaces the program that the
  // first one wrote.
  for (Signing signing : {Signing::prehashed, Signing::legacy}) {
    const std::string content = std::string("the new program ") + (signing == Signing::legacy ? "legacy" : "prehashed");
    const auto signature = publish("tendrix-0.3.4", content, signing);
    ASSERT_EQ(install(configuration_, offer("0.3.4", "tendrix-0.3.4", signature)), Result<void>());
    EXPECT_EQ(read_text(program_file_), content);
    EXPECT_EQ(std::filesystem::status(program_file_).permissions(), std::filesystem::perms(0750));
    // The program's name alone remains: no download or temporary file is left in the program
    // folder.
    EXPECT_EQ(names_in(folder_ / "program"), std::vector<std::string>{"tendrix"});
  }
}

TEST_F(UpdateInstall, RefusesAPackageThatDoesNotVerifyAndLeavesTheProgramAlone) {
  const std::string content = "the new program 0.3.4";
  struct Case {
    const char* name;
    std::function<Update(UpdateInstall&, Configuration&)> arrange;
    const char* key;
  };
  const Case cases[] = {
      {"one flipped byte in the package",
       [&](UpdateInstall& t, Configuration&) {
         const auto signature = t.publish("tendrix-0.3.4", content);
         std::string changed = content;
         // Index 4 is the 'n' of "new"; XOR with 1 makes it 'o', so the package keeps its length
         // but no longer matches the signature.
         changed[4] ^= 0x01;
         write_text(t.folder_ / "service" / "tendrix-0.3.4", changed);
         return t.offer("0.3.4", "tendrix-0.3.4", signature);
       },
       keys::signature},
      {"one flipped byte in a legacy-signed package",
       [&](UpdateInstall& t, Configuration&) {
         const auto signature = t.publish("tendrix-0.3.4", content, Signing::legacy);
         // Here the change is one appended space, which alters the length instead.
         write_text(t.folder_ / "service" / "tendrix-0.3.4", content + " ");
         return t.offer("0.3.4", "tendrix-0.3.4", signature);
       },
       keys::signature},
      {"a signature by another key",
       [&](UpdateInstall& t, Configuration&) {
         return t.offer("0.3.4", "tendrix-0.3.4", t.publish("tendrix-0.3.4", content, Signing::prehashed, "other"));
       },
       keys::signature},
      {"a malformed public key",
       [&](UpdateInstall& t, Configuration& c) {
         // The character at index 100 is replaced by '!', and the key keeps its length.
         c.public_key = c.public_key.substr(0, 100) + "!" + c.public_key.substr(101);
         return t.offer("0.3.4", "tendrix-0.3.4", t.publish("tendrix-0.3.4", content));
       },
       keys::signature},
      {"a public key cut short",
       [&](UpdateInstall& t, Configuration& c) {
         // Cut from the end: the key file's comment names the key in hex of varying
         // length, so a cut at a fixed place may leave the key itself whole.
         c.public_key = c.public_key.substr(0, c.public_key.size() - 12);
         return t.offer("0.3.4", "tendrix-0.3.4", t.publish("tendrix-0.3.4", content));
       },
       keys::signature},
      {"a truncated signature",
       [&](UpdateInstall& t, Configuration&) {
         const auto signature = t.publish("tendrix-0.3.4", content);
         return t.offer("0.3.4", "tendrix-0.3.4", signature.substr(0, signature.size() / 2));
       },
       keys::signature},
      {"a changed trusted comment",
       [&](UpdateInstall& t, Configuration&) {
         auto signature = t.publish("tendrix-0.3.4", content);
         // 18 is the length of "\ntrusted comment: " (1 + 17), so "x" goes in as the first
         // character of the comment text.
         const auto at = signature.find("\ntrusted comment: ") + 18;
         signature.insert(at, "x");
         return t.offer("0.3.4", "tendrix-0.3.4", signature);
       },
       keys::signature},
      {"an older build, rightly signed as such, offered as the newer version",
       [&](UpdateInstall& t, Configuration&) {
         // The signature is valid, but its trusted comment names 0.3.2 while the offer says 0.3.4,
         // so the key is invalid and not signature.
         return t.offer(
             "0.3.4", "tendrix-0.3.2",
             t.publish("tendrix-0.3.2", "the old program 0.3.2", Signing::prehashed, "maker", "version:0.3.2"));
       },
       keys::invalid},
      {"a package the service does not have",
       [&](UpdateInstall& t, Configuration&) {
         // The offer points at a package that was never published, while the signature was made
         // for another one.
         return t.offer("0.3.4", "tendrix-0.3.5", t.publish("tendrix-0.3.4", content));
       },
       keys::unreachable},
  };
  // After every refusal, the content, mode and folder listing are checked, because a failed
  // install must not have touched the running program.
  for (const auto& entry : cases) {
    Configuration configuration = configuration_;
    const Update update = entry.arrange(*this, configuration);
    EXPECT_EQ(install(configuration, update), failure(entry.key)) << entry.name;
    EXPECT_EQ(read_text(program_file_), "the running program 0.3.3") << entry.name;
    EXPECT_EQ(std::filesystem::status(program_file_).permissions(), std::filesystem::perms(0750)) << entry.name;
    EXPECT_EQ(names_in(folder_ / "program"), std::vector<std::string>{"tendrix"}) << entry.name;
  }
}

TEST_F(UpdateInstall, FailsWithoutWritingWhenTheProgramFileIsMissing) {
  const auto signature = publish("tendrix-0.3.4", "the new program 0.3.4");
  std::filesystem::remove(program_file_);
  EXPECT_EQ(install(configuration_, offer("0.3.4", "tendrix-0.3.4", signature)), failure(keys::install));
  // The folder stays empty: a failed install leaves no package behind.
  EXPECT_TRUE(names_in(folder_ / "program").empty());
}

TEST_F(UpdateInstall, LeavesAPackageManagedInstallationToItsPackageManager) {
  const auto signature = publish("tendrix-0.3.4", "the new program 0.3.4");
  Configuration configuration = configuration_;
  configuration.package_managed = true;
  // The program file and the folder are checked too, so the refusal leaves both as they were.
  EXPECT_EQ(install(configuration, offer("0.3.4", "tendrix-0.3.4", signature)), failure(keys::package_managed));
  EXPECT_EQ(read_text(program_file_), "the running program 0.3.3");
  EXPECT_EQ(names_in(folder_ / "program"), std::vector<std::string>{"tendrix"});
}

// managed_by_package is true when the resources hold a "package-managed" file, or when the
// program's folder cannot be written; a writable folder without the mark is false.
TEST_F(UpdateInstall, TellsAPackageManagedInstallationFromAWritableOne) {
  const auto resources = folder_ / "resources";
  std::filesystem::create_directories(resources);
  // A writable copy of the program, as in a build folder or a user's own folder.
  EXPECT_FALSE(managed_by_package(program_file_, resources));
  // The package's mark among the resources.
  write_text(resources / "package-managed", "");
  EXPECT_TRUE(managed_by_package(program_file_, resources));
  std::filesystem::remove(resources / "package-managed");
  // A program whose folder this process may not write (root writes anywhere).
  if (geteuid() != 0) {
    std::filesystem::permissions(folder_ / "program", std::filesystem::perms(0550));
    EXPECT_TRUE(managed_by_package(program_file_, resources));
    // Write permission is given back so that the folder's contents can be removed afterwards.
    std::filesystem::permissions(folder_ / "program", std::filesystem::perms(0750));
  }
}

}  // namespace
}  // namespace tendrix::updates::testing
