/*
 * Builds the parametric-study page. The constructor places the legend frame, its drawing surface,
 * the failure heading, the failure list and the rule. CreateReport works in this order: it counts
 * the tests named in strTitle and decodes the test code and soil letter from strTestName. It then
 * sets the table's three columns, fills the labels and specimen values, and appends each test's
 * points read over the member connection. Last it draws the charts, the legend and the failure
 * table. drawCharts reads that shared table and cuts it into one curve per test with testStart and
 * testPoints.
 */
#include "LXParamReport.h"

#include "app/basDataAnalysis.h"
#include "lab/Chart.h"
#include "lab/ChartFrame.h"
#include "lab/ReportChart.h"
#include "lab/StoredTest.h"
#include "platform/Colors.h"
#include "platform/Geometry.h"
#include "platform/ListView.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace {

using Style = lx::ReportPage::Style;

// The page's shared elements: the title centred, six specimen rows in the designed caption
// widths, and the charts and footer higher or lower than on the single-test report.
const lx::TriaxialPageLayout PageLayout = {.titleAlignment = Qt::AlignCenter,
                                           .rows = 6,
                                           .rowHeight = 210,
                                           .leftCaptionWidth = 1995,
                                           .rightCaptionWidth = 2055,
                                           .chartTop = 2505,
                                           .chartHeadingWidth = 0,
                                           .footerTop = 8250,
                                           .footerRule = 8145};

// Legend lines and captions in the frame (twips): lines at y 330, captions at top 225.
constexpr std::array<double, 5> LegendLineFrom = {495, 1965, 3375, 4815, 6330};
constexpr std::array<double, 5> LegendLineTo = {825, 2295, 3705, 5145, 6660};
constexpr std::array<double, 5> LegendTextLeft = {915, 2385, 3795, 5235, 6750};
constexpr double LegendSurfaceTop = 200; // the surface starts below the frame's caption

} // namespace

