#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing, as root or through sudo.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done < "$here/packages.txt"
# The movie viewer's emulator comes from the npm registry; any npm will do (Debian's, or one that came with Node.js).
command -v npm >/dev/null || missing+=(npm)

sudo_cmd=()
if ((EUID != 0)) && command -v sudo >/dev/null; then
  sudo_cmd=(sudo)
fi

if ((${#missing[@]} > 0)); then
  echo "Installing missing packages: ${missing[*]}"
  if ((EUID != 0)) && ((${#sudo_cmd[@]} == 0)); then
    echo "Run as root or install sudo to add: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The scanner's udev rule, once: it keeps ModemManager off the scanner's port.
rule="$here/../resources/udev/60-trevik-scanner.rules"
installed="${TREVIK_UDEV_RULES_DIR:-/etc/udev/rules.d}/$(basename "$rule")"
if [[ -d /etc/udev ]] && ! cmp -s "$rule" "$installed"; then
  if ((EUID == 0)) || ((${#sudo_cmd[@]} > 0)); then
    "${sudo_cmd[@]}" "$here/install-udev-rule.sh"
  fi
fi
