// Qt 5's list views as a program would fill them, on the offscreen platform:
//   widget-additem           QListWidget, one addItem per line
//   widget-additems          QListWidget, one addItems of a QStringList
//   widget-additems-uniform  the same with uniform item sizes
//   view-model-uniform       QListView over a QStringListModel, uniform item sizes
// Arguments: VARIANT LINES.
#include <QApplication>
#include <QListView>
#include <QListWidget>
#include <QStringList>
#include <QStringListModel>
#include <cstring>
#include <memory>

#include "peer_kit.h"
#include "sample_text.h"

namespace {

QStringList SampleList(long lines) {
    QStringList list;
    list.reserve(static_cast<int>(lines));
    SampleText text;
    for (long line = 0; line < lines; ++line, text.Next()) {
        list.append(QString::fromLatin1(text.Text(), static_cast<int>(text.Length())));
    }
    return list;
}

// The height of one row of sample text, from a list that holds one.
int RowHeight() {
    QListWidget probe;
    probe.addItem(QString::fromLatin1(SampleText().Text()));
    return probe.sizeHintForRow(0);
}

// Shows the view with a page of VISIBLE_ROWS rows and lets it paint once.
void ShowPage(QListView& view) {
    view.resize(320, RowHeight() * peer::VISIBLE_ROWS + 2 * view.frameWidth());
    view.show();
    QApplication::processEvents();
}

// Scrolls the middle line to the centre, paints the page once, reads random lines.
template <typename ReadLine>
void MeasureView(QListView& view, long lines, ReadLine readLine) {
    const QModelIndex middle = view.model()->index(static_cast<int>(lines / 2), 0);
    peer::Stopwatch scroll;
    view.scrollTo(middle, QAbstractItemView::PositionAtCenter);
    peer::Report("scroll_s", scroll.Seconds());
    peer::Stopwatch paint;
    view.viewport()->repaint();
    peer::Report("paint_s", paint.Seconds());
    peer::Report("top_line", view.indexAt(QPoint(1, 1)).row());

    const std::vector<long> picked = peer::RandomLines(lines);
    long sink = 0;
    peer::Stopwatch reads;
    for (long line : picked) {
        sink += readLine(static_cast<int>(line)).size();
    }
    peer::Report("read_us", reads.Seconds() * 1e6 / peer::RANDOM_READS);
    peer::Report("read_sink", static_cast<double>(sink % 7));
    peer::ReportText("middle_text", readLine(static_cast<int>(lines / 2)).toStdString());
}

void RunListWidget(long lines, bool oneByOne, bool uniform) {
    QListWidget widget;
    widget.setUniformItemSizes(uniform);
    ShowPage(widget);
    peer::Report("base_kib", peer::PeakResidentKiB());

    peer::Stopwatch fill;
    if (oneByOne) {
        SampleText text;
        for (long line = 0; line < lines; ++line, text.Next()) {
            widget.addItem(QString::fromLatin1(text.Text(), static_cast<int>(text.Length())));
        }
    } else {
        widget.addItems(SampleList(lines));
    }
    peer::Report("fill_s", fill.Seconds());

    MeasureView(widget, lines, [&widget](int line) { return widget.item(line)->text(); });
}

void RunListView(long lines) {
    QStringListModel model;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    ShowPage(view);
    peer::Report("base_kib", peer::PeakResidentKiB());

    peer::Stopwatch fill;
    model.setStringList(SampleList(lines));
    peer::Report("fill_s", fill.Seconds());

    MeasureView(view, lines, [&model](int line) { return model.data(model.index(line), Qt::DisplayRole).toString(); });
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const long lines = peer::LinesArgument(argc, argv, 2);
    const char* variant = argv[1];
    if (std::strcmp(variant, "widget-additem") == 0) {
        RunListWidget(lines, true, false);
    } else if (std::strcmp(variant, "widget-additems") == 0) {
        RunListWidget(lines, false, false);
    } else if (std::strcmp(variant, "widget-additems-uniform") == 0) {
        RunListWidget(lines, false, true);
    } else if (std::strcmp(variant, "view-model-uniform") == 0) {
        RunListView(lines);
    } else {
        std::fprintf(stderr, "qt_lists: unknown variant %s\n", variant);
        return 2;
    }
    peer::Report("peak_kib", peer::PeakResidentKiB());
    return 0;
}
