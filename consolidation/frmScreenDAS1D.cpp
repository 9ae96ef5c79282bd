/*
 * Replay screen of the consolidation test. StartTest loads a test's points and starts the base
 * class's timed replay; the base then calls the point outputs for each row, to list, export and
 * chart it, and showRunEnd when the run is done. Listed rows feed the hanger-weight animation and,
 * for incremental loading, the settlement chart's increment curve. Three chart frames share two
 * places on the right, and showUncovered hides whichever one lies behind another. kind, axes and
 * ParamTexts are set by StartTest and read by the later callbacks and by the report.
 */
#include "consolidation/frmScreenDAS1D.h"

#include "consolidation/SettlementChart.h"
#include "consolidation/frm1DConsolReport.h"

#include "app/ChildWindows.h"
#include "app/basExport.h"
#include "app/basGlobal.h"
#include "lab/AssemblyTables.h"
#include "lab/AssemblyView.h"
#include "consolidation/ConsolidationCharts.h"
#include "lab/ChartFrame.h"
#include "lab/ParamBoxes.h"
#include "lab/ReportWindow.h"
#include "lab/PictureLayout.h"
#include "lab/PointColumns.h"
#include "platform/Controls.h"
#include "platform/Geometry.h"
#include "platform/ListView.h"
#include "platform/PictureBox.h"

#include <QLabel>
#include <QPushButton>

using namespace consolidation;

namespace {

// The replay screens' chart frame, a little lower so that two fit one above the other.
lx::ChartFrameLayout SlotLayout()
{
    lx::ChartFrameLayout l = lx::ChartFrameLayout::replayScreen();
    // The frame is 3500 twips high, with the x-axis name moved up to 3290 inside it.
    l.frame.setHeight(3500);
    l.xName.moveTop(3290);
    return l;
}

constexpr double ChartsLeft = 7320;

// One column of buttons right of the apparatus.
QRectF ButtonRow(int r) { return QRectF(4740, 480 + r * 480, 2460, 420); }

} // namespace

