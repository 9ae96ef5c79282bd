/*
 * Runs three graded steps before shearing in one window that grows downwards: reading the
 * specimen's height and diameter off an animated picture panel, choosing saturation pressures with
 * bars until the B-value passes, and choosing a consolidation target and cell-pressure increase.
 * Each step's Next checks its answers and then calls enterSaturation or enterTarget, which use
 * leaveStep to grow the window and disable the finished frame. The measurement's progress is held
 * only in the pictures' places and the vernier's visibility; phase() and panelState() read these,
 * and drawPanel paints them. Timer1 blinks the prompt and Timer2 slides the vernier down. Wrong
 * answers go through attempts together with ScorePoint, and the final texts go to
 * frmTriaxialICStage before this window unloads itself.
 */
#include "frmTriaxial1stStage.h"

#include "app/ChildWindows.h"
#include "triaxial/frmTriaxialICStage.h"

#include "app/FrameAssets.h"
#include "app/basHTMLHelp.h"
#include "lab/PictureLayout.h"
#include "platform/Accessible.h"
#include "platform/Controls.h"
#include "platform/FormRegistry.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

namespace M = lx::pictures::measurement;
using preshear::Phase;

const QString frmTriaxial1stStage::DesignCaption = QStringLiteral("Isotropic Consolidation Triaxial Test: Steps Before Shearing");

