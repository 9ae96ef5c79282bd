// The triaxial road through the real windows, offscreen, on the installed databases:
// Simulation, Triaxial Test; the chooser; the cell picture and its Specimen pop-up; the
// specimen dialog; the two pressures; the initialization summary.
#include "triaxial/TriaxialRun.h"
#include "app/ChildWindows.h"
#include "triaxial/dlgAnnCIDCInit.h"
#include "triaxial/dlgBackPressure.h"
#include "triaxial/dlgCellPressure.h"
#include "triaxial/dlgSpecimenCIDC.h"
#include "triaxial/dlgTriaxialSel.h"
#include "triaxial/frmTriaxialCell.h"
#include "triaxial/dlgCIDCParamStudy.h"
#include "triaxial/frmTriaxial1stStage.h"
#include "triaxial/frmTriaxialICStage.h"
#include "controls/testreport/frmTestReport.h"
#include "triaxial/frmScreenDASTriaxial.h"

#include "lab/AssemblyView.h"
#include "lab/ChartFrame.h"
#include "platform/Colors.h"
#include "platform/Database.h"
#include "platform/ListView.h"

#include "app/basGlobal.h"
#include "app/frmMDI.h"
#include "platform/FormRegistry.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/common/OptionButtons.h"
#include "tests/common/RoadTest.h"
#include "tests/common/AccessibleNames.h"
#include "tests/common/TabWalk.h"
#include "tests/common/TestHelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace basGlobal;
using lx::SingleInstance;

namespace {

// Builds the connection string for a database file installed with the program from a plain file
// name; it is called with the file name alone.
QString connectionTo(const char* file) { return lx::testing::installedConnection(QString::fromLatin1(file)); }
using lx::testing::drain;
using lx::testing::settle;

// Spots on the cell picture are given in twips, and this turns a twip pair into the pixel point
// the mouse helpers need, each axis through lx::tw. For example, px(2700, 4200) is the Specimen
// spot that both chooseSpecimen and the hover test aim at.
QPoint px(double xTw, double yTw) { return {lx::tw(xTw), lx::tw(yTw)}; }

// An option takes a click on its circle or its caption.
void clickOption(QRadioButton* option) { lx::testing::selectOption(option, lx::testing::SelectBy::Mouse); }

// The mouse moving over the picture (sent straight to it: offscreen, QTest's moves only
// reach a window under the last cursor position).
void hover(QWidget* picture, QPoint at)
{
    // No button is down, so the picture takes this as a hover and not as a drag; the global point
    // is mapped from the picture so that both positions agree.
    QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move at once, so whatever the picture's handler sets, such as its
    // tooltip, is in place before the caller's next line reads it.
    QCoreApplication::sendEvent(picture, &move);
}

using lx::testing::form;

// Collects the seven specimen boxes' text in their order, so index 6 of the list is the seventh
// box; the tests later compare these strings with what the summary shows.
QStringList boxTexts(const std::array<QLineEdit*, 7>& boxes)
{
    QStringList t;
    for (QLineEdit* b : boxes)
        t << b->text();
    return t;
}

} // namespace

// The road test base is built for a window of 1100 by 850. main, s and pressed are used throughout
// but are not declared in this class.
class tst_triaxialRoad : public lx::testing::RoadTest {
    Q_OBJECT
public:
    // Passes the size on to the base; nothing else is set here, and each test's state comes from
    // installFamily.
    tst_triaxialRoad() : RoadTest({1100, 850}) {}

private:
    // The chooser, opened from the Simulation menu (null when it does not open).
    dlgTriaxialSel* chooser()
    {
        // Triggering the Simulation menu's action opens the chooser just as a click on the menu
        // would; form<> then finds it, or yields null when it did not open.
        main->mnuSimTri->trigger();
        return form<dlgTriaxialSel>();
    }

    // A click on the specimen spot, then the pop-up's item.
    bool chooseSpecimen(const QString& caption)
    {
        // Looks up the open cell picture; callers must have opened it first with the shear, study
        // or saturation button.
        frmTriaxialCell* cell = form<frmTriaxialCell>();
        // The click lands on the Specimen spot in twips; the pop-up that follows is the main
        // window's mnuSpecimen.
        QTest::mouseClick(cell->picTriaxialCell, Qt::LeftButton, {}, px(2700, 4200));
        QMenu* menu = main->mnuSpecimen;
        // A pop-up that did not open means the spot is not live, for example after the specimen
        // has been set and the spot is hidden.
        if (!menu->isVisible())
            return false;
        QAction* item = nullptr;
        // The last action whose caption, with its mnemonic ampersands removed, equals the caption
        // wins; this way "&Sand" matches "Sand".
        for (QAction* a : menu->actions())
            if (a->text().remove(u'&') == caption)
                item = a;
        // A hidden item counts as a failure, since a student cannot reach it. The UUC road hides
        // Sand and Gravel, so asking for Sand there returns false.
        if (!item || !item->isVisible())
            return false;
        // actionGeometry is in the menu's own coordinates, so its centre can be clicked on the
        // menu widget directly.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        // A menu that closes after the click is taken to mean the item was accepted.
        return !menu->isVisible();
    }

    // Picks list entries by keyboard, as a student can.
    static void pick(QComboBox* list, int index)
    {
        // The focus goes to the list first so that the arrow keys reach it and not the control
        // that last had the focus.
        list->setFocus();
        // Down only moves forward. An index at or before the current entry, including the -1 that
        // findText gives for a missing text, presses no key and leaves the list as it is.
        while (list->currentIndex() < index)
            QTest::keyClick(list, Qt::Key_Down);
    }
    // Returns -1 when no entry has this exact text.
    static int indexOf(QComboBox* list, const QString& text) { return list->findText(text); }

    // Takes both pressures at their offered values: the cell pressure spot first, then the back
    // pressure spot, in the order the picture reveals them once a specimen is set.
    void setPressures()
    {
        frmTriaxialCell* cell = form<frmTriaxialCell>();
        QTest::mouseClick(cell->picTriaxialCell, Qt::LeftButton, {}, px(620, 5550));
        // A failed QVERIFY only returns from this helper. Qt still records the failure, and the
        // caller goes on.
        QVERIFY(form<dlgCellPressure>());
        QTest::mouseClick(form<dlgCellPressure>()->cmdOK, Qt::LeftButton);
        // settle lets the dialog's close finish before the next spot is clicked; otherwise the
        // click could reach a window still being torn down.
        settle();
        QTest::mouseClick(cell->picTriaxialCell, Qt::LeftButton, {}, px(4870, 5480));
        QVERIFY(form<dlgBackPressure>());
        QTest::mouseClick(form<dlgBackPressure>()->cmdOK, Qt::LeftButton);
        settle();
    }

    // Runs the screen's timer to the end of its replay and checks what it shows.
    void replaysToTheEnd(frmScreenDASTriaxial* screen, bool drained)
    {
        // The point count is bounded by 301, the same cap that expectedExport puts on the rows it
        // reads.
        const int n = screen->ReplayCurve.points();
        QVERIFY(n >= 2 && n <= 301);
        // While the replay runs, neither the export nor the report can start.
        QVERIFY(!screen->cmdExportData->isEnabled() && !screen->cmdReport->isEnabled());
        QVERIFY(screen->Timer1->isActive());
        // The timer's slot is called directly, once per point, so the replay runs to its end at
        // once and not in real time.
        for (int tick = 1; tick <= n; ++tick)
            screen->Timer1_Timer();
        // After n ticks every point is drawn, but the run is not yet marked as over.
        QVERIFY(!screen->cmdExportData->isEnabled());
        screen->Timer1_Timer(); // the tick after the last point ends the run
        QVERIFY(!screen->Timer1->isActive());
        QVERIFY(screen->cmdExportData->isEnabled() && screen->cmdReport->isEnabled());
        // The list has one line per point. The first cell reads 1 while its tooltip says point 0:
        // the shown numbering starts at one, and the stored point number starts at zero.
        QCOMPARE(screen->lvwData->lineCount(), n);
        QCOMPARE(screen->lvwData->cellText(0, 0), u"1");
        QCOMPARE(screen->lvwData->topLevelItem(0)->toolTip(0), u"Point Number: 0");
        // The fourth column depends on drainage: a drained run shows volumetric strain, an
        // undrained run pore pressure.
        QCOMPARE(screen->lvwData->headerItem()->text(3), drained ? u"Eps(v) %" : u"U kPa");
        // Both charts share the strain axis, so their five x labels must match, while each has its
        // own y labels.
        for (size_t i = 0; i < 5; ++i) {
            QCOMPARE(screen->picFrame2->lblX[i]->text(), screen->picFrame1->lblX[i]->text());
            QVERIFY(!screen->picFrame1->lblY[i]->text().isEmpty() && !screen->picFrame2->lblY[i]->text().isEmpty());
        }
        QCOMPARE(screen->picFrame1->lblX[0]->text(), u"0");
        // Over the whole run the top cap came 300 twips down and the specimen widened by 80.
        const lx::Sprite& cap = screen->PicTesting->animation().sprite(QStringLiteral("imgTestFore"));
        const lx::Sprite& specimen = screen->PicTesting->animation().sprite(QStringLiteral("imgSample"));
        // The cap's top goes from 1200 to 1500 twips. The specimen's width goes from 690 to 770
        // while its left goes from 1090 to 1050, so it widens 40 on each side and stays centred.
        // The tolerance only absorbs floating error in the sprite positions.
        QVERIFY(qAbs(cap.top - (1200 + 300)) < 1e-6);
        QVERIFY(qAbs(specimen.width - (690 + 80)) < 1e-6);
        QVERIFY(qAbs(specimen.left - (1090 - 40)) < 1e-6);
        // The first chart draws in QBColor 12 and the second in QBColor 9. Counting only lines in
        // the chart's own colour leaves out axes and grid drawn in other colours.
        for (auto [frame, color] :
             {std::pair{screen->picFrame1, lx::QBColor(12)}, std::pair{screen->picFrame2, lx::QBColor(9)}}) {
            int segments = 0, markers = 0;
            for (const lx::DrawOp& op : frame->picDraw->displayList()) {
                // A bool adds as 0 or 1, so each matching draw operation counts once.
                segments += op.kind == lx::DrawOp::Line && op.color == color;
                markers += op.kind == lx::DrawOp::Text && op.text == u"*";
            }
            // n points are joined by n - 1 segments, and each point gets one star marker.
            QCOMPARE(segments, n - 1);
            QCOMPARE(markers, n);
        }
    }

