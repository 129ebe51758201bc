/*
 * Serves a test folder over HTTPS on a loopback port, reading files afresh on each request so a
 * test can change the answers by writing files between calls. A pre-routing handler runs before
 * any route: it records the path and, if a file "status" exists, answers with that number and
 * skips routing. Otherwise the manifest route or the package route serves the matching file.
 */
#include "update_service.hpp"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace tendrix::doubles {

namespace {

std::optional<std::string> read_file(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

}  // namespace

UpdateService::UpdateService(const std::filesystem::path& certificate, const std::filesystem::path& key,
                             std::filesystem::path folder)
    : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())), folder_(std::move(folder)) {
  if (!server_->is_valid()) throw std::runtime_error("update service: certificate or key unusable");
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    {
      std::lock_guard lock(mutex_);
      paths_.push_back(request.path);
    }
    // std::stoi skips leading whitespace and stops at the first non-digit, so "503\n" gives 503;
    // text with no leading number makes it throw.
    if (auto status = read_file(folder_ / "status")) {
      response.status = std::stoi(*status);
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server_->Get(R"(/updates/[^/]+/[^/]+/[^/]+)", [this](const httplib::Request&, httplib::Response& response) {
    if (auto manifest = read_file(folder_ / "manifest.json")) {
      response.set_content(*manifest, "application/json");
    } else {
      response.status = 204;
    }
  });
  // The name is one path segment of letters, digits, dots, underscores or hyphens, joined to the
  // folder; a missing or unreadable file gives 404.
  server_->Get(R"(/packages/([A-Za-z0-9._-]+))", [this](const httplib::Request& request, httplib::Response& response) {
    if (auto package = read_file(folder_ / request.matches[1].str())) {
      response.set_content(*package, "application/octet-stream");
    } else {
      response.status = 404;
    }
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("update service: no port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the server listens would be lost and leave it running.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

UpdateService::~UpdateService() {
  server_->stop();
  thread_.join();
}

std::vector<std::string> UpdateService::paths() const {
  std::lock_guard lock(mutex_);
  return paths_;
}

}  // namespace tendrix::doubles
