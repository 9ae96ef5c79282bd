/*
 * Works out report chart axes from the extremes over every curve, and draws a chart. The one-curve
 * forms wrap their pair in a one-element array and call the many-curve forms. drawReportChart
 * clears, grids, plots every curve and then writes the captions, in that order.
 */
#include "lab/ReportChart.h"

#include "lab/ChartFrame.h"
#include "platform/Colors.h"

#include <vector>

namespace lx {

namespace {

// The extremes of every curve's x (or y) values together, as every chart takes them.
basDataAnalysis::Extremes curvesExtremes(std::span<const Curve> curves, bool ofX)
{
    // Each curve contributes its x or y column, so the extremes span all curves together: maxima
    // of 2.5 and 4.0 give 4.0.
    std::vector<std::span<const float>> columns;
    for (const Curve& c : curves)
        columns.push_back(ofX ? c.x : c.y);
    return dataExtremes(columns);
}

} // namespace

ReportChartAxes stressChartAxes(std::span<const Curve> curves, ReportLadders ladders)
{
    // Chart 1 uses only the maxima of x and y.
    return {reportXAxis(curvesExtremes(curves, true).max, ladders.lastXRung),
            reportStressAxis(curvesExtremes(curves, false).max)};
}

ReportChartAxes secondChartAxes(std::span<const Curve> curves, ReportLadders ladders)
{
    // The y extremes are taken once; chart 2 uses both the minimum and the maximum.
    const basDataAnalysis::Extremes y = curvesExtremes(curves, false);
    return {reportXAxis(curvesExtremes(curves, true).max, ladders.lastXRung),
            reportSecondAxis(y.min, y.max, ladders.lastMinRung)};
}

ReportChartAxes stressChartAxes(std::span<const float> strain, std::span<const float> stress, ReportLadders ladders)
{
    const Curve one[] = {{strain, stress}};
    return stressChartAxes(one, ladders);
}

ReportChartAxes secondChartAxes(std::span<const float> strain, std::span<const float> third, ReportLadders ladders)
{
    const Curve one[] = {{strain, third}};
    return secondChartAxes(one, ladders);
}

CurveStyle reportCurveStyle(int qbColor, bool markers)
{
    CurveStyle style;
    style.color = QBColor(qbColor);
    style.width = 2;
    // Clearing the marker text leaves a plain line, with the colour and width of 2 kept.
    if (!markers)
        style.marker.text.clear();
    return style;
}

void drawReportChart(ChartFrame& frame, const ReportChartAxes& axes, std::span<const Curve> curves,
                     const ReportChartOptions& options)
{
    const Chart chart(*frame.picDraw, axes.x, axes.y);
    chart.clear();
    chart.drawGrid(options.grid);
    for (const Curve& curve : curves)
        chart.plot(curve);
    // The captions are written last, from the chart's own axes.
    frame.setCaptions(tickCaptions(chart.xAxis(), options.xDecimals), tickCaptions(chart.yAxis(), options.yDecimals));
}

} // namespace lx
