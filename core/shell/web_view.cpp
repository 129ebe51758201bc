#include "shell/web_view.hpp"

#include <string>

#include "base/config.hpp"
#include "shell/interface_files.hpp"
#include "shell/rendering.hpp"
#include "shell/scheme.hpp"

namespace tendrix::shell {

namespace {

bool is_interface_address(const char* uri) {
  if (!uri) return false;
  std::string_view address(uri);
  std::string prefix = std::string(origin) + "/";
  return address.starts_with(prefix);
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      WebKitNavigationAction* action =
          webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      WebKitURIRequest* request = webkit_navigation_action_get_request(action);
      if (is_interface_address(webkit_uri_request_get_uri(request))) {
        webkit_policy_decision_use(decision);
      } else {
        webkit_policy_decision_ignore(decision);
      }
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      webkit_policy_decision_ignore(decision);
      return TRUE;
    default:
      return FALSE;
  }
}

GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

// The page's own menu stays for text editing and copying; reload, back and
// inspection are not offered.
gboolean on_context_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult* hit, gpointer) {
  bool editable = webkit_hit_test_result_context_is_editable(hit);
  bool selection = webkit_hit_test_result_context_is_selection(hit);
  return !(editable || selection);
}

WebKitWebView* automation_view = nullptr;

WebKitWebView* on_automation_view(WebKitAutomationSession*, gpointer) { return automation_view; }

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(config::product_name).c_str());
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_view), nullptr);
}

// WebKit starts releasing caches and collecting garbage once a process passes
// these shares of its limit, rather than holding on to what a past page or
// import needed. It never kills a process: a killed web process would lose the
// purchaser's unsaved edits.
constexpr unsigned web_process_memory_limit_mb = 200;
constexpr unsigned network_process_memory_limit_mb = 60;
constexpr double conservative_share = 0.5;
constexpr double strict_share = 0.75;
constexpr double pressure_poll_seconds = 10;

WebKitMemoryPressureSettings* memory_pressure_settings(unsigned limit_mb) {
  WebKitMemoryPressureSettings* settings = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(settings, limit_mb);
  webkit_memory_pressure_settings_set_strict_threshold(settings, strict_share);
  webkit_memory_pressure_settings_set_conservative_threshold(settings, conservative_share);
  webkit_memory_pressure_settings_set_kill_threshold(settings, 0);
  webkit_memory_pressure_settings_set_poll_interval(settings, pressure_poll_seconds);
  return settings;
}

}  // namespace

WebKitWebContext* create_web_context(const ShellOptions& options, AnswerShelf& shelf) {
  // Read when the network process starts, so set before any context exists.
  WebKitMemoryPressureSettings* network_pressure = memory_pressure_settings(network_process_memory_limit_mb);
  webkit_website_data_manager_set_memory_pressure_settings(network_pressure);
  webkit_memory_pressure_settings_free(network_pressure);

  WebKitWebsiteDataManager* data = nullptr;
  if (options.web_data_folder) {
    std::string base = (*options.web_data_folder / "web-data").string();
    std::string cache = (*options.web_data_folder / "web-cache").string();
    data = webkit_website_data_manager_new("base-data-directory", base.c_str(), "base-cache-directory", cache.c_str(),
                                           nullptr);
  } else {
    data = webkit_website_data_manager_new_ephemeral();
  }
  // Scheme, sandbox and automation go on this context, not the default one.
  WebKitMemoryPressureSettings* web_pressure = memory_pressure_settings(web_process_memory_limit_mb);
  auto* context = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                                  "memory-pressure-settings", web_pressure, nullptr));
  webkit_memory_pressure_settings_free(web_pressure);
  g_object_unref(data);
  webkit_web_context_set_sandbox_enabled(context, TRUE);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  register_interface_scheme(context, shelf);
  if (options.automation) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), nullptr);
  }
  return context;
}

WebKitWebView* create_web_view(WebKitWebContext* context, WebKitUserContentManager* content, bool automation) {
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  webkit_settings_set_default_font_family(settings, "DM Sans");
  // Without a graphics processor WebKit composites every frame through a
  // software OpenGL, which costs more than painting the page directly: a
  // history search keystroke takes about twice as long, and the web process
  // holds twice the memory.
  if (!graphics_processor_available()) {
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                            content, "settings", settings, "is-controlled-by-automation",
                                            automation ? TRUE : FALSE, nullptr));
  g_object_unref(settings);
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
  g_signal_connect(view, "context-menu", G_CALLBACK(on_context_menu), nullptr);
  if (automation) automation_view = view;
  return view;
}

}  // namespace tendrix::shell
