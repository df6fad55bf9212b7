# Sourced by scripts/test: `stage NAME COMMAND...` runs one stage, printing its name and time.
stage() {
  local name=$1
  shift
  local start=$SECONDS
  echo "== ${name}" >&2
  if ! "$@"; then
    echo "== ${name}: FAILED after $((SECONDS - start)) s" >&2
    exit 1
  fi
  echo "== ${name}: ok in $((SECONDS - start)) s" >&2
}