    // The export text of a stored test, computed from the database in the layout Export Data writes.
    static QString expectedExport(const QString& connection, const QString& title, const QString& id, bool drained)
    {
        // Reads the expected rows straight from the database rather than from the screen, so the
        // export is checked against the source data.
        lx::Connection db;
        db.Open(connection);
        // The test id is bound as a parameter, and the rows come back in point order to match the
        // list's order.
        lx::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM TestResults WHERE TestID = ? ORDER BY [Point Number]"), db, lx::adOpenDynamic,
                lx::adLockUnspecified, {id});
        // The header ends with a tab, as every data row does. The fourth heading switches with
        // drainage, like the list's column.
        QString text = title + QStringLiteral("\n\nNo.\tAxial Strain (%)\tDeviator Stress (kPa)\t")
                       + (drained ? QStringLiteral("Volumetric Strain (%)") : QStringLiteral("Pore pressure (kPa)")) + u'\t';
        int k = 0;
        // Stops at 301 rows or at the end of the recordset, whichever comes first. An id with no
        // rows gives the header alone.
        for (; !rs.eof() && k < 301; rs.MoveNext(), ++k) {
            // Strain is rounded to three places and scaled to percent, so a stored 0.0123 becomes
            // 1.2. Each value passes through float before SingleText, so it is written at single
            // precision.
            const float eps = float(lx::Round(rs.Fields(3).toDouble(), 3) * 100);
            const float q = float(lx::Round(rs.Fields(4).toDouble(), 1));
            // The drained third column is volumetric strain taken as a percent, like the axial
            // strain; the undrained one is pore pressure rounded to one place.
            const float third =
                drained ? float(lx::Round(rs.Fields(5).toDouble(), 3) * 100) : float(lx::Round(rs.Fields(6).toDouble(), 1));
            // Rows are numbered from k + 1, matching the 1 in the list's first cell, and each row
            // starts on a new line with \n.
            text += u'\n' + QString::number(k + 1) + u'\t' + lx::SingleText(eps) + u'\t' + lx::SingleText(q) + u'\t'
                    + lx::SingleText(third) + u'\t';
        }
        return text;
    }

    // Finds the first run screen among the MDI children, or null when none is open, for example
    // after its Close.
    frmScreenDASTriaxial* screen() const
    {
        const QList<frmScreenDASTriaxial*> found = lx::testing::childForms<frmScreenDASTriaxial>(main->mdiArea);
        return found.isEmpty() ? nullptr : found.front();
    }

    // Export Data writes the text of the whole run, followed by CR LF.
    void exportsTheRun(frmScreenDASTriaxial* shown, const QString& connection, const QString& title, const QString& id,
                       bool drained)
    {
        // The temporary directory is removed when it goes out of scope at the end of this helper,
        // together with the exported file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run.txt"));
        // Queues the path as the scripted file service's answer, so the save prompt that Export
        // Data raises gets it without a real dialog.
        s->files->answers.push_back(path);
        QTest::mouseClick(shown->cmdExportData, Qt::LeftButton);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Only the whole text ends in CR LF; the lines inside it are joined by \n, as
        // expectedExport builds them.
        QCOMPARE(QString::fromUtf8(f.readAll()), expectedExport(connection, title, id, drained) + QStringLiteral("\r\n"));
    }

    // A summary shown for a run the cell picture left behind.
    static dlgAnnCIDCInit* summaryOf(const QString& simType, const QString& specimen, const std::array<double, 8>& init)
    {
        // Writes the state that the cell picture would leave behind: the sim type, the specimen
        // and the eight initial values. This lets a summary be opened without walking the picture.
        triaxial::CellState& cell = triaxial::State().cell;
        cell.strSimType = simType;
        cell.mSpecimen = specimen;
        // The state is set before the dialog is built and shown, because what the summary shows is
        // checked right after this call returns.
        cell.InitData = init;
        auto* sum = new dlgAnnCIDCInit();
        // Shows the summary in front, like the summary reached through the picture, so that
        // summary() can find it among the MDI children.
        lx::ShowInFront(sum);
        return sum;
    }

    bool reportTitled(const QString& caption) const
    {
        // Only test report windows count, and their title must match exactly; a window of another
        // kind with the same title is ignored.
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList())
            if (qobject_cast<lx::frmTestReport*>(sub->widget()) && sub->widget()->windowTitle() == caption)
                return true;
        return false;
    }

    dlgAnnCIDCInit* summary() const
    {
        // Like screen(): the first summary among the MDI children, or null once it has closed.
        const QList<dlgAnnCIDCInit*> found = lx::testing::childForms<dlgAnnCIDCInit>(main->mdiArea);
        return found.isEmpty() ? nullptr : found.front();
    }

    // ---- The keyboard alone: keys go where the focus is, or to the open pop-up menu, and
    // what they set going runs before the next key.

    static void key(Qt::Key k)
    {
        // An open pop-up menu takes the keys before any focus widget, so Down and Return walk the
        // Specimen menu while it is up.
        QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        QVERIFY2(to, "a key with no widget to take it");
        QTest::keyClick(to, k);
        // Draining after every key lets each key's effect, such as a dialog opening or a menu
        // closing, happen before the next key is sent.
        drain();
    }

    // Tab until target has the focus (false when a whole round passes without it).
    static bool tabTo(QWidget* target)
    {
        // Sixty Tabs stand for a whole round of the focus chain. A target that Tab never reaches
        // makes this stop there and return false, so it cannot loop forever.
        for (int k = 0; k < 60 && QApplication::focusWidget() != target; ++k)
            key(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }

    // The names Tab walks through in form, from the control with the focus.
    static QStringList walkNames() { return lx::testing::namesOf(lx::testing::tabWalkFrom(QApplication::focusWidget())); }

    // Enter on the Specimen spot opens the pop-up there; Down walks it to caption, Enter takes it.
    bool specimenByKeys(frmTriaxialCell* cell, const QString& caption)
    {
        // The Specimen spot must be a Tab stop; otherwise the road by keys ends here with false.
        if (!tabTo(cell->ShapeSpecimen))
            return false;
        key(Qt::Key_Return);
        QMenu* menu = main->mnuSpecimen;
        // The pop-up must open over the spot itself, which is checked by the spot's centre in
        // global coordinates, and not at some other place.
        if (!menu->isVisible()
            || !menu->geometry().contains(cell->ShapeSpecimen->mapToGlobal(cell->ShapeSpecimen->rect().center())))
            return false;
        // At most five Downs are tried, enough to pass the menu's items; it stops as soon as the
        // active item's caption, without ampersands, matches.
        for (int k = 0; k < 5 && (!menu->activeAction() || menu->activeAction()->text().remove(u'&') != caption); ++k)
            key(Qt::Key_Down);
        if (!menu->activeAction() || menu->activeAction()->text().remove(u'&') != caption)
            return false;
        // Return takes the item; drain lets the menu close and the dialog the item opens appear.
        key(Qt::Key_Return);
        drain();
        return !menu->isVisible();
    }

    // Whether a spot draws the frame that tells it has the focus.
    static bool showsFocusFrame(QWidget* spot)
    {
        // Grabs what the spot paints and looks for any pixel of exactly the focus frame's colour;
        // a single such pixel counts as the frame.
        const QImage shot = spot->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == QColor(0, 0, 0xC0))
                    return true;
        return false;
    }

    // The chooser in the active main window, with the keyboard's focus (null where the
    // platform activates no window).
    dlgTriaxialSel* chooserWithTheKeyboard()
    {
        // Tests by keys need a window that is really active. Where the platform activates none,
        // null is returned and the callers skip.
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main.get()))
            return nullptr;
        // Opened only after activation, so the chooser takes the keyboard's focus from an active
        // main window.
        dlgTriaxialSel* sel = chooser();
        drain();
        return sel;
    }

    // The active child window, with the keyboard's focus inside it.
    bool activeWithFocus(QWidget* w) const { return main->ActiveChild() == w && w->isAncestorOf(QApplication::focusWidget()); }

    // Runs for the base's setup: it installs the triaxial hooks, clears the triaxial state and
    // points all three connections at the installed databases.
    void installFamily() override
    {
        InstallTriaxialHooks();
        triaxial::ResetState();
        ClayTriaxialConnection = connectionTo("LXClayCIUCnCIDCnUUC.lxr");
        SandCIDCConnection = connectionTo("LXSandCIDC.lxr");
        SandCIUCConnection = connectionTo("LXSandCIUC.lxr");
        // Both pressures start at zero, so the 70 and 700 kPa seen after the specimen dialog come
        // from that dialog and not from an earlier test.
        ConfiningStressKPa = BackPressureKPa = 0;
    }

