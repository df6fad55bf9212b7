#!/usr/bin/env bash
# The pace of a ten-second ride in the browser build as a phone at pixel ratio 3 in headless
# Chromium without a GPU (see browser_pace.mjs): p50, p95 and worst frame interval measured in
# the page, and the scene's scale. Not part of CI; needs the site and the browser tests' packages
# (scripts/web test makes both). Usage: bench/browser_pace.sh [site dir (build/web/site)]...
# ROUNDS (5), PACE_SECONDS (10), RATIO (3), QUERY ("&scale=0.5") set the runs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
modules="$here/build/web/browser-test"
[ -d "$modules/node_modules/playwright-core" ] || { echo "run scripts/web test once first" >&2; exit 1; }
sites=()
for s in "${@:-$here/build/web/site}"; do
  [ -f "$s/index.html" ] || { echo "no site in $s" >&2; exit 1; }
  sites+=("$(realpath "$s")")
done
NODE_PATH="$modules/node_modules" exec node "$here/bench/browser_pace.mjs" "${sites[@]}"
