#!/usr/bin/env bash
# klova_view_filter.sh EXE: klova-view.exe under Wine with --filter: the
# filter's list in the second control, the way back to the same line of the
# input's list with Escape, and Enter printing the input's line picked in a
# filter's list.
set -euo pipefail
exe=$1
DEADLINE=100  # looks at the title, 0.05 s apart

folder=$(mktemp -d "${TMPDIR:-/tmp}/klova-win32-filter-XXXXXX")
viewer=
cleanup() {
  if [ -n "$viewer" ]; then kill "$viewer" 2>/dev/null || true; fi
  rm -rf "$folder"
}
trap cleanup EXIT
fail() {
  echo "klova_view_filter: $*" >&2
  cat "$folder/err.txt" >&2
  exit 1
}

seq -f 'line %g' 1 40 >"$folder/lines.txt"
wine "$exe" --filter "line 1" "$folder/lines.txt" >"$folder/out.txt" 2>"$folder/err.txt" &
viewer=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^klova-view' | head -n 1) || true
[ -n "$window" ] || fail "no klova-view window appeared"
await() {
  local seen
  for _ in $(seq "$DEADLINE"); do
    seen=$(xdotool getwindowname "$window")
    if [[ $seen =~ $1 ]]; then return 0; fi
    sleep 0.05
  done
  fail "waited in vain for /$1/; the title is \"$seen\""
}

# "line 1" and "line 10" to "line 19".
await 'lines\.txt  filter  ListCount 11  '
xdotool key Escape Home Down
await 'filter  ListCount 11  ListIndex 1  TopIndex 0  Selected 1$'
xdotool key Escape
await 'lines\.txt  ListCount 40  ListIndex 9  TopIndex 0  Selected 1$'
# A second filter, typed; Enter in its list prints the input's line as it is.
xdotool key ctrl+l
xdotool type 'line 2'
xdotool key Return
await 'filter  ListCount 11  '
xdotool key Escape Home Return
for _ in $(seq "$DEADLINE"); do
  if ! kill -0 "$viewer" 2>/dev/null; then break; fi
  sleep 0.05
done
kill -0 "$viewer" 2>/dev/null && fail "Enter did not end the viewer"
wait "$viewer" || fail "Enter ended the viewer with status $?"
viewer=
[ "$(cat "$folder/out.txt")" = "line 2" ] || fail "Enter printed \"$(cat "$folder/out.txt")\", not \"line 2\""
grep -q "klova-view: filter of 11 lines in " "$folder/err.txt" || fail "no report of the filter"
