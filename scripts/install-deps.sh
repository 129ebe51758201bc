#!/usr/bin/env bash
# Installs the Debian packages and npm modules that building, running and
# testing Tendrix need. Safe to run again: it installs only what is missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  build-essential cmake pkg-config git
  libgtk-3-dev libwebkit2gtk-4.1-dev
  libsqlite3-dev sqlite3 libargon2-dev libicu-dev libcurl4-openssl-dev nlohmann-json3-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
  xvfb xauth openbox webkit2gtk-driver x11-utils imagemagick libgl1-mesa-dri
  minisign openssl poppler-utils ca-certificates clang-format
  librsvg2-bin desktop-file-utils appstream
  # Scanned quotes are recognised on this machine with Tesseract.
  libtesseract-dev tesseract-ocr-eng tesseract-ocr-ces tesseract-ocr-slk tesseract-ocr-deu tesseract-ocr-ita
  tesseract-ocr-spa tesseract-ocr-fra tesseract-ocr-nld tesseract-ocr-pol
  nodejs npm
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    # A newer Node.js from elsewhere already provides node and npm.
    if [[ "$package" == nodejs || "$package" == npm ]] && command -v "${package/nodejs/node}" >/dev/null 2>&1; then
      continue
    fi
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing Debian packages: ${missing[*]}"
  sudo_command=()
  if [[ $(id -u) -ne 0 ]]; then sudo_command=(sudo); fi
  "${sudo_command[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_command[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The interface's build tools (Vite 7) need Node.js 20.19 or later on the
# 20 line, or 22.13 or later (ESLint 10 too); Debian 12's own package is 18.
node_version=$(node -p 'process.versions.node' 2>/dev/null || echo none)
node_supported() {
  local major minor
  IFS=. read -r major minor _ <<<"$1"
  [[ "$major" =~ ^[0-9]+$ && "$minor" =~ ^[0-9]+$ ]] || return 1
  ((major == 20 && minor >= 19)) || ((major == 22 && minor >= 13)) || ((major >= 23))
}
if ! node_supported "$node_version"; then
  echo "Tendrix needs Node.js 20.19 or later (or 22.13 or later); this machine has: $node_version." >&2
  echo "Install a current Node.js LTS with npm (for example from https://deb.nodesource.com or with nvm), then run this again." >&2
  exit 1
fi

if [[ ! -d "$top/node_modules" || "$top/package-lock.json" -nt "$top/node_modules/.package-lock.json" ]]; then
  echo "Installing npm modules"
  (cd "$top" && npm ci --no-audit --no-fund)
fi
