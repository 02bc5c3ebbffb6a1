#!/usr/bin/env bash
# The virtual X server that the window tests of one build tree share.
#   xvfb.sh start <build folder>              starts it, unless this tree's server still runs
#   xvfb.sh stop  <build folder>              stops this tree's server
#   xvfb.sh run   <build folder> <command...> runs the command on this tree's server
#
# Xvfb picks a free display itself (-displayfd) and takes it with its own lock, so two trees,
# or a tree and another user's X server, never share or take over a display. This script never
# removes a lock or a socket: a stale lock of a dead server is the X server's to clear, and a
# lock whose process lives belongs to someone else. The chosen display and the server's process
# id stay in the build folder (xvfb.display, xvfb.pid), where the tests' launcher reads them.
set -u
action=${1:-}
build=${2:-}
if [ -z "$action" ] || [ -z "$build" ]; then
  echo "usage: xvfb.sh start|stop|run <build folder> [command...]" >&2
  exit 2
fi
pidfile=$build/xvfb.pid
displayfile=$build/xvfb.display

# True when the process named in the pid file lives and is an Xvfb, not an unrelated process that
# got the same id after ours ended.
# Shell builtins only: the tests' launcher runs this before every window test.
our_server_runs() {
  [ -f "$pidfile" ] || return 1
  local pid program
  read -r pid <"$pidfile" || return 1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 1
  read -r -d '' program <"/proc/$pid/cmdline" 2>/dev/null
  [ "${program##*/}" = Xvfb ]
}

case "$action" in
  start)
    if our_server_runs && [ -s "$displayfile" ]; then
      exit 0
    fi
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed (run scripts/install-deps.sh)"; exit 1; }
    rm -f "$pidfile" "$displayfile"
    # Xvfb writes the display number and a line feed to descriptor 3 once it accepts clients.
    # -noreset: by default the server resets whenever its last client leaves, and a test that
    # connects during the reset is refused (SDL then falls back to its offscreen driver).
    Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$displayfile.new" >/dev/null 2>"$build/xvfb.log" &
    echo $! >"$pidfile"
    for _ in $(seq 1 200); do
      if [ "$(wc -l <"$displayfile.new")" -ge 1 ]; then
        mv "$displayfile.new" "$displayfile"
        exit 0
      fi
      our_server_runs || break
      sleep 0.05
    done
    echo "Xvfb did not come up (see $build/xvfb.log)"
    our_server_runs && kill "$(cat "$pidfile")"
    rm -f "$pidfile" "$displayfile.new"
    exit 1
    ;;
  stop)
    if our_server_runs; then
      kill "$(cat "$pidfile")"
    fi
    rm -f "$pidfile" "$displayfile"
    exit 0
    ;;
  run)
    shift 2
    # Without this tree's server (while ctest lists the tests, say) the command runs without a
    # display rather than on whatever server DISPLAY happens to name.
    unset DISPLAY
    if our_server_runs && [ -s "$displayfile" ]; then
      read -r display <"$displayfile"
      export DISPLAY=":$display"
    fi
    exec "$@"
    ;;
esac
echo "usage: xvfb.sh start|stop|run <build folder> [command...]" >&2
exit 2
