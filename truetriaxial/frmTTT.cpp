/*
 * Builds and drives the set-up form of a true triaxial or hollow-cylinder run: the assembly area
 * on the left, and on the right the soil, Beta angle and b-value lists that narrow the stored
 * tests down to one test ID. For the cube, every mask click, Previous, Next, Skip and Timer1 tick
 * calls a method on the CubeShow object, and applyShow then copies its state onto the widgets. The
 * hollow cylinder's sketch runs on Timer2 alone. Each list choice queries the form's connection to
 * fill the next list. The b-value choice loads the parameter boxes and the test ID, which Start
 * hands to the data-acquisition screen.
 */
#include "truetriaxial/frmTTT.h"

#include "lab/StoredTest.h"
#include "truetriaxial/dlgTTT_HCT.h"
#include "truetriaxial/frmScreenDASTTT.h"
#include "truetriaxial/WorkingCopies.h"

#include "lab/AssemblyTables.h"
#include "lab/AssemblyView.h"
#include "lab/ParamBoxes.h"
#include "lab/PictureLayout.h"
#include "lab/SetupForm.h"

#include "app/ChildWindows.h"
#include "app/FrameAssets.h"
#include "app/basGlobal.h"
#include "app/basHTMLHelp.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Paths.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/rtf/RichText.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

using truetriaxial::CubeShow;
using truetriaxial::Kind;

namespace {

// A top far below the picture area: each note waiting for its slide is parked here as well as
// hidden.
constexpr double OutOfView = 10000;
constexpr double NoteTop = 45;
// The notes repeat this colour as rgb(255, 255, 192) in their style sheet, so a change must be
// made in both places.
const QColor AreaColor(255, 255, 192); // &H00C0FFFF

// Step 0 is the opening picture that Form_Load sets. For example, step 3 gives
// "\pictures\TTT\TTT_3.jpg", which is passed to lx::InstallPicture.
QString slidePicture(int step) { return QStringLiteral("\\pictures\\TTT\\TTT_%1.jpg").arg(step); }

// Index -1 selects no item, so chosen() stays false until the user picks one.
void resetList(QComboBox* list) { list->setCurrentIndex(-1); }
bool chosen(const QComboBox* list) { return list->currentIndex() >= 0; }

// A list with its prompt; its caption is the label given, else an unseen "Soil".
QComboBox* promptList(QWidget* parent, const char* name, const QString& prompt, double left, double top, double width,
                      QLabel* caption = nullptr)
{
    auto* list = lx::twControl<QComboBox>(parent, name, left, top, width, 315);
    // Making the caption the list's buddy lets the caption's mnemonic move focus to the list.
    if (caption)
        caption->setBuddy(list);
    lx::makePromptList(list, prompt);
    return list;
}

} // namespace

