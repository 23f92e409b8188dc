#!/usr/bin/env bash
# Installs what is missing, builds, writes the demo program folder (once) and starts Trevik on it, with the
# scanner simulator standing in for a scanner. Extra arguments go to the program (e.g. --windowed 1280x800).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TREVIK_BUILD_DIR:-$root/build}
home=${TREVIK_DEMO_HOME:-$build/demo-home}

# Without a display the program cannot start: say so before minutes of installing and building.
"$root/scripts/check-display.sh"
"$root/scripts/install-deps.sh"
TREVIK_BUILD_TARGET=program-and-demo "$root/scripts/build.sh"
"$root/scripts/install-ruffle.sh" "$build/bin/viewer/ruffle"

# The simulator's link; a lock on it held means a copy started before still runs (and serves it).
port="$home/scanner-simulator0"
running=false
if [[ -e "$port.lock" ]] && ! flock -n "$port.lock" true; then
  running=true
fi

# A folder written before the diagnosis came along lacks the stand-in diagnostic program, and one written
# by an older build lacks that build's demo: write it again, unless a running copy holds its catalogue.
if ! $running && [[ ! -f "$home/Database/catalogo.db" || ! -x "$home/Diagnostico" ||
  "$build/bin/trevik-catalogue" -nt "$home/Database/catalogo.db" ]]; then
  "$build/bin/trevik-catalogue" demo "$home"
fi

# The simulator ends with this script: its standard input is a pipe that closes when we do. It holds the
# demo's systems (for the USB types), takes a program at the real cable's 57600 baud, and its link ends in a
# number, so that the diagnostic program is told a port number as well as the path. One that already serves
# the link (a copy started before) keeps it: a second would take the port from that copy.
if $running; then
  echo "run.sh: Trevik is already running with a scanner simulator on $port; starting no second one" >&2
  exec 3>/dev/null
else
  exec 3> >("$build/bin/trevik-scanner-sim" --link "$port" --stdin-lifeline --baud 57600 \
    --systems 1001,1002,324,1004,1005,1006,1007,1008,1009,1010 >/dev/null)
fi
export TREVIK_EXTRA_PORTS="SCANNER USBCDC simulator=$port"

# Like an installed shortcut: the working folder is the program folder, so the event log lands there.
cd "$home"
"$build/bin/trevik" --home "$home" "$@" 3>&-
