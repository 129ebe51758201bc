/*
 * Tests the update check against a local HTTPS service provided by UpdateTest: the path it asks
 * for, when an offered manifest counts as newer, how the version in the signature's trusted
 * comment must match the manifest, and which error key each kind of failure gives. Each test
 * arranges the service through put_manifest, publish or files under folder_/service, then calls
 * check with a configuration. The running version is 0.3.3.
 */
#include <gtest/gtest.h>

#include "update_fixture.hpp"

namespace tendrix::updates::testing {
namespace {

using UpdateCheck = UpdateTest;

// A success holding an empty optional, so EXPECT_EQ tells "no update" apart from any failure.
const Result<std::optional<Update>> nothing_found{std::optional<Update>()};

TEST_F(UpdateCheck, AsksForThisTargetArchitectureAndVersion) {
  ASSERT_TRUE(check(configuration_).has_value());
  // One check makes exactly one request, and the path checked below is that request's path.
  ASSERT_EQ(service_->paths().size(), 1u);
  const std::string path = service_->paths()[0];
  EXPECT_TRUE(path.starts_with("/updates/linux/")) << path;
  EXPECT_TRUE(path.ends_with("/0.3.3")) << path;
  // check_address must give the same address the check actually requested.
  EXPECT_EQ(check_address(configuration_), service_->address() + path);
}

TEST_F(UpdateCheck, FindsNothingWhenNothingNewerIsOffered) {
  // No content at all, then manifests of the running and an older version.
  EXPECT_EQ(check(configuration_), nothing_found);
  // 0.3.3 equals the running version and 0.3.2 is older, so neither is offered. The placeholder
  // signature "s" still gives nothing_found, not a signature failure.
  for (const char* version : {"0.3.3", "0.3.2"}) {
    put_manifest({{"version", version}, {"url", service_->address() + "/packages/tendrix"}, {"signature", "s"}});
    EXPECT_EQ(check(configuration_), nothing_found) << version;
  }
}

TEST_F(UpdateCheck, FindsANewerVersionWithItsPackage) {
  const auto signature = publish("tendrix-0.3.4", "the new program 0.3.4");
  put_manifest({{"version", "0.3.4"},
                {"url", service_->address() + "/packages/tendrix-0.3.4"},
                {"signature", signature},
                {"notes", "Faster imports."}});
  auto found = check(configuration_);
  ASSERT_TRUE(found.has_value());
  // Two levels: the Result must be a success, and the optional inside must hold the update.
  ASSERT_TRUE(found->has_value());
  EXPECT_EQ(**found, offer("0.3.4", "tendrix-0.3.4", signature));
}

// The manifest says 0.3.4 in every case and only the trusted comment varies. The update is found
// only when that comment names 0.3.4 exactly once, whether separated by a space or a tab.
TEST_F(UpdateCheck, DecidesByTheSignedVersionAndRefusesAManifestThatDisagrees) {
  struct Case {
    const char* name;
    const char* manifest_version;
    const char* trusted_comment;
    const char* key;  // nullptr: the update is found
  };
  const Case cases[] = {
      {"the signed version, separated by spaces", "0.3.4", "timestamp:1800000000 version:0.3.4", nullptr},
      {"an older signed build offered as new", "0.3.4", "timestamp:1800000000\tversion:0.3.2", keys::invalid},
      {"the running build offered as new", "0.3.4", "version:0.3.3", keys::invalid},
      {"a newer signed version than the manifest says", "0.3.4", "version:0.3.5", keys::invalid},
      {"no version in the trusted comment", "0.3.4", "timestamp:1800000000\tfile:tendrix", keys::invalid},
      {"two versions in the trusted comment", "0.3.4", "version:0.3.4 version:0.3.2", keys::invalid},
      {"a version word that is no version", "0.3.4", "version:0.3.4-beta", keys::invalid},
  };
  for (const auto& entry : cases) {
    const auto signature =
        publish("tendrix-0.3.4", "the new program", Signing::prehashed, "maker", entry.trusted_comment);
    put_manifest({{"version", entry.manifest_version},
                  {"url", service_->address() + "/packages/tendrix-0.3.4"},
                  {"signature", signature}});
    auto found = check(configuration_);
    // A null key marks the one case expected to succeed; the error key is printed if it fails.
    if (entry.key == nullptr) {
      ASSERT_TRUE(found.has_value()) << entry.name << ": " << found.error().key;
      EXPECT_TRUE(found->has_value()) << entry.name;
    } else {
      EXPECT_EQ(found, failure(entry.key)) << entry.name;
    }
  }
  // A trusted comment that does not verify counts as no signature at all.
  auto signature = publish("tendrix-0.3.4", "the new program", Signing::prehashed, "other");
  put_manifest(
      {{"version", "0.3.4"}, {"url", service_->address() + "/packages/tendrix-0.3.4"}, {"signature", signature}});
  EXPECT_EQ(check(configuration_), failure(keys::signature));
}

TEST_F(UpdateCheck, FailsWithAClearKey) {
  struct Case {
    const char* name;
    std::function<void(UpdateCheck&, Configuration&)> arrange;
    const char* key;
  };
  const Case cases[] = {
      {"a build without an update address", [](UpdateCheck&, Configuration& c) { c.address = ""; }, keys::unconfigured},
      {"a build without a public key", [](UpdateCheck&, Configuration& c) { c.public_key = ""; }, keys::unconfigured},
      {"a service that fails",
       [](UpdateCheck& t, Configuration&) { write_text(t.folder_ / "service" / "status", "503"); }, keys::unreachable},
      {"a redirect, which is not followed",
       [](UpdateCheck& t, Configuration&) { write_text(t.folder_ / "service" / "status", "302"); }, keys::unreachable},
      {"a certificate from an authority nobody trusts",
       [](UpdateCheck&, Configuration& c) { c.certificate_authority.reset(); }, keys::unreachable},
      {"plain http",
       [](UpdateCheck& t, Configuration& c) { c.address = "http://127.0.0.1:" + std::to_string(t.service_->port()); },
       keys::unreachable},
      {"nobody listening", [](UpdateCheck&, Configuration& c) { c.address = "https://127.0.0.1:1"; },
       keys::unreachable},
      {"an answer that is no manifest",
       [](UpdateCheck& t, Configuration&) { write_text(t.folder_ / "service" / "manifest.json", "<html>"); },
       keys::invalid},
  };
  for (const auto& entry : cases) {
    // Status and manifest overrides from the previous case are removed first, and the
    // configuration is copied, so each case starts from the fixture's working setup.
    std::filesystem::remove(folder_ / "service" / "status");
    std::filesystem::remove(folder_ / "service" / "manifest.json");
    Configuration configuration = configuration_;
    entry.arrange(*this, configuration);
    EXPECT_EQ(check(configuration), failure(entry.key)) << entry.name;
  }
}

}  // namespace
}  // namespace tendrix::updates::testing
