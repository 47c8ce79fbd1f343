"""The programs bench/viewer_compare.py drives, each in a session of its own: a terminal program in a tmux
server of its own, read back by capture-pane; a windowed one on the Xvfb display, read back by its
screenshots (xwd); klova-view by the line it prints at each screen it draws (KLOVA_VIEW_REPORT_SCREENS).
Every wait returns when the screen shows what was asked, by the clock of this process."""

import itertools
import os
import re
import shlex
import subprocess
import threading
import time

POLL_S = 0.01
WINDOW_TIMEOUT_S = 60
TERMINAL_COLUMNS, TERMINAL_ROWS = 240, 50
TICKS = os.sysconf("SC_CLK_TCK")
SESSIONS = itertools.count()  # each session's tmux server is its own, so that none meets the last one's end


class NotShown(RuntimeError):
    pass


def process_figures(pid):
    """(peak resident KiB, CPU seconds) of the process and its living children."""
    peak_kib, cpu_s = 0, 0.0
    pending = [pid]
    while pending:
        current = pending.pop()
        try:
            status = open(f"/proc/{current}/status").read()
            fields = open(f"/proc/{current}/stat").read().rsplit(")", 1)[1].split()
            children = open(f"/proc/{current}/task/{current}/children").read().split()
        except OSError:
            continue
        peak = re.search(r"VmHWM:\s+(\d+)", status)  # none for a child that has ended
        peak_kib += int(peak[1]) if peak else 0
        cpu_s += (int(fields[11]) + int(fields[12])) / TICKS  # utime and stime
        pending += [int(child) for child in children]
    return peak_kib, cpu_s


def wait_until(shown, what, timeout_s, on_wait=None):
    """Polls shown() until it is true; the time it first was."""
    deadline = time.monotonic() + timeout_s
    while True:
        now = time.monotonic()
        if shown():
            return now
        if now > deadline:
            raise NotShown(f"{what} not shown within {timeout_s:g} s")
        if on_wait:
            on_wait()
        time.sleep(POLL_S)


class Terminal:
    """A program in a tmux pane of TERMINAL_COLUMNS x TERMINAL_ROWS."""

    def __init__(self, command, environment):
        self.server = ["tmux", "-L", f"klova-viewer-compare-{os.getpid()}-{next(SESSIONS)}", "-f", "/dev/null"]
        shell = " ".join(f"{name}={shlex.quote(value)}" for name, value in environment.items())
        self.started = time.monotonic()
        subprocess.run(self.server + ["new-session", "-d", "-x", str(TERMINAL_COLUMNS), "-y", str(TERMINAL_ROWS),
                                      f"exec env {shell} {command}"], check=True)
        self.pid = int(self.tmux("display-message", "-p", "#{pane_pid}"))

    def tmux(self, *arguments):
        return subprocess.run(self.server + list(arguments), check=True, capture_output=True, text=True).stdout

    def screen(self):
        return self.tmux("capture-pane", "-p")

    def keys(self, *keys):
        self.tmux("send-keys", *keys)

    def type(self, text):
        self.tmux("send-keys", "-l", text)

    def wait(self, shown, what, timeout_s, on_wait=None):
        return wait_until(lambda: shown(self.screen()), what, timeout_s, on_wait)

    def figures(self):
        return process_figures(self.pid)

    def close(self):
        subprocess.run(self.server + ["kill-server"], capture_output=True)


def xdotool(display, *arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True,
                          env=dict(os.environ, DISPLAY=display)).stdout.strip()


class Screenshots:
    """Bands of rows of the display's root window, each as its bytes."""

    def __init__(self, display):
        self.display = display

    def rows(self, top, bottom):
        image = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True,
                               env=dict(os.environ, DISPLAY=self.display)).stdout
        header = [int.from_bytes(image[i:i + 4], "big") for i in range(0, 100, 4)]
        header_size, bytes_per_line, colours = header[0], header[12], header[19]
        pixels = header_size + colours * 12
        return image[pixels + top * bytes_per_line:pixels + bottom * bytes_per_line]


