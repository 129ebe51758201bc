#pragma once

#include <gtk/gtk.h>

#include <cstddef>

// What the program's first stage hands to its core library. The first stage
// links GTK alone, so the window with its splash is on screen before the core
// library (WebKit, SQLite and the rest) has been loaded at all; the core takes
// over that window, so the user sees one window from the start.

namespace tendrix::shell {

// Raised whenever Handover changes: a core library of another build is
// refused rather than handed a window it would misread.
inline constexpr unsigned handover_version = 1;

struct Handover {
  // Requested by --automation: lets WebKitWebDriver drive the window.
  bool automation;
  // The quote PDFs named on the command line ("Open with Tendrix").
  int quote_count;
  const char* const* quotes;
  // Shown, with the splash in its first frame; the web view goes into the
  // overlay, under the splash.
  GtkWindow* window;
  GtkOverlay* overlay;
  // When the splash drew its first frame, in milliseconds since the epoch.
  double (*splash_frame_epoch_ms)();
  // Removes the splash once the window has drawn this many more frames.
  void (*remove_splash_after_frames)(int frames);
};

}  // namespace tendrix::shell

namespace tendrix::shell {

// The core library's two exported functions: its identity (the product
// version and the hand-over version, which must match the first stage's) and
// its entry point, which runs the program and returns its exit status.
inline constexpr char core_identity_symbol[] = "tendrix_core_identity";
inline constexpr char core_run_symbol[] = "tendrix_core_run";
using CoreIdentity = const char* (*)();
using CoreRun = int (*)(const Handover*);

}  // namespace tendrix::shell
