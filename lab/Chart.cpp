/*
 * Draws charts on a PictureBox: a Chart holds the surface, two axes and scales taken when it is
 * made, and maps values to surface points. drawGrid draws evenly spaced lines plus any extra
 * vertical lines. plot chooses which points to draw and feeds them to a ChartTrace, which joins
 * each point to the previous one and prints markers. drawLegend draws caption lines independently
 * of any chart.
 */
#include "lab/Chart.h"

#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>

namespace lx {

GridStyle logGrid()
{
    GridStyle g;
    g.verticalLines = 0;
    // The odd lines sit at log10(5), about 0.699, into each decade in grey, and the even ones on
    // the decade boundaries in black, each as a fraction of LogDecades.
    const double five = std::log10(5.0);
    for (int j = 1; j <= 8; ++j) {
        if (j % 2 == 0)
            g.extraVertical.push_back({(j / 2) / double(LogDecades), QBColor(0)});
        else
            g.extraVertical.push_back({((j - 1) / 2 + five) / double(LogDecades), QBColor(7)});
    }
    return g;
}

// x_ and y_ are declared before sx_ and sy_, so the scales are computed from axes that are already
// checked.
Chart::Chart(PictureBox& surface, Axis x, Axis y)
    : surface_(&surface),
      x_(checkedAxis(x.min, x.max)),
      y_(checkedAxis(y.min, y.max)),
      sx_(x_.scale(surface.ScaleWidth())),
      sy_(y_.scale(surface.ScaleHeight()))
{}

// Y grows downwards on the surface: y = y.max maps to 0 and y = y.min to the full height.
QPointF Chart::map(float x, float y) const { return {double((x - x_.min) * sx_), double((y_.max - y) * sy_)}; }

void Chart::clear() const
{
    surface_->Cls();
    surface_->DrawWidth = 1;
}

void Chart::drawGrid(const GridStyle& grid) const
{
    PictureBox& s = *surface_;
    const double w = s.ScaleWidth(), h = s.ScaleHeight();
    s.DrawWidth = 1;
    if (grid.verticalLines > 0) {
        // With wholeSteps, a width of 1000 and 8 lines give spacing 125, and the last line lies on
        // the right edge.
        const double dx = grid.wholeSteps ? double(CLng(w / grid.verticalLines)) : w / grid.verticalLines;
        for (int k = 1; k <= grid.verticalLines; ++k)
            s.Line(k * dx, 0, k * dx, h, grid.verticalColor);
    }
    if (grid.horizontalLines > 0) {
        // Dividing by n + 1 keeps the lines off both edges: a height of 900 and 3 lines gives 225,
        // 450 and 675.
        const int parts = grid.horizontalLines + 1;
        const double dy = grid.wholeSteps ? double(CLng(h / parts)) : h / parts;
        for (int k = 1; k <= grid.horizontalLines; ++k)
            s.Line(0, k * dy, w, k * dy, grid.horizontalColor);
    }
    for (const GridStyle::Line& line : grid.extraVertical)
        s.Line(line.fraction * w, 0, line.fraction * w, h, line.color);
}

void Chart::plot(const Curve& curve) const
{
    const int n = int(std::min(curve.x.size(), curve.y.size()));
    std::vector<int> points;
    if (curve.thinned) {
        points = thinnedPoints(n);
    } else {
        points.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            points[size_t(i)] = i;
    }
    // The trace keeps its own copy of the chart, with the same surface, axes and scales.
    ChartTrace trace(*this, curve.style);
    for (int i : points) {
        // An empty predicate marks every drawn point; otherwise it is asked for each point index.
        const bool marked = !curve.marked || curve.marked(i);
        if (!trace.started())
            trace.start(curve.x[size_t(i)], curve.y[size_t(i)], marked);
        else
            trace.lineTo(curve.x[size_t(i)], curve.y[size_t(i)], marked);
    }
}

ChartTrace::ChartTrace(const Chart& chart, CurveStyle style) : chart_(chart), style_(std::move(style)) {}

void ChartTrace::start(float x, float y, bool marked)
{
    previous_ = chart_.map(x, y);
    started_ = true;
    if (marked)
        mark(previous_, style_.marker.firstOffset);
}

void ChartTrace::lineTo(float x, float y, bool marked)
{
    // A lineTo before any start acts as start, drawing no segment.
    if (!started_) {
        start(x, y, marked);
        return;
    }
    const QPointF at = chart_.map(x, y);
    PictureBox& s = chart_.surface();
    s.DrawWidth = style_.width;
    s.Line(previous_.x(), previous_.y(), at.x(), at.y(), style_.color);
    previous_ = at;
    if (marked)
        mark(at, style_.marker.offset);
}

void ChartTrace::mark(QPointF at, QPointF offset) const
{
    if (style_.marker.text.isEmpty())
        return;
    PictureBox& s = chart_.surface();
    // The surface's text colour is saved and restored, so a coloured marker does not change later
    // printing.
    const QColor text = s.ForeColor;
    if (style_.marker.color.isValid())
        s.ForeColor = style_.marker.color;
    s.CurrentX = at.x() + offset.x();
    s.CurrentY = at.y() + offset.y();
    s.Print(style_.marker.text);
    s.ForeColor = text;
}

void drawLegend(PictureBox& surface, std::span<const LegendEntry> entries)
{
    // Each entry sets its own width, and the surface keeps the last entry's width afterwards.
    for (const LegendEntry& e : entries) {
        surface.DrawWidth = e.width;
        surface.Line(e.lineFrom.x(), e.lineFrom.y(), e.lineTo.x(), e.lineTo.y(), e.color);
        surface.CurrentX = e.textAt.x();
        surface.CurrentY = e.textAt.y();
        surface.Print(e.text);
    }
}

} // namespace lx
