/*
 * Asks the update service whether a newer build exists and installs it by downloading, verifying
 * and replacing the program file. check builds the address with check_address, reads the answer
 * with read_manifest, and then requires the signed version to match through check_signed_version.
 * install repeats the signature and version checks on the downloaded bytes before replace_file
 * runs, so nothing is written unless both pass. Bodies are capped at 64 KiB for the manifest and
 * 512 MiB for the package.
 */
#include <sys/utsname.h>

#include "base/config.hpp"
#include "base/try.hpp"
#include "updates/download.hpp"
#include "updates/manifest.hpp"
#include "updates/minisign.hpp"
#include "updates/replace_file.hpp"
#include "updates/updates.hpp"

namespace tendrix::updates {

namespace {

constexpr std::size_t largest_manifest = 64 * 1024;
constexpr std::size_t largest_package = 512 * 1024 * 1024;

std::string architecture() {
#if defined(__x86_64__)
  return "x86_64";
#elif defined(__aarch64__)
  return "aarch64";
#else
  // Any other processor reports the kernel's machine name, or "unknown" when uname fails.
  struct utsname names {};
  return ::uname(&names) == 0 ? names.machine : "unknown";
#endif
}

// Whether an update is newer is decided by the version its signature
// vouches for; the manifest's own version is not signed and must agree, so a
// service cannot offer an older signed build as a new one.
Result<void> check_signed_version(const Update& update, const Configuration& configuration) {
  auto comment = TRY(verified_trusted_comment(update.signature, configuration.public_key));
  const auto vouched = signed_version(comment);
  if (!vouched) return failure(keys::invalid, "the signature's trusted comment names no version");
  // The optionals are equal only when both hold the same three numbers, so a manifest version that
  // does not parse also fails here.
  if (vouched != parse_version(update.version)) {
    return failure(keys::invalid, "the manifest's version " + update.version + " is not the signed version");
  }
  // A running version that does not parse counts as 0.0.0, so any signed version above that counts
  // as newer.
  if (*vouched <= parse_version(config::version).value_or(std::array<unsigned long, 3>{})) {
    return failure(keys::invalid, "the signed version is not newer than the running one");
  }
  return {};
}

std::string without_trailing_slashes(std::string address) {
  while (address.ends_with('/')) address.pop_back();
  return address;
}

}  // namespace

std::string check_address(const Configuration& configuration) {
  return without_trailing_slashes(configuration.address) + "/updates/linux/" + architecture() + "/" +
         std::string(config::version);
}

Result<std::optional<Update>> check(const Configuration& configuration) {
  if (without_trailing_slashes(configuration.address).empty() || configuration.public_key.empty()) {
    return failure(keys::unconfigured);
  }
  auto response = TRY(get(check_address(configuration), configuration.check_time_out, largest_manifest,
                          configuration.certificate_authority));
  // 204 means nothing newer, so no manifest is read.
  if (response.status == 204) return std::optional<Update>();
  if (response.status != 200) return failure(keys::unreachable, "status " + std::to_string(response.status));
  auto found = read_manifest(response.body, config::version);
  // A failure and an empty optional (offered version not newer) both return here, before any
  // signature check.
  if (!found || !*found) return found;
  TRY(check_signed_version(**found, configuration));
  return found;
}

Result<void> install(const Configuration& configuration, const Update& update) {
  if (configuration.package_managed) return failure(keys::package_managed);
  if (configuration.program_file.empty()) return failure(keys::install);
  auto package =
      TRY(get(update.url, configuration.download_time_out, largest_package, configuration.certificate_authority));
  // An empty body counts as unreachable, since an empty program file cannot be a package.
  if (package.status != 200 || package.body.empty()) {
    return failure(keys::unreachable, "package status " + std::to_string(package.status));
  }
  // Nothing is written unless the package verifies against the built-in key
  // and its signed version is the newer one offered.
  TRY(verify_signature(package.body, update.signature, configuration.public_key));
  TRY(check_signed_version(update, configuration));
  return replace_file(configuration.program_file, package.body);
}

}  // namespace tendrix::updates
