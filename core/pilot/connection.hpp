#pragma once

#include <optional>

#include "pilot/pilot.hpp"
#include "pilot/request.hpp"

namespace tendrix::pilot {

// The connection to the configured pilot service, or nothing when the
// configuration does not name a usable one.
std::optional<Connection> configured_connection(const Environment& environment);

}  // namespace tendrix::pilot
