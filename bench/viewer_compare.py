#!/usr/bin/python3
"""klova-view next to the viewers people open huge logs in, on one machine, in one sitting.

Installs the peers (as root; otherwise names what is missing), builds klova-view, makes log files of
each length (bench/viewer_logs.py) and runs every viewer once on each: klova-view and glogg on an Xvfb
display of their own, lnav, fzf, vim and less in tmux (bench/viewer_sessions.py). For each it times the
first screen, the last line shown (from the start), a find of a token near the end and a filter of every
fifth line (from the key that asks), and reads its peak resident memory and CPU time; it also times the
machine's own limit for the same search, grep -c and rg -c -j1. It prints the tables and the targets and,
unless told --no-docs, writes them and a plot into docs/klova-view.md and docs/images/viewer-compare.png.

    bench/viewer_compare.py [--lines 100000,1000000,5000000] [--no-docs] [--from-samples]
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import viewer_logs
from compare import VirtualDisplay, machine, require_plotting
from compare_tables import log_axis, mib_text, targets_table, time_text
from viewer_sessions import KlovaView, NotShown, Terminal, Window, wait_until

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build-bench"
KLOVA_VIEW = BUILD / "klova-view"
# The last measuring run's figures, kept so that --from-samples can write the report again.
SAMPLES = BUILD / "viewer-compare-samples.json"
PACKAGES = ["glogg", "lnav", "fzf", "vim", "less", "ripgrep", "tmux", "xdotool", "xvfb", "xauth", "x11-apps",
            "python3-matplotlib"]
STEP_TIMEOUT_S = 240
RETRY_S = 0.25
LIMIT_RUNS = 3
KLOVA = "klova-view"
# The peers that read the whole file before they answer; less reads only what it shows.
WHOLE_FILE_READERS = ["glogg", "lnav", "vim", "fzf"]
PEERS = ["glogg", "lnav", "vim", "fzf", "less"]

MEASURES = [  # (key, column heading)
    ("first_s", "First screen"),
    ("last_s", "Last line shown"),
    ("find_s", "Find shown"),
    ("regex_find_s", "Find of a regular expression"),
    ("filter_s", "Filter shown"),
    ("regex_filter_s", "Filter by a regular expression"),
    ("peak_kib", "Peak resident memory"),
    ("filter_peak_kib", "Peak resident memory, filter shown"),
    ("cpu_s", "CPU time"),
]


def install():
    subprocess.run([str(ROOT / "scripts" / "install-deps.sh"), *PACKAGES], check=True)


def build():
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(BUILD), "-DCMAKE_BUILD_TYPE=Release"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(BUILD), "-j", "4", "--target", "klova-view"], check=True,
                   stdout=subprocess.DEVNULL)


def klova_view_options():
    """The options of the viewer's usage, by which the find and filter it can be asked for are told."""
    usage = subprocess.run([str(KLOVA_VIEW), "--help"], capture_output=True, text=True).stdout
    return {option for option in ("--filter", "--regex") if option in usage}


# ---- What each screen must show: terminals by the text on them ----

def shows_line(log, index):
    return lambda screen: log.stamp_of(index) in screen


def shows_any_line(screen):
    return re.search(viewer_logs.STAMP_PATTERN, screen) is not None


def shows_only_matches(screen):
    """Every line of the log on the screen, and at least two, holds the filter's text."""
    lines = [line for line in screen.splitlines() if re.search(viewer_logs.STAMP_PATTERN, line)]
    return len(lines) >= 2 and all(viewer_logs.FILTER_TEXT in line for line in lines)


def terminal_step(session, keys, text, shown, what, again=None):
    """When the keys were sent and when the screen showed what was asked; again, if given, tells from the
    screen which keys to send until it does, at most every RETRY_S."""
    if text:
        session.type(text)
    asked = time.monotonic()
    if keys:
        session.keys(*keys)
    sent = [asked]

    def retry():
        if again and time.monotonic() - sent[0] > RETRY_S and (more := again(session.screen())):
            session.keys(*more)
            sent[0] = time.monotonic()

    return asked, session.wait(shown, what, STEP_TIMEOUT_S, retry)


