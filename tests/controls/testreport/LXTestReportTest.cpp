// The test report control in every mode: a tiny packed database for the database modes, result
// files and a recording stand-in library for the response-library modes.
#include "controls/testreport/LXTestReport.h"

#include "lab/ChartFrame.h"
#include "platform/Colors.h"
#include "platform/Database.h"
#include "platform/Geometry.h"
#include "platform/Paths.h"
#include "platform/PictureBox.h"
#include "tests/common/TestHelpers.h"
#include "ReportControlTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

using lx::LXTestReport;

namespace {

// Exercises LXTestReport::CreateReport in each key family. The "Get" and "DB" modes read the tiny
// database packed by the base fixture. The "ANN" modes read result files written into the test's
// private temp folder, or files produced by a library found through the install folder. Each test
// builds a report and then checks captions, peak values, the point table and the draw operations
// on the chart boxes. SetUp runs the base SetUp first, which sets the temp path, and then gives
// the shared report the suite's connection string. The free helpers count line and marker
// operations in a picture box's display list.
class TestReport : public testreport::ReportControlTest {
protected:
    void SetUp() override
    {
        ReportControlTest::SetUp();
        // Tests that build their own LXTestReport copy this string from report, so it has to be
        // set here and not in each test.
        report.strConnectionString = connection;
    }
    // A result file in the private temp folder: header lines, then the rows as given.
    QString resultFile(const QString& name, int headerLines, const QByteArray& rows)
    {
        QByteArray text;
        // The header lines are filler that the reader is expected to skip; the tests use 12 for
        // the clay file and 8 for the undrained files.
        for (int i = 0; i < headerLines; ++i)
            text += "header line\n";
        const QString path = temp.filePath(name);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT only works in functions returning
        // void; a failed write is reported and the path is still returned.
        EXPECT_TRUE(lx::testing::writeFile(path, text + rows));
        return path;
    }
    // Works on the shared fixture report; keys are plain ASCII literals, so Latin-1 conversion
    // keeps them as written.
    void create(const char* key, const QString& file, const QString& title, std::span<const double> init = sand)
    {
        report.CreateReport(QString::fromLatin1(key), file, title, init);
    }

    // Eight specimen values in the sand order. Index 6 is the confining pressure that the routine
    // test varies, and index 7 is 30 in every eight-value array here.
    static constexpr std::array<double, 8> sand = {0.5, 2.1, 1.1, 7, 15, 0.7, 100, 30};
    // GoogleTest builds a new fixture object for every TEST_F, so this report never carries state
    // from one test to the next.
    LXTestReport report;
};

// vertical means both ends share an x, so the non-vertical call also counts sloped segments; the
// chart tests add both calls to count each data segment once.
int countLines(const lx::PictureBox& box, int width, const QColor& color, bool vertical)
{
    int n = 0;
    for (const lx::DrawOp& op : box.displayList())
        if (op.kind == lx::DrawOp::Line && op.width == width && op.color == color && (op.from.x() == op.to.x()) == vertical)
            ++n;
    return n;
}
// Counts "*" text operations, which the chart tests compare with the number of plotted points.
int countMarkers(const lx::PictureBox& box)
{
    int n = 0;
    for (const lx::DrawOp& op : box.displayList())
        n += op.kind == lx::DrawOp::Text && op.text == QLatin1String("*");
    return n;
}
// Collects the five axis-label texts in array order, which the expectations show to be lowest tick
// first.
QStringList texts(const std::array<QLabel*, 5>& labels)
{
    QStringList t;
    for (QLabel* l : labels)
        t << l->text();
    return t;
}

} // namespace

