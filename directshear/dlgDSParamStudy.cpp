/*
 * Dialog around a ParamStudy. Form_Load fills the sand list and opens the connection, and this
 * must happen before a sand can be chosen. Each choice clears the study, runs chooseSand on that
 * connection and shows the stress and void ratio texts in six read-only boxes. The Create command
 * opens a report from the study's texts, curve and counts. showStudy keeps that command enabled
 * exactly when the study can report, and it runs after every change to the study.
 */
#include "directshear/dlgDSParamStudy.h"

#include "lab/StoredTest.h"
#include "directshear/DirectShearSoils.h"
#include "directshear/frmDirectShearReport.h"

#include "app/ChildWindows.h"
#include "app/basGlobal.h"
#include "platform/Controls.h"
#include "platform/FormRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {} // namespace

// The callback passed to StudyDialog removes this dialog from SingleInstance, so a later request
// builds a new one.
dlgDSParamStudy::dlgDSParamStudy()
    : lx::StudyDialog({.activity = lx::activities::DirectShearStudy,
                       .helpTopic = QStringLiteral("html/Simulations/SimDirectShear.htm")},
                      [this] { lx::SingleInstance<dlgDSParamStudy>::forget(this); })
{
    setWindowTitle(QStringLiteral("Parametric Study - Direct Shear Test"));

    CboParOption = lx::twControl<QComboBox>(this, "CboParOption", 120, 150, 3720, 315);
    fraParameters = lx::twControl<QGroupBox>(this, "fraParameters", 120, 600, 5520, 1380, QString());
    // Made row by row, the order a screen reader reads them in: each caption, then its boxes.
    Label1 = lx::twControl<QLabel>(fraParameters, "Label1", 120, 345, 1800, 255, QStringLiteral("Normal Stress (kPa):"));
    // There is one box per possible test, three in all. Each box starts 1140 twips right of the
    // one before it: 2040, 3180 and 4320.
    for (size_t k = 0; k < 3; ++k) {
        txtNormalStressValues[k] =
            lx::twControl<QLineEdit>(fraParameters, "txtNormalStressValues", 2040 + double(k) * 1140, 300, 1035, 315);
        txtNormalStressValues[k]->setReadOnly(true);
    }
    Label2 = lx::twControl<QLabel>(fraParameters, "Label2", 120, 855, 1800, 255, QStringLiteral("Void Ratio (e):"));
    for (size_t k = 0; k < 3; ++k) {
        txt_e_Values[k] = lx::twControl<QLineEdit>(fraParameters, "txt_e_Values", 2040 + double(k) * 1140, 810, 1035, 315);
        txt_e_Values[k]->setReadOnly(true);
    }
    lx::nameRow(Label1->text(), txtNormalStressValues);
    lx::nameRow(Label2->text(), txt_e_Values);
    addCommands({.create = {120, 2220, 1695, 375},
                 .cancel = {3060, 2220, 1215, 375},
                 .help = {4425, 2220, 1215, 375},
                 .createTip = QStringLiteral("Create Report"),
                 .cancelTip = QStringLiteral("Go Back"),
                 .helpTip = QStringLiteral("Go Back")});
    // The designed tip is a slip; a screen reader is told what the button does.
    cmdHelp->setAccessibleDescription(QStringLiteral("Opens help on the direct shear parametric study"));
    // The command stays disabled until a sand with at least one reportable test has been chosen.
    cmdCreate->setEnabled(false);

    // Qt emits activated only on a user's choice, so filling the list in Form_Load does not start
    // a study.
    connect(CboParOption, &QComboBox::activated, this, &dlgDSParamStudy::CboParOption_Click);

    lx::MakeChild(this, 5900, 3200, true);
    Form_Load();
}

void dlgDSParamStudy::Form_Load()
{
    for (const lx::SoilEntry& s : directshear::StudySands())
        CboParOption->addItem(s.name);
    lx::makePromptList(CboParOption);
    ending.reset();
    lx::openOrTell(connection, basGlobal::DirectShearConnection,
                   QStringLiteral("The direct shear database could not be opened:\r"));
}

void dlgDSParamStudy::CboParOption_Click()
{
    // The boxes are emptied and Create is disabled before the lookup. A pick that is not a known
    // sand, such as the prompt entry, leaves nothing of the previous sand to report.
    study_.clear();
    showStudy();
    const auto sand = directshear::FindSand(directshear::StudySands(), CboParOption->currentText());
    if (!sand)
        return;
    // chooseSand empties the study itself when it throws.
    lx::readOrTell(connection, basGlobal::DirectShearConnection, QStringLiteral("The tests of this sand could not be read:\r"),
                   [&] { study_.chooseSand(connection, *sand); });
    showStudy();
    // The message says either why nothing can be reported or which tests were left out. It is
    // empty when every stored test was taken.
    if (!study_.message().isEmpty())
        lx::tellStudent(study_.message());
}

void dlgDSParamStudy::showStudy()
{
    // All three columns are written, so columns without a test are blanked by their empty texts.
    for (int k = 0; k < 3; ++k) {
        txtNormalStressValues[size_t(k)]->setText(study_.normalStressText(k));
        txt_e_Values[size_t(k)]->setText(study_.voidRatioText(k));
    }
    cmdCreate->setEnabled(study_.canReport());
}

frmDirectShearReport* dlgDSParamStudy::cmdCreate_Click()
{
    // This repeats the command's enabled state for a direct call.
    if (!study_.canReport())
        return nullptr;
    // The report title uses the combo box text, which is the chosen sand's name.
    return counted(
        frmDirectShearReport::Open(CboParOption->currentText(), study_.texts(), study_.points(), study_.curveCounts()));
}