class XProgram:
    """A program with a window on the display, sent keys through it."""

    def __init__(self, command, environment, display, name, stderr=subprocess.DEVNULL):
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=stderr,
                                        text=True)
        self.display = display
        self.begin()
        wait_until(lambda: self.find_window(name), f"the window {name}", WINDOW_TIMEOUT_S)
        self.window = self.found
        # The one window on a display with no window manager keeps the focus once given.
        xdotool(display, "windowfocus", "--sync", self.window)

    def find_window(self, name):
        """Whether the window has shown, by looking every POLL_S: xdotool's own --sync looks every half
        second, which would count in the first key's time."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], capture_output=True, text=True,
                               env=dict(os.environ, DISPLAY=self.display)).stdout.split()
        self.found = found[0] if found else None
        return bool(found)

    def keys(self, *keys):
        xdotool(self.display, "key", *keys)

    def begin(self):
        """What follows the start, before the window shows."""

    def type(self, text):
        xdotool(self.display, "type", "--delay", "2", text)

    def figures(self):
        return process_figures(self.process.pid)

    def close(self):
        self.process.terminate()
        self.process.wait()


class Window(XProgram):
    """A windowed program on the display: what it shows, told by its pixels settling."""

    def __init__(self, command, environment, display, name):
        super().__init__(command, environment, display, name)
        self.shots = Screenshots(display)
        geometry = dict(line.split("=") for line in
                        xdotool(display, "getwindowgeometry", "--shell", self.window).splitlines())
        self.top, self.width, self.height = int(geometry["Y"]), int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def click(self, across, down):
        """A click at a point given as shares of the window's width and height."""
        xdotool(self.display, "mousemove", "--window", self.window, str(int(self.width * across)),
                str(int(self.height * down)), "click", "1")

    def band(self, start, end):
        """Rows from start to end, as shares of the window's height."""
        return (self.top + int(self.height * start), self.top + int(self.height * end))

    def settled(self, band, what, timeout_s, quiet_s=1.5, before=None):
        """When the band last changed, once it has stood still for quiet_s with the program all but idle
        (under a tenth of a core); it must differ from before, the band ahead of the action."""
        deadline = time.monotonic() + timeout_s
        last, changed, mark = None, 0.0, (0.0, 0.0)
        while True:
            pixels = self.shots.rows(*band)
            now = time.monotonic()
            if pixels != last:
                last, changed, mark = pixels, now, (now, self.figures()[1])
            elif now - mark[0] >= quiet_s and (before is None or pixels != before):
                cpu = self.figures()[1]
                if cpu - mark[1] < 0.1 * (now - mark[0]):
                    return changed
                mark = (now, cpu)
            if now > deadline:
                raise NotShown(f"{what} not settled within {timeout_s:g} s")
            time.sleep(POLL_S)



class KlovaView(XProgram):
    """klova-view on the display, reporting each screen it draws on standard error."""

    SHOWN = re.compile(r"klova-view: shown: ListCount (\d+) ListIndex (\d+) TopIndex (\d+)( loading)?")
    FILTERED = re.compile(r"klova-view: filter of \d+ lines in ([0-9.]+) s")

    def __init__(self, command, environment, display):
        self.screens = []  # (time, ListCount, ListIndex, TopIndex, loading)
        self.filter_s = None  # the filter's own time, from its start to its last match, as it reports it
        self.lock = threading.Lock()
        super().__init__(command, dict(environment, KLOVA_VIEW_REPORT_SCREENS="1"), display, "^klova-view",
                         stderr=subprocess.PIPE)

    def begin(self):
        threading.Thread(target=self.read_reports, daemon=True).start()

    def read_reports(self):
        for line in self.process.stderr:
            filtered = self.FILTERED.match(line)
            if filtered:
                with self.lock:
                    self.filter_s = float(filtered[1])
            found = self.SHOWN.match(line)
            if found:
                with self.lock:
                    self.screens.append((time.monotonic(), int(found[1]), int(found[2]), int(found[3]),
                                         found[4] is not None))

    def mark(self):
        """Where the screens drawn from now on begin, for wait."""
        with self.lock:
            return len(self.screens)

    def wait(self, shown, what, timeout_s, since=0, on_wait=None):
        """The time of the first screen from the mark since (0: the start) on for which shown(count, caret,
        top, loading) holds."""
        seen = since

        def look():
            nonlocal seen
            with self.lock:
                new, seen = self.screens[seen:], len(self.screens)
            found.extend(s for s in new if shown(*s[1:]))
            return bool(found)

        found = []
        wait_until(look, what, timeout_s, on_wait)
        return found[0][0]
