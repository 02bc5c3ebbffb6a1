#!/usr/bin/env bash
# Two build trees that start their test X servers at the same moment get a server each, on
# different displays, and stopping one leaves the other running and reachable.
set -u
xvfb="$(dirname "$0")/../xvfb.sh"
work=$(mktemp -d)
trap '"$xvfb" stop "$work/a"; "$xvfb" stop "$work/b"; rm -rf "$work"' EXIT
mkdir "$work/a" "$work/b"

fail() {
  echo "FAILED: $*"
  exit 1
}

# The server of display n accepts connections (its socket is there and the process lives).
serves() {
  [ -S "/tmp/.X11-unix/X$1" ] && kill -0 "$2" 2>/dev/null
}

"$xvfb" start "$work/a" &
first=$!
"$xvfb" start "$work/b" || fail "the second tree's server did not start"
wait "$first" || fail "the first tree's server did not start"

a=$(cat "$work/a/xvfb.display")
b=$(cat "$work/b/xvfb.display")
[ "$a" != "$b" ] || fail "both trees got display :$a"
serves "$a" "$(cat "$work/a/xvfb.pid")" || fail "the first tree's server does not serve :$a"
serves "$b" "$(cat "$work/b/xvfb.pid")" || fail "the second tree's server does not serve :$b"

"$xvfb" start "$work/a" || fail "starting a running tree's server again failed"
[ "$(cat "$work/a/xvfb.display")" = "$a" ] || fail "starting again moved the first tree to another display"
[ "$("$xvfb" run "$work/b" sh -c 'echo $DISPLAY')" = ":$b" ] || fail "the launcher does not give the second tree its display"

"$xvfb" stop "$work/a"
serves "$b" "$(cat "$work/b/xvfb.pid")" || fail "stopping the first tree stopped the second"
echo "displays :$a and :$b"
