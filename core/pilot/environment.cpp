#include <chrono>

#include "pilot/pilot.hpp"
#include "platform/http.hpp"

namespace tendrix::pilot {

Environment system_environment(std::filesystem::path resource_folder) {
  Environment environment{std::move(resource_folder), std::nullopt, [] {
                            return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                                 std::chrono::system_clock::now().time_since_epoch())
                                                                 .count());
                          }};
  // An installation that runs its own pilot service may trust an extra
  // authority the way curl does; verification stays on either way.
  environment.certificate_authority = http::extra_certificate_authority();
  return environment;
}

}  // namespace tendrix::pilot
