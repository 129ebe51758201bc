/*
 * Shared ground for update tests. Helpers run shell commands and move file text unchanged. A
 * material folder, made once per program, holds the test authority and two minisign key pairs.
 * UpdateTest starts a double update service with the authority's server certificate, writes a
 * program file to replace, and builds a Configuration naming the service, the maker's key, that
 * file and the authority. Tests then sign and publish packages, build offers and put manifests on
 * the service.
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "temporary_folder.hpp"
#include "test_authority.hpp"
#include "update_service.hpp"
#include "updates/updates.hpp"

namespace tendrix::updates::testing {

inline void run(const std::string& command) {
  // std::system answers nonzero both when the shell cannot run and when the command exits with an
  // error, so either case throws.
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

inline std::string read_text(const std::filesystem::path& file) {
  // Binary mode keeps bytes such as signatures and program files unchanged. A file that cannot be
  // opened reads as an empty string.
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

inline void write_text(const std::filesystem::path& file, const std::string& content) {
  // The temporary stream is flushed and closed at the end of the statement.
  std::ofstream(file, std::ios::binary) << content;
}

// Made once per test program in a new folder: the test authority, and two
// minisign key pairs without password (the maker's and somebody else's).
inline const std::filesystem::path& material_folder() {
  static const ::tendrix::testing::TemporaryFolder folder("update-material");
  // The lambda runs on the first call only. If run throws, initialization is incomplete, so the
  // next call tries again.
  static const bool written = [] {
    ::tendrix::testing::write_test_authority(folder.path());
    // Single quotes keep the folder path whole for the shell. Working inside the folder makes the
    // relative key file names land there.
    const std::string in = "cd '" + folder.path().string() + "' && ";
    run(in + "minisign -G -W -p maker.pub -s maker.key </dev/null >/dev/null 2>&1");
    run(in + "minisign -G -W -p other.pub -s other.key </dev/null >/dev/null 2>&1");
    return true;
  }();
  (void)written;
  return folder.path();
}

// The Base64 text of a public-key file, as a build carries it.
inline std::string public_key_of(const std::string& name) {
  const std::string file = read_text(material_folder() / (name + ".pub"));
  std::string encoded;
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::size_t index = 0;
  // Each full three-byte group becomes a 24-bit value, cut into four 6-bit indices from bit 18
  // down to bit 0.
  for (; index + 2 < file.size(); index += 3) {
    const unsigned value = (static_cast<unsigned char>(file[index]) << 16) |
                           (static_cast<unsigned char>(file[index + 1]) << 8) |
                           static_cast<unsigned char>(file[index + 2]);
    for (int shift : {18, 12, 6, 0}) encoded += alphabet[(value >> shift) & 63];
  }
  // One or two bytes remain. One byte gives two characters and "==", two bytes give three and "=",
  // so a four-byte file encodes to eight characters.
  if (index < file.size()) {
    unsigned value = static_cast<unsigned char>(file[index]) << 16;
    if (index + 1 < file.size()) value |= static_cast<unsigned char>(file[index + 1]) << 8;
    encoded += alphabet[(value >> 18) & 63];
    encoded += alphabet[(value >> 12) & 63];
    encoded += index + 1 < file.size() ? alphabet[(value >> 6) & 63] : '=';
    encoded += '=';
  }
  return encoded;
}

// legacy makes publish pass -l to minisign; prehashed leaves it out.
enum class Signing { prehashed, legacy };

// A service serving from its own folder, a program file to replace, and a
// configuration pointing at both with the maker's key.
class UpdateTest : public ::testing::Test {
 public:
  // The service folder must exist before the service is started on it.
  void SetUp() override {
    folder_ = temporary_folder_.path();
    std::filesystem::create_directories(folder_ / "service");
    std::filesystem::create_directories(folder_ / "program");
    const auto& material = material_folder();
    service_ =
        std::make_unique<doubles::UpdateService>(material / "server.pem", material / "server.key", folder_ / "service");
    program_file_ = folder_ / "program" / "tendrix";
    // A readable executable file stands for the installed program that install replaces.
    write_text(program_file_, "the running program 0.3.3");
    std::filesystem::permissions(program_file_, std::filesystem::perms(0750));
    // The address gets a trailing slash before it becomes the configured update address.
    configuration_ =
        Configuration{service_->address() + "/", public_key_of("maker"), program_file_, material / "authority.pem"};
  }

  // Stops the service before the temporary folder it serves from is removed.
  void TearDown() override { service_.reset(); }

  // Puts a package on the service and answers its signature file's text.
  // The maker signs the version into the trusted comment.
  std::string publish(const std::string& name, const std::string& content, Signing signing = Signing::prehashed,
                      const std::string& key = "maker",
                      const std::string& trusted_comment = "timestamp:1800000000\tfile:tendrix\tversion:0.3.4") {
    const auto package = folder_ / "service" / name;
    write_text(package, content);
    // The signature is written outside the service folder, so only the package is served.
    const auto signature = folder_ / (name + ".minisig");
    // The trusted comment goes through the shell's printf, which expands escape sequences in it.
    run("minisign -S " + std::string(signing == Signing::legacy ? "-l " : "") + "-s '" +
        (material_folder() / (key + ".key")).string() + "' -m '" + package.string() + "' -x '" + signature.string() +
        "' -t \"$(printf '" + trusted_comment + "')\" </dev/null >/dev/null 2>&1");
    return read_text(signature);
  }

  Update offer(const std::string& version, const std::string& name, const std::string& signature) {
    // The offer names the package under /packages/ on the running service, with the given
    // signature text and fixed notes.
    return Update{version, service_->address() + "/packages/" + name, signature, "Faster imports."};
  }

  void put_manifest(const nlohmann::json& manifest) {
    // manifest.json goes into the folder the service serves.
    write_text(folder_ / "service" / "manifest.json", manifest.dump());
  }

  ::tendrix::testing::TemporaryFolder temporary_folder_{"updates"};
  std::filesystem::path folder_;
  std::unique_ptr<doubles::UpdateService> service_;
  std::filesystem::path program_file_;
  Configuration configuration_;
};

}  // namespace tendrix::updates::testing
