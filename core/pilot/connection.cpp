/*
 * Builds the pilot connection from the configured endpoint plus the environment's certificate
 * authority; with no endpoint there is no connection.
 */
#include "pilot/connection.hpp"

#include "pilot/endpoint.hpp"

namespace tendrix::pilot {

std::optional<Connection> configured_connection(const Environment& environment) {
  auto endpoint = read_endpoint(environment.resource_folder);
  if (!endpoint) return std::nullopt;
  return Connection{std::move(*endpoint), environment.certificate_authority};
}

}  // namespace tendrix::pilot
