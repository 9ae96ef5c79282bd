#pragma once
// A parametric-study dialog: the window in which the student picks stored tests of one soil
// and creates reports that lay them side by side. The dialog of a family derives from it
// with its activity and help topic, makes its own choice of tests, adds the commands last
// and fills cmdCreate_Click:
//
//   dlgDSParamStudy::dlgDSParamStudy()
//       : lx::StudyDialog({.activity = lx::activities::DirectShearStudy,
//                          .helpTopic = "html/Simulations/SimDirectShear.htm"},
//                         [this] { lx::SingleInstance<dlgDSParamStudy>::forget(this); })
//   ...
//       addCommands({.create = {120, 2220, 1695, 375}, .cancel = {...}, .help = {...}});
//
// The ending (the credit on closing after a report) is the base's.
#include "lab/StudyClose.h"
#include "platform/Database.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

class QCloseEvent;
class QPushButton;
// What a family's choice of tests is made of.
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace lx {

class ReportWindow;

// What a study dialog is whatever its tests.
struct StudyDialogDesign {
    Activity activity; // what closing the dialog after a report credits
    QString helpTopic; // what Help shows
};

// Where the three commands go, in twips (left, top, width, height), with their tool tips
// (none when empty).
struct StudyCommandPlaces {
    QRectF create, cancel, help;
    QString createTip = {}, cancelTip = {}, helpTip = {};
};

class StudyDialog : public QWidget {
    Q_OBJECT
public:
    // Gone without a close: no credit.
    ~StudyDialog() override;

    // A new report window of the listed tests (it shows itself and counts for the credit);
    // null when there is nothing to report.
    virtual ReportWindow* cmdCreate_Click() = 0;
    void cmdCancel_Click();
    void cmdHelp_Click();
    // The ending: no longer the open study, the connection closed, the dialog hidden and the
    // study credited when a report was made since it was (re)loaded. Once only.
    void Form_Unload();

    // A report was made since the study was (re)loaded.
    bool reportMade() const { return ending.reportMade(); }

    QPushButton* cmdCreate = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    // forget: the dialog stops being its registry's instance.
    StudyDialog(const StudyDialogDesign& design, std::function<void()> forget);

    // Makes the commands ("Create Report", "Close", "Help") and connects them to their
    // handlers. Called once the dialog's own controls stand: a screen reader reads a window's
    // controls in the order they were made, the commands last.
    void addCommands(const StudyCommandPlaces& at);
    // A report cmdCreate_Click made: counted for the credit when there is one.
    template <class Report>
    Report* counted(Report* report)
    {
        if (report)
            ending.markReportMade();
        return report;
    }

    // Closing the window (its close box, Ctrl+F4, Close, the program's end) ends the study.
    void closeEvent(QCloseEvent* event) override;

    Connection connection;
    StudyClose ending;

private:
    const QString helpTopic;
    bool dying = false; // in the destructor
};

} // namespace lx
