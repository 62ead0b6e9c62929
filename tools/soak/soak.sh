#!/usr/bin/env bash
# The long soak: builds the release configuration and lets the game play GAMES whole games by
# itself (zemlo --headless --autoplay), on a new data folder, reporting a crash or a broken rule
# (none allowed), the resident memory every 100 games, the peak and final resident memory, the
# growth after the first hundred games, and the size of the stored record. Not part of CI.
# Usage: tools/soak/soak.sh [GAMES (10000)] [SEED (1)]
set -euo pipefail
cd "$(dirname "$0")/../.."
games=${1:-10000}
seed=${2:-1}

./scripts/setup
cmake --preset release >/dev/null
cmake --build --preset release --target zemlo
data=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$data" "$log"' EXIT

./build/release/zemlo --headless --autoplay "$games" --seed "$seed" --data-dir "$data" 2>"$log" &
pid=$!
rss() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0; }
peak() { awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0; }
declare -A at
reported=0
last_rss=0
last_peak=0
while kill -0 "$pid" 2>/dev/null; do
  now=$(rss); [[ "$now" != 0 ]] && last_rss=$now
  top=$(peak); [[ "$top" != 0 ]] && last_peak=$top
  done_games=$(grep -c 'games finished$' "$log" || true)
  while (( reported < done_games )); do
    reported=$((reported + 1))
    at[$((reported * 100))]=$last_rss
    printf 'soak: %6d games, resident %d KiB\n' $((reported * 100)) "$last_rss"
  done
  sleep 1
done
status=0
wait "$pid" || status=$?
grep -v '^\[warning\]' "$log" | grep -v 'games finished$' || true
if (( status != 0 )); then
  echo "soak: FAILED: zemlo exited with status $status (seed $seed)"
  exit 1
fi
record=$(du -k "$data/store.sqlite" | cut -f1)
echo "soak: $games games, seed $seed: no crash, every rule kept"
echo "soak: peak resident ${last_peak} KiB, final resident ${last_rss} KiB"
if [[ -n "${at[100]:-}" ]]; then
  echo "soak: growth from game 100 to the end: $(( last_rss - at[100] )) KiB"
fi
echo "soak: stored record (store.sqlite) ${record} KiB"
