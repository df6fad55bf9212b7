#!/usr/bin/env bash
# The runner against the general-engine peer on the same endless-road load, at one and four
# times the props and coins: both pinned to one core, runs interleaved, medians reported with
# the ratios of our whole frame and of its logic + physics (script hooks and the physics step,
# from the phase-timed run) to the peer's frame. Not part of CI; installs the peer (Godot 3 headless from Debian) through its run.sh.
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

declare -A ours logic theirs csv
# The value of the column named $1 in the benchmark's CSV row matching $2.
column() {
  awk -F, -v want="\"$1\"" -v row="$2" '
    NR == 1 { for (i = 1; i <= NF; ++i) if ($i == want || $i == substr(want, 2, length(want) - 2)) c = i }
    index($1, row) == 2 { print $c }'
}
# scale: peer ROAD_SCALE, our props and coins per tile
loads=("1 5 8" "4 20 32")
for ((r = 1; r <= rounds; ++r)); do
  for load in "${loads[@]}"; do
    read -r scale props coins <<<"$load"
    p="$(ROAD_SCALE=$scale taskset -c "$core" "$peer/run.sh" | sed -n 's/^godot-road: \([0-9.]*\) us.*/\1/p')"
    # Apart, as the CSV of one run holds the counters of its first benchmark only.
    for b in BM_RunnerFrame BM_RunnerFramePhases; do
      csv[$b]="$(taskset -c "$core" "$bench" --benchmark_filter="^$b/props:$props/coins:$coins/" \
        --benchmark_format=csv 2>/dev/null)"
    done
    o="$(column real_time "BM_RunnerFrame/" <<<"${csv[BM_RunnerFrame]}")"
    l="$(column us_logic_physics "BM_RunnerFramePhases/" <<<"${csv[BM_RunnerFramePhases]}")"
    theirs[$scale]+="$p "
    ours[$scale]+="$o "
    logic[$scale]+="$l "
    echo "round $r, scale $scale: peer $p us/frame; runner $o us/frame, of it logic + physics $l"
  done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ratio() { awk -v o="$1" -v p="$2" 'BEGIN{print o/p}'; }
echo
echo "runner frame: the whole frame (scripts, physics, animation, particles, sound, UI, tweens,"
echo "ads, store); logic + physics: its script hooks and physics step alone. Peer: its whole frame."
printf '%-7s %10s %12s %8s %14s %8s\n' scale "peer us" "runner us" ratio "logic+phys us" ratio
for load in "${loads[@]}"; do
  read -r scale _ _ <<<"$load"
  p="$(median <<<"${theirs[$scale]}")"
  o="$(median <<<"${ours[$scale]}")"
  l="$(median <<<"${logic[$scale]}")"
  printf '%-7s %10.2f %12.2f %8.3f %14.2f %8.3f\n' "${scale}x" "$p" "$o" "$(ratio "$o" "$p")" "$l" \
    "$(ratio "$l" "$p")"
done
