/*
 * Parametric study dialog. Form_Load fixes the kind from the entry dialog, checks its option,
 * disables the other and opens the connection. Choosing the option fills the soil combo. Choosing
 * a soil reads that soil's tests inside its pressure window and fills up to seven boxes, with the
 * matching TestIDs in titles_. Create hands count_ and titles_ to the report. titles_ and count_
 * are the state shared between choosing a soil and creating the report; clearValues resets them
 * whenever the option or the soil changes, so a report never mixes two soils.
 */
#include "truetriaxial/dlgTTT_HCT_param.h"

#include "lab/StoredTest.h"
#include "truetriaxial/dlgTTT_HCT.h"
#include "truetriaxial/frmTTTReport.h"
#include "truetriaxial/WorkingCopies.h"

#include "lab/SetupForm.h"
#include "lab/StudyWalk.h"

#include "app/ChildWindows.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Numbers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using truetriaxial::Kind;

// The second argument lets the SingleInstance registry drop this window; titles_ holds the report
// title at 0 and TestIDs at 1 to MaxTests.
dlgTTT_HCT_param::dlgTTT_HCT_param()
    : lx::StudyDialog({.activity = lx::activities::TrueTriaxialStudy, .helpTopic = QStringLiteral("html/Simulations/SimTTT.htm")},
                      [this] { lx::SingleInstance<dlgTTT_HCT_param>::forget(this); }),
      titles_(MaxTests + 1)
{
    lblParameters = lx::twControl<QLabel>(this, "lblParameters", 120, 120, 6000, 300,
                                          QStringLiteral("Choose a parameter and Select the parameter sets"));
    lblParameters->setFont(lx::formFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    fraParameters = lx::twControl<QGroupBox>(this, "fraParameters", 120, 480, 2400, 1080, QStringLiteral("Parameters"));
    opt_b_value = lx::twControl<QRadioButton>(fraParameters, "opt_b_value", 240, 300, 2000, 300, QStringLiteral("b-value"));
    optBetaAngle = lx::twControl<QRadioButton>(fraParameters, "optBetaAngle", 240, 660, 2000, 300, QStringLiteral("Beta Angle"));
    CboParOption = lx::twControl<QComboBox>(this, "CboParOption", 2700, 600, 3420, 315);
    lx::makePromptList(CboParOption, QString());
    lblParameterVal =
        lx::twControl<QLabel>(this, "lblParameterVal", 2700, 1100, 2340, 240, QStringLiteral("Effective Confining Pressure:"));
    txtParameterVal = lx::twControl<QLineEdit>(this, "txtParameterVal", 5100, 1060, 1020, 300);
    txtParameterVal->setReadOnly(true);
    lblParameterVal->setBuddy(txtParameterVal);
    lblParameterVar = lx::twControl<QLabel>(this, "lblParameterVar", 120, 1740, 2400, 240);
    // Boxes start 860 twips apart and are 800 wide, so the seventh starts at 5280 and ends at
    // 6080, inside the 6300-wide form.
    for (int k = 0; k < MaxTests; ++k) {
        QLineEdit* box = lx::twControl<QLineEdit>(this, nullptr, 120 + 860.0 * k, 2040, 800, 300);
        box->setObjectName(QStringLiteral("txtValues%1").arg(k));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        txtValues[size_t(k)] = box;
    }
    addCommands({.create = {120, 2640, 1920, 420}, .cancel = {2160, 2640, 1920, 420}, .help = {4200, 2640, 1920, 420}});

    lx::onSelected(opt_b_value, this, &dlgTTT_HCT_param::opt_b_value_Click);
    lx::onSelected(optBetaAngle, this, &dlgTTT_HCT_param::optBetaAngle_Click);
    connect(CboParOption, &QComboBox::activated, this, &dlgTTT_HCT_param::CboParOption_Click);

    lx::MakeChild(this, 6300, 3750, true);
    Form_Load();
}

void dlgTTT_HCT_param::Form_Load()
{
    // The entry dialog may be gone (peek returns null), and then the study runs as a hollow
    // cylinder.
    const dlgTTT_HCT* entry = lx::SingleInstance<dlgTTT_HCT>::peek();
    kind_ = entry && entry->cubeChosen() ? Kind::Cube : Kind::HollowCylinder;
    if (kind_ == Kind::Cube) {
        opt_b_value->setChecked(true);
        setWindowTitle(QStringLiteral("Parametric Study - TTT Test on Cubical Specimen"));
        optBetaAngle->setEnabled(false);
    } else {
        optBetaAngle->setChecked(true);
        setWindowTitle(QStringLiteral("Parametric Study - Axial Torsional Test on Hollow Cylinder"));
        opt_b_value->setEnabled(false);
    }
    lx::openOrTell(connection, truetriaxial::connectionOf(kind_), QStringLiteral("The stored tests could not be opened.\r"));
    ending.reset();
}

void dlgTTT_HCT_param::clearValues()
{
    for (QLineEdit* box : txtValues)
        box->clear();
    for (int k = 1; k <= MaxTests; ++k)
        titles_[k].clear();
    count_ = 0;
    // Before a soil the report shows the study's title alone.
    titles_[0] = truetriaxial::studySoils(kind_).front().titlePrefix;
}

void dlgTTT_HCT_param::chooseOption(bool bValue)
{
    CboParOption->clear();
    // Adding the first item to an empty QComboBox makes it current, so the index is cleared again
    // after the soils are added.
    CboParOption->setCurrentIndex(-1);
    clearValues();
    txtParameterVal->clear();
    lblParameterVal->setText(QStringLiteral("Effective Confining Pressure:"));
    lblParameterVar->setText(bValue ? QStringLiteral("b-value:") : QStringLiteral("Beta Angle:"));
    lx::nameRow(lblParameterVar->text(), txtValues);
    // Since the other option is disabled, the kind listed here is always kind_.
    for (const truetriaxial::StudySoil& s : truetriaxial::studySoils(bValue ? Kind::Cube : Kind::HollowCylinder))
        CboParOption->addItem(s.name);
    CboParOption->setCurrentIndex(-1);
}

void dlgTTT_HCT_param::opt_b_value_Click() { chooseOption(true); }

void dlgTTT_HCT_param::optBetaAngle_Click() { chooseOption(false); }

// Wired to activated, so only a user choice runs it; an unknown name returns with count_ at 0, and
// the report then shows the prefix title alone.
void dlgTTT_HCT_param::CboParOption_Click()
{
    clearValues();
    const truetriaxial::StudySoil* soil = truetriaxial::studySoil(kind_, CboParOption->currentText());
    if (!soil)
        return;
    // For a cube this gives "True Triaxial Test Parametric Study:  San Francisco Bay Mud".
    titles_[0] = soil->titlePrefix + soil->name;
    txtParameterVal->setText(lx::SingleText(soil->centre));
    std::vector<lx::StudyValue> values;
    // Run through readOrTell. If the read fails, it returns false and the boxes stay empty with
    // count_ 0.
    const auto walk = [&] {
        lx::Recordset rs;
        rs.Open(truetriaxial::studySql(*soil), connection, lx::adOpenDynamic, lx::adLockUnspecified);
        values = lx::studyWalk(rs, MaxTests, soil->column, soil->decimals);
    };
    if (!lx::readOrTell(connection, truetriaxial::connectionOf(kind_), QStringLiteral("The stored tests could not be read.\r"),
                        walk))
        return;
    for (size_t i = 0; i < values.size(); ++i) {
        txtValues[i]->setText(values[i].text);
        // Shifted by one because titles_[0] holds the report title.
        titles_[int(i) + 1] = values[i].testId;
    }
    count_ = int(values.size());
}

// The whole titles_ list is passed on; entries past count_ are empty strings left by clearValues.
frmTTTReport* dlgTTT_HCT_param::cmdCreate_Click() { return counted(frmTTTReport::Open(count_, titles_)); }
