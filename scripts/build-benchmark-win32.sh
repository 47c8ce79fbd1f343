#!/usr/bin/env bash
# Builds Google Benchmark for Windows with mingw-w64, the same version as the
# installed libbenchmark-dev, from Debian's source package, and installs it
# into build-win32-benchmark/, where the Win32 build finds it
# (cmake/win32.cmake). Then builds a trivial benchmark against it, runs it
# under Wine and checks that it prints JSON.
# Fetching the source needs root; as another user it names what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
prefix=$root/build-win32-benchmark

scripts/install-deps.sh dpkg-dev
version=$(dpkg-query -W -f '${source:Version}' libbenchmark-dev)
stamp=$prefix/debian-version

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "Google Benchmark $version for mingw-w64 is not built in $prefix." >&2
  echo "Build it with: sudo $0" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt downloads as the user _apt, which must reach the private lists.
chmod 755 "$work"

# Source entries for every suite the machine installs from, in apt lists and
# caches of our own, so that the system's apt configuration stays as it is.
apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
  awk '$1 == "deb" { print "deb-src", $2, $3, $4 }' | sort -u >"$work/sources.list"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/parts" "$work/source"
if getent passwd _apt >/dev/null; then chown _apt "$work/lists/partial" "$work/source"; fi
apt=(apt-get -qq
  -o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/parts"
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache")
"${apt[@]}" update
(cd "$work/source" && "${apt[@]}" source "benchmark=$version" >/dev/null)
source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'benchmark-*')

# Configured as debian/rules does (the version given, not read from Git tags),
# but as a static library without link-time optimisation. The library's
# feature checks would run their programs, which a cross build cannot: the
# two that mingw-w64's library has are given (the check below runs them).
upstream=${version#*:}
upstream=${upstream%-*}
cmake -S "$source_dir" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DGIT_VERSION="$upstream" \
  -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF \
  -DBENCHMARK_ENABLE_LTO=OFF -DHAVE_STD_REGEX=1 -DHAVE_STEADY_CLOCK=1 >/dev/null
cmake --build "$work/build" -j 6 >/dev/null
rm -rf "$prefix"
cmake --install "$work/build" >/dev/null

# A trivial benchmark against the installed library, run under Wine.
mkdir -p "$work/check"
cat >"$work/check/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(benchmark_check LANGUAGES CXX)
find_package(benchmark REQUIRED PATHS ${KLOVA_WIN32_BENCHMARK} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
add_executable(check_bench check_bench.cpp)
target_link_libraries(check_bench PRIVATE benchmark::benchmark_main)
EOF
cat >"$work/check/check_bench.cpp" <<'EOF'
#include <benchmark/benchmark.h>
#include <string>
static void BM_StringCopy(benchmark::State& state) {
    const std::string text(50, 'x');
    for (auto _ : state) benchmark::DoNotOptimize(std::string(text));
}
BENCHMARK(BM_StringCopy);
EOF
cmake -S "$work/check" -B "$work/check/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DKLOVA_WIN32_BENCHMARK="$prefix" >/dev/null
cmake --build "$work/check/build" >/dev/null
# A Wine prefix of the check's own unless one is named; the filter checks
# the regular expressions given above.
export WINEPREFIX=${WINEPREFIX:-$work/wineprefix} WINEDEBUG=-all
wine "$work/check/build/check_bench.exe" --benchmark_filter='^BM_String' --benchmark_format=json \
  --benchmark_min_time=0.01 2>/dev/null >"$work/check/out.json"
python3 - "$work/check/out.json" "$version" <<'EOF'
import json, sys
entry = json.load(open(sys.argv[1]))["benchmarks"][0]
print(f"Google Benchmark {sys.argv[2]} for mingw-w64 runs under Wine: {entry['name']} took "
      f"{entry['real_time']:.3g} {entry['time_unit']}")
EOF
if [ "$WINEPREFIX" = "$work/wineprefix" ]; then wineserver -k; fi
echo "$version" >"$stamp"
