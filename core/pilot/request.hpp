#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace tendrix::pilot {

// How requests reach the pilot service. The program uses the system's
// certificate store; tests name their own authority. Verification is never
// switched off.
struct Connection {
  std::string endpoint;
  std::optional<std::filesystem::path> certificate_authority;
};

// Sends one JSON body and reports whether the service accepted it (a status
// from 200 to 299). The answer's body is not read.
bool send_json(const Connection& connection, const std::string& method, const std::string& path,
               const std::string& body, std::chrono::seconds time_out);

}  // namespace tendrix::pilot
