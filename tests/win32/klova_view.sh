#!/usr/bin/env bash
# klova_view.sh EXE: klova-view.exe under Wine on the test's display, driven
# by real X input (xdotool) as a person would: keys, a click, a Shift+click,
# the wheel, a drag held below the list until it has scrolled to the end,
# then Enter. Its status is read from its title between the steps, a
# screenshot of its window (import) must show the selected rows in the
# highlight colour Windows has and the others in the window colour, and
# what it prints must be the lines the drag swept.
set -euo pipefail
exe=$1

LINES=40
WIDTH=640   # the viewer's client area, given, and the system font, as the steps measure by
HEIGHT=480
DEADLINE=100  # looks at the title, 0.05 s apart

folder=$(mktemp -d "${TMPDIR:-/tmp}/klova-win32-view-XXXXXX")
viewer=
cleanup() {
  if [ -n "$viewer" ]; then kill "$viewer" 2>/dev/null || true; fi
  [ -n "${KEEP:-}" ] || rm -rf "$folder"  # KEEP=1 leaves it, with the last screenshot
}
trap cleanup EXIT

fail() {
  echo "klova_view: $*" >&2
  echo "--- the viewer's standard error:" >&2
  cat "$folder/err.txt" >&2
  exit 1
}

seq -f 'line %g' 1 "$LINES" >"$folder/lines.txt"
wine reg query 'HKCU\Control Panel\Colors' | tr -d '\r' >"$folder/colours.txt"
# A system colour of the prefix ("Hilight", "Window") as RRGGBB.
system_colour() {
  local rgb
  rgb=$(awk -v name="$1" '$1 == name {print $3, $4, $5}' "$folder/colours.txt")
  [ -n "$rgb" ] || fail "the prefix has no colour $1"
  # shellcheck disable=SC2086
  printf '%02X%02X%02X' $rgb
}
highlight=$(system_colour Hilight)
background=$(system_colour Window)

wine "$exe" --window "${WIDTH}x$HEIGHT" --font system "$folder/lines.txt" >"$folder/out.txt" 2>"$folder/err.txt" &
viewer=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^klova-view' | head -n 1) || true
[ -n "$window" ] || fail "no klova-view window appeared"

title() { xdotool getwindowname "$window"; }
# Waits until the title matches the pattern.
await() {
  local seen
  for _ in $(seq "$DEADLINE"); do
    seen=$(title)
    if [[ $seen =~ $1 ]]; then return 0; fi
    sleep 0.05
  done
  fail "waited in vain for /$1/; the title is \"$seen\""
}
# The title once every line is in: "klova-view  .../lines.txt  ListCount 40  ListIndex 0  TopIndex 0  Selected 0".
status() { echo "lines\\.txt  ListCount $LINES  ListIndex $1  TopIndex $2  Selected $3\$"; }

await "$(status 0 0 0)"
# Where the client area is in the X window: Wine draws the frame and the
# caption itself when no window manager does. Across, the frame is as wide
# on each side; down, the highlight of the first row tells.
read -r outer_width outer_height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
left=$(((outer_width - WIDTH) / 2))
top=$((outer_height - HEIGHT - left))  # about: the caption is taller than the frame
point() { echo $((left + $1)) $((top + $2)); }

shot="$folder/shot.png"
# The colours down one column of the X window, a line "y RRGGBB" a pixel row.
column() {
  convert "$shot" -crop "1x${outer_height}+$((left + $1))+0" +repage -depth 8 txt:- |
    sed -n 's/^0,\([0-9]*\):.*#\([0-9A-F]\{6\}\).*/\1 \2/p'
}
# The highlighted pixel rows of two neighbouring columns (the focus
# rectangle's dots take every other pixel of its edges in one of them).
highlighted() { { column "$1"; column $(($1 + 1)); } | awk -v c="$highlight" '$2 == c {print $1}' | sort -n -u; }

xdotool mousemove --window "$window" $(point 300 4) click 1
await "$(status 0 0 1)"
import -window "$window" "$shot"
band=$(highlighted 300)
[ -n "$band" ] || fail "no row shows the highlight colour #$highlight after a click on the first row"
top=$(head -n 1 <<<"$band")
row_height=$(wc -l <<<"$band")
row_middle() { echo $(($1 * row_height + row_height / 2)); }

xdotool key Down Down Down
await "$(status 3 0 1)"
import -window "$window" "$shot"
band=$(highlighted 300)
[ "$(head -n 1 <<<"$band") $(wc -l <<<"$band")" = "$((top + 3 * row_height)) $row_height" ] ||
  fail "after Down Down Down the highlight is not the fourth row's"

xdotool mousemove --window "$window" $(point 300 "$(row_middle 5)") click 1
await "$(status 5 0 1)"
xdotool keydown shift mousemove --window "$window" $(point 300 "$(row_middle 8)") click 1 keyup shift
await "$(status 8 0 4)"

import -window "$window" "$shot"
colours=$(column 300)
colour_at() { awk -v y="$((top + $1))" '$1 == y {print $2}' <<<"$colours"; }
for row in 4 5 6 7 8 9; do
  expected=$background
  if [ "$row" -ge 5 ] && [ "$row" -le 8 ]; then expected=$highlight; fi
  got=$(colour_at "$(row_middle "$row")")
  [ "$got" = "$expected" ] || fail "row $row shows #$got, not #$expected, after the Shift+click"
done
# The text is drawn too: the selected rows in the highlight's text colour, the others in the window's.
ink=$(convert "$shot" -crop "60x$((9 * row_height))+$((left + 2))+${top}" +repage -depth 8 txt:- |
  awk -v c="$highlight" -v b="$background" '$3 != "#" c && $3 != "#" b' | wc -l)
[ "$ink" -gt 0 ] || fail "no text shows in the rows"

# The wheel scrolls 3 lines a step.
xdotool mousemove --window "$window" $(point 300 "$(row_middle 10)") click 5
await "$(status 8 3 4)"
xdotool click 4
await "$(status 8 0 4)"

# A press on row 2 held below the window: the control scrolls a line every
# 50 ms, adding the lines reached, until the last line is the caret line.
xdotool mousemove --window "$window" $(point 300 "$(row_middle 2)") mousedown 1
await "$(status 2 0 1)"
xdotool mousemove --window "$window" $(point 300 $((HEIGHT + 40)))
await "$(status $((LINES - 1)) '[0-9]+' $((LINES - 2)))"
xdotool mouseup 1
# The status row below the list: the system font's height, 3 pixels above
# and below it, and a border line.
rows=$(((HEIGHT - (row_height + 7)) / row_height))
await "$(status $((LINES - 1)) $((LINES - rows)) $((LINES - 2)))"

xdotool key Return
for _ in $(seq "$DEADLINE"); do
  if ! kill -0 "$viewer" 2>/dev/null; then break; fi
  sleep 0.05
done
kill -0 "$viewer" 2>/dev/null && fail "Enter did not end the viewer"
exit_status=0
wait "$viewer" || exit_status=$?
viewer=
[ "$exit_status" -eq 0 ] || fail "Enter ended the viewer with status $exit_status"
if ! diff -u <(seq -f 'line %g' 3 "$LINES") "$folder/out.txt"; then
  fail "Enter printed other lines than those the drag swept (- expected, + printed)"
fi
