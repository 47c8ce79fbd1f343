"""What the tables of bench/compare.py are made of, for each platform it measures: the figures of a
subject at a length, their text, the cells of a comparison table and the table itself; and the table of
targets, which bench/viewer_compare.py prints too."""

MIB = 1024.0


def time_text(value):
    if value >= 1:
        return f"{value:.3g} s"
    if value >= 1e-3:
        return f"{value * 1e3:.3g} ms"
    return f"{value * 1e6:.3g} us"


def mib_text(kib):
    return f"{kib / MIB:.4g} MiB"


def microseconds_text(value):
    return f"{value:.3g} us"


def spread(figure, text):
    median, low, high = figure
    return f"{text(median)} ({text(low)} to {text(high)})"


def plain(value):
    return f"{value:,.0f}" if value >= 100 else f"{value:.3g}"


class Figures:
    """The medians, minima and maxima of one subject at one length."""

    def __init__(self, summary, subject, lines):
        self.values = summary.get(subject, {}).get(lines, {})

    def __contains__(self, key):
        return key in self.values

    def median(self, key):
        return self.values[key][0]

    def text(self, key, text=time_text):
        return spread(self.values[key], text) if key in self.values else "-"


# ---- Cells of the comparison tables, each a function of one subject's figures ----

def fill_cell(f):
    return f.text("fill_s") + (f" + attach {f.text('attach_s')}" if "attach_s" in f else "")


def memory_cell(f):
    return f"{mib_text(f.median('base_kib'))}, then {f.text('peak_kib', mib_text)}"


def klova_jump_cell(f):
    """Klova's jump, which its benchmark times as one: the scroll and its paint."""
    return f"{f.text('jump_s')} (TopIndex set, its paint included)" if "jump_s" in f else "-"


def read_cell(f):
    return f.text("read_us", microseconds_text)


def comparison_table(summary, lines, subjects, columns):
    """One row for each subject measured at this length, one cell for each (heading, cell) column."""
    rows = ["| List | " + " | ".join(heading for heading, _ in columns) + " |", "|---" * (len(columns) + 1) + "|"]
    for subject in subjects:
        f = Figures(summary, subject, lines)
        if "fill_s" in f:
            rows.append(f"| {subject} | " + " | ".join(cell(f) for _, cell in columns) + " |")
    return "\n".join(rows)


def targets_table(rows):
    """The table of (target, measured, ratio or figure, bound, whether at least) rows; a ratio of None
    was not measured."""
    table = ["| Target | Klova | Ratio or figure | Met |", "|---|---|---|---|"]
    for target, measured, value, bound, at_least in rows:
        bound_text = f"{'at least' if at_least else 'at most'} {bound:g}"
        if value is None:
            table.append(f"| {target} | {measured} | - ({bound_text}) | not measured |")
            continue
        met = value >= bound if at_least else value <= bound
        table.append(f"| {target} | {measured} | {value:.3g} ({bound_text}) | {'yes' if met else '**no**'} |")
    return "\n".join(table)


def log_axis(axis, title, unit):
    """An axis of the plots: log-log against the lines, titled, with a light grid."""
    axis.set_xscale("log")
    axis.set_yscale("log")
    axis.set_title(title)
    axis.set_xlabel("lines")
    axis.set_ylabel(f"{unit} (log scale)")
    axis.grid(True, which="both", linewidth=0.3)
