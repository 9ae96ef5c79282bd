/*
 * Builds the isotropic consolidation record window in twips from small layout helpers. HandOver
 * replaces any open window. Form_Load fills the first row from a ConsolidationRecord, seeded from
 * the clock, and starts a 500 ms timer. Each tick lists the next row and extends the curve, and
 * after the last row OK is enabled. OK grades the end stress through the shared AttemptRule; on
 * success the window grows to show the after-consolidation frame. Done grades the three
 * dimensions, then closes the form and credits nScore. nRecord, nRecordRow, nScore and attempts
 * are the state these steps share.
 */
#include "frmTriaxialICStage.h"

#include "app/ChildWindows.h"
#include "platform/Controls.h"

#include "app/FrameAssets.h"
#include "app/basHTMLHelp.h"
#include "lab/ActivityCredit.h"
#include "lab/Chart.h"
#include "platform/FormRegistry.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace {

const QString Title = QStringLiteral("Isotropic Consolidation");
// The four captions the message box takes, with only the first one set.
const QStringList OkOnly{QStringLiteral("OK"), {}, {}, {}};

// The record's columns, left to right: header and width in twips.
struct Column {
    const char* header;
    double width;
};
// The widths sum to 6240 twips, so the table runs from 120 to 6360.
constexpr Column Columns[7] = {{"Time (min)", 780},
                               {"Cell pressure (kPa)", 840},
                               {"Excess pore pressure (kPa)", 960},
                               {"Axial Displacement (mm)", 1020},
                               {"Axial strain (%)", 780},
                               {"Expelled pore fluid (cm^3)", 960},
                               {"Volumetric   strain   (%)", 900}};
// Rows start where the headers end: 1150 + 600 = 1750. Row i sits at 1750 + 240 i.
constexpr double TableLeft = 120, HeaderTop = 1150, HeaderHeight = 600, RowTop = 1750, RowHeight = 240;

// The chart: 4000 units across for 1200 minutes and 4000 down for the strain axis, at
// 0.687 and 0.545 twips a unit.
constexpr double ChartUnits = 4000, TwipsPerUnitX = 0.687, TwipsPerUnitY = 0.545;
constexpr double PlotLeft = 7700, PlotTop = 1860;
// This gives 4000 × 0.687 = 2748 twips across and 4000 × 0.545 = 2180 down.
constexpr double PlotWidth = ChartUnits * TwipsPerUnitX, PlotHeight = ChartUnits * TwipsPerUnitY;

// A read-out box for the table and the back pressure: read-only, skipped by focus, right-aligned
// and with no margins.
QLineEdit* cell(QWidget* parent, double l, double t, double w, double h)
{
    auto* box = lx::twControl<QLineEdit>(parent, nullptr, l, t, w, h);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

// Vertical centring is always added to the horizontal alignment given.
QLabel* label(QWidget* parent, double l, double t, double w, double h, const QString& text, Qt::Alignment a = Qt::AlignLeft)
{
    auto* l_ = lx::twControl<QLabel>(parent, nullptr, l, t, w, h, text);
    l_->setAlignment(a | Qt::AlignVCenter);
    return l_;
}

// A frame of three dimension rows: height, volume, diameter.
QGroupBox* dimensionFrame(QWidget* parent, const char* name, const QString& caption, double top, std::array<QLineEdit*, 3>& boxes,
                          bool readOnly)
{
    auto* frame = lx::twControl<QGroupBox>(parent, name, 120, top, 4800, 1080, caption);
    const QString captions[3] = {QStringLiteral("Height of the Specimen ="), QStringLiteral("Volume of the Specimen ="),
                                 QStringLiteral("Diameter of the Specimen =")};
    const QString units[3] = {QStringLiteral("mm"), QStringLiteral("cm^3"), QStringLiteral("mm")};
    for (int i = 0; i < 3; ++i) {
        // The three rows sit at 240, 510 and 780 twips. Each box is raised 15 twips to line up
        // with its label.
        const double t = 240 + i * 270;
        label(frame, 120, t, 2280, 255, captions[i], Qt::AlignRight);
        boxes[std::size_t(i)] = lx::twControl<QLineEdit>(frame, nullptr, 2460, t - 15, 1100, 270);
        // "fraBeforeIC" gives "txtBeforeIC0" to "txtBeforeIC2", and "fraAfterIC" gives
        // "txtAfterIC0" to "txtAfterIC2".
        boxes[std::size_t(i)]->setObjectName(QString::fromLatin1(name).replace(QStringLiteral("fra"), QStringLiteral("txt"))
                                             + QString::number(i));
        // Heard by its row and frame: the two frames ask the same three things.
        boxes[std::size_t(i)]->setAccessibleName(QStringLiteral("%1, %2 (%3)").arg(captions[i].chopped(2), caption, units[i]));
        // Only the before frame is read-only. The after frame is where the student types the
        // answers that Done grades.
        if (readOnly) {
            boxes[std::size_t(i)]->setReadOnly(true);
            boxes[std::size_t(i)]->setFocusPolicy(Qt::NoFocus);
        }
        label(frame, 3620, t, 700, 255, units[i]);
    }
    return frame;
}

// Seconds since midnight, with the millisecond fraction, used as the random seed.
double secondsSinceMidnight() { return lx::clock().now().time().msecsSinceStartOfDay() / 1000.0; }

} // namespace

