/*
 * Replay screen for one stored cube or hollow-cylinder test. Start reuses one shared screen and
 * calls StartTest, which turns the kind text into a Kind, loads the test's TestResults rows with
 * that kind's list and column rules, then sets the picture, prepares the charts and starts the
 * replay. During the replay each point k is listed and then drawn by DrawPoint, which extends the
 * curves SetupCharts started at point 0. kind_ and testId_ are kept for SetupCharts and for the
 * report button. Chart 1 draws stress against strain and chart 2 pore pressure against strain; a
 * hollow cylinder adds a shear-strain curve to each.
 */
#include "truetriaxial/frmScreenDASTTT.h"

#include "truetriaxial/frmTTTReport.h"
#include "truetriaxial/WorkingCopies.h"

#include "lab/ChartAxis.h"
#include "lab/ChartFrame.h"
#include "lab/LegendMark.h"
#include "lab/OpenScreen.h"
#include "lab/PictureLayout.h"
#include "lab/PointColumns.h"

#include "app/ChildWindows.h"
#include "app/FrameAssets.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/ListView.h"
#include "platform/PictureBox.h"

#include <QLabel>

using truetriaxial::Kind;

namespace {

// Every stored column from position 3, rounded to one decimal.
lx::ColumnMap screenColumns(Kind kind)
{
    lx::ColumnMap map;
    // A cube keeps positions 3 to 9, seven columns: three strains, three stresses and U. A hollow
    // cylinder keeps 3 to 7, five columns: ea, es, Delta Sa, Tau and U. Curve column 0 is
    // therefore the first strain.
    for (int p = 3; p <= (kind == Kind::Cube ? 9 : 7); ++p)
        map.push_back(lx::ColumnRule::field(p).rounded(1));
    return map;
}

std::vector<lx::PointColumn> listColumns(Kind kind)
{
    // After "No.", one entry per screen column in the same order, so list and curve columns line
    // up.
    const int c = lx::ListView::lvwColumnCenter, l = lx::ListView::lvwColumnLeft;
    if (kind == Kind::Cube)
        return {{"No.", 500, l, "No."},
                {"e(1) %", 800, c, "Major Principal Strain (%)"},
                {"e(2) %", 800, c, "Intermediate Principal Strain (%)"},
                {"e(3) %", 800, c, "Minor Principal Strain (%)"},
                {"S(1) kPa", 800, c, "Major Principal Stress (kPa)"},
                {"S(2) kPa", 800, c, "Intermediate Principal Stress (kPa)"},
                {"S(3) kPa", 800, c, "Minor Principal Stress (kPa)"},
                {"U (kPa)", 800, c, "Excess Pore Pressure (kPa)"}};
    return {{"No.", 600, l, "No."},
            {"ea %", 1100, c, "Axial Strain (%)"},
            {"es %", 1100, c, "Shear Strain (%)"},
            {"Delta Sa (kPa)", 1100, c, "Change in Vertical Stress (kPa)"},
            {"Tau kPa", 1100, c, "Rotational Shear Stress (kPa)"},
            {"U (kPa)", 1100, c, "Excess Pore Pressure (kPa)"}};
}

// The main curve's legend mark beside the title and the second curve's below it.
const QColor MainMark(192, 0, 0), SecondMark(0, 0, 192); // &H000000C0&, &H00C00000&

lx::ChartFrameLayout chartLayout(int chart)
{
    lx::ChartFrameLayout l = lx::ChartFrameLayout::replayScreen();
    l.frame = {0, 0, 3660, 3660};
    // Chart 1 keeps the replay defaults apart from its second title and marks; chart 2 also moves
    // its plot surface, tick positions, title and axis name.
    if (chart == 1) {
        l.secondTitle = {1160, 300, 2445, 195};
        l.marks = {{{700, 150}, {1100, 165}, 2}, {{700, 405}, {1100, 405}, 1}};
    } else {
        l.surface.moveLeft(630);
        l.xTickLefts = {360, 1020, 1680, 2400, 3060};
        l.title = {1100, 50, 2445, 195};
        l.secondTitle = {1100, 300, 2445, 195};
        l.xName = {420, 3350, 3150, 195};
        l.marks = {{{700, 150}, {1050, 150}, 2}, {{700, 400}, {1050, 400}, 1}};
    }
    return l;
}

} // namespace