// Every widget must exist before Form_Load runs at the end, because Form_Load fills the soil list
// and, for the hollow cylinder, re-lays out and hides parts of the form.
frmTTT::frmTTT()
{
    setWindowTitle(QStringLiteral("Cubical True Triaxial Test: Assembly"));
    setFont(lx::formFont(QStringLiteral("MS Sans Serif"), 8.25));

    // The assembly, left.
    picAssembly = lx::twControl<lx::PictureBox>(this, "picAssembly", 120, 300, 5800, 5985);
    picAssembly->setBackColor(AreaColor);
    lx::describePicture(picAssembly, QStringLiteral("Assembly of the apparatus"), QString());
    imgTTT = lx::twControl<QLabel>(picAssembly, "imgTTT", lx::pictures::trueTriaxial::imgTTT.left,
                                   lx::pictures::trueTriaxial::imgTTT.top, lx::pictures::trueTriaxial::imgTTT.width,
                                   lx::pictures::trueTriaxial::imgTTT.height);
    imgTTT->setScaledContents(true);
    lx::describePicture(imgTTT, QStringLiteral("True triaxial apparatus"),
                        QStringLiteral("The slides of the apparatus and its assembly around the cubical specimen, loaded by "
                                       "three independent principal stresses."));
    // The sketch view covers the whole picture area and stays hidden unless Form_Load picks the
    // hollow cylinder.
    imgHCT = lx::twControl<lx::AssemblyView>(picAssembly, "imgHCT", 0, 0, 5800, 5985);
    imgHCT->setBackColor(AreaColor);
    lx::describePicture(imgHCT, QStringLiteral("Hollow cylinder apparatus"),
                        QStringLiteral("The assembly of the apparatus around the hollow cylindrical specimen, step by step."));
    imgHCT->hide();
    // The transparent mask over the picture area starts the show: made before the notes and
    // buttons so that it is the first stop of Tab (Space or Enter there is the click); raised
    // above them once loaded.
    lblMask = new lx::ClickMask(picAssembly, QStringLiteral("Click here to start assembly"), [this] { lblMask_Click(); });
    lblMask->setObjectName(QStringLiteral("lblMask"));
    lblMask->setGeometry(lx::twRect(0, 0, 5800, 5985));
    Line1 = lx::twControl<QFrame>(picAssembly, "Line1", 0, 1620, 5800, 30);
    Line1->setFrameShape(QFrame::HLine);
    // One note per index from 0 to 9, loaded from Note0.rtf to Note9.rtf. applyShow shows only the
    // note whose index equals show_.note().
    for (int k = 0; k < 10; ++k) {
        QTextEdit* note = lx::twControl<QTextEdit>(picAssembly, nullptr, 45, OutOfView, 5655, 1590);
        note->setObjectName(QStringLiteral("rtfComments%1").arg(k));
        note->setAccessibleName(QStringLiteral("Slide note %1").arg(k + 1));
        note->setReadOnly(true);
        note->setVisible(false); // until its slide comes
        note->setFrameShape(QFrame::NoFrame);
        note->setStyleSheet(QStringLiteral("background: rgb(255, 255, 192);"));
        lx::RichText(note).loadFile(lx::installPath(QStringLiteral("\\Resources\\TTT\\Note%1.rtf").arg(k)));
        rtfComments[size_t(k)] = note;
    }
    // The visible invitation. While it shows, its text is also the mask's accessible name (see
    // applyShow).
    lblAssembly =
        lx::twControl<QLabel>(picAssembly, "lblAssembly", 0, 525, 5800, 330, QStringLiteral("Click here to start assembly"));
    lblAssembly->setAlignment(Qt::AlignCenter);
    lblAssembly->setFont(lx::formFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    lblAssembly->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192); background: rgb(255, 255, 192);"));

    cmdPrev = lx::twButton(this, QStringLiteral("Previous"), QString(), 120, 6420, 1800, 420);
    cmdNext = lx::twButton(this, QStringLiteral("Next"), QString(), 2120, 6420, 1800, 420);
    cmdSkip = lx::twButton(this, QStringLiteral("Skip Slides"), QString(), 4120, 6420, 1800, 420);
    // Previous and Next stay disabled until the show starts; applyShow sets them from then on.
    cmdPrev->setEnabled(false);
    cmdNext->setEnabled(false);
    cmdStart = lx::twButton(this, QStringLiteral("Start"), QString(), 120, 7200, 1800, 420);
    // Only two things enable Start: applyShow when the show allows it, and a b-value choice on the
    // hollow cylinder.
    cmdStart->setEnabled(false);
    cmdCancel = lx::twButton(this, QStringLiteral("Cancel"), QString(), 2120, 7200, 1800, 420);
    cmdHelp = lx::twButton(this, QStringLiteral("Help"), QString(), 4120, 7200, 1800, 420);

    // The soil and its parameters, right.
    // A little taller than designed, down to the buttons' row: the specimen type's row spans the
    // frame under its caption.
    fraSoilInfo = lx::twControl<QGroupBox>(this, "fraSoilInfo", 6120, 120, 3960, 7080, QStringLiteral(" Soil Parameters "));
    // The soil list opens when the show allows it, or at once when the hollow-cylinder mask is
    // clicked.
    cboParamOptions = promptList(fraSoilInfo, "cboParamOptions", lx::SoilListPrompt, 120, 360, 3720);
    cboParamOptions->setEnabled(false);
    // Stores each caption in lblParameter by the index given. Indices 7 and 8 caption the two
    // lists; the rows below supply the others.
    const auto caption = [this](int i, const QString& text, double left, double top, double width, double height) {
        QLabel* l = lx::twControl<QLabel>(fraSoilInfo, nullptr, left, top, width, height, text);
        l->setObjectName(QStringLiteral("lblParameter%1").arg(i));
        l->setWordWrap(true);
        lblParameter[size_t(i)] = l;
    };
    caption(7, QStringLiteral("Beta angle (deg)"), 120, 840, 1740, 240);
    cboBeta = promptList(fraSoilInfo, "cboBeta", QStringLiteral("Select Beta ..."), 120, 1100, 1740, lblParameter[7]);
    caption(8, QStringLiteral("b - Value"), 2040, 840, 1800, 240);
    cbo_b_value = promptList(fraSoilInfo, "cbo_b_value", QStringLiteral("Select b-value"), 2040, 1100, 1800, lblParameter[8]);
    cboBeta->setEnabled(false);
    cbo_b_value->setEnabled(false);
    // The separator under the lists shows once a soil is chosen.
    Line2 = lx::twControl<QFrame>(fraSoilInfo, "Line2", 120, 1700, 3720, 30);
    Line2->setFrameShape(QFrame::HLine);
    Line2->hide();

    // label indexes lblParameter and box indexes txtParameter. The two differ from the Cc row on:
    // its caption is 11 and its box is 9.
    struct Row {
        int label, box;
        double top; // of the box
        const char* caption;
    };
    // The rows go from top to bottom, because the shift set at the specimen type applies only to
    // the rows listed after it.
    const Row rows[] = {
        {0, 0, 2230, "Liquid Limit (%):"},       {1, 1, 2700, "Plasticity Index (%):"},
        {11, 9, 3170, "Coef. of curvature Cc:"}, {2, 2, 3610, "Initial Water Content:"},
        {3, 3, 4080, "Strain Rate (%/min):"},    {4, 4, 4665, "Specimen Height (mm):"},
        {5, 5, 5115, "Specimen Length (mm):"},   {6, 6, 5565, "Specimen Width (mm):"},
        {9, 7, 6015, "Specimen Type:"},          {10, 8, 6465, "Isotropic consolidation Pressure (kPa):"},
    };
    // The specimen type is long ("Cube trimmed from a K0-consolidated block"): its caption
    // stands at its row's top and its box under it takes the frame's width, so that it shows
    // whole; the row below it moves down by as much.
    constexpr int TypeBox = 7;
    // The distance of the type's box below its row top, and also how far every later row moves.
    // For example, the pressure row moves from 6465 to 6660, with its caption at 6600.
    constexpr double TypeShift = 195;
    double shift = 0; // the rows under the type's
    for (const Row& r : rows) {
        // Only box 7, the specimen type, gets the wide layout. Its caption is 255 high at the row
        // top minus 60, and its box sits 195 lower.
        const bool wide = r.box == TypeBox;
        const double top = r.top + shift;
        if (wide)
            caption(r.label, QString::fromLatin1(r.caption), 120, top - 60, 3720, 255);
        else
            caption(r.label, QString::fromLatin1(r.caption), 120, top - 60, 2580, 420);
        lblParameter[size_t(r.label)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QLineEdit* box = wide ? lx::twControl<QLineEdit>(fraSoilInfo, nullptr, 120, top + TypeShift, 3720, 300)
                              : lx::twControl<QLineEdit>(fraSoilInfo, nullptr, 2760, top, 1080, 300);
        box->setObjectName(QStringLiteral("txtParameter%1").arg(r.box));
        lblParameter[size_t(r.label)]->setBuddy(box);
        txtParameter[size_t(r.box)] = box;
        // The shift is set only after the type row is placed, so the type row itself keeps its
        // listed top.
        if (wide)
            shift = TypeShift;
    }

    // Timer1 paces the cube's show. Timer2 paces the sketch; its 1500 ms holds only until
    // Form_Load takes the animation's own interval.
    Timer1 = new QTimer(this);
    Timer1->setInterval(CubeShow::Interval);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1500);

    // activated fires only on a user's choice, not on setCurrentIndex, so resetList and clear
    // never run these handlers.
    connect(cboParamOptions, &QComboBox::activated, this, &frmTTT::cboParamOptions_Click);
    connect(cboBeta, &QComboBox::activated, this, &frmTTT::cboBeta_Click);
    connect(cbo_b_value, &QComboBox::activated, this, &frmTTT::cbo_b_value_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmTTT::cmdStart_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTTT::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmTTT::cmdHelp_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmTTT::cmdNext_Click);
    connect(cmdPrev, &QPushButton::clicked, this, &frmTTT::cmdPrev_Click);
    connect(cmdSkip, &QPushButton::clicked, this, &frmTTT::cmdSkip_Click);
    connect(Timer1, &QTimer::timeout, this, &frmTTT::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frmTTT::Timer2_Timer);

    // MakeChild must come before Form_Load, which ends by moving the child window with MoveChild.
    lx::MakeChild(this, 10300, 8300, false);
    Form_Load();
}

