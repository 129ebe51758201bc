/*
 * Sends one JSON body to the pilot endpoint through http::send and sorts the outcome into
 * accepted, a client failure, or a status outside 200 to 299. offline then turns any refusal into
 * the single pilot_offline key.
 */
#include "pilot/request.hpp"

namespace tendrix::pilot {

std::expected<void, Refusal> send_json(const Connection& connection, const std::string& method, const std::string& path,
                                       const std::string& body, std::chrono::seconds time_out) {
  http::Request request;
  request.method = method;
  // The path is appended to the endpoint as it is; usable_endpoint strips trailing slashes, so
  // "/events" leaves exactly one slash.
  request.url = connection.endpoint + path;
  // Only the content type is ours; libcurl's default Accept and Expect
  // headers are taken out.
  request.headers = {"Content-Type: application/json", "Accept:", "Expect:"};
  request.body = body;
  request.timeout = time_out;
  request.body_limit = 0;
  request.certificate_authority = connection.certificate_authority;
  auto answer = http::send(request);
  if (!answer) return std::unexpected(Refusal{answer.error(), 0});
  // A status of 204 is accepted, while 404 or 503 is refused with its status and no failure.
  if (answer->status < 200 || answer->status > 299) return std::unexpected(Refusal{std::nullopt, answer->status});
  return {};
}

// The detail is the client's description of the failure or, with no failure, text such as "status
// 503".
Error offline(const Refusal& refusal) {
  return Error{error_keys::pilot_offline,
               refusal.failure ? http::describe(*refusal.failure) : "status " + std::to_string(refusal.status)};
}

}  // namespace tendrix::pilot