def terminal_figures(name, command, environment, steps):
    """One run of a terminal viewer: its first screen, then each (figure, text typed, keys, shown[, again])
    step whose figure is a duration; "last_s" is counted from the start."""
    session = Terminal(command, environment)
    try:
        figures = {"first_s": session.wait(shows_any_line, f"{name}: first screen", STEP_TIMEOUT_S)
                   - session.started}
        for key, text, keys, shown, *again in steps:
            asked, done = terminal_step(session, keys, text, shown, f"{name}: {key}", *again)
            if key:
                figures[key] = done - (session.started if key == "last_s" else asked)
        figures["peak_kib"], figures["cpu_s"] = session.figures()
        return figures
    finally:
        session.close()


def vim_figures(log, environment):
    """vim with no swap file (-n) and no history (-i NONE), which would write to the disk."""
    token = viewer_logs.TOKEN
    return terminal_figures("vim", f"vim -n -i NONE {log.path}", environment, [
        ("last_s", "", ["G"], shows_line(log, log.lines - 1)),
        (None, "", ["g", "g"], shows_line(log, 0)),
        ("find_s", f"/{token}", ["Enter"], shows_line(log, log.token_line)),
    ])


def less_figures(log, environment):
    token = viewer_logs.TOKEN
    return terminal_figures("less", f"less -S {log.path}", environment, [
        ("last_s", "", ["G"], shows_line(log, log.lines - 1)),
        (None, "", ["g"], shows_line(log, 0)),
        ("find_s", f"/{token}", ["Enter"], shows_line(log, log.token_line)),
        (None, "", ["g"], shows_line(log, 0)),
        ("filter_s", f"&{viewer_logs.FILTER_TEXT}", ["Enter"], shows_only_matches),
    ])


def lnav_figures(log, environment):
    token = viewer_logs.TOKEN
    """lnav shows the file's end while it indexes it, and then its list of files: the steps begin when it has
    named the log's format and put the list away. Its search runs as the text is typed, and Enter before
    it has a hit stays where it is: once it counts the hit, n goes to it."""
    return terminal_figures("lnav", f"lnav {log.path}", environment, [
        (None, "", [], lambda screen: "generic_log" in screen and "SPC: Hide" not in screen),
        ("last_s", "", ["G"], shows_line(log, log.lines - 1)),
        (None, "", ["g"], shows_line(log, 0)),
        ("find_s", f"/{token}", ["Enter"], shows_line(log, log.token_line),
         lambda screen: ["n"] if f"1 hits for “{token}”" in screen else []),
        ("filter_s", f":filter-in {viewer_logs.FILTER_TEXT}", ["Enter"], shows_only_matches),
    ])


def fzf_figures(log, environment):
    """fzf takes the lines on standard input; its find and its filter are both its query, matched as it is
    (--exact) and kept in the file's order (--no-sort). It has no end to go to: the step waits for every
    line read."""
    read = f"{log.lines}/{log.lines}"
    return terminal_figures("fzf", f"sh -c 'exec fzf --exact --no-sort < {log.path}'", environment, [
        (None, "", [], lambda screen: read in screen),
        ("find_s", viewer_logs.TOKEN, [], shows_line(log, log.token_line)),
        (None, "", ["C-u"], lambda screen: read in screen),
        ("filter_s", viewer_logs.FILTER_TEXT, [], lambda screen: f"{log.matches}/{log.lines}" in screen
         and shows_only_matches(screen)),
    ])


# ---- Windows: glogg by its pixels, klova-view by what it reports ----