TEST_F(TestReport, GetModesWriteTheCaptionsOfTheirTestTypeAndSoil)
{
    struct Case {
        const char* key;
        const char* testId;
        const char* type;
        const char* chartHeading;
        const char* secondTitle;
        const char* strainCaption;
        const char* strainUnit;
    };
    // The padding spaces inside keys such as "Get UUC  C" are part of the key as written. The UUC
    // keys read T-CIUC data. The gravel undrained keys expect an empty test-type caption, and UUC
    // sand reuses the undrained sand caption.
    const Case cases[] = {
        {"Get CIDC S", "T-CIDC", "Drained Triaxial Test for Sand.", "Stress-Strain and Volume Change Plots:", "Volumetric Strain",
         "Corresponding Volumetric Strain:", "(%)"},
        {"Get CIDC G", "T-CIDC", "Drained Triaxial Test for Gravel.",
         "Stress-Strain and Volume Change Plots:", "Volumetric Strain", "Corresponding Volumetric Strain:", "(%)"},
        {"Get CIDC C", "T-CIDC", "Drained Triaxial Test for Clay.", "Stress-Strain and Volume Change Plots:", "Volumetric Strain",
         "Corresponding Volumetric Strain:", "(%)"},
        {"Get CIUC S", "T-CIUC", "Undrained Triaxial Test for Sand.",
         "Stress-Strain and Pore Pressure-Strain Plots:", "Pore Pressure", "Corresponding Pore Pressure", "(kPa)"},
        {"Get CIUC C", "T-CIUC", "Undrained Triaxial Test for Clay.",
         "Stress-Strain and Pore Pressure-Strain Plots:", "Pore Pressure", "Corresponding Pore Pressure", "(kPa)"},
        {"Get CIUC G", "T-CIUC", "", "Stress-Strain and Pore Pressure-Strain Plots:", "Pore Pressure",
         "Corresponding Pore Pressure", "(kPa)"},
        {"Get UUC  C", "T-CIUC", "Unconsolidaed Undrained Triaxial Test for Clay.",
         "Stress-Strain and Pore Pressure-Strain Plots:", "Pore Pressure", "Corresponding Pore Pressure", "(kPa)"},
        {"Get UUC  S", "T-CIUC", "Undrained Triaxial Test for Sand.",
         "Stress-Strain and Pore Pressure-Strain Plots:", "Pore Pressure", "Corresponding Pore Pressure", "(kPa)"},
        {"Get UUC  G", "T-CIUC", "", "Stress-Strain and Pore Pressure-Strain Plots:", "Pore Pressure",
         "Corresponding Pore Pressure", "(kPa)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh control per case, so each case starts from an unbuilt report.
        LXTestReport r;
        r.strConnectionString = report.strConnectionString;
        // In Get modes the second argument is the soil name that goes into the title, and the
        // third is the TestID.
        r.CreateReport(QString::fromLatin1(c.key), QStringLiteral("Tiny Sand"), QString::fromLatin1(c.testId), sand);
        EXPECT_EQ(r.txtTitle->text(), QStringLiteral("Mechanical Behavior of Tiny Sand"));
        EXPECT_EQ(r.lblTestType->text(), QString::fromLatin1(c.type));
        EXPECT_EQ(r.lblChart->text(), QString::fromLatin1(c.chartHeading));
        EXPECT_EQ(r.lblTitleChart1->text(), QStringLiteral("Deviator Stress"));
        EXPECT_EQ(r.lblTitleChart2->text(), QString::fromLatin1(c.secondTitle));
        EXPECT_EQ(r.lblY2Unit->text(), QString::fromLatin1(c.strainUnit));
        EXPECT_EQ(r.lblStrain->text(), QString::fromLatin1(c.strainCaption));
        EXPECT_EQ(r.lblStrainUnit->text(), QString::fromLatin1(c.strainUnit));
        // The expectation uses the system locale's short format, so it follows the machine's
        // locale and not a fixed string.
        EXPECT_EQ(r.lblDateValue->text(), QLocale::system().toString(QDate(2026, 3, 14), QLocale::ShortFormat));
    }
}

TEST_F(TestReport, GetCidcMultipliesBeforeRoundingAndTakesTheFirstRowOfATiedPeak)
{
    create("Get CIDC S", QStringLiteral("Tiny Sand"), QStringLiteral("t-cidc")); // TestID without regard to case
    // The T-CIDC test in the tiny database has five points; the chart test relies on the same five
    // (five markers, four segments).
    ASSERT_EQ(report.rowCount(), 5);
    // Points in their order: 0.0123456 is the third point, stored as 1.235 %.
    EXPECT_DOUBLE_EQ(report.table().value(2, 0), 1.235);
    // 150.04 and 149.96 both round to 150.0: the first of them is the failure row.
    EXPECT_EQ(report.lblStressValue->text(), QStringLiteral("150"));
    EXPECT_EQ(report.lblAxisStrainValue->text(), QStringLiteral("1.235"));
    // For CIDC the strain label carries the volumetric strain at the chosen failure row.
    EXPECT_EQ(report.lblStrainValue->text(), QStringLiteral("0.21"));
}

TEST_F(TestReport, GetCiucReportsThePorePressureAtThePeak)
{
    create("Get CIUC S", QStringLiteral("Tiny Sand"), QStringLiteral("T-CIUC"));
    // For CIUC the strain label holds pore pressure in kPa, so 41.4 is the pore pressure at the
    // peak stress of 95, reached at an axial strain of 2.
    EXPECT_EQ(report.lblStressValue->text(), QStringLiteral("95"));
    EXPECT_EQ(report.lblStrainValue->text(), QStringLiteral("41.4"));
    EXPECT_EQ(report.lblAxisStrainValue->text(), QStringLiteral("2"));
}

TEST_F(TestReport, GetLeavesZeroValuesEmptyAndShowsTheOthersAsClassicText)
{
    // The zero at index 1 checks the empty case. The other values check the classic number text,
    // with its leading space and no leading zero: 0.5 shows as " .5" and 100 as " 100".
    const std::array<double, 8> init = {0.5, 0, 1.1, 7, 15, 0.7, 100, 30};
    create("Get CIDC S", QStringLiteral("Tiny Sand"), QStringLiteral("T-CIDC"), init);
    EXPECT_EQ(report.lblInitValues[0]->text(), QStringLiteral(" .5"));
    EXPECT_EQ(report.lblInitValues[1]->text(), QString());
    EXPECT_EQ(report.lblInitValues[6]->text(), QStringLiteral(" 100"));
    // The sand layout keeps the fifth caption visible, unlike the clay layout below.
    EXPECT_FALSE(report.lblInit[4]->isHidden());
}

TEST_F(TestReport, ClayLayoutHasFourCaptionsAndMovesConfiningPressureUp)
{
    // In the clay order, indices 4 and 5 are zero and their rows are hidden, and index 6 is the
    // confining pressure shown on the moved row.
    const std::array<double, 8> clay = {45, 22, 0.5, 31, 0, 0, 200, 30};
    create("Get UUC  C", QStringLiteral("Tiny Clay"), QStringLiteral("T-CIUC"), clay);
    const char* captions[] = {"Liquid Limit (%)", "Plasticity Index (%)", "Strain Rate (%/min)", "Water Content (%)"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(report.lblInit[i]->text(), QString::fromLatin1(captions[i]));
    for (size_t i = 4; i < 6; ++i) {
        EXPECT_TRUE(report.lblInit[i]->isHidden());
        EXPECT_TRUE(report.lblInitValues[i]->isHidden());
    }
    // Caption and value must share the same y, so the pair still sits on one row after the move.
    EXPECT_EQ(report.lblInit[6]->y(), lx::tw(2040));
    EXPECT_EQ(report.lblInitValues[6]->y(), lx::tw(2040));
    EXPECT_EQ(report.lblInitValues[6]->text(), QStringLiteral(" 200"));
    EXPECT_EQ(report.lblInit[6]->text(), QStringLiteral("Confining Pressure (kPa):"));
}

TEST_F(TestReport, ChartsDrawTheGridAndOneSegmentLessThanMarkersInTheirColours)
{
    create("Get CIDC S", QStringLiteral("Tiny Sand"), QStringLiteral("T-CIDC"));
    // Chart 1 is drawn in colour 12 and chart 2 in colour 9.
    for (auto [box, colour] : {std::pair{report.picDraw1, 12}, std::pair{report.picDraw2, 9}}) {
        // The grid has 8 vertical and 3 horizontal black lines of width 1; the single-point test
        // finds the same 8, so the grid does not depend on the data.
        EXPECT_EQ(countLines(*box, 1, Qt::black, true), 8);
        EXPECT_EQ(countLines(*box, 1, Qt::black, false), 3);
        // Five points give four width-2 segments. Sloped segments count only in the non-vertical
        // call, so the sum counts each segment once.
        EXPECT_EQ(countLines(*box, 2, lx::QBColor(colour), true) + countLines(*box, 2, lx::QBColor(colour), false), 4);
        EXPECT_EQ(countMarkers(*box), 5);
    }
    // Five ticks split each axis evenly: strain 0 to 10 by 2.5, stress 0 to 200 by 50.
    EXPECT_EQ(texts(report.picFrame1->lblX), (QStringList{"0", "2.5", "5", "7.5", "10"}));
    EXPECT_EQ(texts(report.picFrame1->lblY), (QStringList{"0", "50", "100", "150", "200"}));
    // Chart 2 runs from -1.235 to 0.21: the axis -5 to 5.
    EXPECT_EQ(texts(report.picFrame2->lblY), (QStringList{"-5", "-2.5", "0", "2.5", "5"}));
}

TEST_F(TestReport, SinglePointChartHasItsStarAndNoLine)
{
    // T-ONE has one stored point: one star, no segment, and the full grid still drawn.
    create("Get CIDC S", QStringLiteral("Tiny Sand"), QStringLiteral("T-ONE"));
    EXPECT_EQ(countMarkers(*report.picDraw1), 1);
    EXPECT_EQ(countLines(*report.picDraw1, 2, lx::QBColor(12), false) + countLines(*report.picDraw1, 2, lx::QBColor(12), true),
              0);
    EXPECT_EQ(countLines(*report.picDraw1, 1, Qt::black, true), 8);
}

TEST_F(TestReport, DatabaseReferenceModeTitlesTheReportByItsReference)
{
    // In DB modes the second argument is a reference number, here 7. The zero at index 1 shows as
    // " 0", unlike the Get modes, which leave zeros empty.
    create("DB CIDC  S", QStringLiteral("7"), QStringLiteral("T-CIDC"), std::array<double, 8>{0.5, 0, 1, 7, 15, 0.7, 100, 30});
    EXPECT_EQ(report.txtTitle->text(), QStringLiteral("Reference: Tiny reference, 1999"));
    EXPECT_EQ(report.lblTestType->text(), QStringLiteral("Drained Triaxial Test for Tiny sand."));
    EXPECT_EQ(report.lblInitValues[1]->text(), QStringLiteral(" 0"));
    // No rounding of strains here, stress to two decimals: 150.04 beats 149.96.
    EXPECT_EQ(report.lblStressValue->text(), QStringLiteral("150.04"));
    EXPECT_EQ(report.lblAxisStrainValue->text(), QStringLiteral("1.23456"));
    EXPECT_EQ(report.lblTitleChart2->text(), QStringLiteral("Volumetric Strain"));
}

TEST_F(TestReport, CallerTextReachesTheDatabaseOnlyAsAValue)
{
    // A reference number that is not a number is refused before any SQL.
    EXPECT_THROW(create("DB CIDC  S", QStringLiteral("7 OR 1=1"), QStringLiteral("T-CIDC")), lx::ReportError);
    // A fresh control for the second call, so the missing-reference case starts from an unbuilt
    // report.
    LXTestReport other;
    other.strConnectionString = report.strConnectionString;
    // No reference 99: an error, not an empty page.
    EXPECT_THROW(other.CreateReport(QStringLiteral("DB CIDC  S"), QStringLiteral("99"), QStringLiteral("T-CIDC"), sand),
                 lx::ReportError);
    // A quote in the TestID is part of the value: no test of that name, so no points.
    EXPECT_THROW(create("Get CIDC S", QStringLiteral("Tiny Sand"), QStringLiteral("x' OR '1'='1")), lx::ReportError);
}

TEST_F(TestReport, FailuresComeBackToTheCaller)
{
    EXPECT_THROW(create("Get CIDC S", QStringLiteral("Tiny Sand"), QStringLiteral("NO-SUCH-TEST")), lx::ReportError);
    // ANN CIDC C reads the named file as it stands, so a missing file makes the call fail with
    // ReportError.
    EXPECT_THROW(create("ANN CIDC C", temp.filePath(QStringLiteral("missing.txt")), QStringLiteral("t")), lx::ReportError);
    LXTestReport locked;
    // The right file with the wrong password: opening fails, and the failure surfaces as
    // DatabaseError, not ReportError.
    locked.strConnectionString = lx::ConnectionString::format(database, QStringLiteral("wrong"));
    // The empty soil name is never reached, because the connection fails first.
    EXPECT_THROW(locked.CreateReport(QStringLiteral("Get CIDC S"), {}, QStringLiteral("T-CIDC"), sand), lx::DatabaseError);
}

TEST_F(TestReport, UnknownKeyShowsTitleDateAndAPeakOfZeroOnly)
{
    // An unrecognised key still sets the title from the third argument and fills the date, but
    // draws no chart and writes no chart title.
    create("Get XYZW S", QStringLiteral("Tiny Sand"), QStringLiteral("Just a title"));
    EXPECT_EQ(report.txtTitle->text(), QStringLiteral("Just a title"));
    EXPECT_FALSE(report.lblDateValue->text().isEmpty());
    EXPECT_EQ(report.lblStressValue->text(), QStringLiteral("0"));
    EXPECT_TRUE(report.lblStrainValue->text().isEmpty());
    EXPECT_TRUE(report.lblAxisStrainValue->text().isEmpty());
    EXPECT_TRUE(report.picDraw1->displayList().empty());
    EXPECT_TRUE(report.lblTitleChart1->text().isEmpty());
}

TEST_F(TestReport, ResponseModesWithoutTheirSoilReadTheNamedFile)
{
    // Clay calls nothing: the file named is read as it stands, zeros shown.
    const QString file = resultFile(QStringLiteral("clay.txt"), 12, "0,0,0\n1, 150.0000001, 0.5\n2 150.0000002 0.7\n3,140,0.9\n");
    // The zero at index 0 shows as " 0": response modes do not blank zeros the way the Get modes
    // do.
    const std::array<double, 8> init = {0, 2, 1, 7, 15, 0.7, 100, 30};
    create("ANN CIDC C", file, QStringLiteral("Simulated"), init);
    EXPECT_EQ(report.txtTitle->text(), QStringLiteral("Simulated"));
    EXPECT_TRUE(report.lblTestType->text().isEmpty());
    EXPECT_EQ(report.lblInitValues[0]->text(), QStringLiteral(" 0"));
    // Twelve header lines are skipped and four rows read; the third row uses spaces, so both
    // commas and spaces work as separators.
    EXPECT_EQ(report.rowCount(), 4);
    // The two stresses are one single: the first row is the failure row.
    EXPECT_EQ(report.lblAxisStrainValue->text(), QStringLiteral("1"));
    EXPECT_EQ(report.lblStrainValue->text(), QStringLiteral("0.5"));
    EXPECT_EQ(report.lblStressValue->text(), QStringLiteral("150"));
}

TEST_F(TestReport, UndrainedResultFilesKeepThreeRowsThenEveryFifth)
{
    // Row i holds i, then the stress 10 + i, then i again, so the kept rows can be identified by
    // their first column.
    auto rows = [](int n) {
        QByteArray text;
        for (int i = 0; i < n; ++i)
            text += QByteArray::number(i) + "," + QByteArray::number(10 + i) + "," + QByteArray::number(i) + "\n";
        return text;
    };
    struct Case {
        int read;
        std::vector<int> kept;
        int count;
    };
    // The first three rows are kept, then every row index divisible by 5. For example, 23 rows
    // keep 0, 1, 2, 5, 10, 15, 20, which is 7 rows. 1251 rows keep 3 + 250 = 253, ending at 1250.
    // With 2000 rows the table ends at 1490, which gives 3 + 298, so TableRows is 301.
    const Case cases[] = {
        {23, {0, 1, 2, 5, 10, 15, 20}, 7},
        {10, {0, 1, 2, 5}, 4},
        {1251, {0, 1, 2, 5, 1250}, 253},
        {2000, {0, 1, 2, 5, 1490}, LXTestReport::TableRows}, // cut at the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        LXTestReport r;
        // ANN CIUC takes a four-value record, needs no connection string, and with soil letter X
        // still expects the sand captions.
        r.CreateReport(QStringLiteral("ANN CIUC X"), resultFile(QStringLiteral("u.txt"), 8, rows(c.read)), QStringLiteral("t"),
                       std::array<double, 4>{50, 2, 1, 100});
        ASSERT_EQ(r.rowCount(), c.count);
        // All kept values except the last are checked by position. The last is checked at count -
        // 1, which in the capped case is not its place in kept.
        for (size_t k = 0; k + 1 < c.kept.size(); ++k)
            EXPECT_EQ(r.table().value(int(k), 0), c.kept[k]);
        EXPECT_EQ(r.table().value(c.count - 1, 0), c.kept.back());
        EXPECT_EQ(r.lblTestType->text(), QStringLiteral("Undrained Triaxial Test for Sand."));
        EXPECT_EQ(r.lblInit[0]->text(), QStringLiteral("Relative Density (%):"));
        EXPECT_EQ(r.lblInit[2]->text(), QStringLiteral("Over Consolidation Ratio:"));
        EXPECT_TRUE(r.lblInit[6]->isHidden());
        EXPECT_EQ(r.lblStrainUnit->text(), QStringLiteral("(kPa)"));
    }
}

TEST_F(TestReport, ResponseModesCallTheRoutineOfTheirSoilAndStress)
{
    // The install folder points at the recording library; the base fixture's TearDown resets it
    // after the test.
    lx::setInstallDir(QStringLiteral(RECORDER_INSTALL_DIR));
    struct Case {
        const char* key;
        double confining;
        int procedure;
    };
    // The recorder writes 100 + its number as the stress: 1 gravel, 2 sand high, 3 sand low, 4 undrained.
    const Case cases[] = {
        {"ANN CIDC G", 100, 1}, {"ANN CIDC S", 700, 2}, {"ANN CIDC S", 699.9, 3}, {"ANN CIDC S", 1500, 2}, {"ANN CIUC S", 100, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.confining));
        std::array<double, 8> init = sand;
        init[6] = c.confining;
        LXTestReport r;
        // The name's folders are dropped: the file goes to the private temp folder.
        r.CreateReport(QString::fromLatin1(c.key), QStringLiteral("/nowhere/at all/result.txt"), QStringLiteral("t"), init);
        EXPECT_EQ(r.lblStressValue->text(), QString::number(100 + c.procedure));
        // Only the file name survives, and the file lands in basGlobal::TempPath, which the base
        // SetUp points at temp.
        EXPECT_TRUE(QFileInfo::exists(temp.filePath(QStringLiteral("result.txt"))));
        // The library saw every value the caller gave, and no more.
        EXPECT_EQ(r.table().value(1, 2), 8);
    }
}

TEST_F(TestReport, MissingLibraryIsAnErrorOfTheCall)
{
    // temp holds no library, so loading it fails inside the call and surfaces as ReportError.
    lx::setInstallDir(temp.path());
    EXPECT_THROW(create("ANN CIDC S", QStringLiteral("r.txt"), QStringLiteral("t")), lx::ReportError);
}

TEST_F(TestReport, RealLibrarySimulatesASandBesideItsStoredTest)
{
    lx::setInstallDir(QStringLiteral(LOAMIX_INSTALL_DIR));
    create("ANN CIDC S", QStringLiteral("sand.txt"), QStringLiteral("Simulated sand"));
    // A full simulation fills the table up to its TableRows limit.
    EXPECT_EQ(report.rowCount(), LXTestReport::TableRows);
    EXPECT_GT(report.lblStressValue->text().toDouble(), 100);
    EXPECT_EQ(report.lblTestType->text(), QStringLiteral("Drained Triaxial Test for Sand."));

    LXTestReport undrained;
    // annCiucRecord turns the eight sand values into the four undrained inputs; the test checks
    // that the first is positive and the third is 1.
    const std::array<double, 4> record = lx::annCiucRecord(sand);
    EXPECT_GT(record[0], 0);
    EXPECT_EQ(record[2], 1);
    undrained.CreateReport(QStringLiteral("ANN CIUC S"), QStringLiteral("sandu.txt"), QStringLiteral("t"), record);
    // By the keep rule, 253 rows means the library's file had between 1251 and 1255 rows.
    EXPECT_EQ(undrained.rowCount(), 253);
}
