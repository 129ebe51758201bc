#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace tendrix::doubles {

// A stand-in for the maker's update service: HTTPS on 127.0.0.1 with a
// certificate the tests made, serving from one folder.
//   GET /updates/{target}/{arch}/{version}  the file "manifest.json" (200), or
//                                            204 when there is none
//   GET /packages/{name}                     the file {name} (200), else 404
// A file "status" holding a number makes every answer that status instead.
// The paths asked are recorded in order.
class UpdateService {
 public:
  UpdateService(const std::filesystem::path& certificate, const std::filesystem::path& key,
                std::filesystem::path folder);
  ~UpdateService();
  UpdateService(const UpdateService&) = delete;
  UpdateService& operator=(const UpdateService&) = delete;

  int port() const { return port_; }
  std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> paths() const;

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::filesystem::path folder_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
};

}  // namespace tendrix::doubles
