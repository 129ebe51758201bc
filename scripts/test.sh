#!/usr/bin/env bash
# Installs what is missing, builds everything in build/, checks the layout of
# the sources, runs ESLint and knip, and runs every test: the core tests (CTest), the interface tests
# (Vitest) and the end-to-end tests (the real window under Xvfb). Exits non-zero when anything fails.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

section() { printf '\n==> %s\n' "$*"; }

section "Checking the required packages"
"$top/scripts/install-deps.sh" || { echo "Installing the required packages failed." >&2; exit 1; }

section "Building"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo || { echo "Configuring the build failed." >&2; exit 1; }
cmake --build "$top/build" -j "$(nproc)" || { echo "The build failed." >&2; exit 1; }

failed=()

section "Formatting"
"$top/scripts/check-format.sh" || failed+=("formatting")

section "Lint (ESLint, knip)"
# ESLint keeps the naming rule (see "Names" in the README); knip finds unused
# exports, files and dependencies.
lint_failed=0
npx eslint --max-warnings 0 . || lint_failed=1
npx knip || lint_failed=1
if ((lint_failed)); then failed+=("lint"); fi

section "Core tests (CTest)"
ctest --test-dir "$top/build" --output-on-failure --timeout 300 -j "$(nproc)" || failed+=("core tests")

section "Interface tests (Vitest)"
npx vitest run || failed+=("interface tests")

section "End-to-end tests (real window under Xvfb)"
shopt -s nullglob
end_to_end=("$top"/tests/e2e/*.test.mjs)
if ((${#end_to_end[@]})); then
  node --test --test-concurrency=1 --test-reporter=spec "${end_to_end[@]}" || failed+=("end-to-end tests")
else
  echo "No end-to-end tests yet."
fi

section "Summary"
if ((${#failed[@]})); then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
echo "All tests passed."
