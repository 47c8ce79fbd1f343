// GTK 3's list: a GtkTreeView in fixed-height mode over a GtkListStore of one
// text column, filled while detached (as GTK advises for long lists), then
// attached, scrolled to the middle and painted once. Needs an X display.
// Arguments: LINES.
#include <gtk/gtk.h>

#include "peer_kit.h"
#include "sample_text.h"

namespace {

// The times of one draw, shared by the two handlers below. While clock is null they record
// nothing, so draws before the first AwaitDraw are ignored. The view's signals hold its address,
// so it must stay in place while the view can draw.
struct Drawing {
    peer::Stopwatch* clock = nullptr;  // the draw times are read from this clock
    double started = 0;
    double ended = 0;
    bool done = false;
};

// Runs before the view's own drawing. FALSE lets the signal go on to that drawing and to DrawEnds.
gboolean DrawStarts(GtkWidget*, cairo_t*, gpointer data) {
    auto* drawing = static_cast<Drawing*>(data);
    if (drawing->clock != nullptr && drawing->started == 0) drawing->started = drawing->clock->Seconds();
    return FALSE;
}

// Connected to run after the view's own drawing; done keeps the first end time and stops the loop
// in AwaitDraw.
gboolean DrawEnds(GtkWidget*, cairo_t*, gpointer data) {
    auto* drawing = static_cast<Drawing*>(data);
    if (drawing->clock != nullptr && !drawing->done) {
        drawing->ended = drawing->clock->Seconds();
        drawing->done = true;
    }
    return FALSE;
}

// Runs the main loop until the view has drawn once since the drawing was armed.
void AwaitDraw(Drawing& drawing, peer::Stopwatch& clock) {
    // Clears the last draw's times and arms the handlers in the same object they point to.
    drawing = Drawing{&clock};
    while (!drawing.done) gtk_main_iteration();
}

GtkWidget* MakeView(Drawing& drawing) {
    GtkWidget* view = gtk_tree_view_new();
    GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
    GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes("Line", renderer, "text", 0, nullptr);
    // Fixed-height mode, switched on below, requires every column to have fixed sizing, so this
    // must come first.
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(column, 300);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
    g_signal_connect(view, "draw", G_CALLBACK(DrawStarts), &drawing);
    g_signal_connect_after(view, "draw", G_CALLBACK(DrawEnds), &drawing);
    return view;
}

// The height of one row of sample text as the renderer lays it out.
int RowHeight(GtkWidget* view) {
    GtkTreeViewColumn* column = gtk_tree_view_get_column(GTK_TREE_VIEW(view), 0);
    GList* renderers = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
    // The model is not attached yet, so the renderer is lent a sample text to measure and has it
    // taken away again afterwards.
    g_object_set(renderers->data, "text", SampleText().Text(), nullptr);
    gint height = 0;
    gtk_cell_renderer_get_preferred_height(GTK_CELL_RENDERER(renderers->data), view, nullptr, &height);
    g_object_set(renderers->data, "text", nullptr, nullptr);
    // Frees just the list; the renderers still belong to the column.
    g_list_free(renderers);
    return height;
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    // Read after gtk_init, which removes GTK's own options from argv.
    const long lines = peer::LinesArgument(argc, argv, 1);

    Drawing drawing;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    GtkWidget* view = MakeView(drawing);
    gtk_container_add(GTK_CONTAINER(scrolled), view);
    gtk_container_add(GTK_CONTAINER(window), scrolled);
    gtk_window_set_default_size(GTK_WINDOW(window), 320, RowHeight(view) * peer::VISIBLE_ROWS);
    gtk_widget_show_all(window);
    peer::Stopwatch shown;
    AwaitDraw(drawing, shown);
    // Taken with the empty view drawn and no store made, as the base to compare peak_kib with.
    peer::Report("base_kib", peer::PeakResidentKiB());

    GtkListStore* store = gtk_list_store_new(1, G_TYPE_STRING);
    SampleText text;
    peer::Stopwatch fill;
    for (long line = 0; line < lines; ++line, text.Next()) {
        // Position -1 appends the row; the last -1 ends the list of column and value pairs.
        gtk_list_store_insert_with_values(store, nullptr, -1, 0, text.Text(), -1);
    }
    peer::Report("fill_s", fill.Seconds());
    peer::Stopwatch attach;
    // The view takes its own reference and main keeps the first, so the store can still be read
    // directly below.
    gtk_tree_view_set_model(GTK_TREE_VIEW(view), GTK_TREE_MODEL(store));
    AwaitDraw(drawing, attach);
    peer::Report("attach_s", drawing.ended);

    GtkTreePath* middle = gtk_tree_path_new_from_indices(static_cast<gint>(lines / 2), -1);
    peer::Stopwatch scroll;
    // TRUE with 0.5 asks for the row in the middle of the page: with 1,000,000 lines, row 500,000
    // is centred and top_line is about 20 less.
    gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(view), middle, nullptr, TRUE, 0.5F, 0.0F);
    AwaitDraw(drawing, scroll);
    gtk_tree_path_free(middle);
    // The clock began before the scroll call, so the draw's start is the cost of scrolling and the
    // rest is the cost of painting.
    peer::Report("scroll_s", drawing.started);
    peer::Report("paint_s", drawing.ended - drawing.started);
    GtkTreePath* top = nullptr;
    if (gtk_tree_view_get_visible_range(GTK_TREE_VIEW(view), &top, nullptr)) {
        peer::Report("top_line", gtk_tree_path_get_indices(top)[0]);
        gtk_tree_path_free(top);
    }

    GtkTreeModel* model = GTK_TREE_MODEL(store);
    const std::vector<long> picked = peer::RandomLines(lines);
    long sink = 0;
    peer::Stopwatch reads;
    for (long line : picked) {
        GtkTreeIter iter;
        gtk_tree_model_iter_nth_child(model, &iter, nullptr, static_cast<gint>(line));
        gchar* found = nullptr;
        gtk_tree_model_get(model, &iter, 0, &found, -1);
        // gtk_tree_model_get hands out a copy that must be freed, so the time per read includes
        // copying and freeing. Using the first byte, and reporting the sum, keeps the reads from
        // being dropped as unused.
        sink += found[0];
        g_free(found);
    }
    // Microseconds per read: 0.05 s for the 10,000 reads gives 5.
    peer::Report("read_us", reads.Seconds() * 1e6 / peer::RANDOM_READS);
    peer::Report("read_sink", static_cast<double>(sink % 7));

    GtkTreeIter iter;
    gtk_tree_model_iter_nth_child(model, &iter, nullptr, static_cast<gint>(lines / 2));
    gchar* found = nullptr;
    gtk_tree_model_get(model, &iter, 0, &found, -1);
    peer::ReportText("middle_text", found);
    g_free(found);
    peer::Report("peak_kib", peer::PeakResidentKiB());
    return 0;
}
