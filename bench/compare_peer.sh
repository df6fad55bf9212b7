#!/usr/bin/env bash
# The runner against the general-engine peer on the same endless-road load, at one and four
# times the props and coins: both pinned to one core, runs interleaved, medians reported with
# the ratio. Not part of CI; installs the peer (Godot 3 headless from Debian) through its run.sh.
# Usage: bench/compare_peer.sh [build dir (build/release)] [rounds (3)] [core (2)]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
rounds="${2:-3}"
core="${3:-2}"
peer="${PEER_DIR:-$here/../shared/bench-peers/godot-road}"
[ -x "$peer/run.sh" ] || peer=/work/shared/bench-peers/godot-road
bench="$build/bench_runner_frame"
[ -x "$bench" ] || { echo "no $bench: build the release preset first" >&2; exit 1; }

declare -A ours theirs
# scale: peer ROAD_SCALE, our props and coins per tile
loads=("1 5 8" "4 20 32")
for ((r = 1; r <= rounds; ++r)); do
  for load in "${loads[@]}"; do
    read -r scale props coins <<<"$load"
    p="$(ROAD_SCALE=$scale taskset -c "$core" "$peer/run.sh" | sed -n 's/^godot-road: \([0-9.]*\) us.*/\1/p')"
    o="$(taskset -c "$core" "$bench" --benchmark_filter="^BM_RunnerFrame/props:$props/coins:$coins/" \
      --benchmark_format=csv 2>/dev/null | awk -F, '/^"BM_RunnerFrame/{print $4}')"
    theirs[$scale]+="$p "
    ours[$scale]+="$o "
    echo "round $r, scale $scale: peer $p us/frame, runner $o us/frame"
  done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
echo
printf '%-7s %14s %14s %8s\n' scale "peer us/frame" "runner us/fr" ratio
for load in "${loads[@]}"; do
  read -r scale _ _ <<<"$load"
  p="$(median <<<"${theirs[$scale]}")"
  o="$(median <<<"${ours[$scale]}")"
  printf '%-7s %14.2f %14.2f %8.3f\n' "${scale}x" "$p" "$o" "$(awk -v o="$o" -v p="$p" 'BEGIN{print o/p}')"
done