// Both timers are stopped first, so no tick handler runs while the widgets are being torn down;
// the connection is closed last.
frmTTT::~frmTTT()
{
    Timer1->stop();
    Timer2->stop();
    connection_.Close();
}

void frmTTT::Form_Load()
{
    lx::setLoamixIcon(this);
    cboParamOptions->clear();
    resetList(cboParamOptions);
    // With no entry dialog open, or with its cube not chosen, the kind is the hollow cylinder.
    const dlgTTT_HCT* entry = lx::SingleInstance<dlgTTT_HCT>::peek();
    kind_ = entry && entry->cubeChosen() ? Kind::Cube : Kind::HollowCylinder;
    // The list order matches setupSoils(kind_), which cboParamOptions_Click indexes with the
    // list's current index.
    for (const truetriaxial::Soil& s : truetriaxial::setupSoils(kind_))
        cboParamOptions->addItem(s.name);
    if (kind_ == Kind::Cube) {
        imgTTT->setPixmap(lx::InstallPicture(slidePicture(0)));
    } else {
        setWindowTitle(QStringLiteral("Axial-torional Test on Hollow cylinder: Assembly"));
        // The hollow cylinder's picture area moves down to a top of 600, and the slide buttons are
        // hidden because its sketch needs none.
        picAssembly->move(picAssembly->x(), lx::tw(600));
        imgTTT->hide();
        imgHCT->show();
        imgHCT->setAnimation(lx::assembly::hollowCylinder());
        // The timer takes its interval from the animation, which Timer2_Timer keeps updating after
        // each change.
        Timer2->setInterval(imgHCT->animation().interval());
        for (QPushButton* b : {cmdPrev, cmdNext, cmdSkip})
            b->hide();
        // Only the captions change: boxes 5 and 6 hold the diameters for this kind.
        lblParameter[5]->setText(QStringLiteral("Outer Diameter (mm)"));
        lblParameter[6]->setText(QStringLiteral("Inner Diameter (mm)"));
    }
    // Raised last so it lies above the notes and the invitation, and a click anywhere on the
    // picture reaches it.
    lblMask->raise();
    lx::openOrTell(connection_, truetriaxial::connectionOf(kind_), QStringLiteral("The stored tests could not be opened.\r"));
    lx::MoveChild(this, 0, 0);
}