def glogg_figures(log, environment, display):
    """glogg's view of the file is the top of its window; its search lists the lines that match at the foot,
    which is both its find (the token's one line) and its filter."""
    session = Window(["glogg", "--multi", str(log.path)], environment, display, " - glogg$")
    try:
        view, matches = session.band(0.07, 0.74), session.band(0.86, 0.98)
        figures = {"first_s": session.settled(view, "glogg: first screen", STEP_TIMEOUT_S) - session.started}
        before = session.shots.rows(*view)
        session.click(0.3, 0.25)  # the view takes the keys
        asked = time.monotonic()
        session.keys("ctrl+End")
        # Its screen is known to be drawn only once it has stood still: Ctrl+End counts from its first screen.
        figures["last_s"] = figures["first_s"] + session.settled(view, "glogg: last line", STEP_TIMEOUT_S,
                                                                 before=before) - asked
        for key, text in (("find_s", viewer_logs.TOKEN), ("filter_s", viewer_logs.FILTER_TEXT)):
            before = session.shots.rows(*matches)
            session.click(0.4, 0.79)  # the search's text field
            session.keys("ctrl+a")
            session.type(text)
            asked = time.monotonic()
            session.keys("Return")
            figures[key] = session.settled(matches, f"glogg: {key}", STEP_TIMEOUT_S, before=before) - asked
        figures["peak_kib"], figures["cpu_s"] = session.figures()
        return figures
    finally:
        session.close()


def klova_find(session, log, text):
    """Seconds from Enter in the find field to the screen with the token's line as the caret line, the find
    starting at the top."""
    since = session.mark()
    session.keys("ctrl+Home")
    session.wait(lambda count, caret, top, loading: caret == 0, "klova-view: top", STEP_TIMEOUT_S, since)
    session.keys("ctrl+f")
    session.type(text)
    since = session.mark()
    asked = time.monotonic()
    session.keys("Return")
    found = session.wait(lambda count, caret, top, loading: caret == log.token_line, "klova-view: find",
                         STEP_TIMEOUT_S, since)
    session.keys("Escape")
    return found - asked


def klova_view_run(log, environment, display, options=()):
    return KlovaView([str(KLOVA_VIEW), *options, str(log.path)], environment, display)


def loaded(session):
    return session.wait(lambda count, caret, top, loading: not loading, "klova-view: loaded", STEP_TIMEOUT_S)


def klova_filter(log, environment, display, options):
    """Seconds from the end of loading to the filter's matches shown, with the peak memory of that run:
    klova-view started with --filter (and --regex)."""
    session = klova_view_run(log, environment, display, options)
    try:
        done = loaded(session)
        shown = session.wait(lambda count, caret, top, loading: count == log.matches and not loading,
                             "klova-view: filter", STEP_TIMEOUT_S)
        # The filter can start and end before the first screen after the load, so that the screens alone
        # show no time between them: the viewer's own report of the filter's time counts then.
        wait_until(lambda: session.filter_s is not None, "klova-view: the filter's report", STEP_TIMEOUT_S)
        return max(shown - done, session.filter_s), session.figures()[0]
    finally:
        session.close()


def klova_figures(log, environment, display, supported):
    """klova-view's run: Ctrl+End sent at the first screen, and again at each screen until the last line
    is the caret line; then the find from the top. With --regex, a second run for the find of a regular
    expression; with --filter, a run for each filter."""
    session = klova_view_run(log, environment, display)
    last = log.lines - 1
    try:
        first = session.wait(lambda count, caret, top, loading: count > 0, "klova-view: first screen",
                             STEP_TIMEOUT_S)
        figures = {"first_s": first - session.started}
        since = session.mark()
        session.keys("ctrl+End")
        sent = [time.monotonic()]

        def again():
            if time.monotonic() - sent[0] > 0.2:
                session.keys("ctrl+End")
                sent[0] = time.monotonic()

        figures["last_s"] = session.wait(lambda count, caret, top, loading: caret == last,
                                         "klova-view: last line", STEP_TIMEOUT_S, since, again) - session.started
        figures["find_s"] = klova_find(session, log, viewer_logs.TOKEN)
        figures["peak_kib"], figures["cpu_s"] = session.figures()
    finally:
        session.close()
    if "--regex" in supported:
        session = klova_view_run(log, environment, display, ["--regex"])
        try:
            loaded(session)
            figures["regex_find_s"] = klova_find(session, log, viewer_logs.TOKEN_PATTERN)
        finally:
            session.close()
    if "--filter" in supported:
        figures["filter_s"], figures["filter_peak_kib"] = klova_filter(
            log, environment, display, ["--filter", viewer_logs.FILTER_TEXT])
        if "--regex" in supported:
            figures["regex_filter_s"], _ = klova_filter(
                log, environment, display, ["--regex", "--filter", viewer_logs.FILTER_PATTERN])
    return figures


