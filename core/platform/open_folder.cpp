#include "platform/open_folder.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace tendrix::platform {
namespace {

// Owns the spawn attributes and file actions for one start.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  bool ready = false;

  SpawnSetup() {
    if (posix_spawn_file_actions_init(&actions) != 0) return;
    if (posix_spawnattr_init(&attributes) != 0) {
      posix_spawn_file_actions_destroy(&actions);
      return;
    }
    ready = true;
  }
  ~SpawnSetup() {
    if (!ready) return;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
};

}  // namespace

Result<void> open_folder(const std::filesystem::path& folder) {
  SpawnSetup setup;
  if (!setup.ready) return failure(error_keys::storage);
  // The file manager gets no terminal streams and a session of its own, so it
  // neither writes into ours nor ends with us.
  for (int stream : {0, 1, 2}) {
    const int flags = stream == 0 ? O_RDONLY : O_WRONLY;
    if (posix_spawn_file_actions_addopen(&setup.actions, stream, "/dev/null", flags, 0) != 0) {
      return failure(error_keys::storage);
    }
  }
  if (posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID) != 0) return failure(error_keys::storage);

  std::string program = "xdg-open";
  std::string argument = folder.native();
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), &setup.actions, &setup.attributes, arguments, environ) != 0) {
    return failure(error_keys::storage);
  }
  // Nobody waits for the file manager; a detached reaper only keeps the
  // finished child from lingering as a zombie.
  try {
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  } catch (...) {
  }
  return {};
}

}  // namespace tendrix::platform
