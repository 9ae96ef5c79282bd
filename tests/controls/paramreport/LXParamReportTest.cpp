// The study report against a fixture database: the page's texts, the tests in one table,
// one curve per test in its colour, the legend and the failure rows.
#include "LXParamReport.h"

#include "lab/ChartFrame.h"
#include "platform/Colors.h"
#include "platform/ListView.h"
#include "platform/PictureBox.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/triaxial/StudyFixture.h"

#include <QAccessible>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

using Title = std::array<QString, 6>;
using Init = std::array<double, 12>;

// The database is packed once for the whole suite. Each test builds a fresh report and points it
// at that database in SetUp.
class LXParamReportTest : public ::testing::Test {
public:
    // Built in SetUpTestSuite and released in TearDownTestSuite, so every test reads the same
    // file.
    static inline std::unique_ptr<studyfixture::Packed> db;
    static void SetUpTestSuite()
    {
        // As the tests read it, studyfixture::curve(n, peak) gives n points peaking at peak at
        // point n / 2. So A100 has 100 points peaking at 300, and A80 has 80 points peaking at
        // 900.
        std::vector<studyfixture::Test> tests = {
            {"7", "A100", "0.4,1.7,1.1,5,15,0.85,100", studyfixture::curve(100, 300)},
            {"7", "A120", "0.4,1.7,1.1,5,15,0.85,200", studyfixture::curve(120, 600)},
            {"7", "A80", "0.4,1.7,1.1,5,15,0.85,300", studyfixture::curve(80, 900)},
            // A peak that single precision cannot hold exactly, met twice: the first counts.
            {"7",
             "PEAK",
             "0.4,1.7,1.1,5,15,0.85,50",
             {"0,0,0,0", "0.01,100,0.001,20", "0.02,153.4,0.002,35.5", "0.03,153.4,0.004,40", "0.04,120,0.005,41"}},
        };
        // Five tests of 301 points each, peaking at 500, 600, 700, 800 and 900.
        for (int t = 0; t < 5; ++t)
            tests.push_back(
                {"7", QStringLiteral("LONG%1").arg(t), "0.4,1.7,1.1,5,15,0.85,100", studyfixture::curve(301, 500 + 100 * t)});
        db = std::make_unique<studyfixture::Packed>("report.lxr", tests);
    }
    static void TearDownTestSuite() { db.reset(); }

    // The date label is compared against this fixed clock's day, not the real date.
    lx::testing::ScriptedServices scripted; // the report's date from the fixed clock
    lx::LXParamReport report;
    void SetUp() override { report.strConnectionString = db->connection; }

    // The segments of a chart drawn in a colour.
    static int segments(const lx::ChartFrame* frame, int colour)
    {
        int n = 0;
        for (const lx::DrawOp& op : frame->picDraw->displayList())
            n += op.kind == lx::DrawOp::Line && op.color == lx::QBColor(colour);
        return n;
    }
    // Each plotted point is drawn as a "*" text op, so this counts points: 300 for the three tests
    // of 100, 120 and 80.
    static int markers(const lx::ChartFrame* frame)
    {
        int n = 0;
        for (const lx::DrawOp& op : frame->picDraw->displayList())
            n += op.kind == lx::DrawOp::Text && op.text == QLatin1String("*");
        return n;
    }
    static QStringList ticks(const std::array<QLabel*, 5>& labels)
    {
        QStringList t;
        for (QLabel* l : labels)
            t << l->text();
        return t;
    }
};

