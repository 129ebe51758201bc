#!/usr/bin/env bash
# Installs what is missing, builds Tendrix in build/ and starts it. Without a
# display it starts a virtual one (Xvfb) and says so.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j "$(nproc)" --target tendrix llama_server

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$top/build/tendrix" "$@"
fi

# No display: a virtual screen with a window manager, ended with the program.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
helpers=("$xvfb_pid")
cleanup() {
  for ((index = ${#helpers[@]} - 1; index >= 0; index--)); do kill "${helpers[index]}" 2>/dev/null || true; done
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 50); do [[ -s "$display_file" ]] && break; sleep 0.1; done
if [[ ! -s "$display_file" ]]; then
  echo "Could not start the virtual display (Xvfb)." >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$display_file")"
openbox >/dev/null 2>&1 &
helpers+=("$!")
echo "No display found: Tendrix runs on the virtual display $DISPLAY (Xvfb), where it is not visible."
echo "Press Ctrl+C to end it."
set +e
"$top/build/tendrix" "$@"
status=$?
exit "$status"
