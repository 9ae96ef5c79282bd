/*
 * Reads a chosen soil's parameters from the reference database and keeps the set-up form's widgets
 * in step with SetupRules. LoadSoilParameters runs the TestInfo query and then the Reference query
 * on one connection. Every box starts as the missing text and is overwritten only where a found
 * row fills it. Each form event (a click on the mask, a timer tick, a soil choice) first updates
 * the rules, then applyRules copies them onto the timer, the list, Start and the mask's accessible
 * name. The connection is opened at load and opened again at a choice if it is closed.
 */
#include "lab/SetupForm.h"

#include "lab/AssemblyView.h"
#include "lab/ClickMask.h"
#include "lab/StoredTest.h"

#include "app/ChildWindows.h"
#include "app/FrameAssets.h"
#include "app/basGlobal.h"
#include "app/basHTMLHelp.h"
#include "platform/Accessible.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Database.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace lx {

QString ReferenceNumberText(float referenceNumber) { return SingleText(referenceNumber); }

QString TestInfoQuery(const SoilParameterTable& table, float referenceNumber)
{
    return table.testInfoSql + ReferenceNumberText(referenceNumber);
}

QString ReferenceQuery(const SoilParameterTable& table, float referenceNumber)
{
    return table.referenceSql + ReferenceNumberText(referenceNumber);
}

SoilParameters LoadSoilParameters(Connection& connection, const SoilParameterTable& table, float referenceNumber)
{
    SoilParameters p;
    // Sizes texts to boxCount before fill indexes into it by box number.
    for (int i = 0; i < table.boxCount; ++i)
        p.texts << table.format.missing;
    const QString number = ReferenceNumberText(referenceNumber);
    // Copies the texts a row fills over the missing ones.
    const auto fill = [&](Recordset& rs, const std::vector<ParamSlot>& boxes) {
        // ParamTexts reads a full set, but only the boxes this query's slots name are copied;
        // slots whose box lies outside 0..boxCount-1 are ignored.
        const QStringList read = ParamTexts(rs, boxes, table.boxCount, table.format);
        for (const ParamSlot& s : boxes)
            if (s.box >= 0 && s.box < table.boxCount)
                p.texts[s.box] = read[s.box];
    };
    try {
        Recordset rs;
        rs.Open(TestInfoQuery(table, referenceNumber), connection, adOpenDynamic, adLockUnspecified);
        // Only the first row is read; eof on opening means the query found no row.
        p.testInfoFound = !rs.eof();
        if (p.testInfoFound) {
            fill(rs, table.testInfoSlots);
            // A testIdPosition beyond the row's fields, or a missing value, leaves testId empty,
            // which becomes a problem below.
            if (table.testIdPosition < rs.fieldCount() && !rs.Fields(table.testIdPosition).isMissing())
                p.testId = rs.Fields(table.testIdPosition).toText().trimmed();
        }
        rs.Close();
        // The same Recordset is reused for the second query after Close.
        rs.Open(ReferenceQuery(table, referenceNumber), connection, adOpenDynamic, adLockUnspecified);
        p.referenceFound = !rs.eof();
        if (p.referenceFound)
            fill(rs, table.referenceSlots);
        rs.Close();
    } catch (const DatabaseError& e) {
        // Returns at once, so boxes filled before the error keep their texts and the found flags
        // show how far reading got.
        p.testId.clear();
        p.problem = QStringLiteral("The database could not be read: ") + e.message();
        return p;
    }
    // The first failing check decides the message: with no TestInfo row, a missing Reference row
    // is not reported.
    if (!p.testInfoFound)
        p.problem = QStringLiteral("The database holds no test for reference number ") + number + u'.';
    else if (p.testId.isEmpty())
        p.problem = QStringLiteral("The stored test of reference number ") + number + QStringLiteral(" has no test identifier.");
    else if (table.referenceRequired && !p.referenceFound)
        p.problem = QStringLiteral("The database holds no reference for reference number ") + number + u'.';
    // Any problem clears testId, so cmdStart_Click's TestID check agrees with usable().
    if (!p.usable())
        p.testId.clear();
    return p;
}

void SetupRules::assemblyClicked()
{
    // A click after the assembly ended sets running again; start is left as it is.
    running = true;
    listOpen = true;
}

void SetupRules::assemblyFinished()
{
    running = false;
    // A soil that proved unusable has already cleared start, so it stays disabled here.
    if (chosen && usableSoil)
        start = true;
}

void SetupRules::soilChosen(bool usable)
{
    // Example: a usable soil chosen while running leaves start false until assemblyFinished;
    // chosen after the end, it enables Start at once; an unusable one disables it.
    chosen = true;
    usableSoil = usable;
    if (!usable)
        start = false;
    else if (!running)
        start = true;
}

void makePromptList(QComboBox* list, const QString& prompt, const QString& lists)
{
    if (!lists.isEmpty())
        captionList(list, lists);
    list->setEditable(false);
    list->setPlaceholderText(prompt);
    // No current entry, so the placeholder prompt shows.
    list->setCurrentIndex(-1);
}

