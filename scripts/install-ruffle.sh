#!/usr/bin/env bash
# Installs the Flash emulator of the movie viewer at the version pinned in scripts/ruffle/package-lock.json
# (npm checks every file against the lock's integrity hash) and copies only the files the viewer loads
# beside the program: DEST (default: $TREVIK_BUILD_DIR/bin/viewer/ruffle, or build/bin/viewer/ruffle).
# Nothing is downloaded when the program runs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TREVIK_BUILD_DIR:-$root/build}
dest=${1:-$build/bin/viewer/ruffle}
lock="$root/scripts/ruffle/package-lock.json"

version=$(sed -n 's/.*"@ruffle-rs\/ruffle": "\([^"]*\)".*/\1/p' "$root/scripts/ruffle/package.json" | head -1)
if [[ -f "$dest/VERSION" && "$(cat "$dest/VERSION")" == "$version" ]] && cmp -s "$lock" "$dest/package-lock.json"; then
  exit 0
fi

if ! command -v npm >/dev/null; then
  echo "install-ruffle.sh: npm is needed (Debian package npm, or Node.js's own)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/scripts/ruffle/package.json" "$lock" "$work/"
(cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)

package="$work/node_modules/@ruffle-rs/ruffle"
rm -rf "$dest"
mkdir -p "$dest"
# The source maps are for debugging Ruffle itself and are left out.
cp "$package"/ruffle.js "$package"/core.ruffle.*.js "$package"/*.wasm \
   "$package"/LICENSE_MIT "$package"/LICENSE_APACHE "$dest/"
cp "$lock" "$dest/package-lock.json"
echo "$version" > "$dest/VERSION"
