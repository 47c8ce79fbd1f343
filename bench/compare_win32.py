"""The Win32 part of bench/compare.py: Klova and the list controls of the Windows API, under Wine.

Builds Google Benchmark for mingw-w64 (scripts/build-benchmark-win32.sh), the Win32 peer program of
bench/peers/ and the Win32 build's programs; makes a Wine prefix of its own; times tests/scripts as a
whole on both platforms; and says what the Win32 tables, plot and targets hold. bench/compare.py runs
each Win32 subject as it runs the others.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from compare_tables import (Figures, fill_cell, klova_jump_cell, memory_cell, mib_text, microseconds_text,
                            read_cell, time_text)

ROOT = Path(__file__).resolve().parent.parent
# The Win32 build, as scripts/test-win32.sh makes it, and the reference build of the same programs.
BUILD_WIN32 = ROOT / "build-win32"
BUILD_REFERENCE = ROOT / "build"
# The Win32 peers and the Wine prefix of these runs.
BENCH_WIN32 = ROOT / "build-bench-win32"
WINE_PREFIX = BENCH_WIN32 / "wineprefix"
KLOVA_BENCH = BENCH_WIN32 / "klova_bench.exe"
SCRIPTS = ROOT / "tests" / "scripts"
MINGW_CXX = "x86_64-w64-mingw32-g++-posix"

KLOVA_WIN32 = "Klova on Win32"
PEER_PROGRAM = "win32_lists"
# The list box and the report view need over a minute to fill 5,000,000 lines under Wine (the list
# box grows its items 16 at a time, about 230 s; the report view 55 s to 79 s): they run up to here.
SLOW_VARIANT_LINES = 1_000_000
LIST_BOX = "List box (LB_ADDSTRING)"
REPORT_VIEW = "List view in report view (LVM_INSERTITEM)"
# The variants of the peer program: argument, name in the tables, longest list or None.
PEER_VARIANTS = [
    ("listbox", LIST_BOX, SLOW_VARIANT_LINES),
    ("listview-report", REPORT_VIEW, SLOW_VARIANT_LINES),
    ("listview-virtual", "Virtual list view (LVS_OWNERDATA)", None),
]

# The time of tests/scripts as a whole on each platform, measured once a run, whatever the lengths.
SCRIPTS_SUBJECT = "tests/scripts/*.klova as a whole"
WHOLE_RUN = 0

PLOT_IMAGE = ROOT / "docs" / "performance-win32.png"
PROCESS_TIMEOUT_S = 900


def run(command, **options):
    return subprocess.run([str(part) for part in command], check=True, **options)


def build(jobs):
    """Google Benchmark for mingw-w64, the Win32 peer, Klova's benchmarks built for Win32 as build-bench is
    for Linux (Release), and both platforms' klova-script, whose scripts are timed."""
    run([ROOT / "scripts" / "build-benchmark-win32.sh"])
    (BENCH_WIN32 / "peers").mkdir(parents=True, exist_ok=True)
    run([MINGW_CXX, "-O2", "-std=c++20", "-Wall", "-Wextra", "-static", "-I", ROOT / "tools", "-o",
         BENCH_WIN32 / "peers" / f"{PEER_PROGRAM}.exe", ROOT / "bench" / "peers" / f"{PEER_PROGRAM}.cpp",
         ROOT / "tools" / "common" / "process_memory_win32.cpp", "-lcomctl32", "-lpsapi"])
    toolchain = f"-DCMAKE_TOOLCHAIN_FILE={ROOT / 'cmake' / 'mingw-w64.cmake'}"
    run(["cmake", "-S", ROOT, "-B", BENCH_WIN32, toolchain, "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF"],
        stdout=subprocess.DEVNULL)
    run(["cmake", "--build", BENCH_WIN32, "-j", jobs, "--target", "klova_bench"], stdout=subprocess.DEVNULL)
    run(["cmake", "-S", ROOT, "-B", BUILD_WIN32, toolchain], stdout=subprocess.DEVNULL)
    run(["cmake", "--build", BUILD_WIN32, "-j", jobs, "--target", "klova-script"], stdout=subprocess.DEVNULL)
    run(["cmake", "-S", ROOT, "-B", BUILD_REFERENCE], stdout=subprocess.DEVNULL)
    run(["cmake", "--build", BUILD_REFERENCE, "-j", jobs, "--target", "klova-script"], stdout=subprocess.DEVNULL)


