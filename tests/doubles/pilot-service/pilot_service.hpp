#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace tendrix::doubles {

struct RecordedRequest {
  std::string method;
  std::string path;
  std::multimap<std::string, std::string> headers;
  std::string body;
};

// A stand-in for the maker's pilot service: HTTPS on 127.0.0.1 with a
// certificate the tests made, answering every request with a chosen status
// (or not at all, to run into the client's time-out) and recording it.
class PilotService {
 public:
  PilotService(const std::filesystem::path& certificate, const std::filesystem::path& key);
  ~PilotService();
  PilotService(const PilotService&) = delete;
  PilotService& operator=(const PilotService&) = delete;

  int port() const { return port_; }
  std::string endpoint() const { return "https://127.0.0.1:" + std::to_string(port_); }
  void answer_with(int status);
  void hang(bool hanging);
  std::vector<RecordedRequest> requests() const;
  // Each request as one JSON line, for a program run outside the tests.
  void record_to(std::filesystem::path file);

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  bool hanging_ = false;
  int status_ = 204;
  std::vector<RecordedRequest> requests_;
  std::filesystem::path record_file_;
};

}  // namespace tendrix::doubles
