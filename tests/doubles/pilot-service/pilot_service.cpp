/*
 * Runs an HTTPS test server on a loopback port that records each POST or DELETE to /events or
 * /feedback and answers with a chosen status. The constructor registers one shared handler, binds,
 * and starts listening on its own thread. answer_with, hang and record_to change state under the
 * one mutex that the handler reads on every request. hang(true) parks handlers on the condition
 * variable until hang(false) or the destructor releases them.
 */
#include "pilot_service.hpp"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tendrix::doubles {

PilotService::PilotService(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())) {
  if (!server_->is_valid()) throw std::runtime_error("pilot service: certificate or key unusable");
  auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    RecordedRequest recorded{request.method, request.path, {}, request.body};
    for (const auto& [name, value] : request.headers) recorded.headers.emplace(name, value);
    requests_.push_back(recorded);
    if (!record_file_.empty()) {
      nlohmann::json line{{"method", recorded.method}, {"path", recorded.path}, {"body", recorded.body}};
      for (const auto& [name, value] : recorded.headers) line["headers"][name] = value;
      std::ofstream(record_file_, std::ios::app) << line.dump() << '\n';
    }
    // The wait gives up the lock, so requests(), answer_with and hang keep working while a request
    // hangs. status_ is read only after the wait, so a status set during a hang is the one sent.
    released_.wait(lock, [this] { return stopping_ || !hanging_; });
    response.status = status_;
  };
  for (const char* path : {"/events", "/feedback"}) {
    server_->Post(path, handle);
    server_->Delete(path, handle);
  }
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("pilot service: no port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the server listens would be lost and leave it running.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PilotService::~PilotService() {
  {
    std::lock_guard lock(mutex_);
    // Setting stopping_ releases any hung handler before stop and join, so destruction does not
    // wait on a request held open.
    stopping_ = true;
  }
  released_.notify_all();
  server_->stop();
  thread_.join();
}

void PilotService::answer_with(int status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

void PilotService::hang(bool hanging) {
  {
    std::lock_guard lock(mutex_);
    hanging_ = hanging;
  }
  released_.notify_all();
}

std::vector<RecordedRequest> PilotService::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void PilotService::record_to(std::filesystem::path file) {
  std::lock_guard lock(mutex_);
  record_file_ = std::move(file);
}

}  // namespace tendrix::doubles
