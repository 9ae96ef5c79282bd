// The true triaxial road through the real windows, offscreen, on the installed databases:
// Simulation, True Triaxial; the entry dialog; the set-up form of each kind with its show;
// one screen that replays a cube run and a hollow-cylinder run; their reports; a study of
// each kind; and the credits of the screen and the study.
#include "truetriaxial/dlgTTT_HCT.h"
#include "truetriaxial/dlgTTT_HCT_param.h"
#include "truetriaxial/frmScreenDASTTT.h"
#include "truetriaxial/frmTTT.h"
#include "truetriaxial/frmTTTReport.h"

#include "lab/ChartFrame.h"
#include "lab/LegendMark.h"
#include "platform/Colors.h"
#include "app/ChildWindows.h"
#include "app/basGlobal.h"
#include "app/frmMDI.h"
#include "platform/Database.h"
#include "platform/Geometry.h"
#include "platform/FormRegistry.h"
#include "platform/ListView.h"
#include "platform/Numbers.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/common/OptionButtons.h"
#include "tests/common/QuizFiles.h"
#include "tests/common/RoadTest.h"
#include "tests/common/Roads.h"
#include "tests/common/TabWalk.h"
#include "tests/common/TestHelpers.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

using namespace basGlobal;
using lx::SingleInstance;

namespace {

using lx::testing::settle;

// Selects the option as a mouse click would, so the dialog reacts through the same path as a
// user's click.
void clickOption(QRadioButton* option) { lx::testing::selectOption(option, lx::testing::SelectBy::Mouse); }

// Collects the text of every entry in list order, so a whole drop-down list can be compared in one
// step; an empty list gives an empty QStringList.
QStringList items(const QComboBox* list)
{
    QStringList t;
    for (int i = 0; i < list->count(); ++i)
        t << list->itemText(i);
    return t;
}

using lx::testing::form;

// The export text of a stored test computed from the database: title, headers, and each
// point's columns rounded to one decimal.
QString expectedExport(const QString& connection, const QString& title, const QString& headers, const QString& id, int columns)
{
    // Opens a connection of its own, so the expected text comes from the stored rows and not from
    // anything the screen shows.
    lx::Connection db;
    db.Open(connection);
    // The bound id picks one test, and ordering by [Point Number] lines up row k with the k-th
    // exported line.
    lx::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM TestResults WHERE TestID = ? ORDER BY [Point Number]"), db, lx::adOpenDynamic,
            lx::adLockUnspecified, {id});
    // The header line is the title, a blank line, then "No." and the caller's headers; those
    // headers already end with a tab.
    QString text = title + QStringLiteral("\n\nNo.\t") + headers;
    // k counts from 1 on its own, whatever the stored point numbers are.
    for (int k = 1; !rs.eof(); rs.MoveNext(), ++k) {
        text += u'\n' + QString::number(k) + u'\t';
        for (int c = 0; c < columns; ++c)
            text += lx::SingleText(float(lx::Round(rs.Fields(3 + c).toDouble(), 1))) + u'\t';
    }
    return text;
}

} // namespace

// Drives the True Triaxial forms offscreen through the main window's menu. main, s (the scripted
// services) and pressed are inherited from RoadTest, and each slot's assertions read them.
class tst_trueTriaxialRoad : public lx::testing::RoadTest {
    Q_OBJECT
public:
    tst_trueTriaxialRoad() : RoadTest({1100, 850}) {}

private:
    // Holds the export file; it is shared by every slot of this object and removed with it.
    QTemporaryDir dir;

    // The last report among the MDI children, in the order childForms gives; nullptr when none is
    // open.
    frmTTTReport* lastReport() const
    {
        const QList<frmTTTReport*> found = lx::testing::childForms<frmTTTReport>(main->mdiArea);
        return found.isEmpty() ? nullptr : found.back();
    }
    // Counts the open reports. Each click on a screen's Report button opens another one, so two
    // clicks give two.
    int reports() const { return int(lx::testing::childForms<frmTTTReport>(main->mdiArea).size()); }

