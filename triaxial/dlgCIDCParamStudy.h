#pragma once
// The parametric-study dialog: the student chooses the varied parameter and a soil, sees up
// to five stored tests of that soil listed by their varied value, and creates study reports
// of them. Closing it after a report credits the study activity in the quiz file.
#include "controls/paramreport/frmStudyReport.h"
#include "lab/StudyDialog.h"
#include "triaxial/ParamStudy.h"

#include <array>
#include <memory>

class QRadioButton;

class dlgCIDCParamStudy : public lx::StudyDialog {
    Q_OBJECT
public:
    dlgCIDCParamStudy();

    QString strSpecimen;
    QString strSimType;

    void Form_Load();
    void optPressure_Click();
    void optVoidRatio_Click();
    void CboParOption_Click();
    // Creates a report in a new window and returns it; null when there is nothing to report
    // (the student is told why) or the database cannot be read.
    lx::frmStudyReport* cmdCreate_Click() override;

    const paramstudy::ParamStudy& study() const { return *study_; }
    const QString& connectionString() const { return connectionString_; }

    QLabel* lblParameters;
    QGroupBox* fraParameters;
    QRadioButton* optPressure;
    QRadioButton* optVoidRatio;
    QComboBox* CboParOption;
    QLabel* lblParameterVal;
    QLineEdit* txtParameterVal;
    QLabel* lblParameterVar;
    std::array<QLineEdit*, 5> txtValues{};

private:
    std::unique_ptr<paramstudy::ParamStudy> study_;
    QString connectionString_;

    void chooseVaries(paramstudy::Varies varies, const QString& fixedLabel, const QString& variedLabel);
    void showValues();
};
