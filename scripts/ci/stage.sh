# Sourced by scripts/test: `stage NAME COMMAND...` runs one stage, printing its name and time.
stage() {
  local name=$1
  shift
  local start=$SECONDS
  echo "== ${name}"
  if ! "$@"; then
    echo "== ${name}: FAILED after $((SECONDS - start)) s"
    exit 1
  fi
  echo "== ${name}: ok in $((SECONDS - start)) s"
}
