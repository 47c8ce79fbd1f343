#!/usr/bin/env bash
# run_script.sh EXE SCRIPTS NAME: runs SCRIPTS/NAME.klova through the Win32
# klova-script.exe under Wine, in a folder of its own that holds a copy of
# the files of SCRIPTS/data, and compares its transcript with
# SCRIPTS/NAME.expected, the file the reference platform's run is compared
# with. The transcript is made
# as the reference platform's test makes it (standard output, then
# "--- stderr" and standard error when there is any, then "--- exit N" for a
# status N other than 0), and it compares from run to run in the same way:
# the list files, which Windows names in its folder for temporary files
# (C:\users\NAME\Temp\KLO1A2B.tmp, with one to four hexadecimal digits), read "$DIR/~KLOVA??????.TMP".
# Where the platforms differ on purpose (docs/platforms.md), the difference
# kept in differences/NAME.diff is what the transcript must differ by.
set -euo pipefail
exe=$1
scripts=$2
name=$3

folder=$(mktemp -d "${TMPDIR:-/tmp}/klova-win32-XXXXXX")
trap 'rm -rf "$folder"' EXIT
if [ -d "$scripts/data" ]; then cp -r "$scripts/data/." "$folder/"; fi
cd "$folder"

status=0
wine "$exe" "$scripts/$name.klova" >out.txt 2>err.txt || status=$?
{
  cat out.txt
  if [ -s err.txt ]; then
    echo "--- stderr"
    cat err.txt
  fi
  if [ "$status" -ne 0 ]; then echo "--- exit $status"; fi
} | sed -E 's#[A-Za-z]:(\\\\?[^"\\ ]+)*\\\\?KLO[0-9A-Fa-f]{1,4}\.(tmp|TMP)#$DIR/~KLOVA??????.TMP#g' >transcript.txt

kept="$(dirname "$0")/differences/$name.diff"
if [ -f "$kept" ]; then
  # The hunks alone: the two file names of the header differ from run to run.
  diff -u "$scripts/$name.expected" transcript.txt | tail -n +3 >differs.txt || true
  if ! diff -u "$kept" differs.txt; then
    echo "$name: the Win32 transcript differs from $name.expected otherwise than $kept says" >&2
    exit 1
  fi
elif ! diff -u "$scripts/$name.expected" transcript.txt; then
  echo "$name: the Win32 transcript differs from $name.expected (- expected, + Win32)" >&2
  exit 1
fi