# ---- The machine's limit for the same search ----

def timed(command):
    started = time.monotonic()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return time.monotonic() - started


def limits(log):
    """The median of LIMIT_RUNS counts of the token's lines by grep and by ripgrep on one thread, from the
    page cache (a first, untimed count reads the file into it)."""
    token = viewer_logs.TOKEN
    timed(["grep", "-c", token, str(log.path)])
    return {
        "grep_s": statistics.median(timed(["grep", "-c", token, str(log.path)]) for _ in range(LIMIT_RUNS)),
        "rg_s": statistics.median(timed(["rg", "-c", "-j1", token, str(log.path)]) for _ in range(LIMIT_RUNS)),
    }


# ---- The run ----

def measure(lengths, folder):
    """{lines: {program: figures}}, with the machine's limits as the program "machine", and each length's
    file size."""
    supported = klova_view_options()
    results, sizes = {}, {}
    with VirtualDisplay() as display, tempfile.TemporaryDirectory(prefix="klova-viewer-compare-") as home:
        # A home of their own: no one's settings, history or session is read or kept.
        environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=home,
                           DISPLAY=display.display, NO_AT_BRIDGE="1", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        terminal_environment = {"HOME": home, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "TERM": "tmux-256color"}
        for lines in lengths:
            progress(f"{lines:,} lines: making the file")
            log = viewer_logs.make(folder, lines)
            sizes[lines] = log.bytes
            programs = [
                (KLOVA, lambda: klova_figures(log, environment, display.display, supported)),
                ("glogg", lambda: glogg_figures(log, environment, display.display)),
                ("lnav", lambda: lnav_figures(log, terminal_environment)),
                ("vim", lambda: vim_figures(log, terminal_environment)),
                ("fzf", lambda: fzf_figures(log, terminal_environment)),
                ("less", lambda: less_figures(log, terminal_environment)),
            ]
            results[lines] = {"machine": limits(log)}
            for name, run in programs:
                progress(f"{lines:,} lines: {name}")
                try:
                    results[lines][name] = run()
                except (NotShown, subprocess.CalledProcessError) as failure:
                    progress(f"  {failure}")
                    results[lines][name] = {}
    return results, sizes


def progress(text):
    print(text, file=sys.stderr, flush=True)


# ---- The report ----

def cell(figures, key):
    if key not in figures:
        return "-"
    return mib_text(figures[key]) if key.endswith("_kib") else time_text(figures[key])


def length_table(results, lines):
    rows = ["| Program | " + " | ".join(heading for _, heading in MEASURES) + " |", "|---" * (len(MEASURES) + 1) + "|"]
    for name in [KLOVA] + PEERS:
        figures = results[lines].get(name, {})
        cells = [cell(figures, key) for key, _ in MEASURES]
        if name == KLOVA:
            cells = [c if c != "-" or key not in KLOVA_LATER else "not measured" for (key, _), c in zip(MEASURES, cells)]
        rows.append(f"| {name} | " + " | ".join(cells) + " |")
    return "\n".join(rows)


# klova-view's figures that wait for its --filter and --regex options.
KLOVA_LATER = {"regex_find_s", "filter_s", "regex_filter_s", "filter_peak_kib"}


