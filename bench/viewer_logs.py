"""The log files bench/viewer_compare.py shows in every viewer: lines of 23 to 200 bytes of log text, with
UTF-8 words and tabs, the same for a given length at every run, and what a viewer must show of them.

Each line starts with its own time stamp, so any line on a screen can be told by it. Every fifth line,
and no other, holds the level WARN (the filter's text); one line near the end holds the token found."""

import random
from dataclasses import dataclass
from pathlib import Path

TOKEN = "zebra-quartz-4711"
TOKEN_PATTERN = r"zebra-qu[a-z]+-[0-9]+"  # a regular expression only the token's line matches
FILTER_TEXT = "WARN"
FILTER_PATTERN = r"W[A]RN\s"  # the same lines, by a regular expression
FILTER_EVERY = 5
STAMP_PATTERN = r"2026-12-21 \d\d:\d\d:\d\d\.\d\d\d"  # the start of every line, nothing else

SHORTEST, LONGEST = 23, 200
STEP_MS = 13  # between two lines' time stamps: 5,000,000 lines stay within the day
LEVELS = ["INFO", "INFO", "INFO", "DEBUG", "ERROR"]
COMPONENTS = ["http", "db.pool", "auth", "scheduler", "cache", "mailer", "worker-3", "worker-7", "api/v2"]
WORDS = ("request served user session query rows took ms retry after timeout connection closed opened "
         "cache miss hit key value payload bytes sent received queue depth job started finished failed "
         "café naïve Größe über déjà-vu Ελληνικά данные ошибка 東京 数据 日本語 crème brûlée señor "
         "id=4f2a path=/api/v2/items status=200 status=404 latency=12ms size=1.2KiB").split()


def stamp(index):
    ms = index * STEP_MS
    return (f"2026-12-21 {ms // 3_600_000:02d}:{ms // 60_000 % 60:02d}:{ms // 1000 % 60:02d}."
            f"{ms % 1000:03d}")


def token_index(lines):
    """The line holding the token: a hundredth of the list before the end."""
    return lines - 1 - lines // 100


@dataclass
class LogFile:
    path: Path
    lines: int

    @property
    def bytes(self):
        return self.path.stat().st_size

    @property
    def token_line(self):
        return token_index(self.lines)

    @property
    def matches(self):
        """The lines the filter keeps."""
        return self.lines // FILTER_EVERY

    def stamp_of(self, index):
        return stamp(index)


def line_text(index, chance, token_at):
    level = FILTER_TEXT if index % FILTER_EVERY == FILTER_EVERY - 1 else chance.choice(LEVELS)
    length = int(chance.triangular(SHORTEST, LONGEST, 70))
    head = f"{stamp(index)}\t{level}\t{chance.choice(COMPONENTS)}\t"
    if index == token_at:
        head += TOKEN + " "
    elif length < len(head) and level != FILTER_TEXT:
        return stamp(index)  # a bare time stamp, as some loggers write for an empty message
    text = head
    while len(text.encode()) < length:
        text += ("" if text.endswith(("\t", " ")) else " ") + chance.choice(WORDS)
    # Cut at the length but never inside a character, nor into the head.
    return text.encode()[:max(length, len(head.encode()))].decode("utf-8", "ignore").rstrip(" ")


def make(folder, lines):
    """The file of this many lines in the folder, written once."""
    path = Path(folder) / f"viewer-log-{lines}.txt"
    if path.exists():
        return LogFile(path, lines)
    chance = random.Random(lines)
    token_at = token_index(lines)
    partial = path.with_suffix(".partial")
    with open(partial, "w", encoding="utf-8", buffering=1 << 20) as out:
        for start in range(0, lines, 10_000):
            out.write("\n".join(line_text(i, chance, token_at) for i in range(start, min(lines, start + 10_000))))
            out.write("\n")
    partial.rename(path)
    return LogFile(path, lines)
