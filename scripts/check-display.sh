#!/usr/bin/env bash
# Says whether there is a display for the program: a Wayland session (WAYLAND_DISPLAY and its socket) or an
# X display (DISPLAY) that answers. Without one it prints one line saying what is missing and how to get one,
# and exits 1. A platform chosen with QT_QPA_PLATFORM other than xcb or wayland needs no display.
set -euo pipefail

case "${QT_QPA_PLATFORM:-}" in
  "" | xcb* | wayland*) ;;
  *) exit 0 ;;
esac

wayland=${WAYLAND_DISPLAY:-}
if [[ -n "$wayland" ]]; then
  [[ "$wayland" == /* ]] || wayland="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$wayland"
  if [[ -S "$wayland" ]]; then
    exit 0
  fi
fi

# An X display answers when its server accepts a connection: its local socket, or its TCP port for a
# display on another host (as ssh's X forwarding gives).
x_answers() {
  local display=$1
  if command -v xdpyinfo >/dev/null; then
    timeout 5 xdpyinfo -display "$display" >/dev/null 2>&1
    return
  fi
  local host=${display%:*} number=${display##*:}
  number=${number%%.*}
  [[ "$number" =~ ^[0-9]+$ ]] || return 1
  if [[ -z "$host" || "$host" == unix ]]; then
    [[ -S /tmp/.X11-unix/X$number ]]
    return
  fi
  timeout 5 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null
}

how="start it from a desktop session, or for a try-out under a virtual display: xvfb-run -s '-screen 0 1280x800x24' bash scripts/run.sh (Debian package xvfb)"
if [[ -n "${DISPLAY:-}" ]]; then
  x_answers "$DISPLAY" && exit 0
  echo "run.sh: the X display $DISPLAY does not answer; $how" >&2
elif [[ -n "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: no Wayland socket at $wayland and no X display (DISPLAY is not set); $how" >&2
else
  echo "run.sh: no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; $how" >&2
fi
exit 1