    // Runs the screen to the end of its replay by its timer's handler.
    static void replayAll(frmScreenDASTTT* screen)
    {
        // The point count is read before ticking. The replay takes one tick more than that count
        // before its timer stops, so a 40-point curve takes 41 calls.
        const int n = screen->curve().points();
        QVERIFY(screen->Timer1->isActive());
        // During the replay, Export and Report must still be disabled; both are enabled only once
        // the timer stops.
        QVERIFY(!screen->cmdExportData->isEnabled() && !screen->cmdReport->isEnabled());
        for (int tick = 0; tick <= n; ++tick)
            screen->Timer1_Timer();
        QVERIFY(!screen->Timer1->isActive());
        QVERIFY(screen->cmdExportData->isEnabled() && screen->cmdReport->isEnabled());
        QCOMPARE(screen->lvwData->lineCount(), n);
        // The first row carries its point number as a tooltip, and the last row's first column
        // equals the point count.
        QCOMPARE(screen->lvwData->topLevelItem(0)->toolTip(0), u"Point Number: 1");
        QCOMPARE(screen->lvwData->topLevelItem(n - 1)->text(0), QString::number(n));
        // After the replay the two charts show the same five X-axis labels.
        for (size_t i = 0; i < 5; ++i)
            QCOMPARE(screen->picFrame2->lblX[i]->text(), screen->picFrame1->lblX[i]->text());
    }

    void exportsTheRun(frmScreenDASTTT* screen, const QString& connection, const QString& headers, int columns)
    {
        // The same file name is reused on every call, so any earlier file is removed first;
        // otherwise a stale file could pass the comparison.
        const QString path = dir.filePath(QStringLiteral("run.txt"));
        QFile::remove(path);
        // Queues the path as the scripted answer to the screen's file prompt, so the export writes
        // there without a real dialog.
        s->files->answers.push_back(path);
        QTest::mouseClick(screen->cmdExportData, Qt::LeftButton);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file must match the database-derived text exactly, including the trailing "\r\n" the
        // export adds.
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 expectedExport(connection, screen->lblTitle->text(), headers, screen->testId(), columns)
                     + QStringLiteral("\r\n"));
    }

    // A run of a kind started on the shared screen from the set-up form, which is then
    // closed; null when a window does not open, an entry is missing or Start stays disabled.
    frmScreenDASTTT* startedScreen(int kind, const QString& soil, const QString& beta, const QString& b)
    {
        // trueTriaxialReady returns a set-up form with the kind, soil, beta and b already chosen,
        // or null; null is passed on unchanged.
        frmTTT* setup = lx::testing::roads::trueTriaxialReady(*main, kind, soil, beta, b);
        if (!setup)
            return nullptr;
        // Start opens the screen and Cancel closes only the set-up form, so the screen stays.
        // settle() then lets the close finish before the lookup.
        QTest::mouseClick(setup->cmdStart, Qt::LeftButton);
        QTest::mouseClick(setup->cmdCancel, Qt::LeftButton);
        settle();
        // The single open screen, or null if Start opened nothing.
        return form<frmScreenDASTTT>();
    }
    // The same run replayed to its end.
    frmScreenDASTTT* replayedScreen(int kind, const QString& soil, const QString& beta, const QString& b)
    {
        // A null screen is returned as it is, without replaying.
        frmScreenDASTTT* screen = startedScreen(kind, soil, beta, b);
        if (screen)
            replayAll(screen);
        return screen;
    }

    void installFamily() override { lx::testing::installTrueTriaxialFamily(); }

