#!/usr/bin/env bash
# Builds the Win32 programs into build-win32/ with mingw-w64 and runs their
# tests under Wine: the Wine prefix is made once at build-win32/wineprefix,
# and an Xvfb display is started for the run when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-win32
flags=()
if [ "${CI:-}" = "true" ]; then
  flags+=(-DKLOVA_WERROR=ON)
fi

scripts/install-deps.sh
# The toolchain is read only when a tree is first configured (by this script,
# or by the build in build/, which makes build-win32 beside it); given again,
# CMake warns that it went unused.
if ! grep -qs '^CMAKE_TOOLCHAIN_FILE:' "$build/CMakeCache.txt"; then
  flags+=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake)
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"

export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all

xvfb=
stop() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
}
trap stop EXIT
if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display and writes its number.
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$number")"
  rm -f "$number"
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w  # until the prefix is written out
fi
# No window goes to a window manager: destroying a managed window waits up
# to 2 s for one, and Xvfb has none. Set on every run, for a prefix that
# Wine made by itself (a test run by ctest alone) lacks it, and the viewer's
# test then waits in vain for Enter to end the viewer.
if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg"; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
fi
# One Wine server for the whole run, and Wine's desktop process started
# before the tests, so that neither holds a test's output open.
wineserver -p >/dev/null 2>&1 || true
echo "create run" | wine "$build/klova-script.exe" >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