// closeMe makes the registry forget the old window, so that get is asked for a window holding only
// these values.
frmTriaxialICStage* frmTriaxialICStage::HandOver(const preshear::HandOver& values)
{
    // A record open from an earlier run belongs to other dimensions: it goes.
    if (frmTriaxialICStage* old = lx::SingleInstance<frmTriaxialICStage>::peek())
        old->closeMe();
    frmTriaxialICStage& form = lx::SingleInstance<frmTriaxialICStage>::get();
    form.Form_Load(values);
    return &form;
}

frmTriaxialICStage::frmTriaxialICStage()
{
    setObjectName(QStringLiteral("frmTriaxialICStage"));
    setWindowTitle(Title);
    setAttribute(Qt::WA_DeleteOnClose);

    fraBeforeConsolidation =
        dimensionFrame(this, "fraBeforeIC", QStringLiteral("Before Isotropic Consolidation"), 60, txtBeforeIC, true);

    // The two rows are read before OK and Help beside them: the answer, then OK.
    QWidget* rows = lx::twControl<QWidget>(this, "rows", 5100, 150, 4820, 810);
    label(rows, 0, 0, 3300, 270, QStringLiteral("Applied Back pressure ="), Qt::AlignRight);
    txtBackPressure = cell(rows, 3360, 0, 900, 285);
    txtBackPressure->setObjectName(QStringLiteral("txtBackPressure"));
    txtBackPressure->setAccessibleName(QStringLiteral("Applied Back pressure (kPa)"));
    label(rows, 4320, 0, 500, 270, QStringLiteral("kPa"));
    QLabel* endStress =
        label(rows, 0, 330, 3300, 480, QStringLiteral("Effective confining stress at the end of isotropic consolidation ="),
              Qt::AlignRight);
    endStress->setWordWrap(true);
    txtEffectiveConf = lx::twControl<QLineEdit>(rows, "txtEffectiveConf", 3360, 420, 900, 285);
    txtEffectiveConf->setAccessibleName(QStringLiteral("Effective confining stress at the end of isotropic consolidation (kPa)"));
    label(rows, 4320, 420, 500, 270, QStringLiteral("kPa"));
    cmdOK = lx::twControl<QPushButton>(this, "cmdOK", 10020, 150, 1065, 330, QStringLiteral("OK"));
    // OK stays disabled until the timer has listed every row.
    cmdOK->setEnabled(false);
    cmdHelp[0] = lx::twControl<QPushButton>(this, "cmdHelp0", 10020, 570, 1065, 330, QStringLiteral("Help"));

    double left = TableLeft;
    // Pointers to the seven column arrays let one loop make each header and its cells, with left
    // advancing by each column's width.
    std::array<std::array<QLineEdit*, Rows>*, 7> columns = {&txtICdataTime,     &txtICdataCellP,       &txtICdataPoreP,
                                                            &txtICdataDisp,     &txtICdataAxialStrain, &txtExpelledPoreFluid,
                                                            &txtICdataVolStrain};
    for (int c = 0; c < 7; ++c) {
        lblICDataHeader[std::size_t(c)] = label(this, left, HeaderTop, Columns[c].width, HeaderHeight,
                                                QString::fromLatin1(Columns[c].header), Qt::AlignHCenter);
        lblICDataHeader[std::size_t(c)]->setWordWrap(true);
        for (int i = 0; i < Rows; ++i)
            (*columns[std::size_t(c)])[std::size_t(i)] = cell(this, left, RowTop + i * RowHeight, Columns[c].width, RowHeight);
        // simplified collapses the spaces, so "Volumetric   strain   (%)" names its row
        // "Volumetric strain (%)".
        lx::nameRow(QString::fromLatin1(Columns[c].header).simplified(), *columns[std::size_t(c)]);
        left += Columns[c].width;
    }
    // The last row holds the values at the end of consolidation.
    txtICdataAxialStrain[Rows - 1]->setToolTip(QStringLiteral("Axial Strain at the end of Isotropic consolidation"));
    txtICdataVolStrain[Rows - 1]->setToolTip(QStringLiteral("Volumetric Strain at the end of Isotropic consolidation"));

    // The chart: time along the top, volumetric strain growing downwards.
    label(this, PlotLeft - 700, 1100, PlotWidth + 700, 255, QStringLiteral("Consolidation Curve"), Qt::AlignHCenter)
        ->setStyleSheet(QStringLiteral("font-weight: bold;"));
    label(this, PlotLeft, 1340, PlotWidth, 240, QStringLiteral("Time (min)"), Qt::AlignHCenter);
    QLabel* yTitle = label(this, PlotLeft - 1260, PlotTop + PlotHeight / 2 - 300, 800, 600,
                           QStringLiteral("Volumetric Strain (%)"), Qt::AlignHCenter);
    yTitle->setWordWrap(true);
    PicDraw = lx::twControl<lx::PictureBox>(this, "PicDraw", PlotLeft, PlotTop, PlotWidth + 15, PlotHeight + 15);
    PicDraw->setBackColor(Qt::white);
    PicDraw->setAccessibleName(QStringLiteral("Consolidation Curve"));
    // The box is 15 twips larger than the plot, so the scale is stretched to match. Across, 4000 ×
    // 2763 / 2748 ≈ 4021.8 units, so 4000 units still span exactly PlotWidth; down, the figure is
    // ≈ 4027.5.
    PicDraw->Scale(0, 0, ChartUnits * (PlotWidth + 15) / PlotWidth, ChartUnits * (PlotHeight + 15) / PlotHeight);
    // The x labels 0, 300, …, 1200 sit at quarter widths to match the 0 to 1200 minute axis. The y
    // labels below 0 are left blank until Form_Load knows the strain maximum.
    for (int k = 0; k < 5; ++k) {
        lblUnitX[std::size_t(k)] =
            label(this, PlotLeft + k * PlotWidth / 4 - 300, 1580, 600, 225, QString::number(k * 300), Qt::AlignHCenter);
        lblUnitY[std::size_t(k)] = label(this, PlotLeft - 460, PlotTop + k * PlotHeight / 4 - 112, 420, 225,
                                         k == 0 ? QStringLiteral("0") : QString(), Qt::AlignRight);
    }

    fraAfterConsolidation =
        dimensionFrame(this, "fraAfterIC", QStringLiteral("After Isotropic Consolidation"), 4290, txtAfterIC, false);
    cmdDone = lx::twControl<QPushButton>(this, "cmdDone", 5280, 4500, 1065, 330, QStringLiteral("Done"));
    cmdHelp[1] = lx::twControl<QPushButton>(this, "cmdHelp1", 6540, 4500, 1065, 330, QStringLiteral("Help"));

    TimerRecordData = new QTimer(this);
    // One row is listed every half second.
    TimerRecordData->setInterval(500);
    connect(TimerRecordData, &QTimer::timeout, this, &frmTriaxialICStage::TimerRecordData_Timer);
    connect(cmdOK, &QPushButton::clicked, this, &frmTriaxialICStage::cmdOK_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmTriaxialICStage::cmdDone_Click);
    for (QPushButton* b : cmdHelp)
        connect(b, &QPushButton::clicked, this, &frmTriaxialICStage::cmdHelp_Click);
}

