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
  minisign openssl poppler-utils ca-certificates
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

if [[ ! -d "$top/node_modules" || "$top/package-lock.json" -nt "$top/node_modules/.package-lock.json" ]]; then
  echo "Installing npm modules"
  (cd "$top" && npm ci --no-audit --no-fund)
fi
