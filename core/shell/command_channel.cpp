#include "shell/command_channel.hpp"

#include <memory>
#include <string>

#include "base/error_keys.hpp"
#include "base/json_nesting.hpp"
#include "base/ordered_parse.hpp"
#include "shell/background.hpp"

namespace tendrix::shell {

namespace {

// Keeps the page's reply (and the script context it belongs to) alive until
// the answer is ready, which for a background command is later.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  AnswerShelf& shelf;

  PendingReply(WebKitScriptMessageReply* r, JSCContext* c, AnswerShelf& s)
      : reply(webkit_script_message_reply_ref(r)), context(JSC_CONTEXT(g_object_ref(c))), shelf(s) {}
  ~PendingReply() {
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  }
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
};

void send(PendingReply& pending, Answer answer) {
  if (!answer) {
    webkit_script_message_reply_return_error_message(pending.reply, answer.error().c_str());
    return;
  }
  // The result crosses to the page as JSON text, which the page parses: a
  // structured value would lose the order of object members on the way.
  std::string text = answer.json_text ? std::move(answer->get_ref<std::string&>())
                                      : answer->dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() >= long_answer_bytes) {
    if (auto path = pending.shelf.put(std::move(text))) {
      JSCValue* where = jsc_value_new_object(pending.context, nullptr, nullptr);
      JSCValue* address = jsc_value_new_string(pending.context, path->c_str());
      jsc_value_object_set_property(where, "answer", address);
      webkit_script_message_reply_return_value(pending.reply, where);
      g_object_unref(address);
      g_object_unref(where);
      return;
    }
    webkit_script_message_reply_return_error_message(pending.reply, error_keys::unexpected);
    return;
  }
  JSCValue* value = jsc_value_new_string(pending.context, text.c_str());
  webkit_script_message_reply_return_value(pending.reply, value);
  g_object_unref(value);
}

struct Channel {
  CommandHandler& handler;
  AnswerShelf& shelf;
};

// A call at least this long is read on a worker thread, so that the window
// answers other calls meanwhile.
constexpr std::size_t read_aside_bytes = 64 * 1024;

// The call as a JSON object, or the key of its refusal. The call arrives as
// JSON text, parsed here in order: WebKit's structured values do not keep the
// order of object members, which a stored document must keep.
Answer read_call(std::string_view call_text) {
  // Refused before anything is parsed, for every command: a call longer
  // than any document, or nested deeper than one (the call object is one
  // level, its arguments may use the rest), or with more members than one.
  if (call_text.size() > ordered_parse::largest_call_bytes ||
      json_nesting::deeper_than(call_text, json_nesting::deepest_call + 1) ||
      ordered_parse::more_members_than(call_text, ordered_parse::most_call_members)) {
    return std::unexpected(std::string(error_keys::input));
  }
  auto parsed = ordered_parse::parse(call_text);
  if (!parsed && parsed.error() == ordered_parse::Refusal::too_large) {
    return std::unexpected(std::string(error_keys::input));
  }
  if (!parsed || !parsed->is_object() || !parsed->contains("command") || !(*parsed)["command"].is_string()) {
    return std::unexpected(std::string(error_keys::malformed_call));
  }
  return std::move(*parsed);
}

void run_call(Channel& channel, const std::shared_ptr<PendingReply>& pending, Answer call) {
  if (!call) {
    send(*pending, std::move(call));
    return;
  }
  Json arguments = call->contains("args") ? (*call)["args"] : Json();
  channel.handler.handle((*call)["command"].get<std::string>(), std::move(arguments),
                         [pending](Answer answer) { send(*pending, std::move(answer)); });
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
  auto& channel = *static_cast<Channel*>(data);
  auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(message), channel.shelf);
  if (!jsc_value_is_string(message)) {
    send(*pending, std::unexpected(std::string(error_keys::malformed_call)));
    return TRUE;
  }
  char* text = jsc_value_to_string(message);
  auto call_text = std::make_shared<std::string>(text ? text : "");
  g_free(text);
  if (call_text->size() < read_aside_bytes) {
    run_call(channel, pending, read_call(*call_text));
    return TRUE;
  }
  // The command itself starts on the main thread, as every command does.
  run_in_background([call_text] { return read_call(*call_text); },
                    [&channel, pending](Answer call) { run_call(channel, pending, std::move(call)); });
  return TRUE;
}

}  // namespace

void attach_command_channel(WebKitUserContentManager* content, CommandHandler& handler, AnswerShelf& shelf) {
  g_signal_connect_data(
      content, (std::string("script-message-with-reply-received::") + command_handler_name).c_str(),
      G_CALLBACK(on_message), new Channel{handler, shelf},
      [](gpointer data, GClosure*) { delete static_cast<Channel*>(data); }, GConnectFlags{});
  webkit_user_content_manager_register_script_message_handler_with_reply(content, command_handler_name, nullptr);
}

}  // namespace tendrix::shell
