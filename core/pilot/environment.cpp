#include <chrono>
#include <cstdlib>

#include "pilot/pilot.hpp"

namespace tendrix::pilot {

Environment system_environment(std::filesystem::path resource_folder) {
  Environment environment{std::move(resource_folder), std::nullopt, [] {
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count());
  }};
  // An installation that runs its own pilot service may trust an extra
  // authority the way curl does; verification stays on either way.
  if (const char* bundle = std::getenv("CURL_CA_BUNDLE"); bundle && *bundle) {
    environment.certificate_authority = bundle;
  }
  return environment;
}

}  // namespace tendrix::pilot
