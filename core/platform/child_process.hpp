#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/error.hpp"

namespace tendrix::platform {

// A helper program started without a shell: standard streams on /dev/null,
// its own process group, and bound to this program's life, so that it is
// killed when this program ends, even by a crash or SIGKILL.
class ChildProcess {
 public:
  // Starts `program` with `arguments` (argv[0] is the program path) in
  // `working_directory`, inheriting this program's environment. Fails with
  // "error.childProcess" when the program cannot be started.
  static Result<ChildProcess> start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                    const std::filesystem::path& working_directory);

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills and reaps the process.
  ~ChildProcess();

  pid_t id() const { return id_; }

  // True while the process runs. Once it has ended it is reaped here and the
  // answer stays false; a state that cannot be read also counts as ended.
  bool running();

  // Sends SIGKILL to the process group and waits for the process without a
  // time limit. An ended process is not an error; a second call does nothing.
  void kill_and_wait();

 private:
  explicit ChildProcess(pid_t id) : id_(id) {}

  pid_t id_ = -1;
  bool reaped_ = false;
};

}  // namespace tendrix::platform