frmTriaxialICStage::~frmTriaxialICStage() = default;

void frmTriaxialICStage::Form_Load(const preshear::HandOver& values)
{
    in = values;
    lx::setLoamixIcon(this);
    txtICdataCellP[0]->setText(in.cellPressure);
    txtICdataPoreP[0]->setText(in.increase);
    // nScore carries the score from the earlier steps; failed attempts here are graded against it.
    nScore = in.score;
    txtBeforeIC[0]->setText(in.height);
    txtBeforeIC[1]->setText(in.volume);
    txtBeforeIC[2]->setText(in.diameter);

    // Seeding from the clock and passing one Rnd value to the record makes each run's record
    // differ.
    lx::random().Randomize(secondsSinceMidnight());
    nRecord = std::make_unique<preshear::ConsolidationRecord>(in, lx::random().Rnd());
    const preshear::RecordRow& first = nRecord->row(0);
    txtICdataTime[0]->setText(first.time);
    txtICdataDisp[0]->setText(first.displacement);
    txtICdataAxialStrain[0]->setText(first.axialStrain);
    txtExpelledPoreFluid[0]->setText(first.expelled);
    txtICdataVolStrain[0]->setText(first.volumetricStrain);

    const float ymax = nRecord->strainAxisMax();
    // Label k reads k·ymax/4; for ymax = 2 that gives 0.5, 1, 1.5 and 2.
    for (int k = 1; k <= 4; ++k)
        lblUnitY[std::size_t(k)]->setText(lx::SingleText(float(k) * ymax / 4.0f));
    // The y axis runs from −ymax to 0, so strain is drawn as a negative value and grows downwards.
    const lx::Chart chart(*PicDraw, lx::Axis{0, 1200}, lx::Axis{-ymax, 0});
    chart.clear();
    lx::GridStyle grid;
    grid.verticalLines = 4;
    grid.verticalColor = grid.horizontalColor = QColor(200, 200, 200);
    chart.drawGrid(grid);
    lx::CurveStyle style;
    style.color = QColor(255, 0, 0);
    style.width = 1;
    style.marker.text = QStringLiteral("o");
    style.marker.firstOffset = style.marker.offset = QPointF(-55, -205);
    style.marker.color = Qt::black;
    curve = std::make_unique<lx::ChartTrace>(chart, style);
    curve->start(0, 0, false);

    txtBackPressure->setText(in.backPressure);
    lx::SetOuterSize(this, 11400, 4600);
    // Row 0 is filled here, so the timer begins at row 1 with a fresh attempt count.
    attempts.reset();
    nRecordRow = 1;
    if (!nRecord->valid()) {
        // The earlier steps never hand over such values; a record of them would divide by zero.
        lx::messages().msgs(1, Title,
                            QStringLiteral("The consolidation record cannot start: the final effective confining stress must be "
                                           "greater than the effective confining stress of saturation, and both above 0 kPa."),
                            OkOnly);
        // The timer never starts, so OK stays disabled and the record cannot be answered.
        return;
    }
    TimerRecordData->start();
}

