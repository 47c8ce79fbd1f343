#!/usr/bin/python3
"""Klova next to the list controls people would pick instead, on one machine.

Installs what it needs (as root; otherwise names what is missing), builds
Klova's benchmarks and the peer programs of bench/peers/, runs every program
in a process of its own on the same generated lines, several times, and prints
one table of medians with their ranges, the machine's limits for the same work
and the ratios against Klova's targets. Unless told --no-win32, it does the
same on Win32 under Wine (bench/compare_win32.py). Unless told --no-docs, it
also writes the figures into docs/performance.md and plots how each cost grows
with the lines, log-log, in docs/performance.png and docs/performance-win32.png.

    bench/compare.py [--runs 3] [--lines 1000,10000,100000,1000000,5000000] [--no-docs] [--no-win32]
"""

import argparse
import contextlib
import json
import os
import statistics
import subprocess
import sys
import tempfile
from datetime import datetime, timezone
from pathlib import Path

import compare_win32
from compare_tables import (MIB, Figures, comparison_table, fill_cell, klova_jump_cell, memory_cell, mib_text,
                            log_axis, plain, read_cell, targets_table, time_text)

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build-bench"
# Every run's figures, kept so that --from-samples can write the report again.
SAMPLES = BUILD / "compare-samples.json"
PEERS = ROOT / "bench" / "peers"

# The peers' Debian packages, and what runs and plots them; the build's own
# packages come from scripts/install-deps.sh, which installs these with them.
PEER_PACKAGES = ["qtbase5-dev", "libgtk-3-dev", "xvfb", "xauth", "python3-matplotlib"]

# The QListWidget variants without uniform item sizes lay out every item when
# they first scroll (over a minute at 5,000,000 lines): they run up to here.
SLOW_VARIANT_LINES = 1_000_000

# Each peer program: its source, the pkg-config modules it builds with, and
# the variants it runs (argument, name in the table, longest list or None).
PEER_PROGRAMS = [
    ("qt_lists", ["Qt5Widgets"], [
        ("widget-additem", "QListWidget, addItem", SLOW_VARIANT_LINES),
        ("widget-additems", "QListWidget, addItems", SLOW_VARIANT_LINES),
        ("widget-additems-uniform", "QListWidget, addItems, uniform sizes", None),
        ("view-model-uniform", "QListView + QStringListModel, uniform sizes", None),
    ]),
    ("gtk_tree_view", ["gtk+-3.0"], [(None, "GtkTreeView + GtkListStore, fixed height", None)]),
    ("string_vector", [], [(None, "std::vector<std::string>", None)]),
]

KLOVA = "Klova"
CLICK_LINES = 5_000_000  # the plain click is measured on a list of this length only
PROCESS_TIMEOUT_S = 900


def run(command, **options):
    return subprocess.run(command, check=True, **options)


def install():
    run([str(ROOT / "scripts" / "install-deps.sh"), *PEER_PACKAGES])


def build(win32):
    jobs = str(os.cpu_count() or 2)
    run(["cmake", "-S", str(ROOT), "-B", str(BUILD), "-DCMAKE_BUILD_TYPE=Release",
         "-DBUILD_TESTING=ON"],
        stdout=subprocess.DEVNULL)
    run(["cmake", "--build", str(BUILD), "-j", jobs, "--target", "klova_bench"], stdout=subprocess.DEVNULL)
    if win32:
        compare_win32.build(jobs)
    (BUILD / "peers").mkdir(parents=True, exist_ok=True)
    for program, modules, _ in PEER_PROGRAMS:
        flags = []
        if modules:
            flags = subprocess.run(["pkg-config", "--cflags", "--libs", *modules], check=True,
                                   capture_output=True, text=True).stdout.split()
        run(["g++", "-O2", "-std=c++20", "-fPIC", "-Wall", "-Wextra", "-I", str(ROOT / "tools"), "-o",
             str(BUILD / "peers" / program), str(PEERS / f"{program}.cpp"),
             str(ROOT / "tools" / "common" / "process_memory_posix.cpp"), *flags])


