#!/usr/bin/env bash
# The README's pictures: each docs/screens/NAME.keys run through the program in mode 9 and
# written as docs/NAME.png at 4:3, as a monitor shows it. Usage: screenshots.sh [BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build/zavtrig}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for keys in docs/screens/*.keys; do
  name=$(basename "$keys" .keys)
  (cd "$work" && "$binary" --modes 9 --script "$OLDPWD/$keys" --screenshot "$OLDPWD/docs/$name.png" >/dev/null)
  echo "docs/$name.png"
done
