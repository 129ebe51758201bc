#include "platform/child_process.hpp"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

extern char** environ;

namespace tendrix::platform {
namespace {

// Everything the child needs, prepared before fork: between fork and exec
// only async-signal-safe calls are allowed.
struct Launch {
  std::string program;
  std::vector<std::string> arguments;
  std::string working_directory;
};

// Starts the child in the calling thread. Returns its id or an errno value.
std::expected<pid_t, int> fork_and_exec(const Launch& launch) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(launch.program.c_str()));
  for (const auto& argument : launch.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // The child reports a failed exec through this pipe; a successful exec
  // closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return std::unexpected(errno);

  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return std::unexpected(error);
  }
  if (child == 0) {
    const auto fail = [&](int error) {
      [[maybe_unused]] auto written = write(report[1], &error, sizeof error);
      _exit(127);
    };
    setpgid(0, 0);
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) fail(errno);
    // The parent may have died before the death signal was armed.
    if (getppid() != parent) _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    const int null_device = open("/dev/null", O_RDWR);
    if (null_device < 0) fail(errno);
    for (int stream = 0; stream < 3; ++stream)
      if (dup2(null_device, stream) < 0) fail(errno);
    if (null_device > 2) close(null_device);
    // No descriptor of this program (database, sockets) reaches the child.
    syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC);
    if (chdir(launch.working_directory.c_str()) != 0) fail(errno);
    execve(argv[0], argv.data(), environ);
    fail(errno);
  }
  close(report[1]);
  setpgid(child, child);  // also in the parent, so the group exists before kill
  int error = 0;
  ssize_t got;
  do got = read(report[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got > 0) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return std::unexpected(error != 0 ? error : ECHILD);
  }
  return child;
}

// The parent-death signal fires when the thread that forked the child ends,
// not the process. Children are therefore forked by one thread that lives
// until the program ends, never by a pool thread that may be retired.
class Launcher {
 public:
  static Launcher& instance() {
    // Never destroyed: the thread runs until the process ends.
    static Launcher* launcher = new Launcher();
    return *launcher;
  }

  std::expected<pid_t, int> run(const Launch& launch) {
    std::unique_lock caller(callers_);
    std::unique_lock guard(mutex_);
    job_ = &launch;
    answer_.reset();
    wake_.notify_all();
    done_.wait(guard, [&] { return answer_.has_value(); });
    return *answer_;
  }

 private:
  Launcher() {
    std::thread([this] { serve(); }).detach();
  }

  void serve() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);  // signals are for other threads
    std::unique_lock guard(mutex_);
    for (;;) {
      wake_.wait(guard, [&] { return job_ != nullptr; });
      answer_ = fork_and_exec(*job_);
      job_ = nullptr;
      done_.notify_all();
    }
  }

  std::mutex callers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const Launch* job_ = nullptr;
  std::optional<std::expected<pid_t, int>> answer_;
};

}  // namespace

Result<ChildProcess> ChildProcess::start(const std::filesystem::path& program,
                                         const std::vector<std::string>& arguments,
                                         const std::filesystem::path& working_directory) {
  const Launch launch{program.string(), arguments, working_directory.string()};
  const auto started = Launcher::instance().run(launch);
  if (!started) return failure(error_keys::child_process);
  return ChildProcess(*started);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : id_(std::exchange(other.id_, -1)), reaped_(std::exchange(other.reaped_, false)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    kill_and_wait();
    id_ = std::exchange(other.id_, -1);
    reaped_ = std::exchange(other.reaped_, false);
  }
  return *this;
}

ChildProcess::~ChildProcess() { kill_and_wait(); }

bool ChildProcess::running() {
  if (id_ <= 0 || reaped_) return false;
  int status = 0;
  pid_t answer;
  do answer = waitpid(id_, &status, WNOHANG);
  while (answer < 0 && errno == EINTR);
  if (answer == 0) return true;
  // Ended and now reaped, or no longer our child: either way its id must not
  // be signalled again, since the system may give it to another process.
  reaped_ = true;
  return false;
}

void ChildProcess::kill_and_wait() {
  if (id_ <= 0 || reaped_) return;
  if (kill(-id_, SIGKILL) != 0) kill(id_, SIGKILL);
  while (waitpid(id_, nullptr, 0) < 0 && errno == EINTR) {
  }
  reaped_ = true;
}

}  // namespace tendrix::platform
