/*
 * Builds a replay screen's controls from its design and drives one run of a stored test. loadRun
 * reads the test into ReplayCurve and resets the list's columns and the export heading; beginRun
 * empties the list and starts the Replay and Timer1; each timeout calls replay.step, and the
 * Replay's finished output, runEnded, stops the timer and turns Export and Report on. beginRun
 * sets the credit due, and only closing the window spends it, once. The file also sets up the
 * paired charts and marker styles that the screens of a family share.
 */
#include "lab/ReplayScreen.h"

#include "app/ChildWindows.h"
#include "app/FrameAssets.h"
#include "app/basExport.h"
#include "app/basGlobal.h"
#include "app/basHTMLHelp.h"
#include "lab/ChartAxis.h"
#include "lab/ChartFrame.h"
#include "lab/ClosingCredit.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace lx {

namespace {

// The rows of a loaded test that are not replayed, one note a line: those left out and
// those past the cap.
QStringList replayNotes(const LoadedTest& loaded, const QString& testName, const QString& missingValue)
{
    // The loader's left-out rows come first, worded with the design's missing-value text, and the
    // note about the cap comes last.
    QStringList notes = LeftOutRows{loaded.repeated, loaded.notFinite, loaded.tooLarge, loaded.skipped, missingValue}.notes();
    if (loaded.cut)
        notes << QStringLiteral("The test %1 holds more than %2 points: the first %2 are replayed.").arg(testName).arg(ScreenCap);
    return notes;
}

} // namespace