class WineSession:
    """The Wine prefix of these runs, made once as scripts/test-win32.sh makes its own, and one Wine
    server for all of them, ended when done."""

    def __init__(self, display):
        self.environment = dict(os.environ, WINEPREFIX=str(WINE_PREFIX), WINEDEBUG="-all", DISPLAY=display)

    def quiet(self, command, check=True):
        subprocess.run(command, env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=check)

    def __enter__(self):
        if not (WINE_PREFIX / "system.reg").exists():
            print(f"Making the Wine prefix {WINE_PREFIX.relative_to(ROOT)}", file=sys.stderr, flush=True)
            self.quiet(["wineboot", "-i"])
            # No window goes to a window manager: destroying a managed window waits for one, and
            # Xvfb has none.
            self.quiet(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N", "/f"])
            self.quiet(["wineserver", "-w"])
        self.quiet(["wineserver", "-p"], check=False)
        # Wine's desktop process, started now so that it holds no measured program's output open.
        self.quiet(["wine", "cmd", "/c", "exit"])
        return self

    def __exit__(self, *_):
        self.quiet(["wineserver", "-k"], check=False)


def peer_command(variant):
    return ["wine", str(BENCH_WIN32 / "peers" / f"{PEER_PROGRAM}.exe"), variant]


def klova_bench_command():
    return ["wine", str(KLOVA_BENCH)]


def expected_status(script):
    """The exit status the script's .expected transcript ends with ("--- exit N"), 0 when none."""
    found = re.search(r"^--- exit (\d+)$", script.with_suffix(".expected").read_text(), re.MULTILINE)
    return int(found.group(1)) if found else 0


def time_scripts(command, scripts, environment):
    """Seconds for every (script, exit status) run as its test runs it, in a folder of its own with a
    copy of tests/scripts/data; each must end with its status."""
    total = 0.0
    for script, status in scripts:
        with tempfile.TemporaryDirectory(prefix="klova-compare-") as folder:
            if (SCRIPTS / "data").is_dir():
                shutil.copytree(SCRIPTS / "data", folder, dirs_exist_ok=True)
            start = time.perf_counter()
            done = subprocess.run(command + [str(script)], cwd=folder, env=environment, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, timeout=PROCESS_TIMEOUT_S)
            total += time.perf_counter() - start
        if done.returncode != status:
            raise RuntimeError(f"{' '.join(command)} {script.name}: exit status {done.returncode}")
    return total


def scripts_figures(environment):
    """tests/scripts/*.klova through build/klova-script and through build-win32/klova-script.exe under
    Wine, and as many runs of an empty script on each: what starting the program costs."""
    scripts = [(script, expected_status(script)) for script in sorted(SCRIPTS.glob("*.klova"))]
    reference = [str(BUILD_REFERENCE / "klova-script")]
    win32 = ["wine", str(BUILD_WIN32 / "klova-script.exe")]
    with tempfile.TemporaryDirectory(prefix="klova-compare-") as folder:
        empty = Path(folder) / "empty.script"
        empty.write_text("")
        return {
            "scripts": float(len(scripts)),
            "reference_s": time_scripts(reference, scripts, os.environ),
            "win32_s": time_scripts(win32, scripts, environment),
            "reference_start_s": time_scripts(reference, [(empty, 0)] * len(scripts), os.environ),
            "win32_start_s": time_scripts(win32, [(empty, 0)] * len(scripts), environment),
        }


def versions():
    """Wine's and the cross compiler's versions, for the report."""
    wine = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()
    compiler = subprocess.run([MINGW_CXX, "-dumpfullversion"], capture_output=True, text=True).stdout.strip()
    return {"wine": wine, "mingw": compiler}


# ---- The report ----

def measured(summary):
    return any(name in summary for name in subject_names() + [SCRIPTS_SUBJECT])


def peer_names():
    return [name for _, name, _ in PEER_VARIANTS]


def subject_names():
    return [KLOVA_WIN32] + peer_names()


def peer_jump_cell(f):
    return f.text("jump_s") if "scroll_s" in f else klova_jump_cell(f)


COLUMNS = [
    ("Fill", fill_cell),
    ("Peak memory: empty, then filled", memory_cell),
    ("Jump to the middle with its paint", peer_jump_cell),
    ("Page paint", lambda f: f.text("paint_s")),
    ("Random read", read_cell),
    ("Plain click", lambda f: f.text("click_s")),
]


def scripts_table(summary):
    f = Figures(summary, SCRIPTS_SUBJECT, WHOLE_RUN)
    if "reference_s" not in f:
        return ""
    count = int(f.median("scripts"))
    rows = ["| Run | Reference platform (`build/klova-script`) | Win32 under Wine (`build-win32/klova-script.exe`) "
            "| Ratio |", "|---|---|---|---|"]
    for label, reference, win32 in ((f"The {count} scripts of tests/scripts", "reference_s", "win32_s"),
                                    (f"An empty script, {count} times: starting the program", "reference_start_s",
                                     "win32_start_s")):
        rows.append(f"| {label} | {f.text(reference)} | {f.text(win32)} | "
                    f"{f.median(win32) / f.median(reference):.3g} |")
    return "\n".join(rows)


def preface(host):
    return (f"Win32: the programs built with mingw-w64 (GCC {host.get('mingw', '?')}), statically, and run under "
            f"{host.get('wine', 'Wine')} with `WINEDEBUG=-all` in the prefix "
            f"`{WINE_PREFIX.relative_to(ROOT)}`, on an Xvfb display of its own; Klova's list files in the "
            "prefix's folder for temporary files. The list box and the report view run up to "
            f"{SLOW_VARIANT_LINES:,} lines.")


def at_longest_run(summary, name, klova, lengths):
    """The longest length at which both the subject and Klova on Win32 were measured, or None."""
    both = [n for n in lengths if "fill_s" in Figures(summary, name, n) and "fill_s" in Figures(summary, klova, n)]
    return max(both) if both else None


def targets(summary, lengths, reference):
    """(target, measured, ratio or figure, bound, whether at least) for Klova on Win32, against Klova on the
    reference platform (named reference) and the Win32 peers; the ratio None when not measured."""
    rows = []
    for label, key, text in (("fill", "fill_s", time_text), ("random read", "read_us", microseconds_text)):
        ratios = [(Figures(summary, KLOVA_WIN32, n).median(key) / Figures(summary, reference, n).median(key), n)
                  for n in lengths if key in Figures(summary, KLOVA_WIN32, n) and key in Figures(summary, reference, n)]
        target = f"On Win32, {label} within 3 times the reference platform's at every length"
        if ratios:
            worst, n = max(ratios)
            win32, native = Figures(summary, KLOVA_WIN32, n), Figures(summary, reference, n)
            rows.append((f"{target} (the furthest: {n:,} lines, against {text(native.median(key))})",
                         text(win32.median(key)), worst, 3, False))
        else:
            rows.append((target, "-", None, 3, False))
    for peer in (LIST_BOX, REPORT_VIEW):
        n = at_longest_run(summary, peer, KLOVA_WIN32, lengths)
        for label, key, text in (("fill", "fill_s", time_text), ("peak memory", "peak_kib", mib_text)):
            target = f"On Win32, {label} ahead of {peer}"
            if n is None:
                rows.append((target, "-", None, 1, True))
                continue
            ours, theirs = Figures(summary, KLOVA_WIN32, n).median(key), Figures(summary, peer, n).median(key)
            rows.append((f"{target} ({text(theirs)} at {n:,} lines, its longest run)", text(ours), theirs / ours, 1,
                         True))
    jumps = {}
    for _, peer, _ in PEER_VARIANTS:
        n = at_longest_run(summary, peer, KLOVA_WIN32, lengths)
        if n is not None:
            jumps[peer] = (Figures(summary, peer, n).median("jump_s"), n)
    target = "On Win32, the jump to the middle with its paint at least as fast as the fastest peer"
    if jumps:
        fastest = min(jumps, key=lambda peer: jumps[peer][0])
        jump, n = jumps[fastest]
        ours = Figures(summary, KLOVA_WIN32, n).median("jump_s")
        rows.append((f"{target} ({fastest}, {time_text(jump)} at {n:,} lines)", time_text(ours), jump / ours, 1, True))
    else:
        rows.append((target, "-", None, 1, True))
    scripts = Figures(summary, SCRIPTS_SUBJECT, WHOLE_RUN)
    target = "tests/scripts as a whole at most 3 times slower on Win32 than on the reference platform"
    if "win32_s" in scripts:
        rows.append((f"{target} ({time_text(scripts.median('reference_s'))})", time_text(scripts.median("win32_s")),
                     scripts.median("win32_s") / scripts.median("reference_s"), 3, False))
    else:
        rows.append((target, "-", None, 3, False))
    return rows
