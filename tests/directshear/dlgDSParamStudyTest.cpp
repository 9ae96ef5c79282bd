// The study dialog clicked offscreen: its sands and boxes, the refusal of a sand without
// data, a three-curve report, and the credit on closing after a report.
#include "directshear/dlgDSParamStudy.h"

#include "directshear/frmDirectShearReport.h"

#include "DirectShearFixture.h"
#include "app/basGlobal.h"
#include "platform/Colors.h"
#include "platform/FormRegistry.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include "lab/LegendMark.h"
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Registry = lx::SingleInstance<dlgDSParamStudy>;

// The dialog lives as a single instance in Registry. Reports are held in QPointers, so a report
// that was already deleted yields null, and deleting null does nothing. The dialog is unloaded
// before the reports are deleted.
class DSStudyDialogTest : public dsfixture::WindowTest {
public:
    std::vector<QPointer<frmDirectShearReport>> reports;

    void TearDown() override
    {
        Registry::unload();
        for (const auto& r : reports)
            delete r.data();
        WindowTest::TearDown();
    }
    static void choose(dlgDSParamStudy& d, const QString& sand)
    {
        ASSERT_TRUE(lx::testing::choose(d.CboParOption, sand)) << sand.toStdString();
    }
    static QStringList boxes(const dlgDSParamStudy& d)
    {
        QStringList t;
        // Each box row is indexed 0 to 2, one slot per test the study can keep.
        for (size_t k = 0; k < 3; ++k)
            t << d.txtNormalStressValues[k]->text() + u'/' + d.txt_e_Values[k]->text();
        return t;
    }
    // attempts reads the count stored under the id 412 in the given quiz file; the closing test
    // compares it against the expected credit.
    static long long attempts(const QString& connection) { return lx::testing::QuizFiles::attempts(connection, 412); }
};

TEST_F(DSStudyDialogTest, ListsFourSandsAndFillsTheBoxesOfTheChosenOne)
{
    dlgDSParamStudy& d = Registry::get();
    EXPECT_EQ(d.windowTitle(), "Parametric Study - Direct Shear Test");
    ASSERT_EQ(d.CboParOption->count(), 4);
    EXPECT_EQ(d.CboParOption->itemText(3), "Fine New North Rankin Sand");
    // No sand is selected when the dialog opens, so Create stays disabled until a choice is made.
    EXPECT_EQ(d.CboParOption->currentIndex(), -1);
    EXPECT_FALSE(d.cmdCreate->isEnabled());
    EXPECT_EQ(d.cmdCreate->toolTip(), "Create Report");
    EXPECT_EQ(d.cmdCancel->toolTip(), "Go Back");
    EXPECT_EQ(d.cmdHelp->toolTip(), "Go Back");

    choose(d, "New North Rankin Dense Sand");
    EXPECT_EQ(boxes(d), (QStringList{"50/0.911", "100/0.909", "200/0.907"}));
    EXPECT_TRUE(d.cmdCreate->isEnabled());
    // scripted.messages records every message box instead of showing it. Choosing the dense sand
    // raises exactly one, for the 400 kPa test that was dropped.
    ASSERT_EQ(scripted.messages->msgBoxCalls.size(), 1u); // the 400 kPa test is left out
    EXPECT_TRUE(scripted.messages->msgBoxCalls[0].text.startsWith("Left out of the study of New North Rankin Dense Sand:"));

    // A sand without specimen data: a message, empty boxes, no report.
    choose(d, "Fine New North Rankin Sand");
    EXPECT_EQ(boxes(d), (QStringList{"/", "/", "/"}));
    EXPECT_FALSE(d.cmdCreate->isEnabled());
    // Even when called directly, past the disabled button, creating a report for a sand without
    // data opens nothing and returns nullptr.
    EXPECT_EQ(d.cmdCreate_Click(), nullptr);
    ASSERT_EQ(scripted.messages->msgBoxCalls.size(), 2u);
}

