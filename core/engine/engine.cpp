/*
 * Starts, reuses and stops the local model server for extractions. `acquire` takes the server lock
 * and hands it to a `Lease`, so extractions run one at a time. Under that lock, `start_server`
 * kills any old process, finds the files, picks a free loopback port and a fresh key, launches the
 * child and polls `/health` until it answers. `shut_down` sets a flag under the process lock and
 * then stops the child. `start_server` reads that flag both before and after launching, so a start
 * that overlaps with exit kills its own child.
 */
#include "engine/engine.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "base/try.hpp"
#include "engine/server_files.hpp"
#include "platform/random.hpp"

namespace tendrix::engine {
namespace {

// A port that the system reports free on the loopback interface. The socket
// is closed again at once; the server binds the port itself.
std::optional<int> free_port() {
  // SOCK_CLOEXEC keeps this short-lived socket out of any child process started from another
  // thread while it is open.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) return std::nullopt;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick an unused port, which getsockname then reads back.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  std::optional<int> port;
  // If bind, listen or getsockname fails, the port stays empty and the socket is still closed.
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listener, 1) == 0 &&
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(listener);
  return port;
}

// The server listens on loopback only and needs the key on each request; it runs one request slot
// with an 8192-token context and keeps all layers off the GPU.
std::vector<std::string> server_arguments(int port, const std::string& api_key, const std::filesystem::path& model) {
  return {"--host", "127.0.0.1",  "--port", std::to_string(port), "--api-key", api_key,   "--no-webui",  "--ctx-size",
          "8192",   "--parallel", "1",      "--gpu-layers",       "0",         "--model", model.string()};
}

}  // namespace

// The lock in `hold` moves into the Lease, so the next acquire blocks until this lease is
// destroyed; on any failure return, `hold` unlocks as it goes out of scope.
Result<Engine::Lease> Engine::acquire(const std::filesystem::path& resource_folder,
                                      const std::optional<std::filesystem::path>& chosen_model) {
  std::unique_lock hold(server_lock_);
  auto client = HttpClient::create(timing_.request_timeout);
  if (!client) return failure(error_keys::engine_start);

  // A new model choice takes effect at the next extraction.
  const bool same_model = server_model_ == wanted_model(resource_folder, chosen_model);
  // A dead server or a different model choice starts a new server; otherwise the running one is
  // reused.
  if (!same_model || !process_running()) {
    auto started = TRY(start_server(resource_folder, chosen_model, *client));
    server_ = std::move(started);
  }
  if (!server_) return failure(error_keys::engine_start);
  return Lease(std::move(hold), *server_, std::move(*client));
}

bool Engine::process_running() {
  std::lock_guard guard(process_lock_);
  return process_ && process_->running();
}

// Called with the server lock held.
Result<ServerDetails> Engine::start_server(const std::filesystem::path& resource_folder,
                                           const std::optional<std::filesystem::path>& chosen_model,
                                           HttpClient& client) {
  // Cleared first, so a start that fails leaves no stale details, and the next acquire starts
  // again.
  server_.reset();
  server_model_.reset();
  // The caller holds the server lock and stop takes the process lock, which keeps the order
  // server, then process.
  stop();
  {
    std::lock_guard guard(process_lock_);
    // shut_down takes only the process lock, so it can run at any point here; the flag is checked
    // again once the child exists.
    if (shut_down_) return failure(error_keys::engine_start, "the program is closing");
  }

  const ServerFiles files = locate_server_files(resource_folder, chosen_model, environment_search_path());
  if (auto missing = missing_files_key(files)) return failure(std::string(*missing));
  const std::filesystem::path& executable = files.server->executable;
  const std::filesystem::path& model = files.model->file;
  // The folder of the file itself, also when the search path holds a link.
  std::error_code error;
  // canonical resolves links, so the server runs in the folder of the real file; an unresolvable
  // path counts as a missing engine.
  const std::filesystem::path working_directory = std::filesystem::canonical(executable, error).parent_path();
  if (error) return failure(error_keys::engine_missing);

  const auto port = free_port();
  if (!port) return failure(error_keys::engine_start);
  auto api_key = platform::random_hex_32();
  if (!api_key) return failure(error_keys::engine_start);

  auto child = platform::ChildProcess::start(executable, server_arguments(*port, *api_key, model), working_directory);
  if (!child) return failure(error_keys::engine_start);
  const auto started_at = std::chrono::steady_clock::now();
  {
    std::lock_guard guard(process_lock_);
    // shut_down ran while the child was starting, and its stop() did not see this child, so it is
    // killed here.
    if (shut_down_) {
      child->kill_and_wait();
      return failure(error_keys::engine_start, "the program is closing");
    }
    process_ = std::move(*child);
  }

  ServerDetails details{"http://127.0.0.1:" + std::to_string(*port), std::move(*api_key)};
  const std::string health = details.base_url + "/health";
  // Each probe waits up to readiness_timeout. With the defaults, probes run every 250 ms until a
  // 2xx answer comes, the child dies, or 90 s have passed since launch.
  for (;;) {
    const auto answer = client.get(health, details.api_key, timing_.readiness_timeout);
    if (answer && answer->status >= 200 && answer->status <= 299) {
      server_model_ = model;
      return details;
    }
    const bool alive = process_running();
    if (!alive || std::chrono::steady_clock::now() - started_at > timing_.startup_budget) {
      // Kills a server that is still loading or has hung, so a failed start leaves no process
      // behind.
      stop();
      return failure(error_keys::engine_start);
    }
    std::this_thread::sleep_for(timing_.poll_interval);
  }
}

void Engine::shut_down() {
  {
    std::lock_guard guard(process_lock_);
    shut_down_ = true;
  }
  stop();
}

void Engine::stop() {
  // Declared before the guard, so it is destroyed after the lock is released; kill_and_wait still
  // runs under the lock, and process_running waits for it.
  std::optional<platform::ChildProcess> ended;
  std::lock_guard guard(process_lock_);
  ended.swap(process_);
  if (ended) ended->kill_and_wait();
}

}  // namespace tendrix::engine
