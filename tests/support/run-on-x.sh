#!/bin/sh
# Runs a test program on a virtual X display of its own (Xvfb) with a window
# manager (openbox): there focus and activation are the window system's,
# which the offscreen platform only imitates. The program learns it is on X
# from VANTORA_TEST_ON_X (tests/support/GuiTestMain.cpp). Without Xvfb or
# openbox it runs offscreen, where its X tests skip themselves.
#
#   run-on-x.sh PROGRAM [ARGUMENT...]
set -eu

if ! command -v Xvfb >/dev/null 2>&1 || ! command -v openbox >/dev/null 2>&1; then
  echo "run-on-x.sh: no Xvfb or openbox; running offscreen" >&2
  exec "$@"
fi

work=$(mktemp -d)
server=
manager=
stop() {
  for child in $manager $server; do
    kill "$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

# Waits up to 30 s for FILE to exist and hold a line; fails naming WHAT.
await() {
  tries=0
  until [ -s "$1" ] && grep -q . "$1"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
      echo "run-on-x.sh: $2 did not start" >&2
      cat "$work"/*.log >&2 2>/dev/null || true
      exit 1
    fi
    sleep 0.1
  done
}

# The server picks a free display and writes its number: no two runs collide.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
await "$work/display" Xvfb
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

# openbox runs its start-up command once it manages the display.
openbox --startup "sh -c 'echo up > $work/openbox'" >"$work/openbox.log" 2>&1 &
manager=$!
await "$work/openbox" openbox

status=0
VANTORA_TEST_ON_X=1 "$@" || status=$?
exit "$status"
