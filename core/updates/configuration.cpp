#include "platform/folders.hpp"
#include "platform/http.hpp"
#include "updates/updates.hpp"

namespace tendrix::updates {

Configuration built_in_configuration() {
  Configuration configuration;
  configuration.address = TENDRIX_UPDATE_ADDRESS;
  configuration.public_key = TENDRIX_UPDATE_PUBLIC_KEY;
  // The running program's own file; empty when it cannot be found, which
  // makes an install fail before anything is downloaded.
  configuration.program_file = platform::program_file().value_or(std::filesystem::path());
  configuration.package_managed =
      !configuration.program_file.empty() &&
      managed_by_package(configuration.program_file, platform::resource_folder_for(configuration.program_file));
  // Installations that run their own update service may trust an extra
  // authority; verification stays on either way.
  configuration.certificate_authority = http::extra_certificate_authority();
  return configuration;
}

}  // namespace tendrix::updates