void frmTriaxialICStage::ShowRecord() { lx::ShowAsChild(this); }

// Each tick lists row nRecordRow and advances it. Once past the last row, the tick stops the timer
// and enables OK instead.
void frmTriaxialICStage::TimerRecordData_Timer()
{
    const int i = nRecordRow;
    if (i > Rows - 1) {
        TimerRecordData->stop();
        cmdOK->setEnabled(true);
        return;
    }
    const preshear::RecordRow& row = nRecord->row(i);
    const std::size_t k = std::size_t(i);
    txtICdataTime[k]->setText(row.time);
    txtICdataCellP[k]->setText(row.cellPressure);
    txtICdataPoreP[k]->setText(row.porePressure);
    txtICdataVolStrain[k]->setText(row.volumetricStrain);
    txtExpelledPoreFluid[k]->setText(row.expelled);
    txtICdataAxialStrain[k]->setText(row.axialStrain);
    txtICdataDisp[k]->setText(row.displacement);
    // The last row is listed, not drawn: its time may lie past the axis.
    if (i < Rows - 1)
        curve->lineTo(float(lx::Val(row.time)), -float(lx::Val(row.volumetricStrain)));
    nRecordRow = i + 1;
}

void frmTriaxialICStage::cmdOK_Click()
{
    // The slot is public, so it may be called directly; it does nothing before the rows are all
    // listed.
    if (!cmdOK->isEnabled())
        return;
    for (;;) {
        if (nRecord->endStressAccepted(lx::Val(txtEffectiveConf->text()))) {
            // Growing to 6000 twips brings the after-consolidation frame at 4290 into view, and
            // the first OK and Help are no longer needed.
            lx::SetOuterSize(this, 11400, 6000);
            cmdHelp[0]->hide();
            cmdOK->hide();
            attempts.reset();
            return;
        }
        const auto outcome = attempts.failOfThree(
            Title,
            QStringLiteral(
                "Entered value of effective Confining Stress after isotropic consolidation is incorrect. Please Check"),
            nScore);
        // Any outcome other than MoveOn leaves the entry for the student to change. MoveOn writes
        // the expected stress into the box, and the loop checks it again.
        if (outcome != preshear::AttemptRule::MoveOn)
            return;
        txtEffectiveConf->setText(lx::DoubleText(nRecord->expectedEndStress()));
    }
}

