#include "updates/download.hpp"

#include "shell/platform/http.hpp"
#include "updates/updates.hpp"

namespace tendrix::updates {

Result<Answer> get(const std::string& address, std::chrono::milliseconds time_out, std::size_t largest_body,
                   const std::optional<std::filesystem::path>& certificate_authority) {
  http::Request request;
  request.url = address;
  request.timeout = time_out;
  request.body_limit = largest_body;
  request.certificate_authority = certificate_authority;
  auto answer = http::send(request);
  // Whatever kept the answer away, the user can only try again later.
  if (!answer) return failure(keys::unreachable, http::describe(answer.error()));
  return Answer{answer->status, std::move(answer->body)};
}

}  // namespace tendrix::updates
