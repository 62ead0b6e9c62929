#!/usr/bin/env bash
# Measures the windowed game's start-up beside KGeography under a virtual X server (Xvfb, no
# GPU: Mesa's software GL). Installs what only this measurement needs (Xvfb, KGeography, the X
# Damage headers), builds the release configuration and runs build/release/startup_bench.
# Arguments go to the benchmark (e.g. --benchmark_filter=Paired). Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup
missing=()
for p in xvfb kgeography libxdamage-dev; do
  [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" == "install ok installed" ]] || missing+=("$p")
done
if (( ${#missing[@]} > 0 )); then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake --preset release >/dev/null
cmake --build --preset release --target startup_bench

# A display number of our own, free of any other server's lock file.
display=77
while [[ -e /tmp/.X${display}-lock ]]; do display=$((display + 1)); done
Xvfb ":${display}" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [[ -e /tmp/.X11-unix/X${display} ]] && break
  sleep 0.05
done
DISPLAY=":${display}" ./build/release/startup_bench "$@"
