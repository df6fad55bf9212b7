#!/usr/bin/env bash
# This engine against the general-engine peers (Godot 3 headless with Bullet, installed from
# Debian by each peer's run.sh), both pinned to one core, runs interleaved: a peer run, then
# ours, for every row in every round. For each row it reports min / median / max over the
# rounds of the peer's frame, ours, and the ratio of each pair, for our whole frame and for its
# logic + physics (script hooks and the physics step, from the phase-timed run).
#
#   road: the runner on the peer's endless road at 1, 2, 4 and 8 times its props and coins.
#   tilt: every tilt-ball level, the peer built at that level's size (its solid colliders and
#         triggers, the ball's left out), and the peer's own strip of 800 boxes and 30 triggers
#         built in this engine (bench_tilt_strip).
#
# Not part of CI. Usage: bench/compare_peer.sh [road|tilt|all (all)] [build dir (build/release)]
#   [rounds (5)] [core (2)]. ROAD_SCALES and TILT_LEVELS narrow the rows ("1 4", "1-1 2-6").
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
what="${1:-all}"
build="${2:-$here/build/release}"
rounds="${3:-5}"
core="${4:-2}"
# The peers sit in shared/bench-peers beside the repository's main checkout.
common="$(git -C "$here" rev-parse --path-format=absolute --git-common-dir)"
peers="${PEERS_DIR:-$(dirname "$common")/../shared/bench-peers}"
for b in bench_runner_frame bench_tiltball_frame bench_tilt_strip; do
  [ -x "$build/$b" ] || { echo "no $build/$b: build the release preset first" >&2; exit 1; }
done

# The value of the column named $1 in the benchmark CSV row whose name starts with $2.
column() {
  awk -F, -v want="$1" -v row="$2" '
    NR == 1 { for (i = 1; i <= NF; ++i) { h = $i; gsub(/"/, "", h); if (h == want) c = i } }
    NR > 1 { n = $1; gsub(/"/, "", n); if (index(n, row) == 1) print $c }'
}
# One of our benchmarks, pinned: its CSV.
ours_csv() { taskset -c "$core" "$build/$1" --benchmark_filter="^$2" --benchmark_format=csv 2>/dev/null; }
peer_us() {  # $1 peer, rest: environment
  local peer="$1"
  shift
  env "$@" taskset -c "$core" "$peers/$peer/run.sh" | sed -n "s/^$peer: \([0-9.]*\) us.*/\1/p"
}

declare -A peer whole logic
rows=()
# Runs one pair of a row: $1 row label, $2 peer name, $3 our program, $4 our row prefix (the
# whole frame), $5 the phase-timed row prefix, rest: the peer's environment.
pair() {
  local label="$1" name="$2" program="$3" row="$4" phased="$5"
  shift 5
  local p o l
  p="$(peer_us "$name" "$@")"
  o="$(ours_csv "$program" "$row" | column real_time "$row")"
  l="$(ours_csv "$program" "$phased" | column us_logic_physics "$phased")"
  [[ " ${rows[*]} " == *" $label "* ]] || rows+=("$label")
  peer[$label]+="$p "
  whole[$label]+="$o "
  logic[$label]+="$l "
  echo "round $r, $label: peer $p us/frame; ours $o us/frame, of it logic + physics $l"
}

road_scales="${ROAD_SCALES:-1 2 4 8}"
# Each level's size, read once from our own run: solids and triggers.
declare -A level_size
if [[ "$what" == tilt || "$what" == all ]]; then
  sizes="$(ours_csv bench_tiltball_frame "BM_TiltballFrame/")"
  for level in ${TILT_LEVELS:-$(column name "BM_TiltballFrame/" <<<"$sizes" |
    sed -n 's|.*BM_TiltballFrame/\([^/]*\)/.*|\1|p')}; do
    level_size[$level]="$(column solids "BM_TiltballFrame/$level/" <<<"$sizes") $(column triggers \
      "BM_TiltballFrame/$level/" <<<"$sizes")"
  done
fi

for ((r = 1; r <= rounds; ++r)); do
  if [[ "$what" == road || "$what" == all ]]; then
    for k in $road_scales; do
      a="props:$((5 * k))/coins:$((8 * k))/"
      pair "road ${k}x" godot-road bench_runner_frame "BM_RunnerFrame/$a" \
        "BM_RunnerFramePhases/$a" ROAD_SCALE="$k"
    done
  fi
  if [[ "$what" == tilt || "$what" == all ]]; then
    for level in $(printf '%s\n' "${!level_size[@]}" | sort); do
      read -r solids triggers <<<"${level_size[$level]}"
      pair "level $level ($solids/$triggers)" godot-tilt bench_tiltball_frame \
        "BM_TiltballFrame/$level/" "BM_TiltballFramePhases/$level/" TILT_BOXES="$solids" \
        TILT_AREAS="$triggers"
    done
    pair "strip 800/30" godot-tilt bench_tilt_strip "BM_TiltStrip/whole/boxes:800/areas:30/" \
      "BM_TiltStrip/phases/boxes:800/areas:30/" TILT_BOXES=800 TILT_AREAS=30
  fi
done

# min median max of the numbers on standard input, or of the ratios of two such lists.
stats() { tr ' ' '\n' | grep . | sort -g | awk '{a[NR]=$1} END{m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.3f %.3f %.3f", a[1], m, a[NR]}'; }
ratios() { paste -d' ' <(tr ' ' '\n' <<<"$1" | grep .) <(tr ' ' '\n' <<<"$2" | grep .) |
  awk '{printf "%s ", $1 / $2}'; }
echo
echo "ours, whole frame: scripts, physics, animation, particles, sound, UI, tweens, ads, store;"
echo "logic + physics: its script hooks and physics step alone. Peer: its whole frame."
echo "Each cell: min / median / max over $rounds interleaved pairs."
printf '%-22s %-26s %-26s %-22s %-26s %-22s\n' row "peer us" "ours us" "ratio" \
  "logic+phys us" "ratio"
for label in "${rows[@]}"; do
  printf '%-22s %-26s %-26s %-22s %-26s %-22s\n' "$label" "$(stats <<<"${peer[$label]}")" \
    "$(stats <<<"${whole[$label]}")" "$(ratios "${whole[$label]}" "${peer[$label]}" | stats)" \
    "$(stats <<<"${logic[$label]}")" "$(ratios "${logic[$label]}" "${peer[$label]}" | stats)"
done