def limits_table(results, lengths, sizes):
    rows = ["| The token's lines counted, from the page cache | " + " | ".join(
        f"{n:,} lines ({sizes[n] / 1e6:.0f} MB)" for n in lengths) + " |", "|---" * (len(lengths) + 1) + "|"]
    for label, key in (("`grep -c`", "grep_s"), ("`rg -c -j1`", "rg_s")):
        rows.append(f"| {label} | " + " | ".join(time_text(results[n]["machine"][key]) for n in lengths) + " |")
    return "\n".join(rows)


def targets(results, lines):
    """(target, measured, ratio or None, bound, whether at least) at this length."""
    figures = results[lines]
    klova = figures.get(KLOVA, {})
    rows = []
    for key, heading in (("first_s", "First screen"), ("last_s", "Last line shown"), ("find_s", "Find shown"),
                         ("peak_kib", "Peak resident memory")):
        readers = {name: figures[name][key] for name in WHOLE_FILE_READERS if key in figures.get(name, {})}
        best = min(readers, key=readers.get) if readers else None
        text = mib_text if key == "peak_kib" else time_text
        value = readers[best] / klova[key] if best and key in klova else None
        rows.append((f"{heading} ahead of every peer that reads the whole file (the best, {best}: "
                     f"{text(readers[best]) if best else '-'})", cell(klova, key), value, 1, True))
    searches = {name: figures[name]["find_s"] for name in PEERS if "find_s" in figures.get(name, {})}
    fastest = min(searches, key=searches.get) if searches else None
    grep = figures["machine"]["grep_s"]
    for key, heading in (("find_s", "Find"), ("regex_find_s", "Find of a regular expression"),
                         ("filter_s", "Filter"), ("regex_filter_s", "Filter by a regular expression")):
        measured = klova.get(key)
        rows.append((f"{heading} at least 2 times faster than the fastest peer's search "
                     f"({fastest}, {time_text(searches[fastest]) if fastest else '-'})", cell(klova, key),
                     searches[fastest] / measured if fastest and measured else None, 2, True))
        rows.append((f"{heading} within 3 times `grep -c` ({time_text(grep)})", cell(klova, key),
                     measured / grep if measured else None, 3, False))
    peak = klova.get("filter_peak_kib")
    rows.append((f"Peak resident memory with the filter of {figures_matches(lines):,} matches shown under 25 MB",
                 cell(klova, "filter_peak_kib"), peak * 1024 / 1e6 if peak else None, 25, False))
    return rows


def figures_matches(lines):
    return lines // viewer_logs.FILTER_EVERY


def report(results, lengths, sizes, host):
    longest = max(lengths)
    parts = [
        f"Measured {host['date']} at commit {host['commit']} by `bench/viewer_compare.py` on {host['cores']} "
        f"cores ({host['cpu']}), {host['memory_gib']:.0f} GiB of memory, Linux {host['kernel']}, on a machine "
        f"shared with other builds (load average {host.get('load', 'not kept')}): one run of each program on each file, in one sitting, the files in the page "
        "cache. The windowed programs ran on an Xvfb display of 1024 x 768, the terminal ones in a tmux pane of "
        f"240 x 50. First screen and last line count from the start; a find and a filter from the key that asks "
        "for them, each from the top of the file. klova-view tells when it has drawn a screen "
        "(`KLOVA_VIEW_REPORT_SCREENS`); glogg's screen counts as shown when its pixels last changed before it "
        "went idle; the terminals' when the pane holds the line asked for. CPU time and peak resident memory are "
        f"the process's at its end. The peers that read the whole file: {', '.join(WHOLE_FILE_READERS)} (less "
        "reads only what it shows). vim has no filter; fzf no end to go to. klova-view's regular expressions and "
        "filter are measured once its usage offers `--regex` and `--filter`: a run of its own for each, the filter "
        "counted from the end of loading to the first screen with as many lines as matches"
        + ("." if host.get("klova_options") == ["--filter", "--regex"] else "; its usage offers "
           + (" and ".join(f"`{o}`" for o in host.get("klova_options", [])) or "neither") + " yet."),
    ]
    for lines in lengths:
        parts += [f"### {lines:,} lines ({sizes[lines] / 1e6:.0f} MB)", length_table(results, lines)]
    parts += ["### The machine's limit for the same search", limits_table(results, lengths, sizes),
              f"### Targets at {longest:,} lines", targets_table(targets(results, longest))]
    return "\n\n".join(parts) + "\n"


