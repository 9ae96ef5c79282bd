#pragma once
// The direct shear parametric study: the student picks one of four sands, sees the normal
// stress and initial void ratio of up to three of its stored tests, and creates reports
// that lay them side by side. Closing it after a report credits the study activity.
#include "directshear/DirectShearStudy.h"
#include "directshear/frmDirectShearReport.h"
#include "lab/StudyDialog.h"

#include <array>

class dlgDSParamStudy : public lx::StudyDialog {
    Q_OBJECT
public:
    dlgDSParamStudy();

    void Form_Load();
    void CboParOption_Click();
    // A new report of the chosen sand's tests (it shows itself); null when no sand with a
    // test to report is chosen.
    frmDirectShearReport* cmdCreate_Click() override;

    const directshear::ParamStudy& study() const { return study_; }

    QComboBox* CboParOption;
    QGroupBox* fraParameters;
    QLabel* Label1;
    QLabel* Label2;
    std::array<QLineEdit*, 3> txtNormalStressValues{};
    std::array<QLineEdit*, 3> txt_e_Values{};

private:
    void showStudy();
    directshear::ParamStudy study_;
};