private slots:
    void chooserOptionsNameTheTest()
    {
        // The Triaxial toolbar button opens the same chooser as the Simulation menu.
        main->ToolbarButton(QStringLiteral("Triaxial"))->trigger();
        dlgTriaxialSel* sel = form<dlgTriaxialSel>();
        QVERIFY(sel && sel->isVisible());
        QCOMPARE(sel->windowTitle(), u"Triaxial Test Selection");
        // A fresh chooser stands for CIUC, with Undrained and Isotropic checked.
        QCOMPARE(sel->lblTestSelected->text(), u"CIUC Test");
        QVERIFY(sel->optUndrained->isChecked() && sel->optIsotropic->isChecked());

        // Unconsolidated means UUC, and there Drained is disabled, since the unconsolidated test
        // is only offered undrained.
        clickOption(sel->optUnconsolidated);
        QCOMPARE(sel->lblTestSelected->text(), u"UUC Test");
        QVERIFY(sel->optUndrained->isChecked());
        QVERIFY(!sel->optDrained->isEnabled());
        clickOption(sel->optIsotropic);
        QCOMPARE(sel->lblTestSelected->text(), u"CIUC Test");
        QVERIFY(sel->optDrained->isEnabled());
        // Drained gives CIDC and in turn disables Unconsolidated; picking Undrained again frees
        // it.
        clickOption(sel->optDrained);
        QCOMPARE(sel->lblTestSelected->text(), u"CIDC Test");
        QVERIFY(!sel->optUnconsolidated->isEnabled());
        clickOption(sel->optUndrained);
        QVERIFY(sel->optUnconsolidated->isEnabled());
        QCOMPARE(sel->lblTestSelected->text(), u"CIUC Test");

        // The shear button at once: a CIUC run, sand and clay offered.
        QTest::mouseClick(sel->cmdShearDataAnalysis, Qt::LeftButton);
        frmTriaxialCell* cell = form<frmTriaxialCell>();
        QVERIFY(cell && cell->isVisible());
        QCOMPARE(cell->windowTitle(), u"Triaxial Compression (CIUC)");
        QCOMPARE(triaxial::State().cell.strSimType, u"CIUC");
        // A CIUC run offers sand and clay in the Specimen pop-up but not gravel.
        QVERIFY(main->mnuSpecimenSand->isVisible());
        QVERIFY(!main->mnuSpecimenGravel->isVisible());
        QVERIFY(main->mnuSpecimenClay->isVisible());
        QCOMPARE(main->ActiveChild(), cell);

        QTest::mouseClick(sel->cmdHelp, Qt::LeftButton);
        // The last help request the scripted help service recorded is the chooser's topic.
        QCOMPARE(s->help->shown.back().topic, u"html/Simulations/SimTriaxial.htm");
        QTest::mouseClick(sel->CancelButton, Qt::LeftButton);
        // settle lets the cancelled chooser close fully, so form<> no longer finds it.
        settle();
        QVERIFY(!form<dlgTriaxialSel>());
    }

    // However an option is selected (a screen reader's toggle among the ways), the chooser
    // names the test it now stands for, and the shear button opens that test's cell.
    void chooserOptionsRunTheirClickHoweverSelected_data()
    {
        // One row per way of selecting an option, so each step below is checked for each way.
        QTest::addColumn<lx::testing::SelectBy>("way");
        for (lx::testing::SelectBy way : lx::testing::everyWayToSelect)
            QTest::newRow(lx::testing::nameOf(way)) << way;
    }
    void chooserOptionsRunTheirClickHoweverSelected()
    {
        QFETCH(lx::testing::SelectBy, way);
        dlgTriaxialSel* sel = chooser();
        QVERIFY(sel);
        // Each step lists the option, the label it must give and whether Drained and
        // Unconsolidated are still offered afterwards. The rows run in order, since each result
        // depends on the option checked before.
        struct Step {
            QRadioButton* option;
            const char* test;
            bool drainedOffered, unconsolidatedOffered;
        } const steps[] = {
            {sel->optUnconsolidated, "UUC Test", false, true}, {sel->optIsotropic, "CIUC Test", true, true},
            {sel->optDrained, "CIDC Test", true, false},       {sel->optUndrained, "CIUC Test", true, true},
            {sel->optDrained, "CIDC Test", true, false},
        };
        for (const Step& step : steps) {
            // selectOption reports whether the option could be selected this way at all; a false
            // here fails the row before any label is checked.
            QVERIFY(lx::testing::selectOption(step.option, way));
            QVERIFY2(step.option->isChecked(), qPrintable(step.option->text()));
            QCOMPARE(sel->lblTestSelected->text(), QString::fromLatin1(step.test));
            QCOMPARE(sel->optDrained->isEnabled(), step.drainedOffered);
            QCOMPARE(sel->optUnconsolidated->isEnabled(), step.unconsolidatedOffered);
        }
        // The last step leaves CIDC selected, so the shear button must open the CIDC cell.
        QTest::mouseClick(sel->cmdShearDataAnalysis, Qt::LeftButton);
        frmTriaxialCell* cell = form<frmTriaxialCell>();
        QVERIFY(cell && cell->isVisible());
        QCOMPARE(cell->windowTitle(), u"Triaxial Compression (CIDC)");
        QCOMPARE(triaxial::State().cell.strSimType, u"CIDC");
    }

    // Walks one drained sand run from the chooser through the specimen, both pressures and the
    // summary, and on to the replay screen, its export, its report and its close.
    void drainedSandRunReachesTheSummary()
    {
        dlgTriaxialSel* sel = chooser();
        QVERIFY(sel);
        clickOption(sel->optDrained);
        QTest::mouseClick(sel->cmdShearDataAnalysis, Qt::LeftButton);
        frmTriaxialCell* cell = form<frmTriaxialCell>();
        QCOMPARE(cell->windowTitle(), u"Triaxial Compression (CIDC)");
        // At first only the Specimen spot is live; the pressure spots wait for a specimen.
        QVERIFY(cell->ShapeSpecimen->isVisible() && !cell->ShapeCellPressure->isVisible());
        QVERIFY(!cell->picTriaxialCell->displayList().empty()); // the installed picture

        // Hints and a pressure spot that waits for the specimen.
        hover(cell->picTriaxialCell, px(2700, 4200));
        QCOMPARE(cell->picTriaxialCell->toolTip(), u"Click Here To Select Specimen Type");
        // A click on the cell pressure spot before a specimen is chosen opens nothing.
        QTest::mouseClick(cell->picTriaxialCell, Qt::LeftButton, {}, px(620, 5550));
        QVERIFY(!form<dlgCellPressure>());
        QTest::mouseClick(cell->cmdOK, Qt::LeftButton);
        QCOMPARE(s->messages->msgBoxCalls.back().text, u"Please set specimen parameters.");

        QVERIFY(chooseSpecimen(QStringLiteral("Sand")));
        dlgSpecimenCIDC* dlg = form<dlgSpecimenCIDC>();
        QVERIFY(dlg && dlg->isVisible());
        // Both lists are pick-only. The four sand soils start unselected, and the stress list
        // stays off until a soil is picked.
        QVERIFY(!dlg->CboParOption->isEditable() && !dlg->cboConfStress->isEditable());
        QCOMPARE(dlg->CboParOption->count(), 4);
        QCOMPARE(dlg->CboParOption->currentIndex(), -1);
        QVERIFY(!dlg->cboConfStress->isEnabled());
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        QCOMPARE(s->messages->msgBoxCalls.back().text, u"Please Select a Soil Option for Parameter Set");
        QCOMPARE(s->messages->msgBoxCalls.back().title, u"Warning");

        // Picking the soil writes it to the shared state at once, before OK, along with its
        // reference number 7.
        pick(dlg->CboParOption, indexOf(dlg->CboParOption, QStringLiteral("Ottawa sand")));
        QCOMPARE(triaxial::State().specimen.strSoilType, u"Ottawa sand");
        QCOMPARE(triaxial::State().specimen.RefNumber, 7.0);
        QVERIFY(dlg->cboConfStress->isEnabled());
        QVERIFY(dlg->cboConfStress->count() > 0);
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        QCOMPARE(s->messages->msgBoxCalls.back().text, u"Please Select Effective Confining Stress");

        // Picking a stress fixes the stored test, so SimTestID is filled at this point.
        pick(dlg->cboConfStress, 0);
        const QString stress = dlg->cboConfStress->currentText();
        QVERIFY(!triaxial::State().specimen.SimTestID.isEmpty());
        const QStringList shown = boxTexts(dlg->txtSpecimenParameters);
        // Sand has no value for the seventh box. The six others hold numbers written without the
        // leading space that lx::Str adds in the summary.
        QCOMPARE(shown[6], u"N/A");
        for (int i = 0; i < 6; ++i)
            QVERIFY2(shown[i] != u"N/A" && !shown[i].startsWith(u' '), qPrintable(shown[i]));

        // Advanced and back.
        const int basic = dlg->height();
        QTest::mouseClick(dlg->cmdAdvanced, Qt::LeftButton);
        QVERIFY(dlg->fraAdvanced->isVisible() && dlg->lblAdvanced2->isVisible());
        QCOMPARE(dlg->cmdAdvanced->text(), u"Basic");
        QCOMPARE(dlg->height(), lx::clientSizeForOuter(6000, 5175).height());
        QTest::mouseClick(dlg->cmdAdvanced, Qt::LeftButton);
        QCOMPARE(dlg->height(), basic);

        // OK closes the dialog and brings the picture back to the front. The chosen stress becomes
        // both nSpecimen and ConfiningStressKPa, and the back pressure is set to 70 for sand.
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        settle();
        QVERIFY(!form<dlgSpecimenCIDC>());
        QCoreApplication::processEvents();
        QCOMPARE(main->ActiveChild(), cell); // the picture comes back to the front
        QCOMPARE(triaxial::State().cell.nSpecimen, stress.toDouble());
        QCOMPARE(ConfiningStressKPa, stress.toDouble());
        QCOMPARE(BackPressureKPa, 70.0);
        // With the specimen set, its spot hides and the cell pressure spot appears.
        QVERIFY(!cell->ShapeSpecimen->isVisible() && cell->ShapeCellPressure->isVisible());

        // The cell pressure follows every keystroke; Enter confirms.
        const double sigma3 = ConfiningStressKPa;
        QTest::mouseClick(cell->picTriaxialCell, Qt::LeftButton, {}, px(620, 5550));
        dlgCellPressure* cp = form<dlgCellPressure>();
        QVERIFY(cp);
        // The cell pressure is the effective stress plus the back pressure; with a stress of 100
        // the box would read 170.
        QCOMPARE(cp->txtCellPressure->text(), lx::DoubleText(sigma3 + 70));
        QCOMPARE(cp->lblBackPressure->text(), u"Current Back Pressure = 70 kPa");
        cp->txtCellPressure->selectAll();
        // An out-of-range value inserted whole is refused: the text and the back pressure stay as
        // they were.
        cp->txtCellPressure->insert(QStringLiteral("1E+308"));
        QCOMPARE(cp->txtCellPressure->text(), lx::DoubleText(sigma3 + 70));
        QCOMPARE(BackPressureKPa, 70.0);
        cp->txtCellPressure->selectAll();
        // Typing a cell pressure of sigma3 + 150 recomputes the back pressure as the cell pressure
        // minus sigma3, so 150, on every keystroke and not only on Enter.
        QTest::keyClicks(cp->txtCellPressure, lx::DoubleText(sigma3 + 150));
        QCOMPARE(BackPressureKPa, 150.0);
        QCOMPARE(cp->lblBackPressure->text(), u"Current Back Pressure = 150 kPa");
        // The line takes no focus: the box it follows says it to a screen reader.
        QCOMPARE(cp->txtCellPressure->accessibleDescription(), cp->lblBackPressure->text());
        // Return confirms and sets dlgCellPStatus, and the back pressure spot takes the cell
        // pressure spot's place.
        QTest::keyClick(cp->txtCellPressure, Qt::Key_Return);
        settle();
        QVERIFY(!form<dlgCellPressure>());
        QVERIFY(triaxial::State().cell.dlgCellPStatus);
        QVERIFY(!cell->ShapeCellPressure->isVisible() && cell->ShapeBackPressure->isVisible());
        // OK is refused while the back pressure is unconfirmed.
        QTest::mouseClick(cell->cmdOK, Qt::LeftButton);
        QCOMPARE(s->messages->msgBoxCalls.back().text, u"Please set back pressure.");

        QTest::mouseClick(cell->picTriaxialCell, Qt::LeftButton, {}, px(4870, 5480));
        dlgBackPressure* bp = form<dlgBackPressure>();
        QVERIFY(bp);
        // The back pressure dialog opens on the value just set through the cell pressure, and
        // shows the matching cell pressure.
        QCOMPARE(bp->txtBackPressure->text(), u"150");
        QCOMPARE(bp->lblCellPressure->text(), QStringLiteral("Current Cell Pressure = %1 kPa").arg(lx::DoubleText(sigma3 + 150)));
        // A negative back pressure is taken; a pressure beyond any cell, typed or pasted, is not.
        bp->txtBackPressure->selectAll();
        QTest::keyClicks(bp->txtBackPressure, QStringLiteral("-550"));
        QCOMPARE(BackPressureKPa, -550.0);
        // The cell pressure follows the back pressure: sigma3 - 550. The box's accessible
        // description carries the same line.
        QCOMPARE(bp->lblCellPressure->text(), QStringLiteral("Current Cell Pressure = %1 kPa").arg(lx::DoubleText(sigma3 - 550)));
        QCOMPARE(QAccessible::queryAccessibleInterface(bp->txtBackPressure)->text(QAccessible::Description),
                 bp->lblCellPressure->text());
        // Each pasted value, whether too large, too negative, overflowing or in &H form, is
        // refused whole, and the box keeps -550.
        for (const char* pasted : {"1E+308", "-2e9", "1e999", "&HFFFFFFFFFF"}) {
            bp->txtBackPressure->selectAll();
            bp->txtBackPressure->insert(QString::fromLatin1(pasted));
            QCOMPARE(bp->txtBackPressure->text(), u"-550");
        }
        QCOMPARE(BackPressureKPa, -550.0);
        bp->txtBackPressure->selectAll();
        QTest::keyClicks(bp->txtBackPressure, QStringLiteral("150"));
        QCOMPARE(BackPressureKPa, 150.0);
        QTest::mouseClick(bp->cmdOK, Qt::LeftButton);
        settle();
        QVERIFY(cell->ShapeSpecimen->isVisible() && cell->ShapeCellPressure->isVisible());
        hover(cell->picTriaxialCell, px(100, 100));
        // Once both pressures are set, a hover away from the spots gives the hint to change a
        // selection or go on.
        QCOMPARE(cell->picTriaxialCell->toolTip(), u"Click on Highlighted area to change selection or Click OK to go ahead");

        // OK closes the picture, whose unload clears nSpecimen back to zero, and opens the summary
        // as the active child.
        QTest::mouseClick(cell->cmdOK, Qt::LeftButton);
        settle();
        QVERIFY(!form<frmTriaxialCell>());
        QCOMPARE(triaxial::State().cell.nSpecimen, 0.0); // the picture's unload
        dlgAnnCIDCInit* sum = summary();
        QVERIFY(sum && sum->isVisible());
        QCOMPARE(main->ActiveChild(), sum);
        QCOMPARE(sum->windowTitle(), u"Initialization Summary (Drained)");
        QCOMPARE(sum->lblSoil->text(), u"Parameters for Ottawa sand");
        QCOMPARE(sum->mConnectionString, SandCIDCConnection);
        // InitData[6] carries sigma3, and InitData[7] holds 30.
        QCOMPARE(sum->InitData[6], sigma3);
        QCOMPARE(sum->InitData[7], 30.0);
        QCOMPARE(sum->txtInit[6]->text(), lx::Str(sigma3));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(sum->txtInit[size_t(i)]->text(), shown[i] == u"0" ? QStringLiteral("N/A") : lx::Str(shown[i].toDouble()));
        // lx::Str writes a value below 1 as a space and a point with no leading zero, as in " .2".
        QVERIFY(sum->txtInit[0]->text().startsWith(u" .")); // Ottawa's grains are below 1 mm
        QVERIFY(!sum->fraAdvancedInit->isVisible());
        QTest::mouseClick(sum->cmdAdvanced, Qt::LeftButton);
        QVERIFY(sum->fraAdvancedInit->isVisible());
        // Advanced grows the summary to the client height of a 5760 by 6000 twip outer frame.
        QCOMPARE(sum->height(), lx::clientSizeForOuter(5760, 6000).height());

        // Start Test hands the run to a new screen, which replays the stored test.
        const QString id = sum->mTestID;
        // The summary runs the very test the specimen dialog picked.
        QCOMPARE(id, triaxial::State().specimen.SimTestID);
        QTest::mouseClick(sum->cmdStartTest, Qt::LeftButton);
        // The run title is the sim type, a space and the specimen: "CIDC" and "Sand" give "CIDC
        // Sand".
        QCOMPARE(sum->mRunTitle, u"CIDC Sand");
        settle();
        QVERIFY(!summary());
        // Start Test closes the summary and opens a run screen that replays the stored test.
        frmScreenDASTriaxial* run = screen();
        QVERIFY(run && run->isVisible());
        QCOMPARE(run->lblTitle->text(), u"CIDC test: Ottawa sand");
        QCOMPARE(run->nInit[6], sigma3);
        replaysToTheEnd(run, true);
        exportsTheRun(run, SandCIDCConnection, QStringLiteral("CIDC test: Ottawa sand"), id, true);
        QTest::mouseClick(run->cmdReport, Qt::LeftButton);
        QVERIFY(reportTitled(QStringLiteral("Report of CIDC test: Ottawa sand")));
        QTest::mouseClick(run->cmdHelp, Qt::LeftButton);
        QCOMPARE(s->help->shown.back().topic, u"html/Simulations/SimTriaxialShear.htm#StartTest");
        // Close removes the screen, so screen() finds none after settle.
        QTest::mouseClick(run->cmdClose, Qt::LeftButton);
        settle();
        QVERIFY(!screen());
    }

    // Walks an undrained clay run: UUC with Black Clay, the pressures at their defaults, then the
    // replay and its export.
    void undrainedClayRunReachesTheSummary()
    {
        dlgTriaxialSel* sel = chooser();
        QVERIFY(sel);
        clickOption(sel->optUnconsolidated);
        QTest::mouseClick(sel->cmdShearDataAnalysis, Qt::LeftButton);
        // A UUC run hides both sand and gravel in the Specimen pop-up.
        QVERIFY(!main->mnuSpecimenSand->isVisible() && !main->mnuSpecimenGravel->isVisible());
        // The UUC type keeps its trailing space, to four characters, so titles built from it show
        // two spaces, as in "UUC  Clay".
        QCOMPARE(triaxial::State().cell.strSimType, u"UUC ");
        QVERIFY(chooseSpecimen(QStringLiteral("Clay")));
        dlgSpecimenCIDC* dlg = form<dlgSpecimenCIDC>();
        QVERIFY(!dlg->cmdAdvanced->isVisible());
        QCOMPARE(dlg->fraBasic->title(), u"Parameters");
        QCOMPARE(dlg->lblSpecimen[5]->text(), u"Strain Rate (%/min)");
        // Clay for UUC has no Advanced part, and the dialog is the client height of a 6000 by 3750
        // twip frame.
        QCOMPARE(dlg->height(), lx::clientSizeForOuter(6000, 3750).height());
        pick(dlg->CboParOption, indexOf(dlg->CboParOption, QStringLiteral("Black Clay")));
        QCOMPARE(triaxial::State().specimen.RefNumber, 117.0);
        pick(dlg->cboConfStress, 0);
        const QStringList shown = boxTexts(dlg->txtSpecimenParameters);
        // Boxes three to five have no UUC value and show N/A.
        QCOMPARE(shown.mid(2, 3), QStringList({"N/A", "N/A", "N/A"}));
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        settle();
        const double sigma3 = ConfiningStressKPa;
        // The fifth and sixth initial values stay zero for UUC.
        QCOMPARE(triaxial::State().cell.InitData[4], 0.0);
        QCOMPARE(triaxial::State().cell.InitData[5], 0.0);
        setPressures();
        QTest::mouseClick(form<frmTriaxialCell>()->cmdOK, Qt::LeftButton);
        settle();

        dlgAnnCIDCInit* sum = summary();
        QVERIFY(sum);
        QCOMPARE(sum->windowTitle(), u"Initialization Summary (Undrained)");
        QVERIFY(!sum->cmdAdvanced->isVisible());
        QCOMPARE(sum->mConnectionString, ClayTriaxialConnection);
        // In the undrained summary the seventh label is water content, and sigma3 moves to the
        // eighth box, where a drained summary shows it in the seventh.
        QCOMPARE(sum->lblInit[6]->text(), u"Water Content (%)");
        QCOMPARE(sum->lblInit[2]->text(), u"Confining Pressure (kPa):");
        QCOMPARE(sum->txtInit[7]->text(), lx::Str(sigma3));
        QCOMPARE(sum->txtInit[0]->text(), shown[0] == u"N/A" ? shown[0] : lx::Str(shown[0].toDouble()));
        for (int i : {2, 3, 4})
            QCOMPARE(sum->txtInit[size_t(i)]->text(), u"N/A");
        // Create Report trims the typed id and appends it after a colon: "UUC  Clay" and "  mine "
        // give "UUC  Clay:mine".
        sum->txtTestID->setText(QStringLiteral("  mine "));
        QTest::mouseClick(sum->cmdReport, Qt::LeftButton);
        QCOMPARE(sum->mRunTitle, u"UUC  Clay:mine");
        const QString id = sum->mTestID;
        // Start Test builds the title again without the id.
        QTest::mouseClick(sum->cmdStartTest, Qt::LeftButton);
        QCOMPARE(sum->mRunTitle, u"UUC  Clay");
        settle();
        QVERIFY(!summary());
        frmScreenDASTriaxial* run = screen();
        QVERIFY(run);
        QCOMPARE(run->lblTitle->text(), u"UUC  test: Black Clay");
        // The second chart of an undrained run is excess pore pressure in kPa.
        QCOMPARE(run->picFrame2->lblTitle->text(), u"Excess pore pressure");
        QCOMPARE(run->picFrame2->lblUnit->text(), u"(kPa)");
        replaysToTheEnd(run, false);
        exportsTheRun(run, ClayTriaxialConnection, QStringLiteral("UUC  test: Black Clay"), id, false);
    }

    void aTestWithoutPointsReplaysNothing()
    {
        // An unknown test id gives no points. StartTest returns false after one message, and the
        // timer and export stay off.
        auto* screenWindow = new frmScreenDASTriaxial();
        const double init[8] = {};
        QVERIFY(!screenWindow->StartTest(QStringLiteral("CIDC Sand"), QStringLiteral("Ottawa sand"), SandCIDCConnection,
                                         QStringLiteral("no such test"), init));
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
        QVERIFY(!screenWindow->Timer1->isActive());
        QVERIFY(!screenWindow->cmdExportData->isEnabled());
        // A database file that does not exist is refused the same way with a second message, and
        // nothing is drawn.
        QVERIFY(!screenWindow->StartTest(QStringLiteral("CIDC Sand"), QStringLiteral("Ottawa sand"), connectionTo("missing.lxr"),
                                         QStringLiteral("x"), init));
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(2));
        QVERIFY(screenWindow->picFrame1->picDraw->displayList().empty());
    }

    // Choosing clay while the sand dialog is still open resets that dialog to the clay soils with
    // nothing picked.
    void aNewSpecimenKindReopensTheDialog()
    {
        dlgTriaxialSel* sel = chooser();
        QVERIFY(sel);
        clickOption(sel->optDrained);
        QTest::mouseClick(sel->cmdShearDataAnalysis, Qt::LeftButton);
        QVERIFY(chooseSpecimen(QStringLiteral("Sand")));
        dlgSpecimenCIDC* first = form<dlgSpecimenCIDC>();
        pick(first->CboParOption, 0);
        QVERIFY(first->cboConfStress->isEnabled());
        // Back to the picture, and clay from the pop-up while the sand dialog is open.
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form<frmTriaxialCell>()->parentWidget()));
        QVERIFY(chooseSpecimen(QStringLiteral("Clay")));
        dlgSpecimenCIDC* second = form<dlgSpecimenCIDC>();
        QVERIFY(second);
        QCOMPARE(second->CboParOption->itemText(0), u"Clayey soil from Japan");
        QCOMPARE(second->CboParOption->currentIndex(), -1);
        QVERIFY(!second->cboConfStress->isEnabled());
        QCOMPARE(triaxial::State().specimen.strSpecimen, u"Clay");
        pick(second->CboParOption, 0);
        QCOMPARE(second->cboConfStress->count() > 0, true);
        // Picking the first clay soil sets reference number 4 in the shared state.
        QCOMPARE(triaxial::State().specimen.RefNumber, 4.0);
    }

    // Covers a gravel run's back pressure, the study road on an open picture, and closing the
    // picture along with its dialogs.
    void closingThePictureClosesItsDialogsAndATypeChangeRelaysIt()
    {
        dlgTriaxialSel* sel = chooser();
        QVERIFY(sel);
        clickOption(sel->optDrained);
        QTest::mouseClick(sel->cmdShearDataAnalysis, Qt::LeftButton);
        frmTriaxialCell* cell = form<frmTriaxialCell>();
        QVERIFY(chooseSpecimen(QStringLiteral("Gravel")));
        dlgSpecimenCIDC* dlg = form<dlgSpecimenCIDC>();
        pick(dlg->CboParOption, 0);
        pick(dlg->cboConfStress, 0);
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        settle();
        // Gravel's dialog sets a back pressure of 700, where sand's sets 70.
        QCOMPARE(BackPressureKPa, 700.0);
        // The back pressure spot can be used before the cell pressure spot.
        QTest::mouseClick(cell->picTriaxialCell, Qt::LeftButton, {}, px(4870, 5480)); // back first is allowed
        QVERIFY(form<dlgBackPressure>());
        form<dlgBackPressure>()->txtBackPressure->setText(QStringLiteral("650"));
        QTest::mouseClick(form<dlgBackPressure>()->cmdCancel, Qt::LeftButton);
        settle();
        // Cancel keeps the typed 650 kPa but leaves dlgBackPStatus unset, so OK would still ask
        // for the back pressure.
        QCOMPARE(BackPressureKPa, 650.0); // kept, but not confirmed
        QVERIFY(!triaxial::State().cell.dlgBackPStatus);
        QTest::mouseClick(cell->picTriaxialCell, Qt::LeftButton, {}, px(620, 5550));
        QVERIFY(form<dlgCellPressure>());

        // The study road on the open picture: OK hidden, pressures' dialog closed; and back.
        QTest::mouseClick(sel->cmdParametricStudy, Qt::LeftButton);
        settle();
        QCOMPARE(form<frmTriaxialCell>(), cell);
        QVERIFY(!form<dlgCellPressure>());
        QVERIFY(cell->cmdOK->isHidden());
        QCOMPARE(cell->cmdCancel->text(), u"Go Back");
        QCOMPARE(cell->windowTitle(), u"Triaxial Compression (CIDC Parametric Study)");
        QTest::mouseClick(cell->cmdHelp, Qt::LeftButton);
        QCOMPARE(s->help->shown.back().topic, u"html/Simulations/SimTriaxialParam.htm");
        // Choosing shear again restores OK and Cancel and clears the specimen, so only the
        // Specimen spot is live.
        QTest::mouseClick(sel->cmdShearDataAnalysis, Qt::LeftButton);
        QVERIFY(!cell->cmdOK->isHidden());
        QCOMPARE(cell->cmdCancel->text(), u"Cancel");
        QCOMPARE(triaxial::State().cell.nSpecimen, 0.0);
        QVERIFY(cell->ShapeSpecimen->isVisible() && !cell->ShapeCellPressure->isVisible());

        // Dialogs open from the picture go when it closes.
        QVERIFY(chooseSpecimen(QStringLiteral("Sand")));
        QVERIFY(form<dlgSpecimenCIDC>());
        // Cancel closes the picture together with the specimen dialog it opened, and leaves the
        // chooser.
        QTest::mouseClick(cell->cmdCancel, Qt::LeftButton);
        settle();
        QVERIFY(!form<frmTriaxialCell>());
        QVERIFY(!form<dlgSpecimenCIDC>());
        QVERIFY(form<dlgTriaxialSel>());
    }

    // A student without a mouse takes the whole road: the chooser, the cell's spots as they
    // appear (each a named stop), the Specimen pop-up by arrows, the specimen and pressure
    // dialogs, the summary, the screen and its report.
    void theTriaxialRoadByKeysAlone()
    {
        // With no active window on the platform, the road by keys cannot be taken, and the test is
        // skipped.
        dlgTriaxialSel* chosen = chooserWithTheKeyboard();
        if (!chosen)
            QSKIP("no active window on this platform");
        dlgTriaxialSel& sel = *chosen;
        // Each group's options as one stop at the group's place, the groups' column before the
        // buttons beside it.
        QCOMPARE(QApplication::focusWidget(), sel.optUndrained);
        QCOMPARE(walkNames(), QStringList({"Undrained", "Isotropic Consolidation", "Triaxial Compression",
                                           "Assembly, Saturation and Consolidation", "Parametric Study", "Cancel", "Help"}));
        QVERIFY(tabTo(sel.cmdShearDataAnalysis));
        key(Qt::Key_Return);
        // Drained once more so that the cell picture's activation and focus are complete before
        // they are checked.
        drain();
        frmTriaxialCell* cell = form<frmTriaxialCell>();
        QVERIFY(cell);
        QVERIFY(activeWithFocus(cell));
        // The focus lands on the Specimen spot itself, which draws its focus frame and describes
        // itself with the mouse hint's text.
        QCOMPARE(QApplication::focusWidget(), cell->ShapeSpecimen); // the first control, not the frame
        QVERIFY(showsFocusFrame(cell->ShapeSpecimen));
        QCOMPARE(cell->ShapeSpecimen->accessibleDescription(), u"Click Here To Select Specimen Type");
        QCOMPARE(walkNames(), QStringList({"Specimen", "OK", "Cancel", "Help"}));

        QVERIFY(specimenByKeys(cell, QStringLiteral("Sand")));
        dlgSpecimenCIDC* dlg = form<dlgSpecimenCIDC>();
        QVERIFY(dlg && activeWithFocus(dlg));
        QVERIFY(tabTo(dlg->CboParOption));
        // Down on the soil list picks its first entry and writes it to the state at once, as the
        // mouse pick does.
        key(Qt::Key_Down);
        QVERIFY(!triaxial::State().specimen.strSoilType.isEmpty());
        QVERIFY(tabTo(dlg->cboConfStress));
        key(Qt::Key_Down);
        QVERIFY(!triaxial::State().specimen.SimTestID.isEmpty());
        QVERIFY(tabTo(dlg->cmdOK));
        key(Qt::Key_Return);
        drain();
        QVERIFY(!form<dlgSpecimenCIDC>());
        QVERIFY(activeWithFocus(cell));
        // With the specimen set, the walk starts at the cell pressure inlet, which describes
        // itself with the cell pressure hint.
        QCOMPARE(walkNames().mid(0, 2), QStringList({"Cell pressure inlet", "OK"}));
        QCOMPARE(cell->ShapeCellPressure->accessibleDescription(), u"Click Here to enter Cell Pressure");

        QVERIFY(tabTo(cell->ShapeCellPressure));
        key(Qt::Key_Return);
        QVERIFY(form<dlgCellPressure>() && activeWithFocus(form<dlgCellPressure>()));
        // Return in the pressure dialog accepts the offered value and confirms it.
        key(Qt::Key_Return);
        drain();
        QVERIFY(!form<dlgCellPressure>() && triaxial::State().cell.dlgCellPStatus);
        QVERIFY(activeWithFocus(cell));
        QCOMPARE(walkNames().mid(0, 2), QStringList({"Back pressure inlet", "OK"}));
        QVERIFY(tabTo(cell->ShapeBackPressure));
        key(Qt::Key_Enter); // Enter of the keypad alike
        QVERIFY(form<dlgBackPressure>() && activeWithFocus(form<dlgBackPressure>()));
        key(Qt::Key_Return);
        drain();
        QVERIFY(!form<dlgBackPressure>() && triaxial::State().cell.dlgBackPStatus);

        QVERIFY(tabTo(cell->cmdOK));
        // With the focus on OK, the Specimen spot still shows but no longer draws its focus frame.
        QVERIFY(cell->ShapeSpecimen->isVisible() && !showsFocusFrame(cell->ShapeSpecimen));
        key(Qt::Key_Return);
        drain();
        dlgAnnCIDCInit* sum = summary();
        QVERIFY(sum && activeWithFocus(sum));
        QVERIFY(tabTo(sum->cmdStartTest));
        key(Qt::Key_Return);
        drain();
        frmScreenDASTriaxial* run = screen();
        QVERIFY(run && activeWithFocus(run));
        // The timer's slot is called directly until the run ends, so the report button is enabled
        // before Tab reaches it.
        while (run->Timer1->isActive())
            run->Timer1_Timer();
        QVERIFY(tabTo(run->cmdReport));
        key(Qt::Key_Return);
        drain();
        // The chooser started on CIUC and was never changed, so the report is titled for CIUC with
        // the soil the keys picked.
        QVERIFY(reportTitled(QStringLiteral("Report of CIUC test: ") + triaxial::State().specimen.strSoilType));
    }

    // The reading a student takes from what a screen reader says of the measuring picture:
    // the main-scale mark before the vernier's zero and the vernier line that meets a mark.
    static QString readingHeard(const frmTriaxial1stStage* steps)
    {
        // Static, so it is compiled once. It captures the main-scale mark below the vernier's zero
        // and the vernier line that lines up.
        static const QRegularExpression said(
            QStringLiteral("between the main scale's (\\d+) mm and \\d+ mm marks; vernier line (\\d+) lines up"));
        const QString description = QAccessible::queryAccessibleInterface(steps->picAssembly)->text(QAccessible::Description);
        const QRegularExpressionMatch m = said.match(description);
        return m.hasMatch() ? lx::DoubleText(m.captured(1).toInt() + m.captured(2).toInt() / 10.0) : QString();
    }

    // A student who sees neither the picture nor a mouse takes the steps before shearing from the
    // chooser to the end of the isotropic stage: the measuring spot by Tab and Space, each
    // reading taken from what a screen reader says of the scales, the pressure bars by the
    // arrow and page keys, and Next refusing a low B-value before it takes one above 0.95.
    void theStepsBeforeShearingByKeysAlone()
    {
        dlgTriaxialSel* chosen = chooserWithTheKeyboard();
        if (!chosen)
            QSKIP("no active window on this platform");
        // The specimen's constant (B passes 0.95 between 110 and 120 kPa of back pressure), then
        // the scale's places: 175.03 mm (just past a mark) and 104.97 mm (just short of one).
        s->random->values = {0.9f, 0.47f, 0.51f};
        QVERIFY(tabTo(chosen->cmdSaturationConsolidation));
        key(Qt::Key_Return);
        frmTriaxial1stStage* steps = form<frmTriaxial1stStage>();
        QVERIFY(steps && activeWithFocus(steps));
        QCOMPARE(steps->randomConstant(), 0.9f);

        for (QLineEdit* entry : {steps->txtSpecimen[0], steps->txtSpecimen[1]}) {
            QVERIFY(tabTo(steps->lblPicAssemblyMask));
            key(Qt::Key_Space);
            // Timer2's slot is ticked directly until the slide stops, so the focus reaches the
            // entry without waiting.
            while (steps->sliding())
                steps->Timer2_Timer();
            QCOMPARE(QApplication::focusWidget(), entry);
            const QString reading = readingHeard(steps);
            QVERIFY(!reading.isEmpty());
            QTest::keyClicks(entry, reading);
            key(Qt::Key_Return);
            // A box that turns read-only after Return has taken the reading.
            QVERIFY2(entry->isReadOnly(), qPrintable(reading));
        }
        // The accepted boxes show 175 and 105 for the places 175.03 and 104.97 set above.
        QCOMPARE(steps->txtSpecimen[0]->text(), u"175");
        QCOMPARE(steps->txtSpecimen[1]->text(), u"105");
        QCOMPARE(QApplication::focusWidget(), steps->cmdNextAssembly);
        key(Qt::Key_Return);

        // Saturation: the two bars, the B-value and the cell pressure they give, then the
        // step's buttons.
        QCOMPARE(QApplication::focusWidget(), steps->vscEffectiveConfSat);
        QCOMPARE(walkNames(), QStringList({"Effective confining stress", "Back pressure", "txtSaturation2", "txtSaturation3",
                                           "Next", "Cancel", "Help"}));
        key(Qt::Key_Up);
        // Up raises the effective stress box to 11, and three Ups on the back pressure bar bring
        // it to 50.
        QCOMPARE(steps->txtSaturation[0]->text(), u"11");
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), steps->vscBackPressure);
        for (int k = 0; k < 3; ++k)
            key(Qt::Key_Up);
        QCOMPARE(steps->txtSaturation[1]->text(), u"50");
        // The bar tells the B its pressure gives; Tab reaches the box that shows it.
        const QString heardB = lx::testing::accessibleText(steps->vscBackPressure, QAccessible::Description);
        // The bar's description repeats the B-value box, so a screen reader hears B without
        // leaving the bar.
        QCOMPARE(heardB, QStringLiteral("B-value at current state: ") + steps->txtSaturation[2]->text());
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), steps->txtSaturation[2]);
        QCOMPARE(lx::testing::accessibleText(steps->txtSaturation[2]).remove(u':'), u"B-value at current state");
        QVERIFY(lx::Val(lx::testing::accessibleText(steps->txtSaturation[2], QAccessible::Value)) < 0.95);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), steps->txtSaturation[3]);
        // 61 is the 11 of effective stress plus the 50 of back pressure.
        QCOMPARE(steps->txtSaturation[3]->text(), u"61");
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), steps->cmdNextSaturation);
        // Queues the answer to the refusal's prompt. Next stays visible afterwards, so the low
        // B-value did not pass.
        s->messages->msgsAnswers = {1};
        key(Qt::Key_Return);
        QCOMPARE(s->messages->msgsCalls.back().title, u"Specimen Saturation");
        QVERIFY(steps->cmdNextSaturation->isVisible());
        for (int k = 0; k < 3; ++k)
            key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), steps->vscBackPressure);
        key(Qt::Key_PageUp);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        // Page Up and two Ups bring the back pressure to 120, past where B crosses 0.95.
        QCOMPARE(steps->txtSaturation[1]->text(), u"120");
        QVERIFY(lx::Val(steps->txtSaturation[2]->text()) > 0.95);
        for (int k = 0; k < 3; ++k)
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), steps->cmdNextSaturation);
        key(Qt::Key_Return);

        // The isotropic stage: the target by its bar, the increase typed, Next.
        QCOMPARE(QApplication::focusWidget(), steps->vscEffectiveConfIC);
        key(Qt::Key_PageUp);
        QCOMPARE(steps->txtIC[0]->text(), u"250");
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), steps->txtIC[1]);
        QTest::keyClicks(steps->txtIC[1], QStringLiteral("239"));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), steps->cmdNextIC);
        // Records the number of prompts so far, to show that the last Next raises none.
        const size_t messages = s->messages->msgsCalls.size();
        key(Qt::Key_Return);
        settle();
        QCOMPARE(s->messages->msgsCalls.size(), messages);
        QVERIFY(!form<frmTriaxial1stStage>());
        frmTriaxialICStage* record = form<frmTriaxialICStage>();
        QVERIFY(record && activeWithFocus(record));
        QCOMPARE(record->txtBackPressure->text(), u"120");
        QCOMPARE(record->txtICdataPoreP[0]->text(), u"239");
        // The isotropic stage opens with the 120 kPa back pressure and the typed 239, and scores
        // 1.
        QCOMPARE(record->score(), 1.0f);
    }

    // The study's cell has no OK: the Specimen spot, reached by keys, is its way on.
    void theStudyCellIsPassedByKeys()
    {
        dlgTriaxialSel* chosen = chooserWithTheKeyboard();
        if (!chosen)
            QSKIP("no active window on this platform");
        dlgTriaxialSel& sel = *chosen;
        QVERIFY(tabTo(sel.cmdParametricStudy));
        key(Qt::Key_Return);
        drain();
        frmTriaxialCell* cell = form<frmTriaxialCell>();
        // The study's cell hides OK, so the walk has only Specimen, Go Back and Help.
        QVERIFY(cell && cell->cmdOK->isHidden());
        QCOMPARE(QApplication::focusWidget(), cell->ShapeSpecimen);
        QCOMPARE(walkNames(), QStringList({"Specimen", "Go Back", "Help"}));
        // Choosing clay from the pop-up passes on to the study dialog, which takes the focus.
        QVERIFY(specimenByKeys(cell, QStringLiteral("Clay")));
        dlgCIDCParamStudy* study = form<dlgCIDCParamStudy>();
        QVERIFY(study && activeWithFocus(study));
        QCOMPARE(study->strSpecimen, u"Clay");
    }

    void summaryChecksOnlyChangedBoxesAndNeverBlocksCancel()
    {
        // A sand test stored at 3805 kPa, beyond the box's range, and a stored zero.
        triaxial::State().specimen.strSoilType = QStringLiteral("Sacramento river sand");
        // The stored 3805 kPa lies beyond the box's range, and the stored zero in the fourth value
        // shows N/A.
        dlgAnnCIDCInit* sum = summaryOf(QStringLiteral("CIDC"), QStringLiteral("Sand"), {0.2, 1.8, 1.1, 0, 0, 0.7, 3805, 30});
        QCOMPARE(sum->txtInit[3]->text(), u"N/A");
        QCOMPARE(sum->txtInit[6]->text(), u" 3805");
        // Start Test checks only boxes the student changed, so the stored 3805 passes without a
        // range warning.
        QTest::mouseClick(sum->cmdStartTest, Qt::LeftButton);
        QCOMPARE(sum->mRunTitle, u"CIDC Sand");
        // No range warning: only the screen's word that this made-up test has no points.
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
        QCOMPARE(s->messages->msgBoxCalls.back().title, basGlobal::AppTitle);
        s->messages->msgBoxCalls.clear();
        settle();
        // When the screen cannot start, the summary stays open so another try is possible.
        QVERIFY(summary()); // a screen that cannot start leaves the summary open

        sum->txtInit[0]->selectAll();
        QTest::keyClicks(sum->txtInit[0], QStringLiteral("1.51"));
        sum->mRunTitle.clear();
        QTest::mouseClick(sum->cmdStartTest, Qt::LeftButton);
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
        // A changed diameter of 1.51 is checked on Start Test. Sand's range, 0.075 to 1.5 mm,
        // refuses it and the run title stays empty.
        QCOMPARE(s->messages->msgBoxCalls.back().text, u"Average Diameter must be 0.075 to 1.5 mm!");
        QCOMPARE(s->messages->msgBoxCalls.back().title, u"Warning");
        QVERIFY(sum->mRunTitle.isEmpty());
        bool cancel = false;
        sum->txtInit[0]->setText(QStringLiteral("1.5"));
        // 1.5 lies on the range's upper end and is accepted.
        sum->txtInit_Validate(0, cancel);
        QVERIFY(!cancel);
        // The edit never reaches the run.
        QCOMPARE(sum->InitData[0], 0.2);

        QTest::keyClicks(sum->txtInit[0], QStringLiteral("9"));
        // Cancel closes the summary even with an out-of-range edit and no check.
        QTest::mouseClick(sum->cmdCancel, Qt::LeftButton);
        settle();
        QVERIFY(!summary());
    }

    void leavingAChangedBoxChecksItButNotForCancel()
    {
        // For gravel the diameter range is 1.5 to 45 mm.
        dlgAnnCIDCInit* sum = summaryOf(QStringLiteral("CIDC"), QStringLiteral("Gravel"), {6.5, 5.8, 1.3, 6, 23, 0.66, 700, 30});
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main.get()))
            QSKIP("no active window on this platform");
        QLineEdit* diameter = sum->txtInit[0];
        diameter->setFocus();
        // Leaving a box that was not changed raises no check.
        QTest::keyClick(diameter, Qt::Key_Tab); // unchanged: no check
        QVERIFY(s->messages->msgBoxCalls.empty());
        diameter->setFocus();
        diameter->selectAll();
        QTest::keyClicks(diameter, QStringLiteral("50"));
        QTest::keyClick(diameter, Qt::Key_Tab);
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
        QCOMPARE(s->messages->msgBoxCalls.back().text, u"Average Diameter must be 1.5 to 45 mm!");
        // After the warning the focus returns to the diameter box. QTRY waits for it, since the
        // return can come after the message.
        QTRY_COMPARE(QApplication::focusWidget(), diameter);
        // Cancel takes the focus without a check and closes the summary.
        QTest::mouseClick(sum->cmdCancel, Qt::LeftButton);
        settle();
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
        QVERIFY(!summary());
    }

    void startupQuizOpensOnceFromTheChooser()
    {
        // With the quiz pending, mouse moves over the chooser's lower right corner must open it
        // just once.
        StartupQuizPending = true;
        dlgTriaxialSel* sel = chooser();
        QVERIFY(sel);
        QTest::mouseMove(sel, QPoint(sel->width() - 5, sel->height() - 5));
        hover(sel, QPoint(sel->width() - 6, sel->height() - 6));
        hover(sel, QPoint(sel->width() - 7, sel->height() - 7));
        // After three moves pressed holds the single value 200, and the pending flag is cleared.
        QCOMPARE(pressed, QList<int>({200}));
        QVERIFY(!StartupQuizPending);
    }

    void theOtherRoadsAndTheReportsOpenTheirWindows()
    {
        dlgTriaxialSel* sel = chooser();
        QVERIFY(sel);
        clickOption(sel->optUnconsolidated);
        QTest::mouseClick(sel->cmdSaturationConsolidation, Qt::LeftButton);
        frmTriaxial1stStage* first = form<frmTriaxial1stStage>();
        QVERIFY(first && first->isVisible());
        // The saturation road takes the chosen type, here "UUC " with its space, and names the
        // window after it.
        QCOMPARE(first->simType(), u"UUC ");
        QCOMPARE(first->windowTitle(), u"Triaxial Compression (UUC)");
        QCOMPARE(main->ActiveChild(), first);
        // A consolidated test afterwards clears the type and brings the design caption back.
        clickOption(sel->optIsotropic);
        clickOption(sel->optDrained);
        QTest::mouseClick(sel->cmdSaturationConsolidation, Qt::LeftButton);
        // The same first-stage window is reused for a consolidated test, which clears its type and
        // restores its design caption.
        QCOMPARE(form<frmTriaxial1stStage>(), first);
        QCOMPARE(first->simType(), QString());
        QCOMPARE(first->windowTitle(), frmTriaxial1stStage::DesignCaption);

        // A fixed window: no maximise or minimise button.
        auto* firstFrame = qobject_cast<QMdiSubWindow*>(first->parentWidget());
        QVERIFY(firstFrame);
        // Its MDI frame has neither a maximise nor a minimise button.
        QVERIFY(!(firstFrame->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));

        // The study road: the specimen kind goes to the study dialog and the picture closes.
        clickOption(sel->optIsotropic);
        clickOption(sel->optDrained);
        QTest::mouseClick(sel->cmdParametricStudy, Qt::LeftButton);
        // On the study road, picking the specimen closes the picture and opens the study dialog
        // with that specimen and the study's sim type.
        QVERIFY(chooseSpecimen(QStringLiteral("Gravel")));
        settle();
        QVERIFY(!form<frmTriaxialCell>());
        dlgCIDCParamStudy* study = form<dlgCIDCParamStudy>();
        QVERIFY(study && study->isVisible());
        QCOMPARE(study->strSpecimen, u"Gravel");
        QCOMPARE(study->strSimType, u"CIDC Parametric Study");
        QCOMPARE(main->ActiveChild(), study);
        // Escape closes the study dialog as its Close does.
        QTest::keyClick(study->CboParOption, Qt::Key_Escape);
        QCoreApplication::processEvents();
        settle();
        // Escape leaves the study dialog closed or hidden, either of which counts here.
        QVERIFY(!form<dlgCIDCParamStudy>() || !form<dlgCIDCParamStudy>()->isVisible());

        // Create Report on a summary opens a report window and leaves the summary open.
        triaxial::State().specimen.strSoilType = QStringLiteral("Ottawa sand");
        triaxial::State().specimen.SimTestID = QStringLiteral("OTT-100-852");
        dlgAnnCIDCInit* sum = summaryOf(QStringLiteral("CIDC"), QStringLiteral("Sand"), {0.2, 1.8, 1.1, 4, 12, 0.62, 100, 30});
        sum->txtTestID->setText(QStringLiteral("Lab 3"));
        QTest::mouseClick(sum->cmdReport, Qt::LeftButton);
        settle();
        QVERIFY(summary());
        // The report title is "Simulation : ", the soil, " - ", the run title and the id after a
        // colon: Ottawa sand, CIDC Sand and Lab 3.
        QVERIFY(reportTitled(QStringLiteral("Simulation : Ottawa sand - CIDC Sand:Lab 3")));
    }

    void summaryRefusesATestNoDatabaseHolds()
    {
        // UUC sand has no reference database, so Start Test stops with that message and sets no
        // run title.
        dlgAnnCIDCInit* sum = summaryOf(QStringLiteral("UUC "), QStringLiteral("Sand"), {0.2, 1.8, 1.1, 4, 12, 0.7, 100, 30});
        QTest::mouseClick(sum->cmdStartTest, Qt::LeftButton);
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
        QVERIFY(s->messages->msgBoxCalls.back().text.startsWith(u"No reference database holds Sand tests"));
        QVERIFY(sum->mRunTitle.isEmpty());
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn, and the moc include
// supplies the Q_OBJECT code for this class.
QTEST_MAIN(tst_triaxialRoad)
#include "tst_triaxialRoad.moc"
