#!/usr/bin/env bash
# Fails when a tracked source file is not laid out as .clang-format and
# .prettierrc.json say; `scripts/check-format.sh --write` lays them out.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

mapfile -t core_files < <(git ls-files '*.cpp' '*.hpp')
mapfile -t interface_files < <(git ls-files '*.ts' '*.tsx' '*.mjs' '*.js' '*.css')

if [[ "${1:-}" == --write ]]; then
  clang-format -i "${core_files[@]}" && npx prettier --log-level warn --write "${interface_files[@]}"
  exit
fi

status=0
if ! clang-format --dry-run --Werror "${core_files[@]}" 2>/dev/null; then
  echo "These C++ files are not formatted (run scripts/check-format.sh --write):" >&2
  for file in "${core_files[@]}"; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || echo "  $file" >&2
  done
  status=1
fi
if ! npx prettier --log-level warn --check "${interface_files[@]}"; then
  echo "These files are not formatted (run scripts/check-format.sh --write)." >&2
  status=1
fi
exit $status