SetupForm::SetupForm(SetupFormDesign design) : design_(std::move(design))
{
    setWindowTitle(design_.caption);
    setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));

    Picture1 = new AssemblyView(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twRect(120, 120, 5900, 5350));
    Picture1->setBackColor(BgrColor(0x00C0FFFF));
    describePicture(Picture1, QStringLiteral("Assembly of the apparatus"), QString());
    lblAssembly = twControl<QLabel>(Picture1, "lblAssembly", 0, design_.assemblyLabelTop, design_.assemblyLabelWidth, 375,
                                    QStringLiteral("Click anywhere to start assembly"));
    lblAssembly->setAlignment(Qt::AlignCenter);
    lblAssembly->setFont(formFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    lblAssembly->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(BgrColor(0x00C00000).name()));
    lblMask = new ClickMask(Picture1, lblAssembly->text(), [this] { lblMask_Click(); });
    lblMask->setObjectName(QStringLiteral("lblMask"));
    // The mask covers the drawing area, so any click there reaches lblMask_Click.
    lblMask->setGeometry(twRect(0, 0, 5895, 5235));

    fraSoilInfo =
        twControl<QGroupBox>(this, "fraSoilInfo", 6150, 120, design_.frameWidth, 4695, QStringLiteral(" Soil Parameters "));
    lblTest = twControl<QLabel>(fraSoilInfo, "lblTest", 120, 360, 3375, 255, design_.testCaption);
    cboParamOptions = twControl<QComboBox>(fraSoilInfo, "cboParamOptions", 120, 720, design_.listWidth, 315);
    lblTest->setBuddy(cboParamOptions);
    makePromptList(cboParamOptions);
    cboParamOptions->setEnabled(false);
    const int boxes = design_.parameters.boxCount;
    for (int i = 0; i < boxes; ++i) {
        // Without a designed top, box i stands at 1280 + 460·i twips: box 2 at 2200.
        const double top = size_t(i) < design_.boxTops.size() ? design_.boxTops[size_t(i)] : 1280 + 460 * i;
        const QString caption = size_t(i) < design_.captions.size() ? design_.captions[size_t(i)] : QString();
        const bool wide = i == design_.wideBox;
        const double wideWidth = design_.frameWidth - 240;
        // A wide box has its caption 45 twips above top and the box 210 below it, both spanning
        // the frame less 120 twips on each side; other captions are right-aligned beside a
        // 975-twip box at boxLeft.
        auto* label = wide ? twControl<QLabel>(fraSoilInfo, nullptr, 120, top - 45, wideWidth, 255, caption)
                           : twControl<QLabel>(fraSoilInfo, nullptr, 120, top + 45, design_.captionWidth, 255, caption);
        label->setObjectName(QStringLiteral("lblParameter(%1)").arg(i));
        label->setAlignment((wide ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        auto* box = wide ? twControl<QLineEdit>(fraSoilInfo, nullptr, 120, top + 210, wideWidth, 360, NotAvailable)
                         : twControl<QLineEdit>(fraSoilInfo, nullptr, design_.boxLeft, top, 975, 360, NotAvailable);
        box->setObjectName(QStringLiteral("txtParameter(%1)").arg(i));
        box->setReadOnly(true);
        label->setBuddy(box);
        // A boxShown list shorter than the box count leaves the remaining boxes shown.
        const bool shown = size_t(i) >= design_.boxShown.size() || design_.boxShown[size_t(i)];
        label->setVisible(shown);
        box->setVisible(shown);
        lblParameter.push_back(label);
        txtParameter.push_back(box);
        ParamTexts << NotAvailable;
    }
    // A screen reader reads the boxes as the frame shows them, top down (the direct shear
    // form shows its last two boxes first), each caption before its box.
    std::vector<int> shownOrder(size_t(boxes), 0);
    std::iota(shownOrder.begin(), shownOrder.end(), 0);
    // A stable sort keeps boxes at equal heights in index order; raising each pair in turn puts
    // the siblings in that order.
    std::stable_sort(shownOrder.begin(), shownOrder.end(),
                     [this](int a, int b) { return txtParameter[size_t(a)]->y() < txtParameter[size_t(b)]->y(); });
    for (int i : shownOrder) {
        lblParameter[size_t(i)]->raise();
        txtParameter[size_t(i)]->raise();
    }

    cmdStart = twButton(this, QStringLiteral("Start"), QStringLiteral("Do Simulation"), design_.buttonLefts[0], design_.buttonTop,
                        1150, 450);
    cmdCancel =
        twButton(this, QStringLiteral("Cancel"), QStringLiteral("Go Back"), design_.buttonLefts[1], design_.buttonTop, 1150, 450);
    cmdHelp = twButton(this, QStringLiteral("Help"), QString(), design_.buttonLefts[2], design_.buttonTop, 1150, 450);
    // Start stays disabled until the rules enable it.
    cmdStart->setEnabled(false);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &SetupForm::Timer1_Timer);
    connect(cboParamOptions, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 comes from clearing the list and reads no soil.
        if (index >= 0)
            cboParamOptions_Click();
    });
    connect(cmdStart, &QPushButton::clicked, this, &SetupForm::cmdStart_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &SetupForm::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &SetupForm::cmdHelp_Click);

    MakeChild(this, design_.widthTw, design_.heightTw, false);
    Form_Load();
}