DOCS = ROOT / "docs" / "klova-view.md"
PLOT = ROOT / "docs" / "images" / "viewer-compare.png"
DOCS_BEGIN = "<!-- bench/viewer_compare.py writes what follows, up to the end marker -->"
DOCS_END = "<!-- end of what bench/viewer_compare.py writes -->"


def plot(results, lengths):
    """One log-log plot per figure against the lines, every program on it, grep -c beside the finds."""
    import matplotlib
    matplotlib.use("Agg")
    from matplotlib import pyplot

    shown = [("first_s", "First screen", "seconds"), ("last_s", "Last line shown", "seconds"),
             ("find_s", "Find shown", "seconds"), ("peak_kib", "Peak resident memory", "MiB")]
    figure, axes = pyplot.subplots(1, len(shown), figsize=(18, 4.8), constrained_layout=True)
    for (key, title, unit), axis in zip(shown, axes):
        for index, name in enumerate([KLOVA] + PEERS):
            points = [(n, results[n][name][key] / (1024 if unit == "MiB" else 1)) for n in lengths
                      if key in results[n].get(name, {})]
            if points:
                axis.plot(*zip(*points), marker="o", linewidth=3 if name == KLOVA else 1.2, color=f"C{index}",
                          label=name)
        if key == "find_s":
            axis.plot(lengths, [results[n]["machine"]["grep_s"] for n in lengths], linestyle="--", color="black",
                      label="grep -c")
        log_axis(axis, title, unit)
        axis.legend(fontsize=8)
    figure.savefig(PLOT, dpi=80)
    pyplot.close(figure)


def write_docs(text, results, lengths):
    document = DOCS.read_text()
    before, _, rest = document.partition(DOCS_BEGIN)
    _, _, after = rest.partition(DOCS_END)
    DOCS.write_text(f"{before}{DOCS_BEGIN}\n\n{text}\n{DOCS_END}{after}")
    plot(results, lengths)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--lines", default="100000,1000000,5000000", help="file lengths, comma-separated")
    parser.add_argument("--no-docs", action="store_true", help="print the tables only")
    parser.add_argument("--from-samples", action="store_true",
                        help=f"report the figures kept in {SAMPLES.relative_to(ROOT)} by the last measuring run")
    arguments = parser.parse_args()
    if not arguments.no_docs:
        require_plotting()
    if arguments.from_samples:
        kept = json.loads(SAMPLES.read_text())
        lengths, host = kept["lengths"], kept["host"]
        results = {int(n): figures for n, figures in kept["results"].items()}
        sizes = {int(n): size for n, size in kept["sizes"].items()}
    else:
        lengths = [int(n) for n in arguments.lines.split(",")]
        install()
        build()
        started, load = time.monotonic(), os.getloadavg()[0]
        results, sizes = measure(lengths, BUILD)
        progress(f"measured in {time.monotonic() - started:.0f} s")
        host = dict(machine(False), load=f"{load:.0f} before, {os.getloadavg()[0]:.0f} after",
                    klova_options=sorted(klova_view_options()))
        SAMPLES.write_text(json.dumps({"lengths": lengths, "host": host, "results": results, "sizes": sizes}))
    text = report(results, lengths, sizes, host)
    print(text)
    if not arguments.no_docs:
        write_docs(text, results, lengths)


if __name__ == "__main__":
    try:
        main()
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired, RuntimeError) as failure:
        sys.exit(f"viewer_compare.py: {failure}")