private slots:
    // With no kind chosen, each of the two buttons shows the prompt once and opens neither form.
    // Picking a kind then hides the prompt label and loads that kind's picture.
    void theDialogWantsAKind()
    {
        main->mnuSimTTT->trigger();
        dlgTTT_HCT* d = form<dlgTTT_HCT>();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), u"True Triaxial Test");
        QVERIFY(d->lblTTT->isVisible());
        QTest::mouseClick(d->cmdTesting, Qt::LeftButton);
        QTest::mouseClick(d->cmdParamStudy, Qt::LeftButton);
        // Two message boxes, one per button press.
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(2));
        QCOMPARE(s->messages->msgBoxCalls[0].text, u"Please select the type of test.");
        QVERIFY(!form<frmTTT>() && !form<dlgTTT_HCT_param>());
        clickOption(d->optTTT[1]);
        QVERIFY(!d->lblTTT->isVisible());
        QVERIFY(!d->imgAssembly->pixmap().isNull());
    }

    // However a kind is selected (a screen reader's toggle among the ways), the entry dialog
    // drops its prompt and shows that kind's picture.
    void entryOptionsRunTheirClickHoweverSelected_data()
    {
        // One row for each way lx::testing knows of selecting an option.
        QTest::addColumn<lx::testing::SelectBy>("way");
        for (lx::testing::SelectBy way : lx::testing::everyWayToSelect)
            QTest::newRow(lx::testing::nameOf(way)) << way;
    }
    void entryOptionsRunTheirClickHoweverSelected()
    {
        QFETCH(lx::testing::SelectBy, way);
        main->mnuSimTTT->trigger();
        dlgTTT_HCT* d = form<dlgTTT_HCT>();
        QVERIFY(d && d->lblTTT->isVisible());
        // selectOption reports whether the selection took effect, so a way that fails shows up
        // here.
        QVERIFY(lx::testing::selectOption(d->optTTT[1], way));
        QVERIFY(!d->lblTTT->isVisible());
        // The second kind's picture is kept so that switching to the first kind must change it,
        // and switching back must restore the same image. This shows the picture follows the kind,
        // not the order of the toggles.
        const QImage sketch = d->imgAssembly->pixmap().toImage();
        QVERIFY(!sketch.isNull());
        QVERIFY(lx::testing::selectOption(d->optTTT[0], way));
        QVERIFY(d->optTTT[0]->isChecked());
        QVERIFY(!d->imgAssembly->pixmap().isNull() && d->imgAssembly->pixmap().toImage() != sketch);
        QVERIFY(lx::testing::selectOption(d->optTTT[1], way));
        QCOMPARE(d->imgAssembly->pixmap().toImage(), sketch);
    }

    // The cube's set-up form: its slides, its lists, Skip.
    void theCubeSetUpFormShowsSlidesAndLists()
    {
        // Kind 0 is the cube. Its soil list stays disabled until the slides start.
        frmTTT* setup = lx::testing::roads::trueTriaxialSetUp(*main, 0);
        QVERIFY(setup && setup->isVisible());
        QCOMPARE(setup->windowTitle(), u"Cubical True Triaxial Test: Assembly");
        QVERIFY(!setup->cboParamOptions->isEnabled());
        // A click on the mask starts the slides at step 1. The first note sits at tw(45), and the
        // second waits below the form's bottom edge.
        QTest::mouseClick(setup->lblMask, Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(setup->show().step(), 1);
        QCOMPARE(setup->rtfComments[0]->y(), lx::tw(45));
        QVERIFY(setup->rtfComments[0]->toPlainText().startsWith(u"Specimen:"));
        QVERIFY(setup->rtfComments[1]->y() > setup->height());
        QVERIFY(setup->cboParamOptions->isEnabled());
        QVERIFY(lx::testing::choose(setup->cboParamOptions, QStringLiteral("San Francisco Bay Mud")));
        // The cube offers only the beta angles 0 and 90.
        QCOMPARE(items(setup->cboBeta), QStringList({"0", "90"}));
        for (const QComboBox* list : {setup->cboParamOptions, setup->cboBeta, setup->cbo_b_value})
            QVERIFY2(!list->isEditable(), "no list takes typing");
        // The b-value list stays disabled until a beta angle is chosen; choosing one fills it with
        // seven values.
        QVERIFY(!setup->cbo_b_value->isEnabled());
        QVERIFY(lx::testing::choose(setup->cboBeta, QStringLiteral("0")));
        QCOMPARE(items(setup->cbo_b_value), QStringList({"0", "0.1", "0.25", "0.4", "0.5", "0.75", "1"}));
        QVERIFY(lx::testing::choose(setup->cbo_b_value, QStringLiteral("0.25")));
        // The id the form builds for these three choices; the same soil, beta and b-value feed the
        // export and the report in the next slot.
        QCOMPARE(setup->TestID(), u"TSF-B00-b025");
        QCOMPARE(setup->txtParameter[0]->text(), u"88");
        // Entry 8 of ParamTexts holds the chosen b-value.
        QCOMPARE(setup->ParamTexts().value(8), u"0.25");
        // With every list chosen, Start stays disabled while the slides run. Skip enables Start
        // and hides itself.
        QVERIFY2(!setup->cmdStart->isEnabled(), "the slides are still running");
        QTest::mouseClick(setup->cmdSkip, Qt::LeftButton);
        QVERIFY(setup->cmdStart->isEnabled());
        QVERIFY(!setup->cmdSkip->isVisible());
    }

    // A cube run to its export and its reports.
    void aCubeRunReplaysExportsAndReports()
    {
        frmScreenDASTTT* screen =
            startedScreen(0, QStringLiteral("San Francisco Bay Mud"), QStringLiteral("0"), QStringLiteral("0.25"));
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(screen->windowTitle(), u"Cubical True Triaxial Test");
        QCOMPARE(screen->lblTitle->text(), u"True Triaxial Test: San Francisco Bay Mud");
        // Eight columns for the cube against six for the hollow cylinder: one more than the value
        // columns each kind exports (seven and five).
        QCOMPARE(screen->lvwData->columnCount(), 8);
        QCOMPARE(screen->picFrame1->lblTitle->text(), u"Major Principal Stress");
        // The cube plots one curve per chart, so the second title and the second mark stay hidden.
        QVERIFY(!screen->picFrame1->lblTitle2->isVisibleTo(screen) && !screen->picFrame2->marks[1]->isVisibleTo(screen));
        QVERIFY(screen->picFrame1->marks[0]->isVisibleTo(screen));
        replayAll(screen);
        QCOMPARE(screen->lvwData->topLevelItem(0)->columnCount(), 8);
        exportsTheRun(screen, ClayTTTConnection,
                      QStringLiteral(
                          "Major Principal Strain (%)\tIntermediate Principal Strain (%)\tMinor Principal Strain (%)\t"
                          "Major Principal Stress (kPa)\tIntermediate Principal Stress (kPa)\tMinor Principal Stress (kPa)\t"
                          "Excess Pore Pressure (kPa)\t"),
                      7);
        // Each click opens a report of its own.
        QTest::mouseClick(screen->cmdReport, Qt::LeftButton);
        QTest::mouseClick(screen->cmdReport, Qt::LeftButton);
        QCOMPARE(reports(), 2);
        frmTTTReport* report = lastReport();
        QCOMPARE(report->lblTitle->text(), u"True Triaxial Test: San Francisco Bay Mud");
        // Row 0 of the failures table holds this run: column 0 its b-value, column 2 a value that
        // must be filled in. With a single test, only the first failure line is shown.
        QCOMPARE(report->failures.values[0][0]->text(), u"0.25");
        QVERIFY(!report->failures.values[0][2]->text().isEmpty());
        QVERIFY(report->failures.lines[0]->isVisible() && !report->failures.lines[1]->isVisible());
        // The cube's report labels parameter 4 as the specimen length; the hollow cylinder's
        // labels it as the outer diameter.
        QCOMPARE(report->lblParameter[4]->text(), u"Specimen Length (mm):");
    }

    // The hollow cylinder's set-up form after a cube's: it reads the kind when it loads again.
    void theHollowCylinderSetUpFormPlaysItsSketch()
    {
        // The cube's form is opened and cancelled first, so the hollow-cylinder form must take its
        // kind afresh when it loads, not keep the cube's.
        frmTTT* cube = lx::testing::roads::trueTriaxialSetUp(*main, 0);
        QVERIFY(cube);
        QTest::mouseClick(cube->cmdCancel, Qt::LeftButton);
        settle();
        frmTTT* setup = lx::testing::roads::trueTriaxialSetUp(*main, 1);
        QVERIFY(setup);
        QCOMPARE(setup->windowTitle(), u"Axial-torional Test on Hollow cylinder: Assembly");
        // The hollow cylinder has no slides, so Skip and Next stay hidden.
        QVERIFY(!setup->cmdSkip->isVisible() && !setup->cmdNext->isVisible());
        QCOMPARE(items(setup->cboParamOptions), QStringList({"Kaolin Clay", "McGill Clay (Hydrite 121)", "Edga Plastic Kaolin"}));
        QTest::mouseClick(setup->lblMask, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(setup->Timer2->isActive());
        // The sketch's pace: 1500 ms, 800 ms for the ninth change to the thirteenth.
        QList<int> intervals;
        // The interval is recorded before each of 21 ticks. The first 20 are checked: 8 at 1500
        // ms, 5 at 800 ms and 7 at 1500 ms. After the 21st tick the timer has stopped.
        for (int tick = 0; tick < 21; ++tick) {
            intervals << setup->Timer2->interval();
            setup->Timer2_Timer();
        }
        QCOMPARE(intervals.mid(0, 8), QList<int>(8, 1500));
        QCOMPARE(intervals.mid(8, 5), QList<int>(5, 800));
        QCOMPARE(intervals.mid(13, 7), QList<int>(7, 1500));
        QVERIFY(!setup->Timer2->isActive());
        QVERIFY(lx::testing::choose(setup->cboParamOptions, QStringLiteral("Edga Plastic Kaolin")));
        // The hollow cylinder offers seven beta angles, from 0 to 90 in steps of 15.
        QCOMPARE(items(setup->cboBeta), QStringList({"0", "15", "30", "45", "60", "75", "90"}));
        QVERIFY(lx::testing::choose(setup->cboBeta, QStringLiteral("45")));
        QVERIFY(lx::testing::choose(setup->cbo_b_value, QStringLiteral("0.5")));
        QVERIFY(setup->cmdStart->isEnabled());
        // In the set-up form this caption has no colon, while the report's captions end with one.
        QCOMPARE(setup->lblParameter[5]->text(), u"Outer Diameter (mm)");
    }

    // A hollow-cylinder run on the screen a cube run opened, to its export and its report.
    void aHollowCylinderRunOnTheCubesScreen()
    {
        // A finished cube run is left on the screen, so the next start must reuse that window.
        frmScreenDASTTT* screen =
            replayedScreen(0, QStringLiteral("San Francisco Bay Mud"), QStringLiteral("0"), QStringLiteral("0.25"));
        QVERIFY(screen);
        // The hollow-cylinder start returns the very same screen object, not a new one.
        QCOMPARE(startedScreen(1, QStringLiteral("Edga Plastic Kaolin"), QStringLiteral("45"), QStringLiteral("0.5")), screen);
        QCOMPARE(screen->lblTitle->text(), u"Axial-Torsional Test: Edga Plastic Kaolin");
        // Switching runs clears the list; the columns then follow the new kind.
        QCOMPARE(screen->lvwData->lineCount(), 0); // a new run starts with an empty list
        QCOMPARE(screen->lvwData->columnCount(), 6);
        QCOMPARE(screen->picFrame1->lblTitle->text(), u"Axial Stress - Axial Strain");
        QCOMPARE(screen->picFrame1->lblXAxisName->text(), u"Strain (%)");
        QCOMPARE(screen->picFrame2->lblTitle2->text(), u"Pore Pressure - Shear Strain");
        // Unlike the cube, the hollow cylinder shows a second title and a second mark on chart 2.
        QVERIFY(screen->picFrame2->lblTitle2->isVisibleTo(screen) && screen->picFrame2->marks[1]->isVisibleTo(screen));
        replayAll(screen);
        exportsTheRun(screen, HCTConnection,
                      QStringLiteral("Axial Strain (%)\tShear Strain (%)\tChange in Vertical Stress (kPa)\t"
                                     "Rotational Shear Stress (kPa)\tExcess Pore Pressure (kPa)\t"),
                      5);
        QTest::mouseClick(screen->cmdReport, Qt::LeftButton);
        const frmTTTReport* report = lastReport();
        QVERIFY(report);
        QCOMPARE(report->lblParameter[4]->text(), u"Outer Diameter (mm):");
        // Column 1 of the first failure row holds the beta angle.
        QCOMPARE(report->failures.values[0][1]->text(), u"45");
    }

    // Back to a cube on the open screen: the cube's captions again.
    void aCubeAfterAHollowCylinderTakesItsCaptionsAgain()
    {
        // The hollow cylinder runs first; the cube started on the same screen must then hide what
        // the hollow cylinder showed.
        frmScreenDASTTT* screen =
            replayedScreen(1, QStringLiteral("Edga Plastic Kaolin"), QStringLiteral("45"), QStringLiteral("0.5"));
        QVERIFY(screen);
        QCOMPARE(startedScreen(0, QStringLiteral("San Francisco Bay Mud"), QStringLiteral("90"), QStringLiteral("0.3")), screen);
        QCOMPARE(screen->picFrame1->lblTitle->text(), u"Major Principal Stress");
        QCOMPARE(screen->picFrame1->lblXAxisName->text(), u"Major Principal Strain (%)");
        QVERIFY(!screen->picFrame1->lblTitle2->isVisibleTo(screen) && !screen->picFrame1->marks[1]->isVisibleTo(screen));
        // The cube run has only been started, not replayed, so Report is still disabled.
        QVERIFY2(!screen->cmdReport->isEnabled(), "mid-replay");
    }

    void studiesOfBothKindsAndTheCredits()
    {
        // Each slot gets a new quiz database. attempts(id) reads how many attempts that database
        // has recorded under the given number.
        const lx::testing::QuizFiles quizzes;
        QuizFileConnection = quizzes.fresh();
        const auto attempts = [&](int id) { return int(lx::testing::QuizFiles::attempts(QuizFileConnection, id)); };

        // The cube's study.
        dlgTTT_HCT* cubeEntry = lx::testing::roads::trueTriaxialEntry(*main, 0);
        QVERIFY(cubeEntry);
        QTest::mouseClick(cubeEntry->cmdParamStudy, Qt::LeftButton);
        // Cleared after the study opens, so only presses made from here on are counted.
        pressed.clear();
        dlgTTT_HCT_param* study = form<dlgTTT_HCT_param>();
        QVERIFY(study && study->isVisible());
        QCOMPARE(study->windowTitle(), u"Parametric Study - TTT Test on Cubical Specimen");
        // The cube's study varies the b-value; the beta-angle option is disabled.
        QVERIFY(study->opt_b_value->isChecked() && !study->optBetaAngle->isEnabled());
        QCOMPARE(study->lblParameterVar->text(), u"b-value:");
        QVERIFY(!study->CboParOption->isEditable());
        QVERIFY(lx::testing::choose(study->CboParOption, QStringLiteral("San Francisco Bay Mud")));
        QCOMPARE(study->txtParameterVal->text(), u"122");
        QStringList values;
        for (QLineEdit* v : study->txtValues)
            values << v->text();
        // The seven study values are the same as the cube's b-value list in the set-up form.
        QCOMPARE(values, QStringList({"0", "0.1", "0.25", "0.4", "0.5", "0.75", "1"}));
        QCOMPARE(study->StudyTitles().value(0), u"True Triaxial Test Parametric Study:  San Francisco Bay Mud");
        // cmdCreate_Click returns the report it opened, with one test for each of the seven
        // values.
        frmTTTReport* report = study->cmdCreate_Click();
        QVERIFY(report);
        QCOMPARE(report->data().tests.size(), size_t(7));
        QCOMPARE(report->failures.values[6][0]->text(), u"1");
        QVERIFY(report->failures.lines[6]->isVisible());
        // The last test's line must use QBColor(8).
        QCOMPARE(report->failures.lines[6]->color(), lx::QBColor(8)); // not the light grey of the grid
        // Closing the study with Cancel records one attempt under 512 and one press, 502.
        QTest::mouseClick(study->cmdCancel, Qt::LeftButton);
        settle();
        QCOMPARE(attempts(512), 1);
        QCOMPARE(pressed, QList<int>({502}));

        // The hollow cylinder's study.
        form<dlgTTT_HCT>()->close();
        settle();
        dlgTTT_HCT* hollowEntry = lx::testing::roads::trueTriaxialEntry(*main, 1);
        QVERIFY(hollowEntry);
        QTest::mouseClick(hollowEntry->cmdParamStudy, Qt::LeftButton);
        study = form<dlgTTT_HCT_param>();
        QVERIFY(study);
        QCOMPARE(study->windowTitle(), u"Parametric Study - Axial Torsional Test on Hollow Cylinder");
        // The hollow cylinder's study varies the beta angle; the b-value option is disabled.
        QVERIFY(study->optBetaAngle->isChecked() && !study->opt_b_value->isEnabled());
        QVERIFY(lx::testing::choose(study->CboParOption, QStringLiteral("Edgar Plastic Kaolin")));
        QCOMPARE(study->txtValues[6]->text(), u"90");
        // Compared exactly, so the spacing after the colon counts; it differs from the cube's
        // title.
        QCOMPARE(study->StudyTitles().value(0), u"Axial-Torsional Test Parametric Study:Edgar Plastic Kaolin");
        report = study->cmdCreate_Click();
        QVERIFY(report);
        QCOMPARE(report->lblParameter[4]->text(), u"Outer Diameter (mm):");
        // Every hollow-cylinder test ends at the same octahedral strain.
        const lx::StoredCurve& points = report->data().points;
        // A test's last point lies at its start plus its point count, minus one; for every test
        // that point must hold 6.364.
        for (int t = 0; t < points.tests(); ++t)
            QCOMPARE(points.value(points.testStart(t) + points.testPoints(t) - 1, truetriaxial::OctStrain), 6.364f);
        // Closed by its close box: credited once more.
        pressed.clear();
        // Closing through the study's MDI frame, not Cancel, must still record the attempt, which
        // takes the count to 2.
        lx::ChildFrame(study)->close();
        settle();
        QVERIFY(!form<dlgTTT_HCT_param>());
        QCOMPARE(attempts(512), 2);
        QCOMPARE(pressed, QList<int>({502}));

        // The screen's credit goes to the kind of its last run.
        frmTTT* setup = lx::testing::roads::trueTriaxialSetUp(*main, 1);
        QVERIFY(setup);
        QVERIFY(lx::testing::choose(setup->cboParamOptions, QStringLiteral("Kaolin Clay")));
        QVERIFY(lx::testing::choose(setup->cboBeta, QStringLiteral("0")));
        QVERIFY(lx::testing::choose(setup->cbo_b_value, QStringLiteral("0")));
        QTest::mouseClick(setup->cmdStart, Qt::LeftButton);
        QVERIFY(form<frmScreenDASTTT>());
        pressed.clear();
        // The count is taken before closing, so only the screen's own close is measured.
        const int before = attempts(511);
        QTest::mouseClick(form<frmScreenDASTTT>()->cmdClose, Qt::LeftButton);
        settle();
        QVERIFY(!form<frmScreenDASTTT>());
        // Closing the screen after the hollow-cylinder run adds exactly one attempt under 511 and
        // presses 502.
        QCOMPARE(attempts(511), before + 1);
        QCOMPARE(pressed, QList<int>({502}));
    }

    // Windows open with the focus on their first control, not on their frame; Skip Slides,
    // pressed by Enter, hides itself and hands the focus to the soil list it enabled.
    void theFocusOnOpeningAndAfterSkipSlides()
    {
        // Focus checks need an active window; platforms without one skip this slot.
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main.get()))
            QSKIP("no active window on this platform");
        // Drains pending events, then is true only when the focus is inside w and can be reached
        // by Tab within it. It is false for a null window or when nothing has focus.
        const auto focusIn = [](QWidget* w) {
            lx::testing::drain();
            QWidget* focus = QApplication::focusWidget();
            return w && focus && w->isAncestorOf(focus) && lx::testing::reachable(w).contains(focus);
        };
        // Skip Slides by Enter hides it and leaves the focus on the soil list; then the form closes.
        const auto skipByEnterAndCancel = [](frmTTT* setup) {
            // The focus is put on Skip as Tab would put it, then Enter presses it.
            setup->cmdSkip->setFocus(Qt::TabFocusReason);
            QTest::keyClick(setup->cmdSkip, Qt::Key_Return);
            lx::testing::drain();
            QVERIFY(!setup->cmdSkip->isVisible());
            QCOMPARE(QApplication::focusWidget(), setup->cboParamOptions);
            QTest::mouseClick(setup->cmdCancel, Qt::LeftButton);
            lx::testing::drain();
        };
        {
            dlgTTT_HCT* opened = lx::testing::roads::trueTriaxialEntry(*main, 0);
            QVERIFY(opened);
            QTest::mouseClick(opened->cmdTesting, Qt::LeftButton);
        }
        frmTTT* setup = form<frmTTT>();
        QVERIFY(focusIn(setup));
        QVERIFY(!setup->cboParamOptions->isEnabled());
        skipByEnterAndCancel(setup);
        // A failed QVERIFY inside the lambda returns only from the lambda, so the slot has to stop
        // here itself.
        if (QTest::currentTestFailed())
            return;
        // Skipped while the slides run, the soil list open already: the same.
        {
            // The entry dialog outlives the cancelled set-up form and opens the next one.
            dlgTTT_HCT* opened = form<dlgTTT_HCT>();
            QVERIFY(opened);
            QTest::mouseClick(opened->cmdTesting, Qt::LeftButton);
        }
        setup = form<frmTTT>();
        QVERIFY(setup);
        // Starting the slides and moving to the next one enables the soil list before Skip is
        // pressed. Skip must still hand the focus to that list.
        setup->lblMask_Click();
        setup->cmdNext_Click();
        QVERIFY(setup->cboParamOptions->isEnabled());
        skipByEnterAndCancel(setup);
        if (QTest::currentTestFailed())
            return;

        frmScreenDASTTT* screen =
            replayedScreen(0, QStringLiteral("San Francisco Bay Mud"), QStringLiteral("0"), QStringLiteral("0.25"));
        QVERIFY(screen);
        QTest::mouseClick(screen->cmdReport, Qt::LeftButton);
        // The report a Report click opens takes the focus.
        QVERIFY2(focusIn(lastReport()), "the cube's report");
        QTest::mouseClick(screen->cmdClose, Qt::LeftButton);
        lx::testing::drain();

        // The cube's entry dialog is closed, so the entry for kind 1 opens anew.
        form<dlgTTT_HCT>()->close();
        lx::testing::drain();
        {
            dlgTTT_HCT* opened = lx::testing::roads::trueTriaxialEntry(*main, 1);
            QVERIFY(opened);
            QTest::mouseClick(opened->cmdParamStudy, Qt::LeftButton);
        }
        dlgTTT_HCT_param* study = form<dlgTTT_HCT_param>();
        QVERIFY2(focusIn(study), "the hollow cylinder's study");
        QVERIFY(lx::testing::choose(study->CboParOption, QStringLiteral("Edgar Plastic Kaolin")));
        // The report created by the study takes the focus, as the study did.
        QVERIFY2(focusIn(study->cmdCreate_Click()), "the hollow cylinder's report");
    }

    // A study whose report could not be made earns nothing when it closes.
    void aStudyWhoseReportFailedEarnsNoCredit()
    {
        const lx::testing::QuizFiles quizzes;
        // A fresh quiz database, so any attempt counted below comes from this slot alone.
        QuizFileConnection = quizzes.fresh();
        {
            dlgTTT_HCT* opened = lx::testing::roads::trueTriaxialEntry(*main, 0);
            QVERIFY(opened);
            QTest::mouseClick(opened->cmdParamStudy, Qt::LeftButton);
        }
        dlgTTT_HCT_param* study = form<dlgTTT_HCT_param>();
        QVERIFY(study);
        QVERIFY(lx::testing::choose(study->CboParOption, QStringLiteral("San Francisco Bay Mud")));
        // The stored tests go away between the choice and the report.
        ClayTTTConnection = lx::testing::installedConnection(QStringLiteral("LXClayTTT-missing.lxr"), true);
        pressed.clear();
        s->messages->msgBoxCalls.clear();
        // A failed create opens no report and shows one message.
        QVERIFY(!study->cmdCreate_Click());
        QCOMPARE(reports(), 0);
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
        QTest::mouseClick(study->cmdCancel, Qt::LeftButton);
        settle();
        QVERIFY(!form<dlgTTT_HCT_param>());
        // Closing the study after the failure records no attempt under 512 and no press.
        QCOMPARE(lx::testing::QuizFiles::attempts(QuizFileConnection, 512), 0);
        QVERIFY(pressed.empty());
    }

    // A run that cannot start leaves no window and earns no credit.
    void aTestWithoutPointsOpensNothing()
    {
        // An id with no stored points makes Start return nothing and open no window. The message
        // names the id.
        QVERIFY(!frmScreenDASTTT::Start(QStringLiteral("Cube"), QStringLiteral("Soil"), QStringLiteral("T-NONE")));
        settle();
        QVERIFY(!form<frmScreenDASTTT>());
        QVERIFY(s->messages->msgBoxCalls.back().text.contains(u"T-NONE"));
        // A kind the screen does not know also starts nothing.
        QVERIFY(!frmScreenDASTTT::Start(QStringLiteral("Sphere"), QString(), QStringLiteral("TSF-B00-b000")));
        QVERIFY(!form<frmScreenDASTTT>());
        // A single-test report whose test is missing does not open.
        QVERIFY(!frmTTTReport::Open(1, {QStringLiteral("True Triaxial Test: x"), QStringLiteral("T-NONE")}));
        QCOMPARE(reports(), 0);
        // A count of 8 is refused before any test is read.
        QVERIFY2(!frmTTTReport::Open(8, QStringList(9, QStringLiteral("TSF-B00-b000"))), "more than seven tests");
        QCOMPARE(reports(), 0);
        // A count of 0: the title and "N/A".
        frmTTTReport* empty = frmTTTReport::Open(0, {QStringLiteral("True Triaxial Test Parametric Study:  ")});
        QVERIFY(empty);
        QCOMPARE(empty->lblParamValue[0]->text(), u"N/A");
        // None of these calls presses anything.
        QVERIFY(pressed.empty());
    }
};

// Creates the application and runs each private slot in turn; each _data slot supplies the rows
// for the slot of the same name.
QTEST_MAIN(tst_trueTriaxialRoad)
#include "tst_trueTriaxialRoad.moc"
