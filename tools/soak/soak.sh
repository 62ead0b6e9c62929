#!/usr/bin/env bash
# The long soak: builds the release configuration and lets the game play GAMES whole games by
# itself (zemlo --headless --autoplay), reporting a crash or a broken rule (none allowed), the
# resident memory every 100 games, the peak and final resident memory, the growth after the
# first hundred games, and the size of the stored record. With JOBS above 1 the games are shared
# among that many processes, each with its own new data folder and seed (SEED, SEED + 1, ...),
# each reported on its own, then the whole. Not part of CI.
# Usage: tools/soak/soak.sh [GAMES (10000)] [SEED (1)] [JOBS (1)]
set -euo pipefail
cd "$(dirname "$0")/../.."
games=${1:-10000}
seed=${2:-1}
jobs=${3:-1}
if ! [[ "$games" =~ ^[0-9]+$ && "$seed" =~ ^[0-9]+$ && "$jobs" =~ ^[0-9]+$ ]] || (( games < 1 || jobs < 1 || jobs > games )); then
  echo "usage: tools/soak/soak.sh [GAMES (10000)] [SEED (1)] [JOBS (1, at most GAMES)]" >&2
  exit 2
fi

./scripts/setup
cmake --preset release >/dev/null
cmake --build --preset release --target zemlo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The length in bytes of the saved record (the store's "GameSaveData", Base64 text); 0 if none.
saved_record_bytes() {
  python3 -c 'import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT length(value) FROM entries WHERE CAST(key AS TEXT) = ?", ("GameSaveData",)).fetchone()
print(row[0] if row else 0)' "$1" 2>/dev/null || echo 0
}

# One process: plays $2 games with seed $3 on data folder $work/$1, writing what it saw to
# $work/$1.report (one "key value" a line) and its resident memory every 100 games to stdout.
play() {
  local name=$1 count=$2 own_seed=$3
  local data=$work/$name log=$work/$name.log
  mkdir -p "$data"
  ./build/release/zemlo --headless --autoplay "$count" --seed "$own_seed" --data-dir "$data" 2>"$log" &
  local pid=$!
  local reported=0 last_rss=0 last_peak=0 first=0 now top done_games
  while kill -0 "$pid" 2>/dev/null; do
    now=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    top=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    [[ -n "$now" && "$now" != 0 ]] && last_rss=$now
    [[ -n "$top" && "$top" != 0 ]] && last_peak=$top
    done_games=$(grep -c 'games finished$' "$log" || true)
    while (( reported < done_games )); do
      reported=$((reported + 1))
      (( reported == 1 )) && first=$last_rss
      printf 'soak: %s: %6d games, resident %d KiB\n' "$name" $((reported * 100)) "$last_rss"
    done
    sleep 1
  done
  local status=0
  wait "$pid" || status=$?
  {
    echo "status $status"
    echo "seed $own_seed"
    echo "games $count"
    echo "peak $last_peak"
    echo "final $last_rss"
    echo "at100 $first"
    echo "store $(du -k "$data/store.sqlite" 2>/dev/null | cut -f1 || echo 0)"
    echo "record $(saved_record_bytes "$data/store.sqlite")"
    echo "end $(grep -v '^\[warning\]' "$log" | grep -v 'games finished$' | tr '\n' ' ')"
  } >"$work/$name.report"
}

start=$(date +%s)
for ((job = 0; job < jobs; ++job)); do
  share=$((games / jobs + (job < games % jobs ? 1 : 0)))
  play "job$((job + 1))" "$share" $((seed + job)) &
done
wait

failed=0
played=0
for ((job = 0; job < jobs; ++job)); do
  report=$work/job$((job + 1)).report
  value() { awk -v key="$1" '$1 == key { $1 = ""; sub(/^ /, ""); print }' "$report"; }
  name="job$((job + 1)) (seed $(value seed), $(value games) games)"
  echo "soak: $name: $(value end)"
  if [[ "$(value status)" != 0 ]]; then
    echo "soak: $name: FAILED: zemlo exited with status $(value status)"
    failed=1
    continue
  fi
  played=$((played + $(value games)))
  echo "soak: $name: peak resident $(value peak) KiB, final resident $(value final) KiB"
  if [[ "$(value at100)" != 0 ]]; then
    echo "soak: $name: growth from game 100 to the end: $(( $(value final) - $(value at100) )) KiB"
  fi
  echo "soak: $name: saved record $(value record) bytes, in store.sqlite of $(value store) KiB"
done
echo "soak: $played of $games games played in $(( $(date +%s) - start )) s by $jobs process(es), seeds $seed to $((seed + jobs - 1))"
if (( failed )); then
  echo "soak: FAILED"
  exit 1
fi
echo "soak: no crash, every rule kept"