TEST_F(LXParamReportTest, NoTestsGiveEmptyChartsAndAHeadedTable)
{
    // Only the title is filled; the five empty test ids mean no tests are loaded.
    report.CreateReport("Get CIDC Sand", Title{"Effect of Confining Pressure on Shear Behavior of Ottawa sand"},
                        Init{0, 0.4, 1.7, 0, 5, 15, 0.6543, 0, 0, 0, 0, 0});
    EXPECT_EQ(report.txtTitle->text(), "Effect of Confining Pressure on Shear Behavior of Ottawa sand");
    EXPECT_EQ(report.lblTestType->text(), "Isotropically Consolidated Drained Triaxial Test for Sand.");
    EXPECT_EQ(report.lblDateValue->text(), QLocale::system().toString(QDate(2026, 3, 14), QLocale::ShortFormat));
    // Specimen values in the classic text; a 0 leaves its row empty; the fixed void ratio
    // rounded to three decimals.
    EXPECT_EQ(report.lblInitValues[0]->text(), " .4");
    EXPECT_EQ(report.lblInitValues[2]->text(), "");
    EXPECT_EQ(report.lblInit[5]->text(), "Void Ratio");
    EXPECT_EQ(report.lblInitValues[5]->text(), " .654");
    EXPECT_EQ(report.fraLegend->title(), "Legend: Confining Pressure (kPa)");
    // With no data the axes fall back to 0 to 10 in steps of 2.5, and the second chart's Y axis to
    // 0 to 5.
    EXPECT_EQ(ticks(report.picFrame1->lblX), (QStringList{"0", "2.5", "5", "7.5", "10"}));
    EXPECT_EQ(ticks(report.picFrame1->lblY), (QStringList{"0", "2.5", "5", "7.5", "10"}));
    EXPECT_EQ(ticks(report.picFrame2->lblY), (QStringList{"0", "1.25", "2.5", "3.75", "5"}));
    EXPECT_EQ(markers(report.picFrame1), 0);
    EXPECT_EQ(report.lvwFailure->columnCount(), 4);
    EXPECT_EQ(report.lvwFailure->headerItem()->text(3), "Volumetric Strain (%)");
    EXPECT_EQ(report.lvwFailure->lineCount(), 0);
}

TEST_F(LXParamReportTest, EachTestIsOneCurveInItsColourWithItsLegendAndFailureRow)
{
    // Init[0] = 0 puts confining pressure in the legend. Init[7..9] (100, 200, 300) are the legend
    // values for the three tests.
    report.CreateReport("Get CIDC Sand", Title{"t", "A100", "A120", "A80"},
                        Init{0, 0.4, 1.7, 1.1, 5, 15, 0.85, 100, 200, 300, 0, 0});
    ASSERT_EQ(report.testCount(), 3);
    const lx::DoubleStoredCurve& d = report.data();
    // Tests are stored back to back: A100 takes points 0 to 99, A120 starts at 100, and A80 starts
    // at 100 + 120 = 220.
    EXPECT_EQ(d.testStart(1), 100);
    EXPECT_EQ(d.testStart(2), 220);
    EXPECT_EQ(d.points(), 300);
    // Separate curves: n - 1 segments each in colours 9, 10, 11, none joining two tests.
    for (const lx::ChartFrame* f : {report.picFrame1, report.picFrame2}) {
        // The colours run from 9, one per test in order. Each test gets its own count, so no
        // segment joins the end of one test to the start of the next.
        EXPECT_EQ(segments(f, 9), 99);
        EXPECT_EQ(segments(f, 10), 119);
        EXPECT_EQ(segments(f, 11), 79);
        EXPECT_EQ(markers(f), 300);
    }
    EXPECT_EQ(report.picFrame1->lblY[4]->text(), "1200"); // a peak of 900 kPa
    // The legend: a line in each test's colour and its value after a blank.
    std::vector<QString> texts;
    std::vector<QColor> colours;
    for (const lx::DrawOp& op : report.picLegend->displayList()) {
        if (op.kind == lx::DrawOp::Text)
            texts.push_back(op.text);
        if (op.kind == lx::DrawOp::Line)
            colours.push_back(op.color);
    }
    EXPECT_EQ(texts, (std::vector<QString>{" 100", " 200", " 300"}));
    EXPECT_EQ(colours, (std::vector<QColor>{lx::QBColor(9), lx::QBColor(10), lx::QBColor(11)}));
    // Failure rows at each test's peak (point n / 2 of the fixture's curves).
    ASSERT_EQ(report.lvwFailure->lineCount(), 3);
    // Column 0 repeats the legend value. Column 2 is the peak: 300 for A100 in row 0 and 900 for
    // A80 in row 2.
    EXPECT_EQ(report.lvwFailure->cellText(0, 0), " 100");
    EXPECT_EQ(report.lvwFailure->cellText(0, 1), "5");
    EXPECT_EQ(report.lvwFailure->cellText(0, 2), "300");
    EXPECT_EQ(report.lvwFailure->cellText(2, 2), "900");
    EXPECT_EQ(report.lvwFailure->cellText(2, 3), "4");
}

