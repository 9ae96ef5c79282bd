/*
 * A shear replay screen built on ReplayScreen. The constructor lays out the apparatus picture and
 * two chart frames, and registers what each replayed point k produces: a list line, a segment on
 * both charts, and an animation step. StartTest picks the list columns and the column map by
 * drainage, loads the run, and stops there if the load fails. Otherwise it keeps the run's
 * details, retitles the second chart, builds the traces, and then begins the replay.
 * cmdReport_Click reuses the stored details.
 */
#include "triaxial/frmScreenDASTriaxial.h"

#include "app/ChildWindows.h"
#include "platform/Controls.h"

#include "lab/AssemblyTables.h"
#include "lab/AssemblyView.h"
#include "lab/ChartAxis.h"
#include "lab/ChartFrame.h"
#include "lab/PointColumns.h"

#include "controls/testreport/frmTestReport.h"

#include "platform/Colors.h"
#include "platform/Geometry.h"
#include "platform/ListView.h"
#include "triaxial/TriaxialSoils.h"

#include <QLabel>

namespace {

// Drainage is read from the first four characters of the simulation name: "CIDC…" is drained, and
// any other prefix, such as "CIUC", is not.
bool IsDrained(const QString& simName) { return simName.left(4) == u"CIDC"; }

// Strains are stored as fractions and shown in per cent, rounded before the factor.
lx::ColumnMap ScreenColumns(bool drained)
{
    using lx::ColumnRule;
    // For example, a stored strain of 0.01234 rounds to 0.012 and shows as 1.2. The third entry is
    // field 5 as volumetric per cent when drained, and field 6 rounded to one place otherwise.
    return {ColumnRule::field(3).rounded(3).times(100), ColumnRule::field(4).rounded(1),
            drained ? ColumnRule::field(5).rounded(3).times(100) : ColumnRule::field(6).rounded(1)};
}

} // namespace

frmScreenDASTriaxial::frmScreenDASTriaxial()
    : lx::ReplayScreen({.caption = QString(),
                        .title = {120, 60, 7200, 330},
                        .list = {3480, 4140, 7440, 2820},
                        .commands = {.exportData = {1605, 5100, 1245, 420},
                                     .report = {240, 5100, 1245, 420},
                                     .help = {1605, 5640, 1245, 420},
                                     .close = {240, 5640, 1245, 420}},
                        .helpTopic = QStringLiteral("html/Simulations/SimTriaxialShear.htm#StartTest")})
{
    PicTesting = new lx::AssemblyView(this);
    PicTesting->setGeometry(lx::twRect(240, 480, 2610, 4410));
    lx::describePicture(PicTesting, QStringLiteral("Triaxial apparatus"), QString());
    PicTesting->setAnimation(lx::assembly::triaxialApparatus());

    const lx::ChartFrameLayout layout = lx::ChartFrameLayout::replayScreen();
    // Both frames share one layout and differ only in position; their fonts and x-axis name are
    // set together below.
    picFrame1 = new lx::ChartFrame(layout, this);
    picFrame1->move(lx::tw(3480), lx::tw(420));
    picFrame2 = new lx::ChartFrame(layout, this);
    picFrame2->move(lx::tw(7320), lx::tw(420));
    for (lx::ChartFrame* f : {picFrame1, picFrame2}) {
        f->picDraw->setFontName(QStringLiteral("MS Sans Serif"));
        f->picDraw->setFontSize(9.75);
        f->picDraw->setFontBold(true);
        f->lblXAxisName->setText(QStringLiteral("Axial Strain (%)"));
    }
    picFrame1->lblTitle->setText(QStringLiteral("Deviator Stress"));
    picFrame1->setUnit(QStringLiteral("(kPa)"));
    // This starting title suits a drained test; StartTest retitles it for each run.
    picFrame2->lblTitle->setText(QStringLiteral("Volumetric Strain"));
    picFrame2->setUnit(QStringLiteral("(%)"));

    // The line of point k reads k + 1; its tip, as designed, k.
    setPointOutputs({.listLine = [this](int k) { listPoint(k, k + 1, k); },
                     .chartPoint =
                         [this](int k) {
                             // Column 0 is the x value of both charts, with columns 1 and 2 as
                             // their y values. Both traces must already exist, and SetupCharts
                             // creates them.
                             trace1->lineTo(ReplayCurve(k, 0), ReplayCurve(k, 1));
                             trace2->lineTo(ReplayCurve(k, 0), ReplayCurve(k, 2));
                         },
                     .animationStep =
                         [this](int) {
                             // The point index is ignored; the apparatus pose is computed from the
                             // animation and the whole point set.
                             PicTesting->apply(
                                 lx::assembly::triaxialApparatusPoint(PicTesting->animation(), ReplayCurve.points()));
                         }});

    lx::MakeChild(this, 11200, 7530, false);
}