void frmTriaxialICStage::cmdDone_Click()
{
    const double expected[3] = {nRecord->heightAfter(), nRecord->volumeAfter(), nRecord->diameterAfter()};
    const QString messages[3] = {QStringLiteral("Specimen Height after isotropic consolidation is incorrect. Please Check"),
                                 QStringLiteral("Specimen Volume after isotropic consolidation is incorrect. Please Check"),
                                 QStringLiteral("Specimen Diameter after isotropic consolidation is incorrect. Please Check")};
    // The dimensions are checked in order, and only the first wrong one is graded per press.
    for (int i = 0; i < 3; ++i) {
        if (preshear::ConsolidationRecord::dimensionAccepted(lx::Val(txtAfterIC[std::size_t(i)]->text()), expected[i]))
            continue;
        // Every path returns here, so Done must be pressed again. After MoveOn, all three boxes
        // hold the expected values.
        if (attempts.failOfFour(Title, messages[i], nScore) == preshear::AttemptRule::MoveOn)
            for (int k = 0; k < 3; ++k)
                txtAfterIC[std::size_t(k)]->setText(lx::DoubleText(expected[k]));
        return;
    }
    // The grade is copied before closeMe starts unloading the form.
    const float grade = nScore;
    closeMe();
    lx::messages().msgs(1, Title,
                        QStringLiteral(
                            "You have successfully completed pre-shearing stages of isotropic consolidation triaxial test.")
                            + QStringLiteral("\r\r")
                            + QStringLiteral("Now explore shearing stage for various triaxial conditions."),
                        OkOnly);
    lx::ActivityCredit(lx::activities::TriaxialConsolidation, grade);
}

void frmTriaxialICStage::cmdHelp_Click() { ShowHelpTopic(1, QStringLiteral("html/TriaxialTestComputation.htm")); }

// Stopping the timer prevents a tick after unload, and forgetting the instance keeps HandOver and
// peek from finding this window again.
void frmTriaxialICStage::closeMe()
{
    TimerRecordData->stop();
    lx::SingleInstance<frmTriaxialICStage>::forget(this);
    lx::UnloadLater(this);
}