namespace lx {

LXParamReport::LXParamReport(QWidget* parent)
    : lx::ReportPage(8010, 8610, parent), lx::TriaxialReportPage(lx::addTriaxialReportPage(*this, PageLayout))
{
    setObjectName(QString::fromLatin1(kLXParamReportClassName));

    fraLegend = new QGroupBox(QStringLiteral("Legend"));
    place(fraLegend, 240, 5745, 7530, 480);
    picLegend = new lx::PictureBox(fraLegend);
    picLegend->setBackColor(Qt::white);
    // The surface begins LegendSurfaceTop twips into the frame, so CreateReport subtracts 200 from
    // the frame's legend positions: lines land at 130 and captions at 25.
    picLegend->setGeometry(lx::twRect(30, LegendSurfaceTop, 7470, 240));

    lblData = addLabel(QStringLiteral("Failure Conditions:"), 180, 6360, Style::Heading);
    lvwFailure = new lx::ListView;
    lvwFailure->setAccessibleName(QStringLiteral("Failure Conditions"));
    lvwFailure->setFont(font(Style::Body));
    place(lvwFailure, 195, 6615, 7605, 1455);
    readFooterLast();
    addRule(6285, 120, 7860, 2);
}

float LXParamReport::MaxData(std::span<const float> data, int num) { return basDataAnalysis::MinMax(data, num).max; }
float LXParamReport::MinData(std::span<const float> data, int num) { return basDataAnalysis::MinMax(data, num).min; }

void LXParamReport::CreateReport(const QString& strTestName, const std::array<QString, 6>& strTitle,
                                 const std::array<double, 12>& nInit)
{
    int tests = 0;
    // Counting stops at the first empty TestID. With titles 1 and 2 set and 3 empty, tests is 2
    // even if title 4 is filled.
    while (tests < 5 && !strTitle[size_t(tests) + 1].isEmpty())
        ++tests;
    // The code is characters 5 to 8, but UUC is matched on three characters, so "UUC " and "UUCx"
    // both count as unconsolidated undrained.
    const QString code = strTestName.mid(4, 4);
    const bool uuc = strTestName.mid(4, 3) == QLatin1String("UUC");
    const bool drained = code == QLatin1String("CIDC");
    // A key of nine characters or fewer gives a null soil letter, which matches no soil, so clay
    // is false.
    const QChar soil = strTestName.size() > 9 ? strTestName[9] : QChar();
    const bool clay = soil == u'C';
    // Only an exact 1 selects the void-ratio-varies kind; any other value counts as pressure
    // varies.
    const int flag = nInit[0] == 1 ? 1 : 0;

    // Every test's points in one growable table: five tests of 301 points fit.
    table =
        lx::DoubleStoredCurve({lx::ColumnRule::field(3).times(100).rounded(3), lx::ColumnRule::field(4).rounded(1),
                               drained ? lx::ColumnRule::field(5).times(100).rounded(3) : lx::ColumnRule::field(6).rounded(1)});
    txtTitle->setText(strTitle[0]);
    showDate();
    connection.Open(strConnectionString);

    QString type;
    // A CIDC or CIUC code with a soil letter not listed here, such as CIUC with G, leaves type
    // empty, so the test-type label is cleared.
    if (code == QLatin1String("CIDC") && soil == u'C')
        type = QStringLiteral("Isotropically Consolidated Drained Triaxial Test for Clay.");
    else if (code == QLatin1String("CIDC") && soil == u'G')
        type = QStringLiteral("Isotropically Consolidated Drained Triaxial Test for Gravel.");
    else if (code == QLatin1String("CIDC") && soil == u'S')
        type = QStringLiteral("Isotropically Consolidated Drained Triaxial Test for Sand.");
    else if (code == QLatin1String("CIUC") && soil == u'C')
        type = QStringLiteral("Isotropically Consolidated Undrained Triaxial Test for Clay.");
    else if (code == QLatin1String("CIUC") && soil == u'S')
        type = QStringLiteral("Isotropically Consolidated Undrained Triaxial Test for Sand.");
    else if (uuc)
        type = QStringLiteral("Uncosolidated Undrained Triaxial Test for Clay.");
    lblTestType->setText(type);

    // Clay uses four specimen rows: rows 0 to 2 are relabelled, rows 4 and 5 are hidden, and the
    // fixed value goes in row 3. Other soils put it in row 5.
    const int rows = clay ? 4 : 6;
    if (clay) {
        lblInit[0]->setText(QStringLiteral("Liquid Limit (%)"));
        lblInit[1]->setText(QStringLiteral("Plasticity Index (%)"));
        lblInit[2]->setText(QStringLiteral("Strain Rate (%/min)"));
        for (size_t i : {size_t(4), size_t(5)}) {
            lblInit[i]->hide();
            lblInitValues[i]->hide();
        }
    }
    // flag swaps the fixed and the varied quantity. At 0, water content (clay) or void ratio is
    // fixed and confining pressure varies; at 1 it is the other way round.
    const QString fixedName = flag == 0 ? (clay ? QStringLiteral("Water Content (%)") : QStringLiteral("Void Ratio"))
                                        : QStringLiteral("Confining Pressure (kPa)");
    const QString variedName = flag == 0 ? QStringLiteral("Confining Pressure (kPa)")
                                         : (clay ? QStringLiteral("Water Content (%)") : QStringLiteral("Void Ratio"));
    lblInit[size_t(rows - 1)]->setText(fixedName);
    // Values start at element 1; for clay the count is 3 (elements 1 to 3), for other soils 5.
    showValues(std::span<const double>(nInit).subspan(1), rows - 1, true);
    // The fixed value replaces the last row's text when nonzero. (1 - flag) * 3 gives 3 decimals
    // for a void ratio or water content and 0 for a pressure. A zero leaves the row as showValues
    // set it.
    if (nInit[6] != 0)
        lblInitValues[size_t(rows - 1)]->setText(lx::Str(lx::Round(nInit[6], (1 - flag) * 3)));
    fraLegend->setTitle(QStringLiteral("Legend: ") + variedName);

    lx::LeftOutRows leftOut;
    // Each test's points are appended after the previous test's. leftOut gathers what every append
    // reports and is told once, after the last test.
    for (int t = 1; t <= tests; ++t) {
        lx::Recordset rs;
        // The identifier comes from the database: bound, not spliced into the text.
        rs.Open(QStringLiteral("SELECT * from TestResults WHERE TestID = ?order by [Point Number]"), connection, lx::adOpenStatic,
                lx::adLockBatchOptimistic, {strTitle[size_t(t)]});
        table.append(rs);
        leftOut.add(table.lastAppend());
        rs.Close();
    }
    lx::tellLeftOut(leftOut);

    picFrame1->lblTitle->setText(QStringLiteral("Deviator Stress"));
    // Undrained tests chart pore pressure in column 2, so only that chart gets the kPa unit.
    if (drained) {
        picFrame2->lblTitle->setText(QStringLiteral("Volumetric Strain"));
    } else {
        picFrame2->lblTitle->setText(QStringLiteral("Excess Pore Pressure"));
        picFrame2->setUnit(QStringLiteral("kPa"));
    }
    drawCharts();

    std::vector<lx::LegendEntry> legend;
    for (int k = 0; k < tests; ++k) {
        // flag * 3 rounds the varied value to 3 decimals for void ratio or water content and to
        // whole numbers for pressure. Colour 9 + k matches the curve colour drawCharts gives test
        // k.
        lblLegend[size_t(k)] = lx::Str(lx::Round(nInit[size_t(7 + k)], flag * 3));
        legend.push_back({lx::QBColor(9 + k),
                          lblLegend[size_t(k)],
                          {LegendLineFrom[size_t(k)], 330 - LegendSurfaceTop},
                          {LegendLineTo[size_t(k)], 330 - LegendSurfaceTop},
                          {LegendTextLeft[size_t(k)], 225 - LegendSurfaceTop}});
    }
    picLegend->Cls();
    lx::drawLegend(*picLegend, legend);

    // Clearing lines and columns first makes a repeated CreateReport replace the table instead of
    // extending it.
    lvwFailure->clearLines();
    lvwFailure->clearColumns();
    lvwFailure->addColumn(QStringLiteral("Varied"), variedName, 2200, lx::ListView::lvwColumnLeft);
    lvwFailure->addColumn(QStringLiteral("Strain"), QStringLiteral("Axial Strain (%)"), 1680, lx::ListView::lvwColumnCenter);
    lvwFailure->addColumn(QStringLiteral("Stress"), QStringLiteral("Deviator Stress (kPa)"), 1800, lx::ListView::lvwColumnCenter);
    lvwFailure->addColumn(QStringLiteral("Third"),
                          drained ? QStringLiteral("Volumetric Strain (%)") : QStringLiteral("Pore Pressure (kPa)"), 1800,
                          lx::ListView::lvwColumnCenter);
    // A test with no peak row (peakRow below 0) still gets a line with its legend caption, but
    // with no cells.
    for (int t = 0; t < table.tests(); ++t) {
        QStringList at;
        // The peak is a single: a stress such as 153.4 is found only at single precision.
        if (const int i = table.peakRow(1, t); i >= 0)
            for (int c = 0; c < 3; ++c)
                at << lx::DoubleText(lx::Round(table.value(i, c), 2));
        lvwFailure->addLine(lblLegend[size_t(t)], at);
    }
}

void LXParamReport::drawCharts()
{
    // The curves' spans point into these local vectors, which live until both charts are drawn.
    // The axes are computed over the whole vectors.
    const std::vector<float> strain = table.singles(0);
    const std::vector<float> stress = table.singles(1);
    const std::vector<float> third = table.singles(2);
    // The axes span all tests; each test is a curve of its own, not joined to the one before.
    const auto curves = [&](const std::vector<float>& values) {
        std::vector<lx::Curve> c;
        for (int t = 0; t < table.tests(); ++t) {
            // With two tests of 301 points, test 1 starts at row 301 and covers rows 301 to 601.
            const size_t first = size_t(table.testStart(t)), count = size_t(table.testPoints(t));
            c.push_back({std::span<const float>(strain).subspan(first, count),
                         std::span<const float>(values).subspan(first, count), lx::reportCurveStyle(9 + t)});
        }
        return c;
    };
    lx::drawReportChart(*picFrame1, lx::stressChartAxes(strain, stress), curves(stress));
    lx::drawReportChart(*picFrame2, lx::secondChartAxes(strain, third), curves(third));
}

} // namespace lx
