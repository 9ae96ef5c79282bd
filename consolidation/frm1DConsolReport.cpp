/*
 * Builds the one-page report of a replayed consolidation test on a fixed twip grid, and fills it
 * in from the screen's data. The constructor lays out the labels, the two chart frames, the footer
 * and the comment box. CreateReport then stores its own copy of the points and reveals the
 * strain-rate row for CRS. DrawReportCharts draws both curves at once, starring the same rows the
 * screen listed.
 */
#include "consolidation/frm1DConsolReport.h"

#include "consolidation/ConsolidationRun.h"

#include "consolidation/ConsolidationCharts.h"
#include "lab/ChartFrame.h"
#include "lab/ReportPage.h"
#include "platform/Geometry.h"
#include "platform/Keyboard.h"
#include "platform/Services.h"

#include <QLabel>
#include <QLocale>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace consolidation;

namespace {

// The client area of a window of 8050 x 8200 twips.
constexpr double PageWidth = 7930, PageHeight = 7795;
// The height of the single-line body labels; the specimen-type value takes about three of these.
constexpr double RowHeight = 225;

} // namespace

frm1DConsolReport::frm1DConsolReport() : lx::ReportWindow(QStringLiteral("Test Report"), PageWidth, PageHeight)
{
    using Style = lx::ReportPage::Style;
    page = new lx::ReportPage(PageWidth, PageHeight, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    lblTitle = page->addLabel(QStringLiteral("Title"), 240, 120, Style::Title, 7450, 330);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblType = page->addLabel(QStringLiteral("Test Type:"), 240, 600, Style::Heading);
    lblTestType = page->addLabel(QStringLiteral("Test type"), 1440, 615, Style::Body, 6240, RowHeight);
    lblConditions = page->addLabel(QStringLiteral("Specimen and Test Conditions:"), 240, 1020, Style::Heading);
    const QStringList& captions = ParameterCaptions();
    // Example: i = 5 sits in the right column at top 1380 + 1 × 285 = 1665, with its caption at
    // 3600 and its value at 5520. i = 2 sits on the left at top 1950, with its value at 360 + 2040
    // = 2400.
    for (int i = 0; i < 7; ++i) {
        // Rows 0 to 3 in the left column, 4 to 6 in the right one level with rows 0 to 2.
        const bool left = i < 4;
        const double top = 1380 + (left ? i : i - 4) * 285.0;
        const double captionLeft = left ? 360 : 3600;
        lblParameter[size_t(i)] = page->addLabel(captions[i], captionLeft, top, Style::Body, left ? 1920 : 1800, RowHeight);
        lblParameter[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const double valueLeft = left ? captionLeft + 2040 : 5520;
        lblParamValue[size_t(i)] = page->addLabel({}, valueLeft, top, Style::Body, left ? 1200 : 2280, RowHeight);
    }
    // The specimen type, last of the right column, may take three lines.
    lblParamValue[6]->setWordWrap(true);
    lblParamValue[6]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // 690 twips gives room for about three 225-twip lines.
    lblParamValue[6]->resize(lblParamValue[6]->width(), lx::tw(690));
    // Hidden here, and shown only when CreateReport gets "CRS".
    lblParameter[StrainRateBox]->hide();
    lblParamValue[StrainRateBox]->hide();
    lblCurves = page->addLabel(QStringLiteral("Consolidation Curve:"), 240, 2790, Style::Heading);

    // The report's chart frames, with x captions wide enough for "10000" under the log chart.
    lx::ChartFrameLayout chart = lx::ChartFrameLayout::reportPage();
    chart.tickWidth = 600;
    // The five x captions are centred on the quarter marks: left = surface left + k × width / 4 -
    // 300.
    for (int k = 0; k < 5; ++k)
        chart.xTickLefts[size_t(k)] = chart.surface.left() + k * chart.surface.width() / 4 - chart.tickWidth / 2;
    picFrame1 = new lx::ChartFrame(chart);
    page->place(picFrame1, 240, 3090, chart.frame.width(), chart.frame.height());
    picFrame2 = new lx::ChartFrame(chart);
    page->place(picFrame2, 4080, 3090, chart.frame.width(), chart.frame.height());
    consolidation::LabelFrames(*picFrame1, *picFrame2);

    lblDate = page->addLabel(QStringLiteral("Date:"), 240, 6090, Style::Caption);
    lblDateValue = page->addLabel({}, 840, 6090, Style::Body, 2800, RowHeight);
    lblName = page->addLabel(QStringLiteral("Created by:"), 4080, 6090, Style::Caption);
    lblUserName = page->addLabel({}, 5160, 6090, Style::Body, 2500, RowHeight);
    lblComment = page->addLabel(QStringLiteral("Comments:"), 240, 6420, Style::Caption);
    // Plain text only, and Tab moves the focus on instead of typing a tab.
    Text1 = new QTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAcceptRichText(false);
    lx::tabLeavesBox(Text1);
    page->place(Text1, 240, 6690, 7450, 960);
    lblComment->setBuddy(Text1);

    // The rules run under the title, the test type, the parameter block and the charts, just above
    // the headings that follow them.
    page->addRule(480, 120, 7810, 3);
    page->addRule(960, 120, 7810, 2);
    page->addRule(2670, 120, 7810, 2);
    page->addRule(6000, 120, 7810, 2);

    Form_Load();
}

void frm1DConsolReport::Form_Load()
{
    lx::ReportWindow::Form_Load();
    // The date is the time the report is built, in the system's short format.
    lblDateValue->setText(QLocale::system().toString(lx::clock().now(), QLocale::ShortFormat));
}

void frm1DConsolReport::CreateReport(const QString& TestType, const QString& strSoilType, const QStringList& valParam,
                                     const lx::StoredCurve& valPoints, int nPoints)
{
    testType = TestType;
    soilType = strSoilType;
    for (int i = 0; i < 7; ++i)
        lblParamValue[size_t(i)]->setText(valParam.value(i));
    // The copy holds the points asked for, at most those given and the screen cap.
    const int n = std::clamp(nPoints, 0, std::min(valPoints.points(), lx::ScreenCap));
    // A fresh curve with the same column map, so the report keeps nothing tied to the screen's
    // data.
    points = lx::StoredCurve(valPoints.map(), lx::ScreenCap);
    for (int i = 0; i < n; ++i) {
        const std::vector<float> row = valPoints.row(i);
        // Rows are stored as floats and widened to double for addPoint.
        const std::vector<double> values(row.begin(), row.end());
        points.addPoint(values);
    }
    lblTitle->setText(QStringLiteral("Consolidation Behavior of ") + soilType);
    // A type other than IL or CRS keeps the placeholder text and the hidden strain-rate row.
    if (testType == u"IL") {
        lblTestType->setText(QStringLiteral("Incremental Load One-dimensional Consolidation Test"));
    } else if (testType == u"CRS") {
        lblTestType->setText(QStringLiteral("Constant Rate of Strain One-dimensional Consolidation Test"));
        lblParameter[StrainRateBox]->show();
        lblParamValue[StrainRateBox]->show();
    }
    DrawReportCharts();
}

void frm1DConsolReport::DrawReportCharts()
{
    // With no points the chart frames stay empty.
    if (points.empty())
        return;
    const ChartAxes axes = AxesOf(points);
    // Only the type text is stored, so the kind is derived from it again here.
    const Kind kind = testType == u"CRS" ? Kind::CRS : testType == u"IL" ? Kind::IL : Kind::None;
    const int n = points.points();
    // The rows the screen listed carry a star; lines join every row.
    const auto marked = [&](int i) { return IsListed(kind, i, n, points(i, 0), axes.maxStress); };
    const lx::Curve stress{.x = points.column(0), .y = points.column(1), .style = StressCurveStyle(), .marked = marked};
    const lx::Curve log{.x = points.column(2), .y = points.column(1), .style = LogCurveStyle(), .marked = marked};
    // Each chart gets a span holding its one curve.
    SetupCharts(*picFrame1, *picFrame2, axes, {&stress, 1}, {&log, 1});
}