ReplayScreen::ReplayScreen(const ReplayScreenDesign& d)
    : ReplayCurve({}, ScreenCap), helpTopic(d.helpTopic), missingValue(d.missingValue)
{
    setWindowTitle(d.caption);
    setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));
    setLoamixIcon(this);

    lblTitle = twControl<QLabel>(this, "lblTitle", d.title.left(), d.title.top(), d.title.width(), d.title.height());
    lblTitle->setFont(formFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    lvwData = twControl<ListView>(this, "lvwData", d.list.left(), d.list.top(), d.list.width(), d.list.height());
    lvwData->setAccessibleName(QStringLiteral("Replayed points"));

    const ScreenCommandPlaces& at = d.commands;
    const auto button = [this](const QString& caption, const QString& tip, const QRectF& r) {
        return twButton(this, caption, tip, r.left(), r.top(), r.width(), r.height());
    };
    cmdExportData = button(QStringLiteral("Export Data"), QStringLiteral("Export data to worksheets"), at.exportData);
    cmdReport = button(QStringLiteral("Create Report"), QStringLiteral("Create Summary Report"), at.report);
    cmdHelp = button(QStringLiteral("Help"), at.helpTip, at.help);
    cmdClose = button(QStringLiteral("Close"), QStringLiteral("Close Window"), at.close);
    // Export and Report stay off until a run ends.
    cmdExportData->setEnabled(false);
    cmdReport->setEnabled(false);
    Timer1 = new QTimer(this);
    Timer1->setInterval(d.interval);
    // Until setPointOutputs is called, a step shows nothing of a point, but the run still ends
    // through runEnded.
    replay.setOutputs({{}, [this] { runEnded(); }});

    connect(Timer1, &QTimer::timeout, this, &ReplayScreen::Timer1_Timer);
    connect(cmdExportData, &QPushButton::clicked, this, [this] { cmdExportData_Click(); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

// Stops the replay's timer. It gives no credit and shows no box: only a close does, the
// program's end included (closeEvent).
ReplayScreen::~ReplayScreen() { Timer1->stop(); }

void ReplayScreen::setPointOutputs(PointOutputs outputs)
{
    // A screen that plugs no exportLine gets one that adds point k's whole row of ReplayCurve to
    // the export text.
    if (!outputs.exportLine)
        outputs.exportLine = [this](int k) { exportText.addPoint(ReplayCurve.row(k)); };
    // In both setOutputs calls, finished is runEnded, so the end of a run stays the base's
    // whatever the screen plugs.
    replay.setOutputs({std::move(outputs), [this] { runEnded(); }});
}

bool ReplayScreen::loadRun(const ReplayRun& run)
{
    // The test is read into a separate curve, so a failed read leaves ReplayCurve and any running
    // replay untouched.
    StoredCurve curve(run.columns, ScreenCap);
    const LoadedTest loaded = loadStoredTest(curve, run.test);
    if (!reportLoadFailure(loaded))
        return false;
    // The replay under way stops only after a good read. The timer stops first, so no tick can
    // step the old run while the new curve moves in.
    Timer1->stop();
    replay.stop();
    ReplayCurve = std::move(curve);
    credit = run.credit;
    lblTitle->setText(run.title);
    if (windowTitle().isEmpty())
        SetHeading(this, run.title);
    setPointColumns(*lvwData, exportText, run.title, run.list);
    // All notes go into one box, joined by carriage returns. No box appears when every row is
    // replayed.
    if (const QStringList notes = replayNotes(loaded, run.test.testName, missingValue); !notes.isEmpty())
        messages().msgBox(notes.join(u'\r'), vbOKOnly | vbInformation, basGlobal::AppTitle);
    return true;
}

void ReplayScreen::beginRun()
{
    // The lines go, but the columns set by loadRun stay.
    lvwData->clearLines();
    cmdExportData->setEnabled(false);
    cmdReport->setEnabled(false);
    // The credit becomes due only once a run actually starts.
    creditDue = true;
    replay.start(ReplayCurve.points());
    MoveChild(this, 0, 0);
    Timer1->start();
}

// Reached only through the Replay's finished output, on the step after the last point.
void ReplayScreen::runEnded()
{
    Timer1->stop();
    cmdReport->setEnabled(true);
    cmdExportData->setEnabled(true);
    // The family's end display comes after the timer has stopped and the buttons are on.
    showRunEnd();
}

void ReplayScreen::listPoint(int k, int number, int tipNumber)
{
    // The first column holds the number, so the row takes one value fewer than the column count:
    // with 5 columns, rowTexts gives 4 values.
    const int line = lvwData->addLine(QString::number(number), ReplayCurve.rowTexts(k, lvwData->columnCount() - 1),
                                      QStringLiteral("Point Number: ") + QString::number(tipNumber));
    lvwData->ensureLineVisible(line);
}

void ReplayScreen::closeEvent(QCloseEvent* event)
{
    // The timer and replay stop before the event is accepted, so no tick steps a closing window.
    // The credit comes last.
    Timer1->stop();
    replay.stop();
    event->accept();
    giveCredit();
}

void ReplayScreen::giveCredit()
{
    // A second close, or closing a screen that never began a run, gives nothing.
    if (!creditDue)
        return;
    // Cleared first: the credit may show a box whose event loop reaches this window again.
    creditDue = false;
    CreditOnClose(*this, credit);
}

ReplayCharts setupReplayCharts(ChartFrame& frame1, ChartFrame& frame2, const Axis& x, const Axis& y1, const Axis& y2,
                               const ReplayChartsLook& look)
{
    PictureBox& draw1 = *frame1.picDraw;
    PictureBox& draw2 = *frame2.picDraw;
    // The second surface takes the first one's scale, so both charts map the shared x axis alike.
    draw2.setScaleWidth(draw1.ScaleWidth());
    draw2.setScaleHeight(draw1.ScaleHeight());
    // The x captions are computed once and written to both frames.
    const QStringList xCaptions = tickCaptions(x, look.xDecimals);
    frame1.setCaptions(xCaptions, tickCaptions(y1, look.y1Decimals));
    frame2.setCaptions(xCaptions, tickCaptions(y2, look.y2Decimals));
    ReplayCharts charts{Chart(draw1, x, y1), Chart(draw2, x, y2)};
    // Both surfaces are cleared and gridded before any curve is drawn.
    for (const Chart* c : {&charts.chart1, &charts.chart2}) {
        c->clear();
        c->drawGrid(look.grid);
    }
    return charts;
}

// The first marker sits at a different offset from the markers after it.
MarkerStyle replayMarker() { return {.firstOffset = {-40, -70}, .offset = {-50, -100}, .color = QColor()}; }

CurveStyle replayCurveStyle(const QColor& color, int width) { return {.color = color, .width = width, .marker = replayMarker()}; }

// step's result is not needed here: the end of the run arrives through finished.
void ReplayScreen::Timer1_Timer() { replay.step(); }

void ReplayScreen::cmdExportData_Click() { ExportData(exportText.text()); }

void ReplayScreen::cmdHelp_Click() { ShowHelpTopic(1, helpTopic); }

void ReplayScreen::cmdClose_Click() { CloseAndUnload(this); }

} // namespace lx
