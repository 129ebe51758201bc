#include "shell/background.hpp"

#include <gio/gio.h>

#include <memory>
#include <optional>

namespace tendrix::shell {

namespace {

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
    call->answer = std::unexpected(std::string("error.storage"));
  }
  g_task_return_boolean(task, TRUE);
}

void work_finished(GObject*, GAsyncResult* result, gpointer) {
  auto* call = static_cast<BackgroundCall*>(g_task_get_task_data(G_TASK(result)));
  call->reply(std::move(call->answer).value_or(std::unexpected(std::string("error.storage"))));
}

}  // namespace

void run_in_background(std::function<Answer()> work, Reply reply) {
  auto* call = new BackgroundCall{std::move(work), std::move(reply), std::nullopt};
  // The callback runs in the thread-default main context of the caller: the
  // main loop.
  GTask* task = g_task_new(nullptr, nullptr, work_finished, nullptr);
  g_task_set_task_data(task, call, [](gpointer data) { delete static_cast<BackgroundCall*>(data); });
  g_task_run_in_thread(task, run_work);
  g_object_unref(task);
}

}  // namespace tendrix::shell
