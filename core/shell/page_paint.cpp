/*
 * Links the page's first paint to the removal of the native splash, and answers the page's request
 * for start-up times. attach_page_paint resets the one file-wide PagePaint record and copies the
 * two handover functions into it. It then injects the paint reporter script and registers two
 * message handlers and two view signals, all of which read that record. Removal is asked for on a
 * paint report, five seconds after a finished load, or when the web process ends. The handlers
 * call the stored functions directly, so attach_page_paint must run before any message or signal
 * can arrive.
 */
#include "shell/page_paint.hpp"

namespace tendrix::shell {

namespace {

// Should the page never report its paint (it failed to load), the splash
// leaves this long after the load ended rather than cover the window.
constexpr guint fallback_seconds = 5;

// Shared by every handler: the two handover functions, the wall-clock time of the first paint
// report (0 until one arrives), and the fallback timer's source id (nonzero once armed).
struct PagePaint {
  double (*splash_frame_epoch_ms)() = nullptr;
  void (*remove_splash_after_frames)(int) = nullptr;
  double page_painted_epoch_ms = 0;
  guint fallback = 0;
};

PagePaint page_paint;

void on_page_painted(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
  // Only the first report sets the time, so a later page load that reports again keeps the
  // earliest paint.
  if (page_paint.page_painted_epoch_ms == 0) {
    page_paint.page_painted_epoch_ms = static_cast<double>(g_get_real_time()) / 1000.0;
  }
  // Two frames, so the window has drawn the page's own splash before the native one goes.
  page_paint.remove_splash_after_frames(2);
}

// Replies with both times in milliseconds since the epoch; either one is 0 if it has not happened
// yet. Before any frame, for example, the reply is {splashFrame: 0, pagePainted: 0}.
gboolean on_startup_times(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer) {
  JSCContext* context = jsc_value_get_context(message);
  JSCValue* answer = jsc_value_new_object(context, nullptr, nullptr);
  JSCValue* frame = jsc_value_new_number(context, page_paint.splash_frame_epoch_ms());
  JSCValue* painted = jsc_value_new_number(context, page_paint.page_painted_epoch_ms);
  jsc_value_object_set_property(answer, "splashFrame", frame);
  jsc_value_object_set_property(answer, "pagePainted", painted);
  webkit_script_message_reply_return_value(reply, answer);
  g_object_unref(frame);
  g_object_unref(painted);
  g_object_unref(answer);
  return TRUE;
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  // Only a finished load arms the timer, and only once: the nonzero source id stops later loads
  // from arming another.
  if (event != WEBKIT_LOAD_FINISHED || page_paint.fallback) return;
  page_paint.fallback = g_timeout_add_seconds(
      fallback_seconds,
      [](gpointer) -> gboolean {
        // One frame, whether or not the page painted; the timer fires once, and its id stays set,
        // so no later load arms it again.
        page_paint.remove_splash_after_frames(1);
        return G_SOURCE_REMOVE;
      },
      nullptr);
}

// Runs in the page, outside its content-security policy: waits for the first
// contentful paint, then for the frame after it, and tells the window.
constexpr char paint_reporter[] = R"(
(() => {
  const report = () => requestAnimationFrame(() => requestAnimationFrame(() =>
    window.webkit.messageHandlers.tendrixPainted.postMessage(null)));
  if (performance.getEntriesByName('first-contentful-paint').length > 0) { report(); return; }
  const observer = new PerformanceObserver(() => { observer.disconnect(); report(); });
  observer.observe({ type: 'paint', buffered: true });
})();
)";

}  // namespace

void attach_page_paint(WebKitUserContentManager* content, WebKitWebView* view, const Handover& handover) {
  // Resetting clears any earlier first-paint time and fallback id, so a second attach starts
  // afresh.
  page_paint = PagePaint{};
  page_paint.splash_frame_epoch_ms = handover.splash_frame_epoch_ms;
  page_paint.remove_splash_after_frames = handover.remove_splash_after_frames;

  // The script goes into the top frame at document start, so its observer is in place before the
  // first paint. Buffered observation also catches a paint that has already happened.
  WebKitUserScript* script = webkit_user_script_new(paint_reporter, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  g_signal_connect(content, "script-message-received::tendrixPainted", G_CALLBACK(on_page_painted), nullptr);
  // This name must match the handler the script posts to.
  webkit_user_content_manager_register_script_message_handler(content, "tendrixPainted");
  g_signal_connect(content, "script-message-with-reply-received::tendrixStartup", G_CALLBACK(on_startup_times),
                   nullptr);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "tendrixStartup", nullptr);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  g_signal_connect(view, "web-process-terminated",
                   G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason, gpointer) {
                     // A web process that has ended will never paint, so the splash goes after one
                     // frame.
                     page_paint.remove_splash_after_frames(1);
                   }),
                   nullptr);
}

}  // namespace tendrix::shell
