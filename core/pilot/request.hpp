#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "base/error.hpp"
#include "platform/http.hpp"

namespace tendrix::pilot {

// How requests reach the pilot service. The program uses the system's
// certificate store; tests name their own authority. Verification is never
// switched off.
struct Connection {
  std::string endpoint;
  std::optional<std::filesystem::path> certificate_authority;
};

// Why the service did not accept a request: no answer (with the client's
// failure), or an answer outside 200 to 299 (with its status).
struct Refusal {
  std::optional<http::Failure> failure;
  long status = 0;
};

// Sends one JSON body and reports whether the service accepted it (a status
// from 200 to 299). The answer's body is not read.
std::expected<void, Refusal> send_json(const Connection& connection, const std::string& method, const std::string& path,
                                       const std::string& body, std::chrono::seconds time_out);

// Every refusal reaches the page as "pilot.offline": the user can only retry
// later, whatever the cause. The log keeps the cause.
Error offline(const Refusal& refusal);

}  // namespace tendrix::pilot
