#include <cstdlib>
#include <system_error>

#include "updates/updates.hpp"

namespace tendrix::updates {

Configuration built_in_configuration() {
  Configuration configuration;
  configuration.address = TENDRIX_UPDATE_ADDRESS;
  configuration.public_key = TENDRIX_UPDATE_PUBLIC_KEY;
  std::error_code error;
  // The running program's own file; empty when it cannot be found, which
  // makes an install fail before anything is downloaded.
  configuration.program_file = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) configuration.program_file.clear();
  // Installations that run their own update service may trust an extra
  // authority the way curl does; verification stays on either way.
  if (const char* bundle = std::getenv("CURL_CA_BUNDLE"); bundle && *bundle) {
    configuration.certificate_authority = bundle;
  }
  return configuration;
}

}  // namespace tendrix::updates