bool frmTTT::query(lx::Recordset& rs, const QString& sql)
{
    // Keeps the text of the last query in sql_ before running it. On failure, readOrTell reports
    // with the given message and query returns false.
    sql_ = sql;
    return lx::readOrTell(connection_, truetriaxial::connectionOf(kind_), QStringLiteral("The stored tests could not be read.\r"),
                          [&] { rs.Open(sql, connection_, lx::adOpenDynamic, lx::adLockUnspecified); });
}

void frmTTT::setBoxes(const QStringList& texts)
{
    for (int i = 0; i < truetriaxial::BoxCount; ++i) {
        // texts.value(i) gives an empty string past the list's end, so a shorter list blanks the
        // remaining boxes.
        lx::setBoxText(txtParameter[size_t(i)], texts.value(i)); // a long specimen type shows its beginning
    }
}

void frmTTT::cboParamOptions_Click()
{
    const int index = cboParamOptions->currentIndex();
    const std::vector<truetriaxial::Soil>& soils = truetriaxial::setupSoils(kind_);
    // Guards against both no selection (-1) and an index past the soil table.
    if (index < 0 || size_t(index) >= soils.size())
        return;
    referenceNumber_ = soils[size_t(index)].referenceNumber;
    // A new soil drops the old test ID and resets both lists below it, so Start cannot use a test
    // of another soil.
    testId_.clear();
    cboBeta->setEnabled(true);
    cboBeta->clear();
    betas_.clear();
    lx::Recordset rs;
    if (query(rs, truetriaxial::betaListSql(referenceNumber_))) {
        // The Beta list holds the distinct values of column 7 of the result. Each listed value
        // keeps its text and its stored value, which cboBeta_Click maps back.
        betas_ = truetriaxial::listDistinct(truetriaxial::columnValues(rs, 7), 0);
        rs.Close();
        // The student is told only when the query succeeded and returned nothing; a failed query
        // has already shown its own message.
        if (betas_.empty())
            lx::tellStudent(
                QStringLiteral("The database holds no stored tests of %1 (no TestInfo rows for it), so its lists stay empty.")
                    .arg(soils[size_t(index)].name));
    }
    for (const truetriaxial::ListedValue& v : betas_)
        cboBeta->addItem(v.text);
    resetList(cboBeta);
    resetList(cbo_b_value);
    cbo_b_value->setEnabled(false);
    setBoxes(QStringList(truetriaxial::BoxCount, QString()));
    // Every listed soil is a clay: no coefficient of curvature.
    Line2->show();
    // The Cc row is hidden, and the Liquid Limit and Plasticity Index rows move down into its
    // room. For example, the LL caption moves from 2170 to 2320 and its box from 2230 to 2380; the
    // PI caption moves from 2640 to 2780 and its box from 2700 to 2850.
    lblParameter[11]->hide();
    txtParameter[9]->hide();
    lblParameter[0]->move(lblParameter[0]->x(), lx::tw(2420 - 100));
    lblParameter[1]->move(lblParameter[1]->x(), lx::tw(2880 - 100));
    txtParameter[0]->move(txtParameter[0]->x(), lx::tw(2380));
    txtParameter[1]->move(txtParameter[1]->x(), lx::tw(2850));
}

