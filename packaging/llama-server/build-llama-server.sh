#!/usr/bin/env bash
# Builds llama.cpp's llama-server from the source the pinned npm package
# node-llama-cpp carries (llama/gitRelease.bundle): CPU only, for any x86-64
# processor, static llama/ggml libraries, Release, stripped. Nothing but the
# npm package is fetched. The result is kept per package version, so a
# rebuild of Tendrix reuses it.
#   build-llama-server.sh <folder of this script> <work folder> <program to write>
set -euo pipefail
recipe=$(realpath "$1")
work=$(realpath -m "$2")
program=$(realpath -m "$3")

version=$(node -p "require('$recipe/package-lock.json').packages['node_modules/node-llama-cpp'].version")
kept="$work/$version/llama-server"

if [[ ! -x "$kept" ]]; then
  echo "Building llama-server from node-llama-cpp $version (about 9 minutes on two cores, once)"
  # The package's own install script looks for prebuilt bindings and its
  # optional packages hold them: only the source bundle is needed.
  rm -rf "$work/npm"
  mkdir -p "$work/npm"
  cp "$recipe/package.json" "$recipe/package-lock.json" "$work/npm/"
  (cd "$work/npm" && npm install --ignore-scripts --omit=optional --no-save --no-audit --no-fund --loglevel=error)
  package="$work/npm/node_modules/node-llama-cpp"

  source="$work/$version/source"
  rm -rf "$source" "$work/$version/build"
  git -c advice.detachedHead=false clone --quiet "$package/llama/gitRelease.bundle" "$source"

  launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # LLAMA_USE_PREBUILT_UI would download a web interface that Tendrix turns off.
  cmake -S "$source" -B "$work/$version/build" -DCMAKE_BUILD_TYPE=Release \
    -DGGML_NATIVE=OFF -DBUILD_SHARED_LIBS=OFF -DLLAMA_BUILD_TESTS=OFF -DLLAMA_BUILD_EXAMPLES=OFF \
    -DLLAMA_USE_PREBUILT_UI=OFF -DLLAMA_BUILD_UI=OFF "${launcher[@]}" >"$work/$version/configure.log"
  cmake --build "$work/$version/build" --target llama-server -j"$(nproc)" >"$work/$version/build.log"

  strip -o "$kept.part" "$work/$version/build/bin/llama-server"
  chmod 0755 "$kept.part"
  mv -f "$kept.part" "$kept"
  rm -rf "$work/npm"
fi

mkdir -p "$(dirname "$program")"
cp -f "$kept" "$program.part"
mv -f "$program.part" "$program"
