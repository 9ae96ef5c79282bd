/*
 * Triaxial parametric study dialog, kept as a single instance. ShowParamStudy sets the specimen
 * and type on that instance, then runs Form_Load and shows it. Form_Load creates a fresh
 * ParamStudy, defaults to varying the confining pressure and reopens the reference connection. The
 * option buttons pick the quantity that varies, which refills the soil list; choosing a soil reads
 * its tests through the connection, and showValues copies the fixed value and the five varied
 * values into read-only boxes. Create builds a report window only when the study reports it can.
 */
#include "triaxial/dlgCIDCParamStudy.h"

#include "lab/ReportWindow.h"
#include "lab/StoredTest.h"
#include "LXParamReport.h"
#include "app/ChildWindows.h"
#include "app/basGlobal.h"
#include "lab/SetupForm.h"
#include "platform/Controls.h"
#include "platform/FormRegistry.h"
#include "triaxial/StudyDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using Registry = lx::SingleInstance<dlgCIDCParamStudy>;
using paramstudy::Varies;

} // namespace

// StudyDialog is given a callback that drops this dialog from the single-instance registry.
dlgCIDCParamStudy::dlgCIDCParamStudy()
    : lx::StudyDialog({.activity = lx::activities::TriaxialStudy,
                       .helpTopic = QStringLiteral("html/Simulations/SimTriaxialParam.htm")},
                      [this] { Registry::forget(this); })
{
    // Closing the dialog deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Parametric Study - CIDC Test"));
    setFixedSize(lx::tw(6960), lx::tw(3600));

    lblParameters = lx::twControl<QLabel>(this, "lblParameters", 120, 120, 6720, 255,
                                          QStringLiteral("Choose a parameter and Select the parameter sets"));
    fraParameters = lx::twControl<QGroupBox>(this, "fraParameters", 120, 420, 2760, 975, QStringLiteral("Parameters"));
    optPressure =
        lx::twControl<QRadioButton>(fraParameters, "optPressure", 180, 300, 2460, 255, QStringLiteral("Confining Pressure"));
    optVoidRatio = lx::twControl<QRadioButton>(fraParameters, "optVoidRatio", 180, 600, 2460, 255, QStringLiteral("Void Ratio"));
    optPressure->setChecked(true);
    CboParOption = lx::twControl<QComboBox>(this, "CboParOption", 3120, 660, 3720, 315);
    lx::makePromptList(CboParOption, QStringLiteral("Select Soil Type!"));
    CboParOption->setToolTip(QStringLiteral("Select Parameter Option"));
    lblParameterVal = lx::twControl<QLabel>(this, "lblParameterVal", 120, 1590, 3480, 255);
    txtParameterVal = lx::twControl<QLineEdit>(this, "txtParameterVal", 3720, 1545, 1215, 315);
    lblParameterVar = lx::twControl<QLabel>(this, "lblParameterVar", 120, 2070, 6720, 255);
    const char* tips[] = {"First Value", "Second Value", "Third Value", "Fourth Value", "Fifth Value"};
    for (int i = 0; i < 5; ++i) {
        // All five boxes share one object name. They sit 1365 twips apart: 1215 twips wide with a
        // 150-twip gap.
        QLineEdit* box = lx::twControl<QLineEdit>(this, "txtValues", 120 + i * 1365, 2400, 1215, 315);
        box->setToolTip(QString::fromLatin1(tips[i]));
        box->setReadOnly(true);
        txtValues[size_t(i)] = box;
    }
    txtParameterVal->setReadOnly(true);
    lblParameterVal->setBuddy(txtParameterVal);
    addCommands({.create = {120, 3000, 1695, 375},
                 .cancel = {4260, 3000, 1215, 375},
                 .help = {5625, 3000, 1215, 375},
                 .cancelTip = QStringLiteral("Go Back")});

    lx::onSelected(optPressure, this, &dlgCIDCParamStudy::optPressure_Click);
    lx::onSelected(optVoidRatio, this, &dlgCIDCParamStudy::optVoidRatio_Click);
    // activated fires only on a user's choice, so the clear and setCurrentIndex calls in
    // chooseVaries do not trigger a soil read.
    connect(CboParOption, &QComboBox::activated, this, &dlgCIDCParamStudy::CboParOption_Click);
}