namespace {

const QString DimensionsTitle = QStringLiteral("Specimen Dimensions");
const QString ConsolidationTitle = QStringLiteral("Isotropic Consolidation");
// Four button captions with only the first set; each message box this file opens itself is given
// this list.
const QStringList OkOnly{QStringLiteral("OK"), {}, {}, {}};

// Builds a group box whose caption alone is bold; l, t, w and h go to twControl unchanged, like
// every layout number here.
QGroupBox* boldFrame(QWidget* parent, const char* name, const QString& caption, double l, double t, double w, double h)
{
    auto* frame = lx::twControl<QGroupBox>(parent, name, l, t, w, h, caption);
    QFont f = frame->font();
    f.setBold(true);
    frame->setFont(f);
    // The frame's own bold caption only; what it holds keeps the window's face.
    frame->setStyleSheet(QStringLiteral("QGroupBox > * { font-weight: normal; }"));
    return frame;
}

// Read-only and skipped by Tab; callers that want a result box heard by the keyboard raise its
// focus policy again afterwards.
QLineEdit* readOnlyBox(QWidget* parent, const char* name, double l, double t, double w, double h)
{
    auto* box = lx::twControl<QLineEdit>(parent, name, l, t, w, h);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// A vertical bar whose shown value is the maximum less its position, limited to
// [lowest, highest] shown; the up arrow and Page Up add step and five steps. It is a Tab stop,
// moved by the arrow and page keys, and a screen reader hears it by name with the shown value.
QScrollBar* pressureBar(QWidget* parent, const char* name, double l, double t, int lowest, int highest, int step,
                        const QString& spokenName, QLineEdit* shown)
{
    auto* bar = lx::twControl<QScrollBar>(parent, name, l, t, 285, 345, Qt::Vertical);
    // A vertical bar's minimum is at its top, so the range is inverted and read back through
    // shownValue: the top position (BarMaximum - highest) shows highest, and the bottom position
    // shows lowest, so moving up makes the number larger.
    bar->setRange(preshear::BarMaximum - highest, preshear::BarMaximum - lowest);
    bar->setSingleStep(step);
    // With the back-pressure bar's step of 10, an arrow changes the shown pressure by 10 and Page
    // Up or Page Down changes it by 50.
    bar->setPageStep(step * 5);
    bar->setFocusPolicy(Qt::StrongFocus);
    lx::nameBar(bar, spokenName, shown);
    return bar;
}

int shownValue(const QScrollBar* bar) { return preshear::BarMaximum - bar->value(); }

QImage picture(const char* name) { return QImage(lx::installPath(QStringLiteral("\\pictures\\") + QLatin1String(name))); }

// Fractional seconds from the injected clock, used only as the random seed before each draw.
double secondsSinceMidnight() { return lx::clock().now().time().msecsSinceStartOfDay() / 1000.0; }

} // namespace

frmTriaxial1stStage::frmTriaxial1stStage()
{
    setObjectName(QStringLiteral("frmTriaxial1stStage"));
    setWindowTitle(DesignCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    // ---- measurement
    fraAssembly = boldFrame(this, "fraAssembly", QStringLiteral("Assembly"), 105, 150, 4650, 1800);
    const QString captions[3] = {QStringLiteral("Enter Specimen Height:"), QStringLiteral("Enter Specimen Diameter:"),
                                 QStringLiteral("Specimen Volume:")};
    const double rowTops[3] = {420, 780, 1155};
    // Three rows of caption, entry box and unit: height, diameter and volume. Index 2 is the
    // computed volume, in cm^3, while the other two are in mm.
    for (int i = 0; i < 3; ++i) {
        lblAssembly[i] = lx::twControl<QLabel>(fraAssembly, nullptr, 150, rowTops[i] + 30, 2340, 255, captions[i]);
        lblAssembly[i]->setObjectName(QStringLiteral("lblAssembly%1").arg(i));
        lblAssembly[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtSpecimen[i] = lx::twControl<QLineEdit>(fraAssembly, nullptr, 2520, rowTops[i], 1065, 285);
        txtSpecimen[i]->setObjectName(QStringLiteral("txtSpecimen%1").arg(i));
        lblAssembly[i]->setBuddy(txtSpecimen[i]);
        // Lets Enter in a height or diameter box act as the OK button (see eventFilter).
        txtSpecimen[i]->installEventFilter(this);
        lblmm[i] = lx::twControl<QLabel>(fraAssembly, nullptr, 3645, rowTops[i] + 30, 600, 255,
                                         i == 2 ? QStringLiteral("cm^3") : QStringLiteral("mm"));
        // Every keystroke in any of the three boxes recomputes the volume, including while rows
        // are still hidden.
        connect(txtSpecimen[i], &QLineEdit::textChanged, this, &frmTriaxial1stStage::txtSpecimen_Change);
    }
    txtSpecimen[2]->setReadOnly(true);
    txtSpecimen[2]->setFocusPolicy(Qt::NoFocus);
    // Only the height row is shown at first; cmdAssemblyOK_Click reveals the diameter row and then
    // the volume row.
    for (int i = 1; i < 3; ++i) {
        lblAssembly[i]->hide();
        txtSpecimen[i]->hide();
        lblmm[i]->hide();
    }
    cmdAssemblyOK = lx::twControl<QPushButton>(fraAssembly, "cmdAssemblyOK", 1785, 1260, 1065, 330, QStringLiteral("OK"));
    // Stays disabled until a click on the panel puts the scale at a reading.
    cmdAssemblyOK->setEnabled(false);

    cmdNextAssembly = lx::twControl<QPushButton>(this, "cmdNextAssembly", 630, 2100, 1065, 330, QStringLiteral("Next"));
    cmdNextAssembly->setEnabled(false);
    // One row per step, holding the left and top of that step's Next; Cancel and Help follow it
    // 1260 and 2520 to the right. The row index is the one leaveStep uses to hide them.
    const double buttonRows[3][3] = {{630, 2100, 0}, {4410, 3570, 0}, {4515, 5355, 0}};
    for (int i = 0; i < 3; ++i) {
        const double left = buttonRows[i][0], top = buttonRows[i][1];
        cmdCancel[i] = lx::twControl<QPushButton>(this, nullptr, left + 1260, top, 1065, 330, QStringLiteral("Cancel"));
        cmdCancel[i]->setObjectName(QStringLiteral("cmdCancel%1").arg(i));
        cmdHelp[i] = lx::twControl<QPushButton>(this, nullptr, left + 2520, top, 1065, 330, QStringLiteral("Help"));
        cmdHelp[i]->setObjectName(QStringLiteral("cmdHelp%1").arg(i));
        connect(cmdCancel[i], &QPushButton::clicked, this, &frmTriaxial1stStage::cmdCancel_Click);
        connect(cmdHelp[i], &QPushButton::clicked, this, &frmTriaxial1stStage::cmdHelp_Click);
    }

    picAssembly = lx::twControl<lx::PictureBox>(this, "picAssembly", M::picAssembly.left, M::picAssembly.top,
                                                M::picAssembly.width, M::picAssembly.height);
    picAssembly->setBackColor(Qt::white);
    // Its description follows the picture (drawPanel).
    lx::describePicture(picAssembly, QStringLiteral("Specimen measurement"), QString());
    lblClickMe = lx::twControl<QLabel>(picAssembly, "lblClickMe", 0, 0, 3060, 435, QStringLiteral("Click Me to Measure"));
    {
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSizeF(14.25);
        f.setBold(true);
        lblClickMe->setFont(f);
        lblClickMe->setAlignment(Qt::AlignCenter);
        lblClickMe->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    }
    // A transparent mask over the picture's top part that takes the clicks (and carries the
    // prompt's words); the blinking label underneath is only seen.
    lblPicAssemblyMask = new lx::ClickMask(picAssembly, lblClickMe->text(), [this] { lblPicAssemblyMask_Click(); });
    lblPicAssemblyMask->setObjectName(QStringLiteral("lblPicAssemblyMask"));
    lblPicAssemblyMask->setGeometry(lx::twRect(0, 0, 3060, 2220));

    // Timer1 blinks the prompt once a second; Timer2 moves the pi tape's vernier 200 down every
    // 100 ms while it slides in.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmTriaxial1stStage::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, &frmTriaxial1stStage::Timer2_Timer);

    connect(cmdAssemblyOK, &QPushButton::clicked, this, &frmTriaxial1stStage::cmdAssemblyOK_Click);
    connect(cmdNextAssembly, &QPushButton::clicked, this, &frmTriaxial1stStage::cmdNextAssembly_Click);

    // ---- saturation
    fraSaturation = boldFrame(this, "fraSaturation", QStringLiteral("Saturation"), 105, 2835, 4200, 1800);
    const QString satCaptions[4] = {QStringLiteral("Effective confining stress:"), QStringLiteral("Enter Back Pressure:"),
                                    QStringLiteral("B-value at current state:"),
                                    QStringLiteral("Currently applied Cell Pressure:")};
    // lblSaturation has seven slots shared by two frames: this frame uses 0, 1, 2 and 6, and the
    // consolidation frame uses 5, 4 and 3. Slot 6 captions txtSaturation[3], the cell pressure.
    const int satLabels[4] = {0, 1, 2, 6};
    const double satTops[4] = {260, 650, 1025, 1395};
    for (int i = 0; i < 4; ++i) {
        QLabel*& label = lblSaturation[std::size_t(satLabels[i])];
        label = lx::twControl<QLabel>(fraSaturation, nullptr, 60, satTops[i] + 15, 2420, 255, satCaptions[i]);
        label->setObjectName(QStringLiteral("lblSaturation%1").arg(satLabels[i]));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtSaturation[i] = readOnlyBox(fraSaturation, nullptr, 2520, satTops[i], 765, 285);
        txtSaturation[i]->setObjectName(QStringLiteral("txtSaturation%1").arg(i));
        label->setBuddy(txtSaturation[i]);
    }
    // The saturation stress moves by 1 within its own limits, while the back pressure moves by 10
    // over the whole bar.
    vscEffectiveConfSat =
        pressureBar(fraSaturation, "vscEffectiveConfSat", 3285, 220, preshear::SaturationStressMin, preshear::SaturationStressMax,
                    1, QStringLiteral("Effective confining stress"), txtSaturation[0]);
    vscBackPressure = pressureBar(fraSaturation, "vscBackPressure", 3285, 620, 0, preshear::BarMaximum, 10,
                                  QStringLiteral("Back pressure"), txtSaturation[1]);
    lblmm[3] = lx::twControl<QLabel>(fraSaturation, "lblmm3", 3630, 275, 500, 255, QStringLiteral("kPa"));
    lblmm[4] = lx::twControl<QLabel>(fraSaturation, "lblmm4", 3630, 665, 500, 255, QStringLiteral("kPa"));
    lblmm[5] = lx::twControl<QLabel>(fraSaturation, "lblmm5", 3345, 1410, 500, 255, QStringLiteral("kPa"));
    // The B-value and the cell pressure cannot be typed into, but Tab reaches them after the
    // bars that set them, so that a student who cannot see them can still read them.
    for (QLineEdit* result : {txtSaturation[2], txtSaturation[3]})
        result->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(vscBackPressure, txtSaturation[2]);
    setTabOrder(txtSaturation[2], txtSaturation[3]);
    connect(vscEffectiveConfSat, &QScrollBar::valueChanged, this, &frmTriaxial1stStage::vscEffectiveConfSat_Change);
    connect(vscBackPressure, &QScrollBar::valueChanged, this, &frmTriaxial1stStage::vscBackPressure_Change);
    // Only the two pressures enter the B-value and the cell pressure.
    connect(txtSaturation[0], &QLineEdit::textChanged, this, &frmTriaxial1stStage::txtSaturation_Change);
    connect(txtSaturation[1], &QLineEdit::textChanged, this, &frmTriaxial1stStage::txtSaturation_Change);
    cmdNextSaturation = lx::twControl<QPushButton>(this, "cmdNextSaturation", 4410, 3570, 1065, 330, QStringLiteral("Next"));
    connect(cmdNextSaturation, &QPushButton::clicked, this, &frmTriaxial1stStage::cmdNextSaturation_Click);

    PicSaturationMsg = lx::twControl<QWidget>(this, "PicSaturationMsg", 9000, 80, 3810, 3315);
    PicSaturationMsg->setAutoFillBackground(true);
    {
        QPalette pal = PicSaturationMsg->palette();
        pal.setColor(QPalette::Window, Qt::white);
        PicSaturationMsg->setPalette(pal);
    }
    lblSaturationMsg = lx::twControl<QLabel>(PicSaturationMsg, "lblSaturationMsg", 105, 105, 3630, 3030);
    lblSaturationMsg->setWordWrap(true);
    lblSaturationMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSaturationMsg->setStyleSheet(QStringLiteral("color: #000080;"));

    // ---- consolidation target
    Frame1 = boldFrame(this, "Frame1", QStringLiteral("Isotropic Consolidation"), 105, 4095, 4200, 1590);
    // Frame1's rows, from top to bottom, take lblSaturation slots 5, 4 and 3 and units lblmm 8, 7
    // and 6, both in reverse.
    const int icLabels[3] = {5, 4, 3};
    const QString icCaptions[3] = {QStringLiteral("Final effective confining stress:"),
                                   QStringLiteral("Enter the increase in cell pressure:"),
                                   QStringLiteral("Applied cell Pressure:")};
    const double icTops[3] = {315, 735, 1155};
    for (int i = 0; i < 3; ++i) {
        QLabel*& label = lblSaturation[std::size_t(icLabels[i])];
        label = lx::twControl<QLabel>(Frame1, nullptr, 30, icTops[i] + 15, 2560, 255, icCaptions[i]);
        label->setObjectName(QStringLiteral("lblSaturation%1").arg(icLabels[i]));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    txtIC[0] = readOnlyBox(Frame1, "txtIC0", 2625, 315, 765, 285);
    // The increase is the only box in this frame that can be typed into; the target comes from the
    // bar and the applied pressure is computed.
    txtIC[1] = lx::twControl<QLineEdit>(Frame1, "txtIC1", 2625, 735, 1065, 285);
    txtIC[2] = readOnlyBox(Frame1, "txtIC2", 2625, 1155, 1065, 285);
    for (int i = 0; i < 3; ++i)
        lblSaturation[std::size_t(icLabels[i])]->setBuddy(txtIC[i]);
    vscEffectiveConfIC = pressureBar(Frame1, "vscEffectiveConfIC", 3400, 285, 1, preshear::BarMaximum, 10,
                                     QStringLiteral("Final effective confining stress"), txtIC[0]);
    lblmm[8] = lx::twControl<QLabel>(Frame1, "lblmm8", 3720, 330, 450, 255, QStringLiteral("kPa"));
    lblmm[7] = lx::twControl<QLabel>(Frame1, "lblmm7", 3720, 750, 450, 255, QStringLiteral("kPa"));
    lblmm[6] = lx::twControl<QLabel>(Frame1, "lblmm6", 3720, 1170, 450, 255, QStringLiteral("kPa"));
    connect(vscEffectiveConfIC, &QScrollBar::valueChanged, this, &frmTriaxial1stStage::vscEffectiveConfIC_Change);
    // A change of either the target or the typed increase recomputes the applied cell pressure.
    connect(txtIC[0], &QLineEdit::textChanged, this, &frmTriaxial1stStage::txtIC_Change);
    connect(txtIC[1], &QLineEdit::textChanged, this, &frmTriaxial1stStage::txtIC_Change);
    cmdNextIC = lx::twControl<QPushButton>(this, "cmdNextIC", 4515, 5355, 1065, 330, QStringLiteral("Next"));
    connect(cmdNextIC, &QPushButton::clicked, this, &frmTriaxial1stStage::cmdNextIC_Click);

    PicIC1 = lx::twControl<QLabel>(this, "PicIC1", 4650, 10000, M::PicIC1.width, M::PicIC1.height);
    PicIC1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Called last because it starts Timer1 and paints into the picture box, so both must already
    // exist.
    Form_Load();
}

void frmTriaxial1stStage::Form_Load()
{
    lx::setLoamixIcon(this);
    // Only the measurement step fits at first; leaveStep later sets the heights 4400 and 6200,
    // with a width of 8400.
    setOuterSize(8200, 2930);
    Timer1->start();

    height1 = picture("height1.gif");
    PicSaturationMsg->move(lx::tw(9000), lx::tw(80));
    PicSaturationMsg->hide();
    PicIC1->move(lx::tw(4650), lx::tw(10000));
    PicIC1->hide();
    PicIC1->setPixmap(QPixmap::fromImage(picture("isotropicstress.gif")));
    lx::describePicture(PicIC1, QStringLiteral("Isotropic consolidation"),
                        QStringLiteral("The specimen under an equal stress on every side: sigma 1, sigma 2 and sigma 3 all equal "
                                       "the cell pressure, the pore pressure is held at the back pressure, and the effective "
                                       "stress is the cell pressure minus the back pressure."));
    vernier1 = picture("Vernier1.jpg");
    vernier2 = picture("Vernier2.jpg");
    piTape1 = picture("PiTape1.gif");
    piTape2 = picture("PiTape2.gif");

    // nRandomSat is drawn once per window and fed to every B-value, so a given back pressure gives
    // the same B for the whole session.
    lx::random().Randomize(secondsSinceMidnight());
    nRandomSat = lx::random().Rnd();
    attempts.reset();
    ScorePoint = 1.0f;
    drawPanel();
}

void frmTriaxial1stStage::setOuterSize(double widthTw, double heightTw) { lx::SetOuterSize(this, widthTw, heightTw); }

// Only the diameter click puts the tape close-up at the top (0), so before that click the phase is
// Height, starting from 2250.
Phase frmTriaxial1stStage::phase() const { return imgAssembly1Top == 0 ? Phase::Diameter : Phase::Height; }

void frmTriaxial1stStage::drawPanel()
{
    // Back to front: the height picture, the two pi-tape pictures, the main scale, the vernier.
    lx::PictureBox& p = *picAssembly;
    p.Cls();
    p.PaintPicture(height1, M::height1.left, M::height1.top, M::height1.width, M::height1.height);
    p.PaintPicture(piTape1, M::imgAssembly0.left, imgAssembly0Top, M::imgAssembly0.width, M::imgAssembly0.height);
    p.PaintPicture(piTape2, M::imgAssembly1.left, imgAssembly1Top, M::imgAssembly1.width, M::imgAssembly1.height);
    p.PaintPicture(vernier1, imgVernier1Left, M::imgVernier1.top, M::imgVernier1.width, M::imgVernier1.height);
    if (imgVernier2Visible)
        p.PaintPicture(vernier2, M::imgVernier2.left, imgVernier2Top, M::imgVernier2.width, M::imgVernier2.height);
    // A student who cannot see the picture hears what it shows now; while a reading is taken,
    // also in the box it is typed in, where the keyboard is once the picture takes no focus.
    const preshear::PanelState state = panelState();
    const QString description = preshear::panelDescription(state, imgVernier1Left);
    // Set only on change, so redraws that leave the description as it is do not replace it.
    if (description != picAssembly->accessibleDescription())
        picAssembly->setAccessibleDescription(description);
    const bool height = state == preshear::PanelState::HeightReading, diameter = state == preshear::PanelState::DiameterReading;
    // The height box carries the description only while the height is being read, and the diameter
    // box only while the diameter is; otherwise it is cleared.
    for (int i = 0; i < 2; ++i) {
        const QString said = (i == 0 ? height : diameter) ? description : QString();
        if (txtSpecimen[i]->accessibleDescription() != said)
            txtSpecimen[i]->setAccessibleDescription(said);
    }
}

preshear::PanelState frmTriaxial1stStage::panelState() const
{
    using S = preshear::PanelState;
    // Checked first: imgVernier2Visible is already true during the slide, so otherwise a slide
    // would be reported as DiameterReading.
    if (Timer2->isActive())
        return S::DiameterSliding;
    if (imgVernier2Visible)
        return phase() == Phase::Height ? S::HeightReading : S::DiameterReading;
    // imgAssembly0Top is 0 only from the height's acceptance until the diameter click moves it to
    // 2000. Traced through: 2310 and Height gives HeightWaiting; after the height, 0 gives
    // DiameterWaiting; after the diameter, 2000 and Diameter gives Measured.
    if (imgAssembly0Top == 0)
        return S::DiameterWaiting;
    return phase() == Phase::Diameter ? S::Measured : S::HeightWaiting;
}

bool frmTriaxial1stStage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Handled only while OK can really be pressed, and the key is consumed so the line edit
        // does not also see it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cmdAssemblyOK->isEnabled() && cmdAssemblyOK->isVisible()) {
            for (QLineEdit* box : txtSpecimen)
                if (watched == box) {
                    cmdAssemblyOK_Click();
                    return true;
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmTriaxial1stStage::Timer1_Timer() { lblClickMe->setVisible(!lblClickMe->isVisible()); }

// Reached on the first click of each phase and again when the diameter slide ends. In both the
// height case and the end of the slide, imgAssembly0Top is non-zero (2310 or 2000), so the scale
// is placed for reading.
void frmTriaxial1stStage::lblPicAssemblyMask_Click()
{
    // The pi tape's vernier is still coming down: nothing to measure yet.
    if (Timer2->isActive())
        return;
    imgVernier2Visible = true;
    if (imgAssembly0Top != 0) {
        placeScaleForReading();
        cmdAssemblyOK->setEnabled(true);
    } else {
        // The diameter: the tape's close-up comes up and its vernier slides down onto it;
        // the reading starts when it has arrived.
        imgAssembly0Top = 2000;
        imgAssembly1Top = 0;
        imgVernier2Top = -2970;
        Timer2->start();
        cmdAssemblyOK->setEnabled(false);
    }
    // The prompt stops blinking and stays hidden until the height is accepted.
    Timer1->stop();
    lblClickMe->hide();
    drawPanel();
}

void frmTriaxial1stStage::placeScaleForReading()
{
    // Reseeded and redrawn, so each reading puts the main scale at a fresh place for the current
    // phase.
    lx::random().Randomize(secondsSinceMidnight());
    const float u = lx::random().Rnd();
    imgVernier1Left = preshear::mainScaleLeft(u, phase());
    // A student at the keyboard goes on where the reading is typed.
    if (lblPicAssemblyMask->hasFocus())
        txtSpecimen[phase() == Phase::Height ? 0 : 1]->setFocus(Qt::OtherFocusReason);
    // Hiding the mask stops further clicks during the reading; cmdAssemblyOK_Click shows it again
    // for the diameter.
    lblPicAssemblyMask->hide();
}

void frmTriaxial1stStage::Timer2_Timer()
{
    // Starting at -2970, 21 ticks move the vernier to 1230; the 22nd tick finds it at or past
    // 1100, so it snaps to its design top. That is about 2.2 s at 100 ms per tick.
    if (imgVernier2Top < 1100) {
        imgVernier2Top += 200;
        drawPanel();
        return;
    }
    imgVernier2Top = M::imgVernier2.top;
    // Stopped before the click handler is called, which otherwise returns at once while Timer2 is
    // active.
    Timer2->stop();
    lblPicAssemblyMask_Click();
}

void frmTriaxial1stStage::cmdAssemblyOK_Click()
{
    // Both the button and Enter (eventFilter) land here, so the state is checked again.
    if (Timer2->isActive() || !cmdAssemblyOK->isEnabled())
        return;
    for (;;) {
        const double reading = preshear::scaleReading(imgVernier1Left);
        const Phase now = phase();
        QLineEdit* entry = txtSpecimen[now == Phase::Height ? 0 : 1];
        // The expected reading comes from where the main scale stands, and the student's text is
        // parsed with Val.
        if (preshear::readingAccepted(reading, lx::Val(entry->text()))) {
            entry->setReadOnly(true);
            // Parking the scale and hiding the vernier leaves the panel in a waiting state until
            // the next click.
            imgVernier1Left = preshear::ParkedScaleLeft;
            imgVernier2Visible = false;
            attempts.reset();
            if (now == Phase::Height) {
                lblAssembly[1]->show();
                lblmm[1]->show();
                txtSpecimen[1]->show();
                txtSpecimen[1]->setFocus();
                // This is the state that panelState reports as DiameterWaiting; the prompt and
                // mask come back for the diameter click.
                imgAssembly0Top = 0;
                Timer1->start();
                lblClickMe->show();
                lblPicAssemblyMask->show();
                cmdAssemblyOK->setEnabled(false);
            } else {
                cmdAssemblyOK->hide();
                cmdNextAssembly->setEnabled(true);
                lblAssembly[2]->show();
                txtSpecimen[2]->show();
                lblmm[2]->show();
                // The volume row only now becomes visible, and the last tellVolume call (from the
                // text change) saw it hidden and said nothing.
                tellVolume();
                cmdNextAssembly->setFocus();
            }
            drawPanel();
            return;
        }
        const auto outcome =
            attempts.failOfThree(DimensionsTitle,
                                 QStringLiteral("Please enter the correct value with one digit after the decimal."), ScorePoint);
        // Anything but MoveOn leaves the box for another try. On MoveOn the expected value,
        // rounded to one decimal, is written in, and the loop takes it through the same acceptance
        // test.
        if (outcome != preshear::AttemptRule::MoveOn)
            return;
        entry->setText(lx::DoubleText(lx::Round(reading, 1)));
    }
}

void frmTriaxial1stStage::txtSpecimen_Change()
{
    // Every change recomputes the volume from the two boxes as typed; an empty or partial box goes
    // in as whatever Val makes of it.
    const double H = lx::Val(txtSpecimen[0]->text()), D = lx::Val(txtSpecimen[1]->text());
    txtSpecimen[2]->setText(lx::DoubleText(preshear::specimenVolume(H, D)));
    tellVolume();
}

// The description reads, for example, "Specimen Volume: <value> cm^3", and it is empty while the
// row is hidden.
void frmTriaxial1stStage::tellVolume()
{
    // The volume takes no Tab stop: Next, where the keyboard goes once it is shown, says it.
    const QString said = txtSpecimen[2]->isVisibleTo(this)
                             ? QStringLiteral("%1 %2 %3").arg(lblAssembly[2]->text(), txtSpecimen[2]->text(), lblmm[2]->text())
                             : QString();
    if (cmdNextAssembly->accessibleDescription() != said)
        cmdNextAssembly->setAccessibleDescription(said);
}

void frmTriaxial1stStage::cmdNextAssembly_Click()
{
    const double H = lx::Val(txtSpecimen[0]->text()), D = lx::Val(txtSpecimen[1]->text());
    // An out-of-range height or diameter keeps the student in this step, with the problem text as
    // the message.
    if (const QString problem = preshear::specimenRangeMessage(H, D); !problem.isEmpty()) {
        lx::messages().msgs(1, DimensionsTitle, problem, OkOnly);
        return;
    }
    // The exact text, including its trailing space, set by SetSimType: this test ends after the
    // dimensions and never reaches saturation.
    if (strTestType == QStringLiteral("UUC ")) {
        lx::HideChild(this);
        lx::messages().msgs(1, DimensionsTitle,
                            QStringLiteral("Finished the measurement of specimen dimensions. ") + QStringLiteral("\r\r")
                                + QStringLiteral("Go to next step of Triaxial Compression."),
                            OkOnly);
        unloadMe();
        return;
    }
    enterSaturation();
}

void frmTriaxial1stStage::leaveStep(int row, QPushButton* next, QGroupBox* frame, double newHeightTw, QWidget* first)
{
    // The window grows to the next step; the finished one stays in view, disabled, without its buttons.
    const bool keyboardHere = isAncestorOf(QApplication::focusWidget());
    setOuterSize(8400, newHeightTw);
    cmdCancel[std::size_t(row)]->hide();
    next->hide();
    cmdHelp[std::size_t(row)]->hide();
    frame->setEnabled(false);
    // A student at the keyboard goes on at the new step's first control.
    if (keyboardHere)
        first->setFocus(Qt::OtherFocusReason);
}

void frmTriaxial1stStage::enterSaturation()
{
    // The frame at its place first: the keyboard goes on at its first bar, not at a box that
    // would come into view after the step's Next has gone.
    fraSaturation->move(fraSaturation->x(), lx::tw(2100));
    leaveStep(0, cmdNextAssembly, fraAssembly, 4400, vscEffectiveConfSat);
    // Matched to the 4200 width of the other two frames once the picture panel beside it is gone.
    fraAssembly->setFixedWidth(lx::tw(4200));
    // shownValue turns these into 10 and 20 kPa. setValue clamps to the bar's range, so the
    // effective stress shows 10 only if that lies within the saturation limits.
    vscEffectiveConfSat->setValue(preshear::BarMaximum - 10);
    vscBackPressure->setValue(preshear::BarMaximum - 20);
    // Called directly because setValue emits no change when the bar already stands at that value,
    // which would leave the boxes empty.
    vscEffectiveConfSat_Change();
    vscBackPressure_Change();
    txtSaturation_Change();
    // Timer1 is stopped because the blinking prompt goes away with the picture.
    Timer1->stop();
    picAssembly->move(picAssembly->x(), lx::tw(-3000));
    picAssembly->hide();
    PicSaturationMsg->move(lx::tw(4400), PicSaturationMsg->y());
    PicSaturationMsg->show();
    lblSaturationMsg->setText(lx::displayText(
        QStringLiteral("For triaxial testing, the samples should be 100% saturated. ")
        + QStringLiteral(
            "Natural samples usually have low saturation due to the loss of moisture content during sampling and handling. ")
        + QStringLiteral("\r\r")
        + QStringLiteral(
            "A backpressure technique is used to improve saturation by increasing the pore pressure and total confining pressure by the same amount")
        + QStringLiteral("The increased pore pressure dissolves entrapped air and the saturation level increases. ")
        + QStringLiteral(
            "After each increment, the pore pressure parameter B is checked to be greater than 0.95 for good saturation (saturation level > 99%). ")
        + QStringLiteral("\r\r") + QStringLiteral("See Help for more information.")));
}

void frmTriaxial1stStage::vscBackPressure_Change() { txtSaturation[1]->setText(QString::number(shownValue(vscBackPressure))); }

void frmTriaxial1stStage::vscEffectiveConfSat_Change()
{
    // The bar cannot pass the box's limits, so box and bar always agree.
    txtSaturation[0]->setText(QString::number(preshear::saturationStressShown(shownValue(vscEffectiveConfSat))));
}

void frmTriaxial1stStage::txtSaturation_Change()
{
    const double bp = lx::Val(txtSaturation[1]->text());
    // The B-value depends only on the back pressure and this window's random constant, not on the
    // effective stress.
    txtSaturation[2]->setText(preshear::BValueText(bp, nRandomSat));
    // The cell pressure is the effective stress plus the back pressure; with the starting values,
    // 10 + 20 = 30 kPa.
    txtSaturation[3]->setText(lx::DoubleText(lx::Val(txtSaturation[0]->text()) + bp));
    // A screen reader tells the B each back pressure gives as the bar moves (and only then).
    const QString heardB = lx::captionName(lblSaturation[2]->text()) + QStringLiteral(": ") + txtSaturation[2]->text();
    if (vscBackPressure->accessibleDescription() != heardB)
        vscBackPressure->setAccessibleDescription(heardB);
}

void frmTriaxial1stStage::cmdNextSaturation_Click()
{
    // The test is made on the B-value's text exactly as it is shown.
    if (!preshear::saturated(txtSaturation[2]->text())) {
        lx::messages().msgs(1, QStringLiteral("Specimen Saturation"),
                            QStringLiteral("You should have B > 0.95 for good saturation. Increase Back Pressure. "), OkOnly);
        return;
    }
    enterTarget();
}

void frmTriaxial1stStage::enterTarget()
{
    leaveStep(1, cmdNextSaturation, fraSaturation, 6200, vscEffectiveConfIC);
    // This gives a starting target of 200 kPa. That setText also runs txtIC_Change, and the next
    // line then overwrites the applied pressure with the saturation cell pressure.
    vscEffectiveConfIC->setValue(preshear::BarMaximum - 200);
    vscEffectiveConfIC_Change();
    txtIC[2]->setText(txtSaturation[3]->text());
    PicSaturationMsg->move(lx::tw(9000), PicSaturationMsg->y());
    PicSaturationMsg->hide();
    PicIC1->move(PicIC1->x(), lx::tw(700));
    PicIC1->show();
    // The consolidation answer gets its own fresh count of tries.
    attempts.reset();
}

void frmTriaxial1stStage::vscEffectiveConfIC_Change() { txtIC[0]->setText(QString::number(shownValue(vscEffectiveConfIC))); }

void frmTriaxial1stStage::txtIC_Change()
{
    // The increase goes in as raw text, so an empty or non-numeric entry can leave the applied
    // pressure empty; cmdNextIC_Click treats an empty result as no answer.
    txtIC[2]->setText(preshear::appliedCellPressureText(txtIC[1]->text(), lx::Val(txtSaturation[0]->text()),
                                                        lx::Val(txtSaturation[1]->text())));
}

void frmTriaxial1stStage::cmdNextIC_Click()
{
    const double target = lx::Val(txtIC[0]->text()), saturation = lx::Val(txtSaturation[0]->text());
    // The target is checked first, without using up a try.
    if (!preshear::targetReachable(target, saturation)) {
        lx::messages().msgs(1, ConsolidationTitle,
                            QStringLiteral("The final effective confining stress must be greater than the effective confining "
                                           "stress held during saturation (")
                                + txtSaturation[0]->text() + QStringLiteral(" kPa). Please raise it."),
                            OkOnly);
        return;
    }
    // An increase that is no finite pressure (no cell pressure shown) is no answer.
    if (txtIC[2]->text().isEmpty() || !preshear::increaseAccepted(target, saturation, lx::Val(txtIC[1]->text()))) {
        const auto outcome =
            attempts.failOfThree(ConsolidationTitle, QStringLiteral("Current Cell Pressure is not appropriate. Please Check"),
                                 ScorePoint);
        // Unlike the measurement's OK, MoveOn here only writes the required increase (which
        // recomputes the applied pressure through txtIC_Change); the student must press Next
        // again.
        if (outcome == preshear::AttemptRule::MoveOn)
            txtIC[1]->setText(lx::DoubleText(preshear::requiredIncrease(target, saturation)));
        return;
    }
    // Every value is handed over as the text the student saw, except the score.
    preshear::HandOver values;
    values.target = txtIC[0]->text();
    values.increase = txtIC[1]->text();
    values.cellPressure = txtIC[2]->text();
    values.saturationStress = txtSaturation[0]->text();
    values.backPressure = txtSaturation[1]->text();
    values.height = txtSpecimen[0]->text();
    values.volume = txtSpecimen[2]->text();
    values.diameter = txtSpecimen[1]->text();
    values.score = ScorePoint;
    frmTriaxialICStage* record = frmTriaxialICStage::HandOver(values);
    // This window is let go before the record window is shown.
    unloadMe();
    record->ShowRecord();
}

void frmTriaxial1stStage::cmdCancel_Click()
{
    // Both frames are disabled so that nothing more can be entered while the window waits to
    // unload.
    fraAssembly->setEnabled(false);
    fraSaturation->setEnabled(false);
    unloadMe();
}

// All three Help buttons open the same topic.
void frmTriaxial1stStage::cmdHelp_Click() { ShowHelpTopic(1, QStringLiteral("html/Simulations/SpecimenDimensions.htm")); }

void frmTriaxial1stStage::unloadMe()
{
    // Both timers are stopped so that neither ticks on a window that is being unloaded; the window
    // is forgotten as the single instance before it is unloaded later.
    Timer1->stop();
    Timer2->stop();
    lx::SingleInstance<frmTriaxial1stStage>::forget(this);
    lx::UnloadLater(this);
}