// A screen reader reads the frame as it is shown, row by row: a caption, then its three boxes.
TEST_F(DSStudyDialogTest, TheBoxesAreReadRowByRow)
{
    // The accessible children are read in the frame's own order; it must list each caption before
    // its three boxes, rather than grouping boxes by column.
    dlgDSParamStudy& d = Registry::get();
    QStringList read;
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(d.fraParameters);
    for (int k = 0; k < frame->childCount(); ++k)
        read << frame->child(k)->text(QAccessible::Name);
    EXPECT_EQ(read, (QStringList{QStringLiteral("Normal Stress (kPa):"), QStringLiteral("Normal Stress (kPa) 1"),
                                 QStringLiteral("Normal Stress (kPa) 2"), QStringLiteral("Normal Stress (kPa) 3"),
                                 QStringLiteral("Void Ratio (e):"), QStringLiteral("Void Ratio (e) 1"),
                                 QStringLiteral("Void Ratio (e) 2"), QStringLiteral("Void Ratio (e) 3")}));
}

// Columns take colours 12, 9 and 6 in normal-stress order. Each dense test has 20 points and peaks
// at point 10 with 10 * 10 = 100 kPa. Its displacement there is 0.1 * 10 = 1 mm.
TEST_F(DSStudyDialogTest, AReportDrawsEachTestInItsColourWithItsLegendColumn)
{
    dlgDSParamStudy& d = Registry::get();
    choose(d, "New North Rankin Dense Sand");
    frmDirectShearReport* r = d.cmdCreate_Click();
    ASSERT_TRUE(r);
    reports.push_back(r);
    EXPECT_EQ(r->lblTitle->text(), "Shear Strength Behavior of New North Rankin Dense Sand");
    const int colours[] = {12, 9, 6};
    const char* stresses[] = {"50", "100", "200"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_FALSE(r->legend.lines[k]->isHidden());
        EXPECT_EQ(r->legend.lines[k]->color(), lx::QBColor(colours[k]));
        EXPECT_EQ(r->legend.values[k][0]->text(), stresses[k]);
        EXPECT_EQ(r->legend.values[k][3]->text(), "100"); // 20 points rising to 10 * 10
        EXPECT_EQ(r->legend.values[k][4]->text(), "1");
    }
    EXPECT_EQ(r->legend.values[2][1]->text(), "0.907");
}

// Each case builds a new dialog through Registry::get, since the previous one was closed or
// unloaded. A fresh quiz file means each case's attempts start at zero. Credit needs both a report
// and an open quiz file, and a normal close. Two reports still give only one attempt.
TEST_F(DSStudyDialogTest, ClosingCreditsTheStudyOnceAfterReportsWithAQuizFileOpen)
{
    struct Case {
        const char* what;
        bool quiz;
        int reports;
        long long attempts;
        std::vector<int> pressed;
        bool closed = true; // false: deleted without a close
    } const cases[] = {
        {"two reports and a quiz file", true, 2, 1, {402}},
        {"quiz file, no report", true, 0, 0, {}},
        {"a report, no quiz file", false, 1, 0, {}},
        {"a report and a quiz file, deleted without a close", true, 1, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // pressed is kept by the base fixture and builds up across cases, so it is cleared per
        // case before the dialog is used.
        pressed.clear();
        const QString quiz = quizFile();
        // An empty QuizFileConnection means no quiz file is open.
        basGlobal::QuizFileConnection = c.quiz ? quiz : QString();
        dlgDSParamStudy& d = Registry::get();
        choose(d, "Coarse New North Rankin Sand");
        for (int i = 0; i < c.reports; ++i)
            reports.push_back(d.cmdCreate_Click());
        if (c.closed)
            d.cmdCancel->click();
        else
            Registry::unload();
        // Closing can delete the dialog later through the event loop, so events are settled before
        // checking that it is gone and what was credited.
        lx::testing::settle();
        EXPECT_FALSE(Registry::exists());
        EXPECT_EQ(attempts(quiz), c.attempts);
        EXPECT_EQ(pressed, c.pressed);
    }
}

} // namespace