frmScreenDASTTT::frmScreenDASTTT()
    : lx::ReplayScreen({.caption = QStringLiteral("Cubical True Triaxial Test"),
                        .title = {105, 105, 9990, 330},
                        .list = {3900, 3570, 6360, 4410},
                        .commands = {.exportData = {7605, 585, 2430, 550},
                                     .report = {7605, 1260, 2430, 550},
                                     .help = {7605, 2100, 2430, 550},
                                     .close = {7605, 2805, 2430, 550}},
                        .helpTopic = QStringLiteral("html/Simulations/SimTTT.htm")})
{
    const auto pic = lx::pictures::trueTriaxial::screenImgTTT;
    imgTTT = lx::twControl<QLabel>(this, "imgTTT", pic.left, pic.top, pic.width, pic.height);
    imgTTT->setScaledContents(true);

    picFrame1 = new lx::ChartFrame(chartLayout(1), this);
    picFrame1->move(lx::tw(100), lx::tw(495));
    picFrame2 = new lx::ChartFrame(chartLayout(2), this);
    picFrame2->move(lx::tw(100), lx::tw(4290));
    picFrame2->picDraw->setBackColor(palette().color(QPalette::Base));
    for (lx::ChartFrame* f : {picFrame1, picFrame2}) {
        f->setUnit(QStringLiteral("(kPa)"));
        for (QLabel* l : f->lblX)
            l->setText(QStringLiteral("123456"));
        for (QLabel* l : f->lblY)
            l->setText(QStringLiteral("123456"));
    }

    // List lines are numbered from 1, so point k is shown as line k + 1.
    setPointOutputs({.listLine = [this](int k) { listPoint(k, k + 1); }, .chartPoint = [this](int k) { DrawPoint(k); }});

    lx::MakeChild(this, 10500, 8500, false);
}

bool frmScreenDASTTT::Start(const QString& TestType, const QString& strSoilType, const QString& strTestID)
{
    // Returns StartTest's result for the shared screen.
    return lx::openSharedScreen<frmScreenDASTTT>(
        [&](frmScreenDASTTT& s) { return s.StartTest(TestType, strSoilType, strTestID); });
}

bool frmScreenDASTTT::StartTest(const QString& TestType, const QString& strSoilType, const QString& strTestID)
{
    const std::optional<Kind> kind = truetriaxial::kindFromText(TestType);
    // An unknown kind text returns before anything is loaded, leaving the screen as it was.
    if (!kind)
        return false;
    const bool cube = *kind == Kind::Cube;
    const std::vector<lx::PointColumn> columns = listColumns(*kind);
    if (!loadRun(
            {.title = (cube ? QStringLiteral("True Triaxial Test: ") : QStringLiteral("Axial-Torsional Test: ")) + strSoilType,
             .list = columns,
             .columns = screenColumns(*kind),
             .test = {truetriaxial::connectionOf(*kind), truetriaxial::testResultsSql(), {strTestID}, strTestID},
             .credit = cube ? lx::activities::TrueTriaxialCube : lx::activities::HollowCylinder}))
        return false;

    // Set only after loadRun succeeds, so a failed load keeps the previous test's kind, soil and
    // TestID.
    kind_ = *kind;
    soil_ = strSoilType;
    testId_ = strTestID;
    imgTTT->setPixmap(lx::InstallPicture(cube ? QStringLiteral("\\pictures\\TTT\\TTT_10.jpg")
                                              : QStringLiteral("\\pictures\\HCT\\Sketch_2.jpg")));
    SetupCharts();
    beginRun();
    return true;
}

