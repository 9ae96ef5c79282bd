/*
 * Builds the elements that every triaxial report page shares on a ReportPage, at the places a
 * TriaxialPageLayout gives, moved right by the layout's shift. It returns the created widgets so
 * that a report control can fill them. kValueGrid fixes each grid caption's place and where its
 * value label begins. The show methods fill labels made here, so addTriaxialReportPage must run
 * before any of them.
 */
#include "controls/reportdata/TriaxialReportPage.h"

#include "lab/ChartFrame.h"
#include "lab/ReportPage.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

#include <QLabel>
#include <QLocale>

namespace lx {

namespace {

// One specimen grid row: its caption, the caption's place in twips and the left edge of its value
// label.
struct GridPlace {
    const char* caption;
    double left, top, valueLeft;
};
// Captions of the left column end where its values begin; the right column likewise.
constexpr std::array<GridPlace, 7> kValueGrid = {{
    {"Average Diameter (mm):", 240, 1440, 2460},
    {"Coefficient of Uniformity:", 240, 1740, 2460},
    {"Coefficient of Concavity:", 4020, 1440, 6360},
    {"Hardness:", 4020, 1740, 6360},
    {"Shape Factor:", 4020, 2040, 6360},
    {"Void Ratio:", 240, 2040, 2460},
    {"Confining Pressure (kPa):", 240, 2340, 2460},
}};
constexpr double kValueWidth = 1215;
// Grid places whose left edge is below this belong to the left column and take leftCaptionWidth;
// the others take rightCaptionWidth.
constexpr double kRightColumn = 4020;

} // namespace

TriaxialReportPage addTriaxialReportPage(ReportPage& page, const TriaxialPageLayout& layout)
{
    using Style = ReportPage::Style;
    const double dx = layout.shift;
    const double rowHeight = layout.rowHeight;
    // Value-initialised, so grid slots past layout.rows stay null.
    TriaxialReportPage p{};
    p.txtTitle = page.addTitle(360 + dx, 60, 7395, 375, layout.titleAlignment, 120 + dx, 7740);

    p.lblType = page.addLabel(QStringLiteral("Test Type:"), 180 + dx, 600, Style::Heading);
    p.lblTestType = page.addLabel({}, 1500 + dx, 660, Style::Body, 6315, rowHeight);
    p.lblConditions = page.addLabel(QStringLiteral("Specimen and Test Conditions:"), 180 + dx, 1080, Style::Heading);
    // Rows stop at layout.rows or at the seven grid places, whichever comes first.
    for (size_t i = 0; i < size_t(layout.rows) && i < kValueGrid.size(); ++i) {
        const GridPlace& g = kValueGrid[i];
        const double designed = g.left < kRightColumn ? layout.leftCaptionWidth : layout.rightCaptionWidth;
        // A positive designed width wins; otherwise the caption reaches its value. For example,
        // "Hardness:" at 4020 with its value at 6360 gets 2340 twips.
        const double captionWidth = designed > 0 ? designed : g.valueLeft - g.left;
        p.lblInit[i] = page.addLabel(QString::fromLatin1(g.caption), g.left + dx, g.top, Style::Body, captionWidth, rowHeight);
        p.lblInitValues[i] = page.addLabel({}, g.valueLeft + dx, g.top, Style::Body, kValueWidth, rowHeight);
    }

    p.lblChart = page.addLabel(QStringLiteral("Stress-Strain and Volume Change Plots:"), 180 + dx, layout.chartTop,
                               Style::Heading, layout.chartHeadingWidth);
    const ChartFrameLayout frames = ChartFrameLayout::reportPage();
    // Each frame uses the report-page chart layout, sits 420 below the chart heading and is
    // labelled with axial strain on its x axis.
    auto makeFrame = [&](double left) {
        auto* frame = new ChartFrame(frames);
        page.place(frame, left + dx, layout.chartTop + 420, frames.frame.width(), frames.frame.height());
        frame->lblXAxisName->setText(QStringLiteral("Axial Strain (%)"));
        return frame;
    };
    p.picFrame1 = makeFrame(240);
    p.picFrame2 = makeFrame(4080);
    // The frames' drawing areas and titles are copied out as members, so callers reach them
    // without going through the frames.
    p.picDraw1 = p.picFrame1->picDraw;
    p.picDraw2 = p.picFrame2->picDraw;
    p.lblTitleChart1 = p.picFrame1->lblTitle;
    p.lblTitleChart2 = p.picFrame2->lblTitle;
    p.picFrame1->setUnit(QStringLiteral("(kPa)"));
    p.picFrame2->setUnit(QStringLiteral("(%)"));

    p.lblName = page.addLabel(QStringLiteral("Created by:"), 420 + dx, layout.footerTop, Style::Caption);
    p.lblDate = page.addLabel(QStringLiteral("Date:"), 4920 + dx, layout.footerTop, Style::Caption);
    p.lblDateValue = page.addLabel({}, 5760 + dx, layout.footerTop, Style::Body, 2000, rowHeight);

    // The rules below the title and above the footer are drawn at weight 3. The rule above the
    // grid and the one 120 above the chart heading are drawn at weight 2.
    page.addRule(480, 120 + dx, 7860 + dx, 3);
    page.addRule(layout.footerRule, 120 + dx, 7860 + dx, 3);
    for (double y : {960.0, layout.chartTop - 120})
        page.addRule(y, 120 + dx, 7860 + dx, 2);
    return p;
}

void TriaxialReportPage::showValues(std::span<const double> nInit, int rows, bool skipZeros) const
{
    // The loop stops at rows or at the span's end. With skipZeros, a zero leaves the label with
    // whatever text it already had.
    for (int i = 0; i < rows && size_t(i) < nInit.size(); ++i)
        if (!skipZeros || nInit[size_t(i)] != 0)
            lblInitValues[size_t(i)]->setText(Str(nInit[size_t(i)]));
}

void TriaxialReportPage::showTitle(const QString& title) const { setBoxText(txtTitle, title); }

void TriaxialReportPage::showDate() const
{
    // Today comes from the program's clock(), formatted in the system locale's short date form.
    lblDateValue->setText(QLocale::system().toString(clock().now().date(), QLocale::ShortFormat));
}

// Must be called after the page adds its own labels below the charts; otherwise those labels would
// follow the footer in child order.
void TriaxialReportPage::readFooterLast() const
{
    // A raised child becomes the last of its parent's children.
    for (QLabel* l : {lblName, lblDate, lblDateValue})
        l->raise();
}

} // namespace lx
