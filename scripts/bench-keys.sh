#!/usr/bin/env bash
# Instructions a key costs, counted by callgrind (repeatable whatever else the machine does):
# a main-menu move, and a character typed into a form field. Each is the difference between a
# run with KEYS more keys and the same run without them, divided by KEYS.
# Usage: bench-keys.sh [BINARY] [KEYS]; with LIMIT_MENU and LIMIT_CHAR set, exits 1 above them.
set -euo pipefail
binary=${1:-build/zavtrig}
keys=${2:-20}
command -v valgrind >/dev/null || { echo "bench-keys: valgrind not found, skipped"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instructions() {  # script text -> total instructions of the run
  printf '%s' "$1" >"$work/run.keys"
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$binary" --modes 9 \
    --script "$work/run.keys" >/dev/null 2>&1
  awk '/^summary:/ { print $2 }' "$work/out"
}
repeat() { local text=""; for ((i = 0; i < keys; i++)); do text+="$1"; done; printf '%s' "$text"; }
per_key() { echo $((($(instructions "$1$2") - $(instructions "$1")) / keys)); }

menu=$(per_key "" "$(repeat '<Right>')")
# The triangle's side a: the field takes the characters, the last key leaves it waiting.
char=$(per_key "<Enter><Enter><Enter><Enter>" "$(repeat '1')")
echo "keys: main-menu move ${menu} instructions, typed character ${char} instructions"
if [[ -n ${LIMIT_MENU:-} && $menu -gt $LIMIT_MENU ]] || [[ -n ${LIMIT_CHAR:-} && $char -gt $LIMIT_CHAR ]]; then
  echo "keys: above the limits (menu ${LIMIT_MENU:-none}, character ${LIMIT_CHAR:-none})" >&2
  exit 1
fi
