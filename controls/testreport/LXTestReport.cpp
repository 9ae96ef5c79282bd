/*
 * The report control adds its failure-conditions block below the shared triaxial elements, and
 * CreateReport then fills everything for one test. The first eight characters of the test name
 * select the source: the ANN modes run or read a response-library result file, DB CIDC reads a
 * reference test, and the Get modes read by TestID. Each path fills the data table and draws both
 * charts from its three columns. showFailureConditions then reads the row of the peak deviator
 * stress. The database connection and recordset are created on first use and kept for later
 * reports.
 */
#include "LXTestReport.h"

#include "app/basDataAnalysis.h"
#include "controls/reportdata/ReportData.h"
#include "lab/ChartFrame.h"
#include "lab/ReportChart.h"
#include "lab/StoredTest.h"
#include "controls/reportdata/TriaxialReportPage.h"
#include "platform/Database.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "soilnet/SoilModel.h"
#include "soilnet/SoilNet.h"

#include <QLabel>

#include <algorithm>
#include <vector>

namespace lx {

namespace {

constexpr double kRowHeight = 240;

// Drained and undrained column maps: the report multiplies before it rounds.
ColumnMap getMap(bool drained)
{
    // The third column is field 5 times 100 when drained, otherwise field 6 rounded to 1 decimal.
    // For example, 0.01234 drained becomes 1.234, because it is multiplied before it is rounded to
    // 3 decimals.
    return {ColumnRule::field(3).times(100).rounded(3), ColumnRule::field(4).rounded(1),
            drained ? ColumnRule::field(5).times(100).rounded(3) : ColumnRule::field(6).rounded(1)};
}

} // namespace

std::array<double, 4> annCiucRecord(std::span<const double> initData)
{
    // Needs the seven specimen values in grid order. The relative density from the response model
    // is multiplied by 100, uniformity and confining pressure pass through unchanged, and the
    // over-consolidation ratio is fixed at 1.
    if (initData.size() < 7)
        throw ReportError(QStringLiteral("The specimen record holds too few values."));
    soilnet::GranularSpecimen s;
    s.averageDiameterMm = initData[0];
    s.uniformity = initData[1];
    s.concavity = initData[2];
    s.hardness = initData[3];
    s.shapeFactor = initData[4];
    s.voidRatio = initData[5];
    s.confiningKPa = initData[6];
    return {100.0 * soilnet::relativeDensity(s), initData[1], 1.0, initData[6]};
}

LXTestReport::LXTestReport(QWidget* parent)
    : ReportPage(PageWidth, PageHeight, parent),
      TriaxialReportPage(addTriaxialReportPage(*this)),
      data(referenceTestMap(), TableRows)
{
    setObjectName(QString::fromLatin1(kLXTestReportClassName));

    // Kept separately because undrained reports relabel chart 2's unit as kPa.
    lblY2Unit = picFrame2->lblUnit;

    lblData = addLabel(QStringLiteral("Failure Conditions:"), 180, 6360, Style::Heading);
    // Values stand at 3540, or further right where the face's captions are wider.
    const char* resultCaptions[] = {"Corresponding to Peak Deviator Stress:", "Corresponding Volumetric Strain:",
                                    "Corresponding Axial Strain:", "Corresponding Confining Pressure:"};
    const char* units[] = {"(kPa)", "(%)", "(%)", "(kPa)"};
    std::array<QLabel*, 4> captions{}, values{}, unitLabels{};
    // Values start at 3540 but move right to clear the widest caption plus 60 twips; a caption
    // 3400 twips wide moves them to 3760. Widths are measured in pixels and converted to twips.
    double valueLeft = 3540;
    for (size_t i = 0; i < 4; ++i) {
        captions[i] = addLabel(QString::fromLatin1(resultCaptions[i]), 300, 6720 + 300.0 * double(i));
        valueLeft = std::max(valueLeft, 300 + captions[i]->width() * TwipsPerPixel + 60);
    }
    for (size_t i = 0; i < 4; ++i) {
        const double top = 6720 + 300.0 * double(i);
        // Each caption is resized to end where the values begin, so all four rows line up.
        captions[i]->resize(tw(valueLeft - 300), tw(kRowHeight));
        values[i] = addLabel({}, valueLeft, top, Style::Body, 735, kRowHeight);
        unitLabels[i] = addLabel(QString::fromLatin1(units[i]), valueLeft + 840, top, Style::Body, 1200, kRowHeight);
    }
    lblStress = captions[0];
    lblStressValue = values[0];
    lblStrain = captions[1];
    lblStrainValue = values[1];
    lblStrainUnit = unitLabels[1];
    lblAxisStrain = captions[2];
    lblAxisStrainValue = values[2];
    lblPressure = captions[3];
    lblPressureValue = values[3];
    // The confining-pressure row is kept on the page but never shown.
    for (QLabel* l : {lblPressure, lblPressureValue, unitLabels[3]})
        l->hide();

    // The rule above the Failure Conditions heading.
    addRule(6240, 120, 7860, 2);
}

LXTestReport::~LXTestReport() = default;

// Both take one end of basDataAnalysis::MinMax over the first num values.
float LXTestReport::MaxData(std::span<const float> d, int num) { return basDataAnalysis::MinMax(d, num).max; }
float LXTestReport::MinData(std::span<const float> d, int num) { return basDataAnalysis::MinMax(d, num).min; }

void LXTestReport::CreateReport(const QString& strTestName, const QString& strResultFile, const QString& strTitle,
                                std::span<const double> nInit)
{
    // The table is reset on every call, so a second report never keeps rows from the first.
    data = DoubleStoredCurve(referenceTestMap(), TableRows);
    showTitle(strTitle);
    showDate();
    const QString mode = strTestName.left(8);
    // The soil letter is character 10 (index 9). A shorter name gives a null QChar, which matches
    // no soil branch.
    const QChar soil = strTestName.size() > 9 ? strTestName.at(9) : QChar();

    if (mode == QLatin1String("ANN CIDC")) {
        // The drained procedure depends on the soil letter and the seventh specimen value, or 0
        // when there are fewer values. Without a procedure, the named result file is read as it
        // stands.
        const std::optional<SoilNetProcedure> p = drainedProcedureForSoil(soil, nInit.size() > 6 ? nInit[6] : 0.0);
        if (soil == u'G')
            lblTestType->setText(QStringLiteral("Drained Triaxial Test for Gravel."));
        else if (soil == u'S')
            lblTestType->setText(QStringLiteral("Drained Triaxial Test for Sand."));
        showValues(nInit, 7, false);
        const QString file = p ? runSoilNet(*p, nInit, strResultFile) : strResultFile;
        // Both soils are read with the header line count of the gravel procedure.
        readSoilNetResult(data, file, soilNetHeaderLines(SoilNetProcedure::CidcGravel));
        lblTitleChart1->setText(QStringLiteral("Deviator Stress"));
        lblTitleChart2->setText(QStringLiteral("Volumetric Strain"));
        drawCharts();
    } else if (mode == QLatin1String("ANN CIUC")) {
        lblTestType->setText(QStringLiteral("Undrained Triaxial Test for Sand."));
        // Undrained sand reuses the first four grid rows with its own captions and hides rows 4 to
        // 6.
        const char* captions[] = {"Relative Density (%):", "Coefficient of Uniformity:", "Over Consolidation Ratio:",
                                  "Confining Pressure (kPa):"};
        for (size_t i = 0; i < 4; ++i)
            lblInit[i]->setText(QString::fromLatin1(captions[i]));
        for (size_t i = 4; i < 7; ++i) {
            lblInit[i]->hide();
            lblInitValues[i]->hide();
        }
        showValues(nInit, 4, false);
        const std::optional<SoilNetProcedure> p = undrainedProcedureForSoil(soil);
        const QString file = p ? runSoilNet(*p, nInit, strResultFile) : strResultFile;
        // Read thinned: the first three rows and then every fifth.
        readSoilNetResult(data, file, soilNetHeaderLines(SoilNetProcedure::CiucSand), true);
        layOutUndrainedCharts();
    } else if (mode == QLatin1String("DB CIDC ")) {
        // The reference text is parsed before any database work, so bad text fails without
        // connecting.
        const double reference = referenceNumber(strResultFile);
        openDatabase();
        const ReferenceHeader head = readReferenceHeader(*cn, reference, strResultFile);
        // The database header replaces the caller's title.
        showTitle(head.title());
        lblTestType->setText(head.testType());
        showValues(nInit, 7, false);
        readPoints(referenceTestSql(), {reference, strTitle}, referenceTestMap());
        lblTitleChart1->setText(QStringLiteral("Deviator Stress"));
        lblTitleChart2->setText(QStringLiteral("Volumetric Strain"));
        drawCharts();
    } else if (mode == QLatin1String("Get CIDC") || mode == QLatin1String("Get CIUC") || mode == QLatin1String("Get UUC ")) {
        const bool drained = mode == QLatin1String("Get CIDC");
        openDatabase();
        showTitle(QStringLiteral("Mechanical Behavior of ") + strResultFile);
        QString type;
        if (soil == u'C')
            type = drained                             ? QStringLiteral("Drained Triaxial Test for Clay.")
                   : mode == QLatin1String("Get CIUC") ? QStringLiteral("Undrained Triaxial Test for Clay.")
                                                       : QStringLiteral("Unconsolidaed Undrained Triaxial Test for Clay.");
        else if (soil == u'G' && drained)
            type = QStringLiteral("Drained Triaxial Test for Gravel.");
        else if (soil == u'S')
            type =
                drained ? QStringLiteral("Drained Triaxial Test for Sand.") : QStringLiteral("Undrained Triaxial Test for Sand.");
        // Other combinations, such as undrained gravel or an unknown letter, leave the test type
        // label as it was.
        if (!type.isEmpty())
            lblTestType->setText(type);
        // In the Get modes, zero specimen values are left blank.
        showValues(nInit, 7, true);
        if (soil == u'C')
            layOutClay();
        readPoints(QStringLiteral("SELECT * from TestResults WHERE TestID = ?order by [Point Number]"), {strTitle},
                   getMap(drained));
        if (drained) {
            lblTitleChart1->setText(QStringLiteral("Deviator Stress"));
            lblTitleChart2->setText(QStringLiteral("Volumetric Strain"));
            drawCharts();
        } else {
            layOutUndrainedCharts();
        }
    }
    // Runs for every mode, including an unmatched one, where the table is empty.
    showFailureConditions();
}

void LXTestReport::openDatabase()
{
    // The connection is created once, reused across reports and opened only when closed.
    if (!cn)
        cn = std::make_unique<Connection>();
    openIfClosed(*cn, strConnectionString);
}

void LXTestReport::readPoints(const QString& sql, const QVariantList& parameters, const ColumnMap& map)
{
    if (!rs)
        rs = std::make_unique<Recordset>();
    readReportPoints(*rs, *cn, data, sql, parameters, map, TableRows);
}

void LXTestReport::layOutClay()
{
    const char* captions[] = {"Liquid Limit (%)", "Plasticity Index (%)", "Strain Rate (%/min)", "Water Content (%)"};
    for (size_t i = 0; i < 4; ++i)
        lblInit[i]->setText(QString::fromLatin1(captions[i]));
    for (size_t i = 4; i < 6; ++i) {
        lblInit[i]->hide();
        lblInitValues[i]->hide();
    }
    // Rows 4 and 5 are hidden, so row 6 moves up to 2040, the place of row 5; tw converts the
    // twips.
    lblInit[6]->move(lblInit[6]->x(), tw(2040));
    lblInitValues[6]->move(lblInitValues[6]->x(), tw(2040));
}

void LXTestReport::layOutUndrainedCharts()
{
    // The second chart and the failure row for column 2 become pore pressure in kPa; the strain
    // caption is changed after the charts are drawn.
    lblChart->setText(QStringLiteral("Stress-Strain and Pore Pressure-Strain Plots:"));
    lblTitleChart1->setText(QStringLiteral("Deviator Stress"));
    lblTitleChart2->setText(QStringLiteral("Pore Pressure"));
    lblY2Unit->setText(QStringLiteral("(kPa)"));
    drawCharts();
    lblStrain->setText(QStringLiteral("Corresponding Pore Pressure"));
    lblStrainUnit->setText(QStringLiteral("(kPa)"));
}

void LXTestReport::drawCharts()
{
    // The columns are converted to single precision for drawing.
    const std::vector<float> strain = data.singles(0);
    const std::vector<float> stress = data.singles(1);
    const std::vector<float> third = data.singles(2);
    const Curve chart1[] = {{strain, stress, reportCurveStyle(12)}};
    // Each chart gets its own axes: chart 1 from strain and stress, chart 2 from strain and the
    // third column.
    drawReportChart(*picFrame1, stressChartAxes(strain, stress), chart1);
    const Curve chart2[] = {{strain, third, reportCurveStyle(9)}};
    drawReportChart(*picFrame2, secondChartAxes(strain, third), chart2);
}

void LXTestReport::showFailureConditions()
{
    // The peak is compared at single precision; a tie goes to the earlier point.
    const int at = data.peakRow(1);
    // With no peak row, for example on an empty table, stress shows 0 and the other two values
    // keep their earlier text.
    lblStressValue->setText(SingleText(at < 0 ? 0.0f : float(data.value(at, 1))));
    if (at >= 0) {
        lblStrainValue->setText(DoubleText(data.value(at, 2)));
        lblAxisStrainValue->setText(DoubleText(data.value(at, 0)));
    }
}

} // namespace lx