frmScreenDAS1D::frmScreenDAS1D()
    : lx::ReplayScreen({.caption = QStringLiteral("One-Dimensional Consolidation"),
                        .title = {120, 60, 7080, 330},
                        .list = {120, 3900, 7080, 3075},
                        .commands = {.exportData = ButtonRow(2),
                                     .report = ButtonRow(4),
                                     .help = ButtonRow(5),
                                     .close = ButtonRow(6),
                                     .helpTip = QString()},
                        .interval = 600,
                        .helpTopic = QStringLiteral("html/Simulations/Sim1DConsol.htm"),
                        .missingValue = QStringLiteral("a void ratio or a stress above zero at three decimals")})
{
    namespace S = lx::pictures::consolidationScreen;
    PicILSetup = new lx::AssemblyView(this);
    PicILSetup->setObjectName(QStringLiteral("PicILSetup"));
    PicILSetup->setGeometry(lx::twRect(120, 480, S::PicILSetup.width, S::PicILSetup.height));
    lx::describePicture(PicILSetup, QStringLiteral("Oedometer under incremental load"), QString());
    PicCRSSetup = new lx::AssemblyView(this);
    PicCRSSetup->setObjectName(QStringLiteral("PicCRSSetup"));
    PicCRSSetup->setGeometry(lx::twRect(120, 480, S::PicCRSSetup.width, S::PicCRSSetup.height));
    lx::describePicture(PicCRSSetup, QStringLiteral("Constant rate of strain cell"), QString());
    // The four captions sit on top of the CRS picture with transparent backgrounds, so the drawing
    // shows through them.
    const std::array<std::pair<const char*, lx::pictures::TwipRect>, 4> crsLabels = {{{"LVDT", S::lblLVDT},
                                                                                      {"Load Cell", S::lblLoadCell},
                                                                                      {"Transducer", S::lblTransducer},
                                                                                      {"Back Pressure", S::lblBackPressure}}};
    for (size_t i = 0; i < crsLabels.size(); ++i) {
        const auto& [text, r] = crsLabels[i];
        lblCRS[i] = lx::twControl<QLabel>(PicCRSSetup, nullptr, r.left, r.top, r.width, r.height, QString::fromLatin1(text));
        lblCRS[i]->setStyleSheet(QStringLiteral("background: transparent;"));
    }
    // The CRS picture stays hidden until StartTest picks the kind.
    PicCRSSetup->hide();

    const auto button = [&](const QString& caption, int r) {
        const QRectF at = ButtonRow(r);
        return lx::twButton(this, caption, QString(), at.left(), at.top(), at.width(), at.height());
    };
    cmdeSv = button(QStringLiteral("e - Sv Plot"), 0);
    cmdeLogsv = button(QStringLiteral("e - Log (Sv) Plot"), 1);
    cmdExport_et = button(QStringLiteral("Export consolidation curve"), 3);
    // Enabled only by showRunEnd, once an increment curve has been drawn.
    cmdExport_et->setEnabled(false);

    // Back to front: the log chart, the stress chart, the increment chart. The chart
    // buttons move the stress chart between the two places; the increment chart covers
    // the upper place when it is shown.
    const lx::ChartFrameLayout layout = SlotLayout();
    picFrame2 = new lx::ChartFrame(layout, this);
    picFrame2->setObjectName(QStringLiteral("picFrame2"));
    picFrame2->move(lx::tw(ChartsLeft), lx::tw(LowerSlotTop));
    picFrame1 = new lx::ChartFrame(layout, this);
    picFrame1->setObjectName(QStringLiteral("picFrame1"));
    picFrame1->move(lx::tw(ChartsLeft), lx::tw(UpperSlotTop));
    PicFrame3 = new lx::ChartFrame(layout, this);
    PicFrame3->setObjectName(QStringLiteral("PicFrame3"));
    PicFrame3->move(lx::tw(ChartsLeft), lx::tw(UpperSlotTop));
    for (lx::ChartFrame* f : {picFrame1, picFrame2, PicFrame3}) {
        f->setAutoFillBackground(true);
        f->picDraw->setFontName(QStringLiteral("MS Sans Serif"));
        f->picDraw->setFontSize(9.75);
        f->picDraw->setFontBold(true);
    }
    consolidation::LabelFrames(*picFrame1, *picFrame2);
    // The chart holds references to ReplayCurve and replay.
    settlement = std::make_unique<SettlementChart>(PicFrame3, ReplayCurve, replay);
    // Shown again by StartTest for IL tests only.
    PicFrame3->hide();

    connect(cmdeSv, &QPushButton::clicked, this, &frmScreenDAS1D::cmdeSv_Click);
    connect(cmdeLogsv, &QPushButton::clicked, this, &frmScreenDAS1D::cmdeLogsv_Click);
    connect(cmdExport_et, &QPushButton::clicked, this, &frmScreenDAS1D::cmdExport_et_Click);

    setPointOutputs({.listLine = [this](int i) { ShowPoint(i); },
                     // The listed points only: their stress and void ratio.
                     .exportLine =
                         [this](int i) {
                             if (isListed(i))
                                 exportText.addPoint(ReplayCurve.row(i, 2));
                         },
                     .chartPoint =
                         [this](int i) {
                             // Every row extends both lines, and only listed rows get a marker.
                             const bool listed = isListed(i);
                             trace1->lineTo(ReplayCurve(i, 0), ReplayCurve(i, 1), listed);
                             trace2->lineTo(ReplayCurve(i, 2), ReplayCurve(i, 1), listed);
                         },
                     .animationStep = {}});

    // Each picture gets its own animation frames; the IL one is changed later as weights are shown
    // and hidden.
    PicILSetup->setAnimation(lx::assembly::consolidationLoadFrame());
    PicCRSSetup->setAnimation(lx::assembly::consolidationCRSFrame());
    lx::MakeChild(this, 11120, 7500, false);
}

// The settlement chart goes first: it reads the curve and the replay of the base.
frmScreenDAS1D::~frmScreenDAS1D() = default;

bool frmScreenDAS1D::StartTest(float RefN, const QString& TestID, const QString& SoilType, const QStringList& valParam)
{
    // Any other reference number opens no run.
    const Kind testKind = KindOfReference(RefN);
    if (testKind == Kind::None)
        return false;
    const lx::PointColumn columns[] = {
        {QStringLiteral("No."), 600, lx::ListView::lvwColumnLeft, QStringLiteral("No.")},
        {QStringLiteral("Eff. Sigma(v) kPa"), 1600, lx::ListView::lvwColumnCenter,
         QStringLiteral("Vertical effective stress (kPa)")},
        {QStringLiteral("Void ratio e"), 1200, lx::ListView::lvwColumnCenter, QStringLiteral("Void ratio - e")},
    };
    // If loading fails, StartTest returns false before any state of the screen changes.
    if (!loadRun({.title = KindText(testKind) + QStringLiteral(" consolidation test: ") + SoilType,
                  .list = columns,
                  .columns = ScreenColumns(),
                  .test = {basGlobal::Consolidation1DConnection, TestResultsSql(), {TestID}, TestID},
                  .credit = testKind == Kind::CRS ? lx::activities::ConsolidationCRS : lx::activities::ConsolidationIL}))
        return false;

    kind = testKind;
    const bool il = kind == Kind::IL;
    PicCRSSetup->setVisible(!il);
    PicILSetup->setVisible(il);
    PicFrame3->setVisible(il);
    // PicFrame3's visibility has just changed, so the covering has to be worked out again.
    showUncovered();
    strTestID = TestID;
    strSoilType = SoilType;
    ParamTexts = valParam;
    // The list is padded to seven entries so the report's seven value boxes always find a text.
    while (ParamTexts.size() < 7)
        ParamTexts << lx::NotAvailable;

    // The axes, and with them maxStress, are fixed before any row is listed, because isListed
    // needs them.
    axes = AxesOf(ReplayCurve);
    const Charts charts = SetupCharts(*picFrame1, *picFrame2, axes);
    trace1.emplace(charts.stress, StressCurveStyle());
    trace2.emplace(charts.log, LogCurveStyle());
    // Both traces start at row 0, and the chart-point callback draws lines from there to the later
    // rows.
    trace1->start(ReplayCurve(0, 0), ReplayCurve(0, 1));
    trace2->start(ReplayCurve(0, 2), ReplayCurve(0, 1));

    // Both counters are cleared before beginRun, so the listed count and the weight offset start
    // fresh for each run.
    settlement->reset();
    weights.reset();
    beginRun();
    return true;
}