class VirtualDisplay:
    """An Xvfb server of our own for the GTK peer and Wine, stopped when done."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0",
                                        "1024x768x24"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            self.display = ":" + announced.readline().strip()
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


def parse_peer_output(text):
    figures = {}
    for line in text.splitlines():
        name, _, value = line.partition("=")
        try:
            figures[name] = float(value)
        except ValueError:
            figures[name] = value
    return figures


def run_peer(command, lines, environment):
    """One run of a peer program (its command without the length) at this many lines."""
    done = subprocess.run(command + [str(lines)], check=True, capture_output=True, text=True, env=environment,
                          timeout=PROCESS_TIMEOUT_S)
    figures = parse_peer_output(done.stdout)
    if "scroll_s" in figures and "jump_s" not in figures:
        figures["jump_s"] = figures["scroll_s"] + figures["paint_s"]
    expected = f"line {lines // 2:07d} some sample text of about forty bytes"
    if figures.get("middle_text") != expected:
        raise RuntimeError(f"{' '.join(command)}: the middle line reads {figures.get('middle_text')!r}")
    return figures


KLOVA_BENCH = [str(BUILD / "klova_bench")]


def run_benchmarks(pattern, command, environment):
    """Klova's benchmarks matching the pattern, in a process of their own: {name: entry}."""
    done = subprocess.run(command + [f"--benchmark_filter={pattern}", "--benchmark_format=json"], check=True,
                          capture_output=True, text=True, env=environment, timeout=PROCESS_TIMEOUT_S)
    results = {}
    for entry in json.loads(done.stdout)["benchmarks"]:
        if "error_message" in entry:
            raise RuntimeError(f"{entry['name']}: {entry['error_message']}")
        results[entry["run_name"]] = entry
    return results


def seconds(entry):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry["time_unit"]]
    return entry["real_time"] * scale


def klova_figures(lines, command=KLOVA_BENCH, environment=None):
    """One run of Klova's benchmarks at this many lines, and of the machine's limits."""
    fill = run_benchmarks(f"^BM_Fill/{lines}/", command, environment)[f"BM_Fill/{lines}/iterations:1/manual_time"]
    pattern = (f"^BM_(JumpToMiddle|CtrlEnd|Paint|RandomList|SequentialList|Clear|DestroyControl|FindIn[A-Za-z]+"
               f"|Raw[A-Za-z]+)"
               f"/(lines:)?{lines}(/|$)")
    if lines == CLICK_LINES:
        pattern += "|^BM_PlainClickInExtendedMode/"
    rest = run_benchmarks(pattern, command, environment)
    figures = {
        "base_kib": fill["peak_KiB_at_0"],
        "fill_s": seconds(fill),
        "peak_kib": fill["peak_KiB_at_N"],
        "syscalls_per_line": fill["syscalls_per_line"],
        "list_file_bytes": fill["list_file_bytes"],
    }
    if lines >= 1_000_000:
        figures["peak_kib_1M"] = fill["peak_KiB_at_1M"]
    for name, entry in rest.items():
        key = name.split("/")[0].removeprefix("BM_")
        if key == "Paint":
            key += {"0": "Top", "1": "Middle", "2": "AcrossBlocks"}[name.split("page:")[1].split("/")[0]]
        figures[key + "_s"] = seconds(entry)
        for counter in ("block_reads", "text_reads", "read_seconds", "reads_per_click", "writes_per_click", "MB_per_second"):
            if counter in entry:
                figures[f"{key}_{counter}"] = entry[counter]
    figures["jump_s"] = figures["JumpToMiddle_s"]
    figures["paint_s"] = figures["PaintMiddle_s"]
    figures["read_us"] = figures["RandomList_read_seconds"] * 1e6
    if "PlainClickInExtendedMode_s" in figures:
        figures["click_s"] = figures["PlainClickInExtendedMode_s"]
    return figures