// Stops the timer and closes the connection.
SetupForm::~SetupForm() { Form_Unload(); }

void SetupForm::Form_Load()
{
    setLoamixIcon(this);
    Picture1->setAnimation(design_.assembly);
    // Without an interval from the animation, the timer ticks every 600 ms.
    Timer1->setInterval(design_.assembly.interval() > 0 ? design_.assembly.interval() : 600);
    for (const SoilEntry& soil : design_.soils)
        cboParamOptions->addItem(soil.name);
    // Cleared after the entries are added, so the prompt shows and no soil counts as chosen.
    cboParamOptions->setCurrentIndex(-1);
    MoveChild(this, 0, 0);
    // A database that cannot be opened now is tried again, and reported, at the first choice.
    connection_ = std::make_unique<Connection>();
    try {
        connection_->Open(design_.connection);
    } catch (const DatabaseError&) {
        // Left closed so that openIfClosed tries again at the first choice and reports the error
        // then.
        connection_->Close();
    }
}

void SetupForm::Form_Unload()
{
    Timer1->stop();
    if (connection_)
        connection_->Close();
}

int SetupForm::soilIndex() const
{
    const int i = cboParamOptions->currentIndex();
    // An index beyond the designed soils also counts as no choice.
    return i >= 0 && size_t(i) < design_.soils.size() ? i : -1;
}

void SetupForm::cboParamOptions_Click()
{
    const int i = soilIndex();
    if (i < 0)
        return;
    RefNumber = design_.soils[size_t(i)].referenceNumber;
    LoadSoilParameters();
}

void SetupForm::LoadSoilParameters()
{
    // problem stays empty unless opening the connection fails.
    SoilParameters p;
    try {
        openIfClosed(*connection_, design_.connection);
    } catch (const DatabaseError& e) {
        p.problem = QStringLiteral("The database could not be opened: ") + e.message();
    }
    if (p.problem.isEmpty()) {
        p = lx::LoadSoilParameters(*connection_, design_.parameters, RefNumber);
    } else {
        // With no connection, every box shows the missing text.
        for (int i = 0; i < design_.parameters.boxCount; ++i)
            p.texts << design_.parameters.format.missing;
    }
    TestID = p.testId;
    ParamTexts = p.texts;
    for (size_t i = 0; i < txtParameter.size(); ++i) {
        // A long text (a specimen type) shows its beginning, and the whole in its tip.
        setBoxText(txtParameter[i], ParamTexts.value(int(i)));
    }
    // The rules and widgets are updated before the message box appears.
    rules_.soilChosen(p.usable());
    applyRules();
    if (!p.usable())
        messages().msgBox(cboParamOptions->currentText() + QStringLiteral(" cannot be simulated.\r") + p.problem
                              + QStringLiteral("\rPlease choose another soil."),
                          vbOKOnly | vbExclamation, basGlobal::AppTitle);
}

void SetupForm::lblMask_Click()
{
    // With the invitation hidden, assemblyState names the assembly's state instead.
    lblAssembly->hide();
    rules_.assemblyClicked();
    applyRules();
}

// The picture's hot spot says what the assembly is doing once the invitation is gone.
static QString assemblyState(bool invited, bool running)
{
    if (invited)
        return {};
    return running ? QStringLiteral("Assembly under way") : QStringLiteral("Assembly complete");
}

void SetupForm::Timer1_Timer()
{
    // A negative tick means no step was left; otherwise the next tick waits as long as the
    // animation's current interval, when it gives one.
    if (Picture1->tick() < 0)
        rules_.assemblyFinished();
    else if (Picture1->animation().interval() > 0)
        Timer1->setInterval(Picture1->animation().interval());
    applyRules();
}

void SetupForm::applyRules()
{
    // The timer is started only when inactive, so a tick's new interval is not restarted by a
    // later call.
    if (rules_.timerRunning() && !Timer1->isActive())
        Timer1->start();
    else if (!rules_.timerRunning())
        Timer1->stop();
    cboParamOptions->setEnabled(rules_.listEnabled());
    cmdStart->setEnabled(rules_.startEnabled());
    const QString state = assemblyState(!lblAssembly->isHidden(), rules_.timerRunning());
    // Before the click the mask reads "Click anywhere to start assembly"; after it, "Assembly
    // under way" while the timer runs and "Assembly complete" once it stops.
    lblMask->setAccessibleName(state.isEmpty() ? lblAssembly->text() : state);
}

void SetupForm::cmdStart_Click()
{
    // Only a listed soil whose test can run is started, whatever enabled the button.
    if (!rules_.startEnabled() || soilIndex() < 0 || TestID.isEmpty())
        return;
    // The list's visible text is passed as the soil's name.
    StartRun(cboParamOptions->currentText());
}

void SetupForm::cmdCancel_Click() { UnloadLater(this); }

void SetupForm::cmdHelp_Click() { ShowHelpTopic(1, design_.helpTopic); }

} // namespace lx
