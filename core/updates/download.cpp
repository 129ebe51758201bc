#include "updates/download.hpp"

#include "platform/http.hpp"
#include "updates/updates.hpp"

namespace tendrix::updates {

Result<http::Response> get(const std::string& address, std::chrono::milliseconds time_out, std::size_t largest_body,
                           const std::optional<std::filesystem::path>& certificate_authority) {
  http::Request request;
  request.url = address;
  request.timeout = time_out;
  request.body_limit = largest_body;
  request.certificate_authority = certificate_authority;
  auto response = http::send(request);
  // Whatever kept the response away, the user can only try again later.
  if (!response) return failure(keys::unreachable, http::describe(response.error()));
  return std::move(*response);
}

}  // namespace tendrix::updates
