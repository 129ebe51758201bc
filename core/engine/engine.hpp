#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "base/error.hpp"
#include "engine/http_client.hpp"
#include "platform/child_process.hpp"

namespace tendrix::engine {

// How long the engine waits for the model server. The program uses the
// defaults; tests shorten them.
struct Timing {
  std::chrono::milliseconds startup_budget{90'000};
  std::chrono::milliseconds poll_interval{250};
  std::chrono::milliseconds readiness_timeout{2'000};
  std::chrono::milliseconds request_timeout{240'000};
};

// Where and how to reach a server that has answered its readiness check.
struct ServerDetails {
  std::string base_url;  // "http://127.0.0.1:<port>"
  std::string api_key;   // 64 lower-case hexadecimal digits, only in memory
};

// The local model server "llama-server": started by the first extraction,
// reused while it runs, replaced when it has died, stopped at exit.
//
// Two members, two locks. `server_` is held by one extraction for its whole
// duration, so extractions run one at a time while other commands go on.
// `process_` is held only for short checks and changes, never while waiting
// on the network, so `stop()` at exit never waits for an extraction.
// Lock order where both are held: server, then process.
class Engine {
 public:
  Engine() = default;
  explicit Engine(Timing timing) : timing_(timing) {}
  ~Engine() { stop(); }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One extraction's hold on the engine: the ready server's details and a
  // fresh HTTP client, valid until the lease is destroyed.
  class Lease {
   public:
    const ServerDetails& server() const { return server_; }
    HttpClient& client() { return client_; }

   private:
    friend class Engine;
    Lease(std::unique_lock<std::mutex> hold, ServerDetails server, HttpClient client)
        : hold_(std::move(hold)), server_(std::move(server)), client_(std::move(client)) {}

    std::unique_lock<std::mutex> hold_;
    ServerDetails server_;
    HttpClient client_;
  };

  // Waits until no other extraction holds the engine, then makes sure a
  // ready server exists, starting one from `resource_folder` (the folder
  // "resources" beside the program) or the search path when needed. The
  // server loads `chosen_model`, or the model beside the program; one running
  // with another model is replaced. Fails with the key of
  // `missing_files_key` when the files are not there, or "error.engineStart".
  Result<Lease> acquire(const std::filesystem::path& resource_folder,
                        const std::optional<std::filesystem::path>& chosen_model = std::nullopt);

  // Kills the server, if any, and waits for it to end. Leaves the engine
  // idle; the next extraction starts a new server.
  void stop();

  // At exit: kills the server, which ends a running extraction with its
  // error, and makes every later start fail, so that no server outlives the
  // program.
  void shut_down();

 private:
  Result<ServerDetails> start_server(const std::filesystem::path& resource_folder,
                                     const std::optional<std::filesystem::path>& chosen_model, HttpClient& client);
  bool process_running();

  const Timing timing_{};

  std::mutex server_lock_;
  std::optional<ServerDetails> server_;
  // The model the running server was started with; guarded like `server_`.
  std::optional<std::filesystem::path> server_model_;

  std::mutex process_lock_;
  std::optional<platform::ChildProcess> process_;
  bool shut_down_ = false;  // under process_lock_
};

}  // namespace tendrix::engine
