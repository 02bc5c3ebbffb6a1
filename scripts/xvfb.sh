#!/usr/bin/env bash
# Starts or stops the virtual X server that the window tests of one build tree share.
#   xvfb.sh start <display number> <build folder>
#   xvfb.sh stop  <display number> <build folder>
set -u
action=$1
display=$2
pidfile=$3/xvfb-$display.pid

case "$action" in
  start)
    if [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
      exit 0
    fi
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed (run scripts/install-deps.sh)"; exit 1; }
    rm -f "/tmp/.X$display-lock" "/tmp/.X11-unix/X$display"
    Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    echo $! > "$pidfile"
    for _ in $(seq 1 100); do
      [ -S "/tmp/.X11-unix/X$display" ] && exit 0
      sleep 0.1
    done
    echo "Xvfb :$display did not come up"
    exit 1
    ;;
  stop)
    if [ -f "$pidfile" ]; then
      kill "$(cat "$pidfile")" 2>/dev/null
      rm -f "$pidfile"
    fi
    exit 0
    ;;
esac
echo "usage: xvfb.sh start|stop <display> <build folder>"
exit 2