void frmScreenDASTTT::SetupCharts()
{
    const bool cube = kind_ == Kind::Cube;
    // For a cube, whose seven columns end with U at 6, c1 is 3, S(1); for a hollow cylinder's five
    // columns, 4 / 2 is 2, Delta Sa.
    const int last = lastColumn(), c1 = last / 2;
    picFrame1->lblTitle->setText(cube ? QStringLiteral("Major Principal Stress") : QStringLiteral("Axial Stress - Axial Strain"));
    picFrame2->lblTitle->setText(cube ? QStringLiteral("Excess Pore Pressure") : QStringLiteral("Pore Pressure - Axial Strain"));
    picFrame1->lblTitle2->setText(QStringLiteral("Shear Stress - Shear Strain"));
    picFrame2->lblTitle2->setText(QStringLiteral("Pore Pressure - Shear Strain"));
    for (lx::ChartFrame* f : {picFrame1, picFrame2}) {
        f->lblXAxisName->setText(cube ? QStringLiteral("Major Principal Strain (%)") : QStringLiteral("Strain (%)"));
        // The hollow cylinder's second curve has its own title and mark.
        f->lblTitle2->setVisible(!cube);
        f->marks[0]->showAs(MainMark);
        if (cube)
            f->marks[1]->hide();
        else
            f->marks[1]->showAs(SecondMark);
    }

    const auto col = [this](int c) { return ReplayCurve.column(c); };
    // A hollow cylinder's two curves share their chart's axes.
    const lx::Axis x = cube ? lx::niceAxis(col(0)) : lx::niceAxis({col(0), col(1)});
    const lx::Axis y1 = cube ? lx::niceAxis(col(3)) : lx::niceAxis({col(2), col(3)});
    // Pore pressure, the last column, is the y axis of chart 2 for both kinds.
    const lx::Axis y2 = lx::niceAxis(col(last));
    const lx::ReplayCharts charts = lx::setupReplayCharts(*picFrame1, *picFrame2, x, y1, y2);
    const lx::CurveStyle mainStyle = lx::replayCurveStyle(lx::QBColor(12), 2);
    const lx::CurveStyle secondStyle = lx::replayCurveStyle(lx::QBColor(9), 1);
    main1_.emplace(charts.chart1, mainStyle);
    main2_.emplace(charts.chart2, mainStyle);
    main1_->start(ReplayCurve(0, 0), ReplayCurve(0, c1));
    main2_->start(ReplayCurve(0, 0), ReplayCurve(0, last));
    // Cleared on every setup, so a cube replay after a hollow one has no leftover second curves;
    // both are set or cleared together, which is why DrawPoint tests only second1_.
    second1_.reset();
    second2_.reset();
    if (!cube) {
        second1_.emplace(charts.chart1, secondStyle);
        second2_.emplace(charts.chart2, secondStyle);
        second1_->start(ReplayCurve(0, 1), ReplayCurve(0, 3));
        second2_->start(ReplayCurve(0, 1), ReplayCurve(0, 4));
    }
}

// Needs SetupCharts to have run first, because main1_ and main2_ are used without a check.
void frmScreenDASTTT::DrawPoint(int k)
{
    const int last = lastColumn();
    main1_->lineTo(ReplayCurve(k, 0), ReplayCurve(k, last / 2));
    main2_->lineTo(ReplayCurve(k, 0), ReplayCurve(k, last));
    if (second1_) {
        second1_->lineTo(ReplayCurve(k, 1), ReplayCurve(k, 3));
        second2_->lineTo(ReplayCurve(k, 1), ReplayCurve(k, 4));
    }
}

// A report of this one test: the title starts with "True" or "Axial", so its first letter gives
// the report the kind.
void frmScreenDASTTT::cmdReport_Click() { frmTTTReport::Open(1, {lblTitle->text(), testId_}); }
