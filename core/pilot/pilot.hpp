#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "base/error.hpp"

namespace tendrix::storage {
class Store;
}

namespace tendrix::pilot {

// What the pilot commands need besides the store: where the configuration
// lives, which certificate authority to trust (none: the system's store)
// and the clock, which tests set.
struct Environment {
  std::filesystem::path resource_folder;
  std::optional<std::filesystem::path> certificate_authority;
  std::function<std::int64_t()> now_seconds;
};

// The program's environment: the system clock and certificate store, or the
// authority named by CURL_CA_BUNDLE.
Environment system_environment(std::filesystem::path resource_folder);

Result<nlohmann::ordered_json> pilot_state(storage::Store& store, const Environment& environment);
Result<void> pilot_consent(storage::Store& store, const Environment& environment, bool enabled);
Result<void> pilot_country_consent(storage::Store& store, const Environment& environment, bool enabled);
Result<void> pilot_ping(storage::Store& store, const Environment& environment);
Result<void> pilot_feedback(storage::Store& store, const Environment& environment, const std::string& message,
                            const std::string& category, const std::string& email);

}  // namespace tendrix::pilot
