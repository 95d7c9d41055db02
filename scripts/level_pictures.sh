#!/usr/bin/env bash
# Draws docs/levels/: one picture per level at its first settled frame (level_01.png ...), a
# contact sheet of them all (contact_sheet.png), and one of them on a 3:4 screen
# (contact_sheet_3x4.png, 768 x 1024), with the game's own picture code. Levels are those
# in assets/Levels, or the numbers given ("scripts/level_pictures.sh 1 2 3"). CAROM names the
# `carom` to use (default: build/app/carom); the pictures are drawn in parallel.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
carom="${CAROM:-$root/build/app/carom}"
out="$root/docs/levels"
mkdir -p "$out"
if [ "$#" -gt 0 ]; then
  levels=("$@")
else
  mapfile -t levels < <(ls "$root/assets/Levels" | sed -n 's/^Level_\([0-9]*\)\.json$/\1/p' | sort -n)
fi
# Quiet runs: the previews' lines go to a log of their own.
export XDG_STATE_HOME="${XDG_STATE_HOME:-$(mktemp -d)}"
printf '%s\n' "${levels[@]}" |
  xargs -P "$(nproc)" -I{} sh -c 'exec "$0" preview {} --screenshot "$1/level_$(printf %02d {}).png"' "$carom" "$out"
pictures=()
for n in "${levels[@]}"; do pictures+=("$out/level_$(printf %02d "$n").png"); done
"$carom" contact-sheet --out "$out/contact_sheet.png" --columns 5 "${pictures[@]}"
# The 3:4 pictures are only for their sheet.
wide="$(mktemp -d)"
printf '%s\n' "${levels[@]}" |
  xargs -P "$(nproc)" -I{} sh -c 'exec "$0" preview {} --window 768x1024 --screenshot "$1/level_$(printf %02d {}).png"' "$carom" "$wide"
"$carom" contact-sheet --out "$out/contact_sheet_3x4.png" --columns 10 "$wide"/level_*.png
rm -r "$wide"
echo "wrote ${#pictures[@]} level pictures, $out/contact_sheet.png and $out/contact_sheet_3x4.png"