TEST_F(LXParamReportTest, APeakSingleFloatsCannotHoldIsFoundAtItsFirstRow)
{
    // A clay test changes the labels and hides row 4. The 61 in the initial values shows as water
    // content.
    report.CreateReport("Get UUC  Clay", Title{"t", "PEAK"}, Init{0, 40, 20, 0.5, 0, 0, 61, 50, 0, 0, 0, 0});
    EXPECT_EQ(report.lblTestType->text(), "Uncosolidated Undrained Triaxial Test for Clay.");
    EXPECT_EQ(report.lblInit[0]->text(), "Liquid Limit (%)");
    EXPECT_EQ(report.lblInit[3]->text(), "Water Content (%)");
    EXPECT_EQ(report.lblInitValues[3]->text(), " 61");
    EXPECT_TRUE(report.lblInit[4]->isHidden());
    EXPECT_EQ(report.picFrame2->lblTitle->text(), "Excess Pore Pressure");
    EXPECT_EQ(report.picFrame2->lblUnit->text(), "kPa");
    EXPECT_EQ(report.lvwFailure->headerItem()->text(3), "Pore Pressure (kPa)");
    ASSERT_EQ(report.lvwFailure->lineCount(), 1);
    // The peak 153.4 occurs at the fixture's third and fourth points. The row comes from the
    // third: strain 0.02 shows as 2 and pore pressure as 35.5, not the 40 of the fourth point.
    EXPECT_EQ(report.lvwFailure->cellText(0, 1), "2");
    EXPECT_EQ(report.lvwFailure->cellText(0, 2), "153.4");
    EXPECT_EQ(report.lvwFailure->cellText(0, 3), "35.5");
}

TEST_F(LXParamReportTest, FiveTestsOf301PointsAreAllHeldAndVoidRatiosShowThreeDecimals)
{
    report.CreateReport("Get CIDC Sand", Title{"t", "LONG0", "LONG1", "LONG2", "LONG3", "LONG4"},
                        Init{1, 0.4, 1.7, 1.1, 5, 15, 200.4, 0.65, 0.7, 0.7251, 0.8, 0.85});
    // All 5 × 301 = 1505 points are held.
    EXPECT_EQ(report.data().points(), 5 * 301);
    EXPECT_EQ(report.data().testPoints(4), 301);
    EXPECT_EQ(report.lblInit[5]->text(), "Confining Pressure (kPa)");
    EXPECT_EQ(report.lblInitValues[5]->text(), " 200");
    EXPECT_EQ(report.fraLegend->title(), "Legend: Void Ratio");
    // lblLegend[2] is the third test's 0.7251, rounded to three decimals.
    EXPECT_EQ(report.lblLegend[2], " .725");
    // The fifth test uses colour 9 + 4 = 13, and 301 points give 300 segments.
    EXPECT_EQ(segments(report.picFrame1, 13), 300);
    EXPECT_EQ(report.lvwFailure->lineCount(), 5);
    // The fifth test's peak is 500 + 100 × 4 = 900.
    EXPECT_EQ(report.lvwFailure->cellText(4, 2), "900");
}

// A screen reader reads the page top down: the failure table before the footer.
TEST_F(LXParamReportTest, TheFooterIsReadLast)
{
    QStringList read;
    // Collects the accessible names of the report's children in child order, which is the order a
    // screen reader follows.
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&report);
    for (int k = 0; k < page->childCount(); ++k)
        read << page->child(k)->text(QAccessible::Name);
    ASSERT_GE(read.size(), 4);
    EXPECT_EQ(read.mid(read.size() - 4), (QStringList{"Failure Conditions", "Created by:", "Date:", ""}));
}

TEST_F(LXParamReportTest, ADatabaseThatCannotBeOpenedEndsTheCall)
{
    // A connection to a file that does not exist in the fixture folder.
    report.strConnectionString = lx::testing::connectionTo(db->path("missing.lxr"));
    EXPECT_THROW(report.CreateReport("Get CIDC Sand", Title{"t", "A100"}, Init{}), lx::DatabaseError);
    // The title is set before the database is opened, so it stays after the throw.
    EXPECT_EQ(report.txtTitle->text(), "t");
}

} // namespace
