#!/usr/bin/env bash
# scripts/web-deps on a machine whose apt sources have no deb-src entry: it derives one from
# the machine's own deb entries (one-line and deb822, disabled ones and other folders' files
# left out), updates apt, and keeps standard output clean, as the build reads a path from it.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
apt="$work/apt"
mkdir -p "$apt/sources.list.d" "$work/bin"

cat >"$apt/sources.list" <<'LIST'
# the installer's entries
deb [arch=amd64 signed-by=/usr/share/keyrings/mirror.gpg] http://mirror.example/debian bookworm main contrib
deb cdrom:[Debian GNU/Linux 12]/ bookworm main
deb-src http://elsewhere.example/debian bookworm main
deb http://security.example/debian-security bookworm-security main # trailing comment
LIST
cat >"$apt/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# a snapshot could stand here
URIs: http://deb.example/debian
Suites: bookworm bookworm-updates
Components: main
Architectures: amd64
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://off.example/debian
Suites: bookworm
Components: main
Enabled: no
SOURCES
cat >"$apt/sources.list.d/inline-key.sources" <<'SOURCES'
Types: deb
URIs: https://extra.example/apt
Suites: stable
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGR0
 -----END PGP PUBLIC KEY BLOCK-----
SOURCES
echo "deb http://disabled.example/debian bookworm main" >"$apt/sources.list.d/old.list.disabled"

# apt-get as the script meets it: no source package until the entry is there, then one.
cat >"$work/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >>"$FAKE_LOG"
dir=${2#Dir::Etc=}
case " $* " in
  *" update "*) exit 0 ;;
  *" source "*) [ -f "$dir/sources.list.d/pocket-arcade-sources.sources" ] || exit 100 ;;
esac
FAKE
chmod +x "$work/bin/apt-get"

export FAKE_LOG="$work/apt-get.log"
PATH="$work/bin:$PATH" WEB_APT_DIR="$apt" "$repo/scripts/web-deps" sources \
  >"$work/out" 2>"$work/err"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
[ ! -s "$work/out" ] || fail "standard output is not empty: $(cat "$work/out")"
grep -q "adding deb-src entries" "$work/err" || fail "no log line on standard error: $(cat "$work/err")"
grep -q "Dir::Etc=$apt update" "$FAKE_LOG" || fail "apt was not updated: $(cat "$FAKE_LOG")"

cat >"$work/expected" <<'EXPECTED'
Types: deb-src
URIs: http://mirror.example/debian
Suites: bookworm
Components: main contrib
Signed-By: /usr/share/keyrings/mirror.gpg

Types: deb-src
URIs: http://security.example/debian-security
Suites: bookworm-security
Components: main

Types: deb-src
URIs: http://deb.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: https://extra.example/apt
Suites: stable
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGR0
 -----END PGP PUBLIC KEY BLOCK-----
EXPECTED
diff -u "$work/expected" "$apt/sources.list.d/pocket-arcade-sources.sources" ||
  fail "the derived entry differs"

# With the entry there, a second run changes nothing and says nothing.
: >"$FAKE_LOG"
PATH="$work/bin:$PATH" WEB_APT_DIR="$apt" "$repo/scripts/web-deps" sources >"$work/out" 2>&1
[ ! -s "$work/out" ] || fail "a second run spoke: $(cat "$work/out")"
! grep -q update "$FAKE_LOG" || fail "a second run updated apt"
echo "web-deps sources: ok"
