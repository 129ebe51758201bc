#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "base/error.hpp"
#include "platform/http.hpp"

namespace tendrix::updates {

// One GET over https with a fresh handle: TLS verification on, no redirects,
// an overall time-out and a cap on the body. Fails with "update.unreachable"
// when no answer arrives (connection, TLS, time-out, a body over the cap).
Result<http::Response> get(const std::string& address, std::chrono::milliseconds time_out, std::size_t largest_body,
                           const std::optional<std::filesystem::path>& certificate_authority);

}  // namespace tendrix::updates
