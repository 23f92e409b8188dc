#!/usr/bin/env bash
# Installs the scanner's udev rule (ModemManager keeps off the port; group dialout). Does nothing, and
# says so, when not run as root or on a machine without udev.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rule="$root/resources/udev/60-trevik-scanner.rules"
target=${TREVIK_UDEV_RULES_DIR:-/etc/udev/rules.d}

if [[ $(id -u) -ne 0 ]]; then
  echo "install-udev-rule: not root; the scanner rule was not installed (run this script as root)"
  exit 0
fi
if [[ ! -d /etc/udev ]]; then
  echo "install-udev-rule: no udev on this machine; the scanner rule was not installed"
  exit 0
fi
echo "install-udev-rule: writing $target/$(basename "$rule"): ModemManager keeps off the scanner's port" \
  "(USB 0461:0033), which belongs to the group dialout"
mkdir -p "$target"
install -m 0644 "$rule" "$target/"
# Without a running udev daemon (containers) there is nothing to reload; the rule applies from the next boot.
if command -v udevadm >/dev/null 2>&1; then
  echo "install-udev-rule: reloading udev's rules and applying them to a scanner already plugged in" \
    "(udevadm control --reload-rules; udevadm trigger)"
  udevadm control --reload-rules 2>/dev/null && udevadm trigger --subsystem-match=tty --property-match=ID_VENDOR_ID=0461 --action=add 2>/dev/null || true
fi
echo "install-udev-rule: users of the scanner must be in the dialout group (usermod -aG dialout USER)"