bool frmScreenDASTriaxial::StartTest(const QString& simName, const QString& soilType, const QString& strConnDataView,
                                     const QString& testID, std::span<const double> init)
{
    const bool drained = IsDrained(simName);
    using lx::ListView;
    // The fourth list column follows drainage: volumetric strain at width 1200 when drained, pore
    // pressure at width 1000 otherwise.
    const lx::PointColumn columns[] = {
        {QStringLiteral("No."), 600, ListView::lvwColumnLeft, QStringLiteral("No.")},
        {QStringLiteral("Eps(a) %"), 1200, ListView::lvwColumnCenter, QStringLiteral("Axial Strain (%)")},
        {QStringLiteral("Sigma(d) kPa"), 1200, ListView::lvwColumnCenter, QStringLiteral("Deviator Stress (kPa)")},
        drained
            ? lx::PointColumn{QStringLiteral("Eps(v) %"), 1200, ListView::lvwColumnCenter,
                              QStringLiteral("Volumetric Strain (%)")}
            : lx::PointColumn{QStringLiteral("U kPa"), 1000, ListView::lvwColumnCenter, QStringLiteral("Pore pressure (kPa)")},
    };
    // The caption stays empty; the title, the run's heading, tells this window from the others.
    if (!loadRun({.title = simName.left(4) + QStringLiteral(" test: ") + soilType,
                  .list = columns,
                  .columns = ScreenColumns(drained),
                  .test = {strConnDataView, triaxial::TestResultsSql(), {testID}, testID},
                  .credit = lx::activities::TriaxialShear}))
        return false;

    // These fields are written only after loadRun succeeds, so a failed start leaves them and the
    // charts as they were.
    strSimName = simName;
    strSoilType = soilType;
    strTestID = testID;
    strConnectionString = strConnDataView;
    // The slots are zeroed first and then filled from at most eight values; for example, a 7-value
    // span fills slots 0 to 6 and leaves slot 7 at 0.
    nInit.fill(0);
    std::copy_n(init.begin(), std::min(init.size(), nInit.size()), nInit.begin());
    PicTesting->reset();
    picFrame2->lblTitle->setText(drained ? QStringLiteral("Volumetric Strain") : QStringLiteral("Excess pore pressure"));
    picFrame2->setUnit(drained ? QStringLiteral("(%)") : QStringLiteral("(kPa)"));
    // The traces are built before the replay begins, because the chart output of each point draws
    // into them.
    SetupCharts();
    beginRun();
    return true;
}

void frmScreenDASTriaxial::SetupCharts()
{
    // Each axis is sized from the whole column: column 0 for strain, column 1 for deviator stress,
    // and column 2 for the second chart.
    const lx::ReplayCharts charts =
        lx::setupReplayCharts(*picFrame1, *picFrame2, lx::niceAxis(ReplayCurve.column(0)), lx::niceAxis(ReplayCurve.column(1)),
                              lx::niceAxis(ReplayCurve.column(2)));
    // emplace replaces any earlier trace, so a new run does not keep drawing on the old one.
    trace1.emplace(charts.chart1, lx::replayCurveStyle(lx::QBColor(12), 2));
    trace2.emplace(charts.chart2, lx::replayCurveStyle(lx::QBColor(9), 2));
    // Both curves start at point 0, and each replayed point then adds a line to its own value.
    trace1->start(ReplayCurve(0, 0), ReplayCurve(0, 1));
    trace2->start(ReplayCurve(0, 0), ReplayCurve(0, 2));
}

void frmScreenDASTriaxial::cmdReport_Click()
{
    // The report title uses the run's current heading, and its second text prefixes the simulation
    // name with "Get ".
    lx::ShowTestReport(QStringLiteral("Report of ") + lblTitle->text(), QStringLiteral("Get ") + strSimName, strSoilType,
                       strTestID, nInit, strConnectionString);
}
