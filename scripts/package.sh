#!/usr/bin/env bash
# Installs what is missing, builds Tendrix and its Debian package, and leaves
# the package in the top folder: install it with `apt install ./tendrix_*.deb`.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j "$(nproc)" --target tendrix tendrix_icons llama_server
(cd "$top/build" && cpack -G DEB)
package=$(ls -t "$top"/build/tendrix_*.deb | head -n1)
cp "$package" "$top/"
echo "Built $(basename "$package"). Install it with: sudo apt install ./$(basename "$package")"