def subjects(display, runtime_directory):
    """(name, longest list or None, function of lines giving one run's figures) for Klova and every peer variant."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", DISPLAY=display, XDG_RUNTIME_DIR=runtime_directory,
                       NO_AT_BRIDGE="1")
    found = [(KLOVA, None, klova_figures)]
    for program, _, variants in PEER_PROGRAMS:
        for variant, name, longest in variants:
            command = [str(BUILD / "peers" / program)] + ([variant] if variant else [])
            found.append((name, longest, lambda lines, c=command: run_peer(c, lines, environment)))
    return found


def win32_subjects(wine):
    """The same for Klova on Win32 and the Win32 peers, under Wine."""
    bench = compare_win32.klova_bench_command()
    found = [(compare_win32.KLOVA_WIN32, None, lambda lines: klova_figures(lines, bench, wine.environment))]
    for variant, name, longest in compare_win32.PEER_VARIANTS:
        command = compare_win32.peer_command(variant)
        found.append((name, longest, lambda lines, c=command: run_peer(c, lines, wine.environment)))
    return found


def summarise(samples):
    """{subject: {lines: {figure: (median, min, max)}}} from lists of runs."""
    summary = {}
    for (subject, lines), runs in samples.items():
        figures = {}
        for key in runs[0]:
            values = [run_figures[key] for run_figures in runs if isinstance(run_figures.get(key), float)]
            if values:
                figures[key] = (statistics.median(values), min(values), max(values))
        summary.setdefault(subject, {})[lines] = figures
    return summary


def machine(win32):
    cpu = "unknown processor"
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
    memory_kib = int(Path("/proc/meminfo").read_text().split()[1])
    temp = os.environ.get("TMPDIR") or "/tmp"
    filesystem = subprocess.run(["df", "--output=fstype", temp], capture_output=True, text=True).stdout.split()[-1]
    try:
        commit = subprocess.run(["git", "-C", str(ROOT), "rev-parse", "--short", "HEAD"], capture_output=True,
                                text=True).stdout.strip()
    except FileNotFoundError:
        commit = ""
    return {"cores": os.cpu_count(), "cpu": cpu, "memory_gib": memory_kib / 2**20, "temp": temp,
            "filesystem": filesystem, "kernel": os.uname().release, "commit": commit or "unknown",
            "date": datetime.now(timezone.utc).strftime("%Y-%m-%d"), "load": os.getloadavg()[0],
            **(compare_win32.versions() if win32 else {})}


# ---- The report ----

def peer_names():
    return [name for _, _, variants in PEER_PROGRAMS for _, name, _ in variants]


def peer_jump_cell(f):
    return f"{f.text('scroll_s')} + {f.text('paint_s')}" if "scroll_s" in f else klova_jump_cell(f)


COLUMNS = [
    ("Fill", fill_cell),
    ("Peak memory: empty, then filled", memory_cell),
    ("Scroll to the middle + first paint", peer_jump_cell),
    ("Random read", read_cell),
]


KLOVA_OPERATIONS = [
    ("Fill through ADDLINE", "fill_s", time_text),
    ("System calls per line while filling", "syscalls_per_line", lambda v: f"{v:.4f}"),
    ("List file size", "list_file_bytes", lambda v: f"{v / 1e6:.1f} MB"),
    ("Peak resident memory with 0 lines", "base_kib", mib_text),
    ("Peak resident memory with 1,000,000 lines", "peak_kib_1M", mib_text),
    ("Peak resident memory with all lines", "peak_kib", mib_text),
    ("TopIndex set to N / 2, with its paint", "JumpToMiddle_s", time_text),
    ("Block reads of that jump", "JumpToMiddle_block_reads", plain),
    ("Text reads of that jump", "JumpToMiddle_text_reads", plain),
    ("Ctrl+End, with its paint", "CtrlEnd_s", time_text),
    ("Paint of the 40-row page at TopIndex 0", "PaintTop_s", time_text),
    ("Paint of the page at TopIndex N / 2", "PaintMiddle_s", time_text),
    ("Paint of a page across a block boundary", "PaintAcrossBlocks_s", time_text),
    ("Block reads of that paint", "PaintAcrossBlocks_block_reads", plain),
    ("Text reads of that paint", "PaintAcrossBlocks_text_reads", plain),
    ("10,000 List reads at random ListIndex", "RandomList_s", time_text),
    ("One random List read", "RandomList_read_seconds", time_text),
    ("10,000 List reads in a row", "SequentialList_s", time_text),
    ("Plain click in Extended mode", "PlainClickInExtendedMode_s", time_text),
    ("List file reads of that click (blocks and the repaint's rows)", "PlainClickInExtendedMode_reads_per_click",
     plain),
    ("List file writes of that click", "PlainClickInExtendedMode_writes_per_click", plain),
    ("Find of a text no line holds (the whole list), in either case", "FindInEitherCase_s", time_text),
    ("Its search rate", "FindInEitherCase_MB_per_second", lambda v: f"{v:.0f} MB/s"),
    ("The same with a capital, in its case only", "FindInOneCase_s", time_text),
    ("Its search rate", "FindInOneCase_MB_per_second", lambda v: f"{v:.0f} MB/s"),
    ("Clear", "Clear_s", time_text),
    ("Destroying the control", "DestroyControl_s", time_text),
]

MACHINE_LIMITS = [
    ("The list file's bytes written in 1 MiB chunks", "RawSequentialWrite_s"),
    ("The same bytes copied in memory", "RawMemcpy_s"),
    ("One line read at a random position (pread)", "RawRandomRead_read_seconds"),
    ("One block record (50,002 bytes) and then one line read at random positions (two preads)",
     "RawRandomBlockAndLineRead_read_seconds"),
    ("The page's 320 x 640 pixels written by memset, its 40 rows' glyphs stored from their masks by a plain loop",
     "RawPagePaint_s"),
]


def klova_table(summary, lengths):
    header = "| Operation | " + " | ".join(f"{n:,} lines" for n in lengths) + " |"
    rows = [header, "|---" * (len(lengths) + 1) + "|"]
    for label, key, text in KLOVA_OPERATIONS:
        cells = [Figures(summary, KLOVA, n).text(key, text) for n in lengths]
        if any(cell != "-" for cell in cells):
            rows.append(f"| {label} | " + " | ".join(cells) + " |")
    return "\n".join(rows)


def limits_table(summary, lengths):
    rows = ["| Limit | " + " | ".join(f"{n:,} lines" for n in lengths) + " |", "|---" * (len(lengths) + 1) + "|"]
    for label, key in MACHINE_LIMITS:
        rows.append(f"| {label} | " + " | ".join(Figures(summary, KLOVA, n).text(key) for n in lengths) + " |")
    return "\n".join(rows)


def targets(summary, lines):
    """(target, measured, ratio or figure, bound, whether at least) at the longest list."""
    klova = Figures(summary, KLOVA, lines)
    peers = {name: f for name in peer_names() if "fill_s" in (f := Figures(summary, name, lines))}
    qt = {name: f for name, f in peers.items() if name.startswith("Q")}
    fastest_fill = min(peers, key=lambda name: peers[name].median("fill_s"))
    scrolling = {name: f for name, f in peers.items() if "jump_s" in f}
    fastest_jump = min(scrolling, key=lambda name: scrolling[name].median("jump_s"))
    fastest_qt_paint = min(qt, key=lambda name: qt[name].median("paint_s"))
    fill = klova.median("fill_s")
    growth = klova.median("peak_kib") - klova.median("base_kib")
    paint = max(klova.median(k) for k in ("PaintTop_s", "PaintMiddle_s", "PaintAcrossBlocks_s") if k in klova)
    block_reads = max(klova.median(k) for k in ("JumpToMiddle_block_reads", "PaintAcrossBlocks_block_reads")
                      if k in klova)
    text_reads = max(klova.median(k) for k in ("JumpToMiddle_text_reads", "PaintAcrossBlocks_text_reads")
                     if k in klova)
    write = klova.median("RawSequentialWrite_s")
    paint_limit = klova.median("RawPagePaint_s")
    read = klova.median("read_us") * 1e-6
    read_limit = klova.median("RawRandomBlockAndLineRead_read_seconds")
    rows = [
        (f"Page paint at least 30 times faster than Qt's viewport paint ({fastest_qt_paint}, "
         f"{time_text(qt[fastest_qt_paint].median('paint_s'))}); the slowest of Klova's three pages",
         time_text(paint), qt[fastest_qt_paint].median("paint_s") / paint, 30, True),
        (f"Page paint within 3 times its machine-limit row ({time_text(paint_limit)})", time_text(paint),
         paint / paint_limit, 3, False),
        (f"Jump to the middle and paint at least 30 times faster than the fastest peer ({fastest_jump}, "
         f"{time_text(scrolling[fastest_jump].median('jump_s'))})", time_text(klova.median("jump_s")),
         scrolling[fastest_jump].median("jump_s") / klova.median("jump_s"), 30, True),
        (f"Fill at least 2 times faster than the fastest peer ({fastest_fill}, "
         f"{time_text(peers[fastest_fill].median('fill_s'))})", time_text(fill),
         peers[fastest_fill].median("fill_s") / fill, 2, True),
        (f"Fill within 3 times the raw sequential write of the same bytes ({time_text(write)})", time_text(fill),
         fill / write, 3, False),
        (f"Random List read within 2 times its machine-limit row ({time_text(read_limit)})", time_text(read),
         read / read_limit, 2, False),
        ("Memory of the lines (peak with all lines less the peak with none) at most 0.1 MiB",
         f"{growth / MIB:+.3f} MiB", growth / MIB, 0.1, False),
        ("Paint of a 40-row page and the jump: at most 2 block reads", plain(block_reads), block_reads, 2, False),
        ("Paint of a 40-row page and the jump: at most 2 text reads", plain(text_reads), text_reads, 2, False),
    ]
    if "PlainClickInExtendedMode_s" in klova:
        click_ms = klova.median("PlainClickInExtendedMode_s") * 1e3
        rows.append(("Plain click under 50 milliseconds", time_text(click_ms / 1e3), click_ms, 50, False))
    return rows


def report(summary, lengths, runs, host):
    longest = max(lengths)
    win32 = compare_win32.measured(summary)
    parts = [
        f"Measured {host['date']} at commit {host['commit']} on {host['cores']} cores ({host['cpu']}), "
        f"{host['memory_gib']:.0f} GiB of memory, Linux {host['kernel']}; list files in {host['temp']} "
        f"({host['filesystem']}, page cache). Every figure is the median of {runs} runs, each program in a "
        "process of its own, with the lowest and the highest run in brackets."
        + (f" The load average was {host['load']:.1f} as the measuring started." if "load" in host else ""),
    ]
    for lines in lengths:
        parts += [f"### {lines:,} lines", comparison_table(summary, lines, [KLOVA] + peer_names(), COLUMNS)]
    parts += ["### Klova's operations", klova_table(summary, lengths),
              "### The machine's limits for the same work", limits_table(summary, lengths)]
    rows = targets(summary, longest)
    if win32:
        parts.append(compare_win32.preface(host))
        for lines in lengths:
            parts += [f"### Win32 under Wine: {lines:,} lines",
                      comparison_table(summary, lines, compare_win32.subject_names(), compare_win32.COLUMNS)]
        if scripts := compare_win32.scripts_table(summary):
            parts += ["### tests/scripts as a whole on each platform", scripts]
        rows += compare_win32.targets(summary, lengths, KLOVA)
    parts += [f"### Targets at {longest:,} lines" + (", and on Win32" if win32 else ""), targets_table(rows)]
    return "\n\n".join(parts) + "\n"


DOCS_BEGIN = "<!-- bench/compare.py writes what follows, up to the end marker -->"
DOCS_END = "<!-- end of what bench/compare.py writes -->"


# The plots: (title, y label, figure of a subject at a length or None, the machine's limit drawn with it).
PLOTS = [
    ("Fill", "seconds", lambda f: f.median("fill_s") + (f.median("attach_s") if "attach_s" in f else 0),
     ("raw sequential write of Klova's file", "RawSequentialWrite_s")),
    ("Peak resident memory, filled", "MiB", lambda f: f.median("peak_kib") / MIB, None),
    ("Jump to the middle with its paint", "seconds", lambda f: f.median("jump_s") if "jump_s" in f else None, None),
    ("Page paint", "seconds", lambda f: f.median("paint_s") if "paint_s" in f else None,
     ("memset + glyph masks", "RawPagePaint_s")),
    ("Random read of one line", "microseconds", lambda f: f.median("read_us"),
     ("pread of a block, then of a line", "RawRandomBlockAndLineRead_read_seconds", 1e6)),
]


def plot(summary, lengths, image, names, klova, beside=None):
    """One log-log plot per operation against the number of lines, every program on it; the machine's
    limits are those measured beside the Klova subject named klova. beside, a Klova subject of the other
    platform, is drawn dashed for comparison."""
    import matplotlib
    matplotlib.use("Agg")
    from matplotlib import pyplot

    figure, axes = pyplot.subplots(2, 3, figsize=(15, 9), constrained_layout=True)
    for (title, unit, value, limit), axis in zip(PLOTS, axes.flat):
        for index, name in enumerate(names):
            points = [(n, value(Figures(summary, name, n))) for n in lengths if "fill_s" in Figures(summary, name, n)]
            points = [(n, v) for n, v in points if v is not None]
            if points:
                axis.plot(*zip(*points), marker="o", linewidth=3 if name in (klova, beside) else 1.2,
                          linestyle="--" if name == beside else "-", color=f"C{index}",
                          label=f"{name} (reference platform)" if name == beside else name)
        limit_points = []
        if limit is not None:
            label, key, *scale = limit
            limit_points = [(n, Figures(summary, klova, n).median(key) * (scale[0] if scale else 1))
                            for n in lengths if key in Figures(summary, klova, n)]
        if limit_points:
            axis.plot(*zip(*limit_points), linestyle="--", color="black", label=f"machine: {label}")
            axis.legend(handles=axis.get_lines()[-1:], loc="upper left", fontsize=8)
        log_axis(axis, title, unit)
    legend_axis = axes.flat[len(PLOTS)]
    legend_axis.axis("off")
    handles = [line for line in axes.flat[0].get_lines() if not line.get_label().startswith("machine")]
    legend_axis.legend(handles=handles, loc="center", fontsize=11, title="Programs (medians)")
    figure.savefig(image, dpi=80)
    pyplot.close(figure)


def write_docs(figures, summary, lengths):
    document = ROOT / "docs" / "performance.md"
    text = document.read_text() if document.exists() else f"# Performance\n\n{DOCS_BEGIN}\n{DOCS_END}\n"
    before, _, rest = text.partition(DOCS_BEGIN)
    _, _, after = rest.partition(DOCS_END)
    document.write_text(f"{before}{DOCS_BEGIN}\n\n{figures}\n{DOCS_END}{after}")
    plot(summary, lengths, ROOT / "docs" / "performance.png", [KLOVA] + peer_names(), KLOVA)
    if compare_win32.measured(summary):
        plot(summary, lengths, compare_win32.PLOT_IMAGE, [compare_win32.KLOVA_WIN32, KLOVA] + compare_win32.peer_names(),
             compare_win32.KLOVA_WIN32, beside=KLOVA)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=3, help="runs of every program (default 3)")
    parser.add_argument("--lines", default="1000,10000,100000,1000000,5000000", help="list lengths, comma-separated")
    parser.add_argument("--no-docs", action="store_true", help="print the tables only")
    parser.add_argument("--no-win32", action="store_true", help="measure on the reference platform only")
    parser.add_argument("--from-samples", action="store_true",
                        help=f"report the runs kept in {SAMPLES.relative_to(ROOT)} by the last measuring run")
    arguments = parser.parse_args()
    if not arguments.no_docs:
        require_plotting()
    lengths = [int(n) for n in arguments.lines.split(",")]
    if arguments.from_samples:
        kept = json.loads(SAMPLES.read_text())
        samples = {(name, lines): runs for name, lines, runs in kept["samples"]}
        lengths, runs, host = kept["lengths"], kept["runs"], kept["host"]
    else:
        install()
        # The machine as the measuring starts: the commit built, and how busy it was.
        host = machine(not arguments.no_win32)
        samples = measure(lengths, arguments.runs, not arguments.no_win32)
        runs = arguments.runs
        SAMPLES.write_text(json.dumps({"lengths": lengths, "runs": runs, "host": host,
                                       "samples": [[name, lines, r] for (name, lines), r in samples.items()]}))
    summary = summarise(samples)
    figures = report(summary, lengths, runs, host)
    print(figures)
    if not arguments.no_docs:
        write_docs(figures, summary, lengths)


def require_plotting():
    """Stops before the measuring, not after it, when this Python cannot draw the plots."""
    try:
        import matplotlib  # noqa: F401
    except ImportError:
        program = Path(sys.argv[0]).name
        sys.exit(f"{program}: {sys.executable} has no matplotlib to draw the plots; run it with the "
                 f"system's Python (/usr/bin/python3 bench/{program}), which scripts/install-deps.sh "
                 "gives python3-matplotlib, or with --no-docs")


def measure(lengths, runs, win32):
    """{(subject, lines): [one run's figures]} from every program, runs times at every length; on Win32
    too unless told not to, and tests/scripts as a whole once a run."""
    build(win32)
    samples = {}
    with contextlib.ExitStack() as stack:
        display = stack.enter_context(VirtualDisplay()).display
        runtime_directory = stack.enter_context(tempfile.TemporaryDirectory(prefix="klova-compare-"))
        programs = subjects(display, runtime_directory)
        whole_runs = []
        if win32:
            wine = stack.enter_context(compare_win32.WineSession(display))
            programs += win32_subjects(wine)
            whole_runs.append((compare_win32.SCRIPTS_SUBJECT, lambda: compare_win32.scripts_figures(wine.environment)))
        for run_number in range(1, runs + 1):
            for lines in lengths:
                for name, longest, run_subject in programs:
                    if longest is not None and lines > longest:
                        continue
                    print(f"run {run_number}/{runs}, {lines:,} lines: {name}", file=sys.stderr, flush=True)
                    samples.setdefault((name, lines), []).append(run_subject(lines))
            for name, run_whole in whole_runs:
                print(f"run {run_number}/{runs}: {name}", file=sys.stderr, flush=True)
                samples.setdefault((name, compare_win32.WHOLE_RUN), []).append(run_whole())
    return samples


if __name__ == "__main__":
    try:
        main()
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired, RuntimeError) as failure:
        sys.exit(f"compare.py: {failure}")
