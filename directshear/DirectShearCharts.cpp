/*
 * Chart styling shared by the direct shear screen and report. It covers axes over the three stored
 * columns, grid colours, curve colours with star markers, and the two frames' captions, which
 * differ only in the vertical chart's x-axis name.
 */
#include "directshear/DirectShearCharts.h"

#include "lab/ChartFrame.h"
#include "lab/ReplayScreen.h"
#include "lab/StoredPoints.h"
#include "platform/Colors.h"

#include <QLabel>

namespace directshear {

ShearAxes AxesOf(const lx::StoredCurve& points)
{
    // Horizontal displacement and shear stress use the standard ladder; vertical displacement uses
    // the fine ladder.
    return {lx::niceAxis(points.column(0)), lx::niceAxis(points.column(1)), lx::niceAxis(points.column(2), lx::Ladder::Fine)};
}

lx::GridStyle ShearGrid()
{
    lx::GridStyle grid;
    grid.verticalColor = lx::QBColor(7);
    grid.horizontalColor = lx::QBColor(0);
    return grid;
}

// Curves 0, 1 and 2 get QBColor 12, 9 and 6.
QColor CurveColor(int k) { return lx::QBColor(12 - 3 * k); }

lx::CurveStyle CurveStyleOf(const QColor& color)
{
    // The star is offset by (-60, -120) at the first point and at every later one; its colour is a
    // default QColor.
    const lx::MarkerStyle star{.text = QStringLiteral("*"), .firstOffset = {-60, -120}, .offset = {-60, -120}, .color = QColor()};
    return {.color = color, .width = 2, .marker = star};
}

void LabelFrames(lx::ChartFrame& shearFrame, lx::ChartFrame& verticalFrame, FramesOf where)
{
    shearFrame.lblTitle->setText(QStringLiteral("Shear Stress- H Disp."));
    shearFrame.setUnit(QStringLiteral("τh (kPa)"));
    shearFrame.lblXAxisName->setText(QStringLiteral("Horiz Disp. (mm)"));
    verticalFrame.lblTitle->setText(QStringLiteral("V Disp. - H Disp."));
    verticalFrame.setUnit(QStringLiteral("Vert. Disp. (mm)"));
    // Only the vertical chart's x-axis caption differs between report and screen.
    verticalFrame.lblXAxisName->setText(where == FramesOf::Report ? QStringLiteral("Horiz Disp. (mm)")
                                                                  : QStringLiteral("Horiz. Disp. (mm)"));
}

lx::ReplayChartsLook ChartsLook() { return {.xDecimals = 3, .y1Decimals = 0, .y2Decimals = 3, .grid = ShearGrid()}; }

} // namespace directshear