void frmTTT::cboBeta_Click()
{
    // Maps the shown text back to its stored value. When no listed value matches, for example when
    // nothing is chosen, nothing changes.
    const std::optional<double> beta = truetriaxial::storedValueOf(betas_, cboBeta->currentText());
    if (!beta)
        return;
    // A new Beta drops the old test ID, so Start reports that no test is chosen until a b-value
    // loads one.
    testId_.clear();
    cbo_b_value->setEnabled(true);
    cbo_b_value->clear();
    bValues_.clear();
    lx::Recordset rs;
    if (query(rs, truetriaxial::bValueListSql(referenceNumber_, *beta))) {
        // The b-values are the distinct values of column 6, for this soil and the chosen Beta.
        bValues_ = truetriaxial::listDistinct(truetriaxial::columnValues(rs, 6), 2);
        rs.Close();
    }
    for (const truetriaxial::ListedValue& v : bValues_)
        cbo_b_value->addItem(v.text);
    resetList(cbo_b_value);
    setBoxes(QStringList(truetriaxial::BoxCount, QString()));
}

void frmTTT::cbo_b_value_Click()
{
    if (!chosen(cbo_b_value))
        return;
    LoadSoilParameters();
    if (kind_ == Kind::HollowCylinder) {
        // The cube passes the choice to the show, which decides through applyShow whether Start is
        // enabled.
        cmdStart->setEnabled(true); // no slides to wait for
    } else {
        show_.bValueChosen();
        applyShow();
    }
}

void frmTTT::LoadSoilParameters()
{
    testId_.clear();
    // Every box first shows NotAvailable, so any early return below leaves the boxes and
    // paramTexts_ in that state with no test ID.
    QStringList boxes(truetriaxial::BoxCount, lx::NotAvailable);
    setBoxes(boxes);
    paramTexts_ = QStringList(truetriaxial::BoxCount, lx::NotAvailable);
    const std::optional<double> beta = truetriaxial::storedValueOf(betas_, cboBeta->currentText());
    const std::optional<double> b = truetriaxial::storedValueOf(bValues_, cbo_b_value->currentText());
    if (!beta || !b)
        return;
    lx::Recordset info, reference;
    // Two reads are needed: the test row for this soil, Beta and b-value, and the soil's reference
    // row. Both feed setupBoxes.
    if (!query(info, truetriaxial::testSql(kind_, referenceNumber_, *beta, *b))
        || !query(reference, truetriaxial::referenceSql(referenceNumber_)))
        return;
    if (info.eof()) {
        lx::messages().msgBox(QStringLiteral("No stored test has this Beta angle and b-value.\rPlease choose another."),
                              lx::vbOKOnly | lx::vbExclamation, basGlobal::AppTitle);
        return;
    }
    boxes = truetriaxial::setupBoxes(info, reference);
    // Field 1 of the test row is the test ID that Start hands on.
    testId_ = info.Fields(1).toText();
    info.Close();
    reference.Close();
    setBoxes(boxes);
    // The texts handed on are built from the boxes plus the Beta and b-value exactly as the lists
    // show them.
    paramTexts_ = truetriaxial::paramTexts(boxes, cboBeta->currentText(), cbo_b_value->currentText());
}