void dlgCIDCParamStudy::Form_Load()
{
    // Each load replaces the study, dropping any earlier choice of soil. The study must exist
    // before optPressure_Click, which reads it.
    study_ = std::make_unique<paramstudy::ParamStudy>(strSpecimen, strSimType);
    ending.reset();
    optPressure->setChecked(true);
    // setChecked on a button that is already checked reports no change, so the handler is called
    // directly to fill the list.
    optPressure_Click();
    const QString code = study_->code();
    connectionString_ = study_->connectionString();
    // A clay study always varies the confining pressure.
    optVoidRatio->setVisible(!study_->clay());
    if (code == QLatin1String("CIUC"))
        setWindowTitle(QStringLiteral("Parametric Study - CIUC Test"));
    else if (code == QLatin1String("UUC "))
        setWindowTitle(QStringLiteral("Parametric Study - UUC Test"));
    else
        setWindowTitle(QStringLiteral("Parametric Study - CIDC Test"));
    // Closing first makes every load reopen the connection with the current study's string.
    connection.Close();
    lx::openOrTell(connection, connectionString_, QStringLiteral("The reference database could not be opened:\r"));
}

void dlgCIDCParamStudy::chooseVaries(Varies varies, const QString& fixedLabel, const QString& variedLabel)
{
    const QStringList soils = study_->chooseVaries(varies);
    CboParOption->clear();
    CboParOption->setCurrentIndex(-1);
    // The boxes are refreshed before the empty check, so they clear even when no soil qualifies.
    // In that case the captions keep their previous text.
    showValues();
    if (soils.isEmpty())
        return;
    CboParOption->addItems(soils);
    // Leaves no soil preselected after the refill, so the student must pick one.
    CboParOption->setCurrentIndex(-1);
    lblParameterVal->setText(fixedLabel);
    lblParameterVar->setText(variedLabel);
    lx::nameRow(variedLabel, txtValues);
}

void dlgCIDCParamStudy::optPressure_Click()
{
    // A clay study holds the water content fixed in place of the void ratio.
    chooseVaries(Varies::ConfiningPressure,
                 study_->clay() ? QStringLiteral("Constant Water Content (%):") : QStringLiteral("Constant Void Ratio:"),
                 QStringLiteral("Confining Pressure Variation (kPa):"));
}

void dlgCIDCParamStudy::optVoidRatio_Click()
{
    chooseVaries(Varies::VoidRatio, QStringLiteral("Constant Confining Pressure (kPa):"),
                 QStringLiteral("Void Ratio Variation:"));
}

void dlgCIDCParamStudy::CboParOption_Click()
{
    const QString soil = CboParOption->currentText();
    // The boxes are refreshed whether or not the read succeeded.
    lx::readOrTell(connection, connectionString_, QStringLiteral("The tests of this soil could not be read:\r"),
                   [&] { study_->chooseSoil(soil, connection); });
    showValues();
}

// values() must hold at least five entries, one for each box.
void dlgCIDCParamStudy::showValues()
{
    txtParameterVal->setText(study_->fixedText());
    for (int i = 0; i < 5; ++i)
        txtValues[size_t(i)]->setText(study_->values()[size_t(i)]);
}

// Returns no window when the study cannot report. The message depends on whether a soil has been
// chosen yet.
lx::frmStudyReport* dlgCIDCParamStudy::cmdCreate_Click()
{
    if (!study_->canReport()) {
        lx::tellStudent(
            study_->soil().isEmpty()
                ? QStringLiteral("Please select a soil first: its stored tests make the report.")
                : QStringLiteral("No stored test of ") + study_->soil()
                      + QStringLiteral(
                          " lies in the range of this study, so there is nothing to report.\rPlease select another soil."));
        return nullptr;
    }
    return counted(lx::showReportWindow<lx::frmStudyReport>(
        std::make_unique<lx::frmStudyReport>(),
        [this](lx::frmStudyReport& r) {
            r.ctlLXParamReport->strConnectionString = connectionString_;
            r.ctlLXParamReport->CreateReport(study_->testName(), study_->text(), study_->reportData());
        },
        basGlobal::AppTitle));
}

namespace triaxial {

// The same dialog is reused. Its fields are set before Form_Load, which builds the study from
// them.
void ShowParamStudy(const QString& strSpecimen, const QString& strSimType)
{
    dlgCIDCParamStudy& dialog = Registry::get();
    dialog.strSpecimen = strSpecimen;
    dialog.strSimType = strSimType;
    dialog.Form_Load();
    // A dialog of the frame's: in front, and Escape closes it as Close does.
    lx::ShowAsChild(&dialog);
}

} // namespace triaxial