// This is the same rule as the report's, so the screen and the report star the same rows.
bool frmScreenDAS1D::isListed(int i) const { return IsListed(kind, i, ReplayCurve.points(), ReplayCurve(i, 0), axes.maxStress); }

void frmScreenDAS1D::ShowPoint(int i)
{
    if (!isListed(i))
        return;
    // k is the number of rows listed so far, with this one included.
    const int k = settlement->listed(i);
    listPoint(i, k);
    // CRS tests and the first listed point have no increment to draw or weights to change.
    if (kind != Kind::IL || k < 2)
        return;
    settlement->showIncrement();
    // Loading compares the stress with the row just before it, not with the previous listed row; k
    // >= 2 means an earlier row exists, so i - 1 is at least 0.
    const LoadWeights::Change change = weights.next(k, ReplayCurve(i, 0) > ReplayCurve(i - 1, 0));
    PicILSetup->apply(lx::assembly::consolidationWeights(PicILSetup->animation(), change.show, change.hide));
}

void frmScreenDAS1D::showRunEnd()
{
    const bool il = kind == Kind::IL;
    // Stepping and the curve export need a drawn increment curve, which only an
    // incremental-loading test with two listed points has.
    cmdExport_et->setEnabled(il && settlement->curveDrawn);
    // Previous becomes available only for IL tests, where increments exist.
    settlement->replayEnded(il);
}

void frmScreenDAS1D::cmdeSv_Click()
{
    // Both stress charts now share the lower place, so showUncovered hides the log chart behind
    // the stress chart.
    picFrame1->move(lx::tw(ChartsLeft), lx::tw(LowerSlotTop));
    showUncovered();
}

void frmScreenDAS1D::cmdeLogsv_Click()
{
    // In the upper place the stress chart lies under the increment chart of an IL test, so it is
    // hidden there and stays visible for CRS.
    picFrame1->move(lx::tw(ChartsLeft), lx::tw(UpperSlotTop));
    showUncovered();
}

void frmScreenDAS1D::showUncovered()
{
    // Back to front: the log chart, the stress chart, the increment chart (an incremental
    // loading test's, in the upper place).
    picFrame2->setVisible(picFrame1->pos() != picFrame2->pos());
    // isVisibleTo(this) is used so the check also holds while the screen itself is hidden.
    picFrame1->setVisible(!PicFrame3->isVisibleTo(this) || picFrame1->pos() != PicFrame3->pos());
}

void frmScreenDAS1D::cmdExport_et_Click()
{
    // With no drawn curve there is nothing to export.
    if (!settlement->curveDrawn)
        return;
    // The export carries the screen's title and the last drawn increment's end values, not
    // whatever increment the screen shows next.
    ExportData(IncrementExportText(lblTitle->text(), settlement->curveE1, settlement->curveE2));
}

void frmScreenDAS1D::cmdReport_Click()
{
    frm1DConsolReport* report = lx::showReportWindow<frm1DConsolReport>(
        std::make_unique<frm1DConsolReport>(),
        [this](frm1DConsolReport& r) {
            // All replayed points are passed in, and CreateReport clamps them to the screen cap.
            r.CreateReport(KindText(kind), strSoilType, ParamTexts, ReplayCurve, ReplayCurve.points());
        },
        QStringLiteral("Test Report"));
    // The report is moved only when showReportWindow returns one.
    if (report)
        lx::MoveChild(report, 0, 0);
}