void frmTTT::cmdStart_Click()
{
    if (!chosen(cboBeta) || !chosen(cbo_b_value)) {
        lx::messages().msgBox(QStringLiteral("Please Check the Beta andgle and b-value"), lx::vbOKOnly, basGlobal::AppTitle);
        return;
    }
    // An empty ID covers both a failed lookup and a Beta/b-value pair with no stored test.
    if (testId_.isEmpty()) {
        lx::messages().msgBox(QStringLiteral("No stored test has this Beta angle and b-value.\rPlease choose another."),
                              lx::vbOKOnly | lx::vbExclamation, basGlobal::AppTitle);
        return;
    }
    frmScreenDASTTT::Start(truetriaxial::kindText(kind_), cboParamOptions->currentText(), testId_);
}

void frmTTT::cmdCancel_Click() { lx::UnloadLater(this); }

void frmTTT::cmdHelp_Click() { ShowHelpTopic(1, QStringLiteral("html/Simulations/SimTTT.htm")); }

// Tells the show whether a soil and a b-value are chosen; the show uses this on next, skip and
// tick.
CubeShow::Choices frmTTT::choices() const { return {.soil = chosen(cboParamOptions), .bValue = chosen(cbo_b_value)}; }

void frmTTT::applyShow()
{
    // Copies the show's state onto the widgets in one direction; nothing here changes show_.
    lblAssembly->setVisible(show_.invitationVisible());
    // Once the slides run, a click on the picture starts them from the first again.
    lblMask->setAccessibleName(show_.invitationVisible() ? lblAssembly->text() : QStringLiteral("Start the slides again"));
    // Step 0 keeps the opening picture that Form_Load set.
    if (show_.step() >= 1)
        imgTTT->setPixmap(lx::InstallPicture(slidePicture(show_.step())));
    // A note waiting for its slide is out of view, and so out of a screen reader's and Tab's way.
    for (int k = 0; k < 10; ++k) {
        // Only the note equal to show_.note() comes to NoteTop and shows. An index outside 0 to 9
        // hides all ten notes.
        rtfComments[size_t(k)]->move(rtfComments[size_t(k)]->x(), lx::tw(k == show_.note() ? NoteTop : OutOfView));
        rtfComments[size_t(k)]->setVisible(k == show_.note());
    }
    cmdPrev->setEnabled(show_.previousEnabled());
    cmdNext->setEnabled(show_.nextEnabled());
    cmdSkip->setVisible(show_.skipVisible());
    cboParamOptions->setEnabled(show_.soilListEnabled());
    // Start is only ever enabled here, never disabled, so a Start once enabled stays enabled.
    if (show_.startEnabled())
        cmdStart->setEnabled(true);
    // The timer restarts only when it is idle, so a running wait is not reset by each call.
    if (!show_.timerRunning())
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void frmTTT::lblMask_Click()
{
    // The hollow cylinder needs no show: the click hides the invitation and Line1, starts the
    // sketch and opens the soil list at once.
    if (kind_ == Kind::HollowCylinder) {
        lblAssembly->hide();
        lblMask->setAccessibleName(QStringLiteral("Assembly under way"));
        Line1->hide();
        Timer2->start();
        cboParamOptions->setEnabled(true);
        return;
    }
    show_.start();
    Timer1->stop(); // the wait starts again from the click
    applyShow();
}

void frmTTT::cmdNext_Click()
{
    // Stopping the timer first means applyShow restarts the automatic wait from this click if the
    // show still runs.
    Timer1->stop();
    show_.next(choices());
    applyShow();
}

void frmTTT::cmdPrev_Click()
{
    Timer1->stop();
    show_.previous();
    applyShow();
}

void frmTTT::cmdSkip_Click()
{
    // Skip Slides goes once pressed; the keys go on to the soil list, the next thing to do,
    // also while the slides run and the list is open already (Qt would pass them on to the
    // box made after the button).
    const bool keys = cmdSkip->hasFocus();
    show_.skip(choices());
    applyShow();
    if (keys && cboParamOptions->isEnabled())
        cboParamOptions->setFocus(Qt::OtherFocusReason);
}

void frmTTT::Timer1_Timer()
{
    show_.tick(choices());
    applyShow();
}

void frmTTT::Timer2_Timer()
{
    // A negative tick means the sketch has shown its last change, so the timer stops.
    if (imgHCT->tick() < 0) {
        Timer2->stop();
        lblMask->setAccessibleName(QStringLiteral("Assembly complete"));
        return;
    }
    // The sketch sets its own pace: 800 ms for the ninth to the thirteenth change.
    Timer2->setInterval(imgHCT->animation().interval());
}
