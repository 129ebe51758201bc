#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "base/error.hpp"

namespace tendrix::updates {

// Failure keys of the installer, kept with the core's other keys.
namespace keys = error_keys::update;

// Everything the installer works with. The program uses
// `built_in_configuration()`; tests point it at their own service, key and
// target file.
struct Configuration {
  // Base address of the update service ("https://host[:port]"), empty when
  // this build has none.
  std::string address;
  // Base64 of a minisign public-key file (comment line and key line).
  std::string public_key;
  // The file that an installed update replaces.
  std::filesystem::path program_file;
  // An extra certificate authority to trust (CURL_CA_BUNDLE); none means the
  // system's store. Verification is never switched off.
  std::optional<std::filesystem::path> certificate_authority;
  std::chrono::milliseconds check_time_out{15'000};
  std::chrono::milliseconds download_time_out{600'000};
  // The system's package manager owns the installation and updates it: the
  // installer finds updates but replaces nothing.
  bool package_managed = false;
};

// The address, key and program file of this build and process.
Configuration built_in_configuration();

// What the service offers. The manifest it answers with is a JSON object:
//   {"version": "0.3.4",                      newer than the running version
//    "url": "https://…/tendrix-0.3.4",        the package: the new program file
//    "signature": "untrusted comment: …",     the whole .minisig file of the package
//    "notes": "…"}                            optional release notes (text)
// The service may also answer 204 (no content) when nothing is newer.
struct Update {
  std::string version;
  std::string url;
  std::string signature;
  std::string notes;
  bool operator==(const Update&) const = default;
};

// Whether the system's package manager owns the installation of this program
// file: the package puts the mark "package-managed" among its resources, and
// a program file this process may not replace is not the installer's to
// update either.
bool managed_by_package(const std::filesystem::path& program_file, const std::filesystem::path& resource_folder);

// The address asked: the base address, then
// "/updates/{target}/{arch}/{current_version}" with "linux", the processor
// architecture and the running version.
std::string check_address(const Configuration& configuration);

// Asks the service once: nothing when no newer version is offered.
Result<std::optional<Update>> check(const Configuration& configuration);

// Downloads the package, verifies its signature and only then replaces the
// program file, keeping its mode. A package-managed installation is refused
// before anything is downloaded. On any failure the program file is as it
// was and nothing is left beside it.
Result<void> install(const Configuration& configuration, const Update& update);

}  // namespace tendrix::updates
