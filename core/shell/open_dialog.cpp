/*
 * Answers the page's open-file requests with a native GTK chooser limited to local GGUF files.
 * on_message reads an optional title and filter name, opens the chooser and keeps the reply,
 * script context and chooser in an OpenRequest; on_response turns the choice into a path string or
 * null, and finish sends it, clears the window's one-dialog flag and frees the request.
 * attach_open_dialog must run first: it puts the flag on the window.
 */
#include "shell/open_dialog.hpp"

#include <string>

#include "base/error_keys.hpp"

namespace tendrix::shell {

namespace {

// Holds a reference to the reply, the context and the chooser from on_message until finish
// releases them.
struct OpenRequest {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  GtkFileChooserNative* chooser;
  GtkWindow* window;
};

bool* dialog_open_flag(GtkWindow* window) {
  return static_cast<bool*>(g_object_get_data(G_OBJECT(window), "tendrix-open-dialog"));
}

// Gives the named string property of the message, or the fallback when the message is not an
// object, the property is not a string or it is empty.
std::string text_property(JSCValue* message, const char* name, const char* fallback) {
  std::string text = fallback;
  if (!jsc_value_is_object(message)) return text;
  JSCValue* value = jsc_value_object_get_property(message, name);
  if (jsc_value_is_string(value)) {
    char* chars = jsc_value_to_string(value);
    if (chars && *chars) text = chars;
    g_free(chars);
  }
  g_object_unref(value);
  return text;
}

void finish(OpenRequest* request, JSCValue* value, const char* error) {
  if (error) {
    webkit_script_message_reply_return_error_message(request->reply, error);
  } else {
    webkit_script_message_reply_return_value(request->reply, value);
  }
  if (value) g_object_unref(value);
  *dialog_open_flag(request->window) = false;
  webkit_script_message_reply_unref(request->reply);
  g_object_unref(request->context);
  g_object_unref(request->chooser);
  delete request;
}

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* request = static_cast<OpenRequest*>(data);
  // Any response but accept answers null rather than an error.
  if (response != GTK_RESPONSE_ACCEPT) {
    finish(request, jsc_value_new_null(request->context), nullptr);
    return;
  }
  char* file_name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
  // The page keeps text: a name with no UTF-8 form cannot be handed over.
  char* text = file_name ? g_filename_to_utf8(file_name, -1, nullptr, nullptr, nullptr) : nullptr;
  g_free(file_name);
  if (!text) {
    finish(request, nullptr, error_keys::input);
    return;
  }
  JSCValue* value = jsc_value_new_string(request->context, text);
  g_free(text);
  finish(request, value, nullptr);
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
  auto* window = static_cast<GtkWindow*>(data);
  JSCContext* context = jsc_value_get_context(message);
  bool* open = dialog_open_flag(window);
  // One chooser at a time; the window is modal to it anyway.
  if (*open) {
    JSCValue* none = jsc_value_new_null(context);
    webkit_script_message_reply_return_value(reply, none);
    g_object_unref(none);
    return TRUE;
  }

  const std::string title = text_property(message, "title", "Tendrix");
  const std::string filter_name = text_property(message, "filterName", "GGUF");
  GtkFileChooserNative* chooser =
      gtk_file_chooser_native_new(title.c_str(), window, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(chooser), TRUE);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, filter_name.c_str());
  // Each bracket matches either case, so "model.GGUF" and "model.gguf" both show.
  gtk_file_filter_add_pattern(filter, "*.[gG][gG][uU][fF]");
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), filter);

  auto* request =
      new OpenRequest{webkit_script_message_reply_ref(reply), JSC_CONTEXT(g_object_ref(context)), chooser, window};
  *open = true;
  g_signal_connect(chooser, "response", G_CALLBACK(on_response), request);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
  return TRUE;
}

}  // namespace

void attach_open_dialog(WebKitUserContentManager* content, GtkWindow* window) {
  // The flag lives on the window and is freed with it; on_message expects it to be there.
  g_object_set_data_full(G_OBJECT(window), "tendrix-open-dialog", new bool(false),
                         [](gpointer flag) { delete static_cast<bool*>(flag); });
  g_signal_connect(content, (std::string("script-message-with-reply-received::") + open_dialog_handler_name).c_str(),
                   G_CALLBACK(on_message), window);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, open_dialog_handler_name, nullptr);
}

}  // namespace tendrix::shell
