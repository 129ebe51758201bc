#include "shell/background.hpp"

#include <gio/gio.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "base/error_keys.hpp"

namespace tendrix::shell {

namespace {

// How many works are running or waiting for a worker thread.
std::mutex running_lock;
std::condition_variable running_changed;
int running = 0;

void work_ended() {
  std::lock_guard guard(running_lock);
  --running;
  running_changed.notify_all();
}

struct BackgroundCall {
  std::function<Answer()> work;
  Reply reply;
  std::optional<Answer> answer;
};

void run_work(GTask* task, gpointer, gpointer task_data, GCancellable*) {
  auto* call = static_cast<BackgroundCall*>(task_data);
  try {
    call->answer = call->work();
  } catch (...) {
    call->answer = std::unexpected(std::string(error_keys::storage));
  }
  // From here on the thread touches only the answer, never a shared state.
  work_ended();
  g_task_return_boolean(task, TRUE);
}

void work_finished(GObject*, GAsyncResult* result, gpointer) {
  auto* call = static_cast<BackgroundCall*>(g_task_get_task_data(G_TASK(result)));
  call->reply(std::move(call->answer).value_or(std::unexpected(std::string(error_keys::storage))));
}

}  // namespace

void run_in_background(std::function<Answer()> work, Reply reply) {
  {
    std::lock_guard guard(running_lock);
    ++running;
  }
  auto* call = new BackgroundCall{std::move(work), std::move(reply), std::nullopt};
  // The callback runs in the thread-default main context of the caller: the
  // main loop.
  GTask* task = g_task_new(nullptr, nullptr, work_finished, nullptr);
  g_task_set_task_data(task, call, [](gpointer data) { delete static_cast<BackgroundCall*>(data); });
  g_task_run_in_thread(task, run_work);
  g_object_unref(task);
}

bool background_work_ended(std::chrono::milliseconds limit) {
  std::unique_lock hold(running_lock);
  return running_changed.wait_for(hold, limit, [] { return running == 0; });
}

}  // namespace tendrix::shell
