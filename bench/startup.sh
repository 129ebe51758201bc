#!/usr/bin/env bash
# Prints launch to the window's first frame (native splash), launch to the
# page's first paint, and idle memory of build/tendrix under Xvfb.
# Build first (./scripts/run.sh or ./scripts/test.sh); arguments go to startup.mjs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
exec node "$top/bench/startup.mjs" "$@"
