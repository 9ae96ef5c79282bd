// The main window: its menus, toolbar, status bar, logo strip, child-window commands and closing.
#include "DocumentChild.h"
#include "FrameFixture.h"
#include "basGlobal.h"
#include "frmMDI.h"
#include "SpecimenTarget.h"
#include "ChildWindows.h"
#include "frmDocument.h"
#include "frmMessege.h"
#include "frmSplashMessege.h"

#include "controls/printform/LXPrintForm.h"
#include "platform/testing/ScriptedServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace basGlobal;

// Stands in for the triaxial-cell window, the one window the Specimen pop-up reaches.
class frmTriaxialCell : public QWidget, public SpecimenTarget {
public:
    // Records each specimen name that reaches this window, in arrival order, so the test can check
    // which menu items were delivered and which were not.
    void SelectSpecimen(const QString& strSpec) override { chosen << strSpec; }
    QStringList chosen;
};

namespace {

// Being a DocumentChild is enough for the main window to treat this widget as a document and
// enable Save, Save As and Print Document.
class FakeDocument : public QWidget, public DocumentChild {};

// A child window that, like a test screen, credits its activity when it closes.
class CreditingChild : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override
    {
        // closingClosesEveryChildAndPressesNoQuizButton expects the log to stay empty even though
        // this window is closed on exit. So this press must not reach the recording hook while the
        // program shuts down.
        PressQuizButton(202);
        e->accept();
    }
};

// Sets the title and a 200 x 150 size before the widget goes into the child area. It returns the
// sub-window frame, and offscreenScreenshotIsNotBlank checks that the size is kept.
QMdiSubWindow* addChild(frmMDI& main, QWidget* w, const QString& title = QStringLiteral("Child"))
{
    w->setWindowTitle(title);
    w->resize(200, 150);
    return lx::showChildWindow(main.mdiArea, w);
}

// Closes the modal dialog the next command opens and tells what it was.
struct ModalCloser {
    QString className;
    QWidget* parent = nullptr;
    bool modal = false;
    // The zero-delay timer fires only once an event loop runs, which is inside the modal loop of
    // the command triggered next. It then records and closes whatever modal widget is up, so the
    // command returns. The lambda captures this, so the closer must outlive the trigger call; the
    // tests keep it in a block around that call.
    ModalCloser()
    {
        QTimer::singleShot(0, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                className = QString::fromLatin1(w->metaObject()->className());
                parent = w->parentWidget();
                modal = w->isModal();
                w->close();
            }
        });
    }
};

// One row of the expected menu table: object name, caption, shortcut, the enabled flag and
// visibility.
struct MenuItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabled;
    bool visible;
};

} // namespace

// A new main window is built for each test. log gathers the tags written by the recording hooks,
// in the order the commands called them.
class tst_frmMDI : public QObject {
    Q_OBJECT

    std::unique_ptr<lx::testing::ScriptedServices> s;
    std::unique_ptr<frmMDI> main;
    QStringList log;

    // Each hook only appends a tag. showScoreSummary also records whether the wait box is up at
    // that moment, so a test can see that Score puts the box up before the summary runs.
    void installRecordingHooks()
    {
        Hooks().showTriaxialSel = [this] { log << "tri"; };
        Hooks().show1DConsolidation = [this] { log << "consol"; };
        Hooks().showDirectShear = [this] { log << "ds"; };
        Hooks().showTTT_HCT = [this] { log << "ttt"; };
        Hooks().pressQuizButton = [this](int n) { log << QStringLiteral("press%1").arg(n); };
        Hooks().showQuizBrowser = [this] { log << "browser"; };
        Hooks().showScoreSummary = [this] {
            log << ((frmSplashMessege::instance() != nullptr) ? "score with wait box" : "score");
        };
    }

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void init()
    {
        s = std::make_unique<lx::testing::ScriptedServices>();
        // Past a whole second's half: the closing pause ends after one pass.
        s->clock->ms = 400;
        // Globals are cleared before the main window is built, so the window starts from a clean
        // state rather than one left by the last test.
        ResetFrameState();
        log.clear();
        // Built after the scripted services, so the window's clock, dialogs and message boxes all
        // go through them.
        main = std::make_unique<frmMDI>();
    }
    void cleanup()
    {
        // The window is destroyed first, while the services it may call on the way down still
        // exist.
        main.reset();
        ResetFrameState();
        s.reset();
    }

    void menuBarHoldsEveryMenuInOrder()
    {
        QStringList top;
        // Top-level menus are identified by object name, so the check does not depend on captions
        // or mnemonics.
        for (QAction* a : main->menuBar()->actions())
            top << a->objectName();
        QCOMPARE(top, (QStringList{"mnuFile", "mnuEdit", "mnuView", "mnuResource", "mnuSimulation", "mnuSpecimen", "mnuDatabase",
                                   "mnuChart", "mnuQuiz", "mnuWindow", "mnuHelp"}));
        // Separators appear in these lists as named actions. Their positions are part of the
        // expected order, and the loop below checks that they really are separators.
        const std::vector<std::pair<QMenu*, QStringList>> menus{
            {main->mnuFile,
             {"mnuFileNew", "mnuFileOpen", "mnuFileBar0", "mnuFileSave", "mnuFileSaveAs", "mnuFileBar1", "mnuFileExport",
              "mnuFileBar2", "mnuFilePrintWin", "mnuFilePrintDoc", "mnuFileBar4", "mnuFileExit"}},
            {main->mnuEdit, {"mnuEditUndo", "mnuEditBar0", "mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditPasteSpecial"}},
            {main->mnuView,
             {"mnuViewToolbar", "mnuViewStatusBar", "mnuViewBar0", "mnuViewRefresh", "mnuViewOptions", "mnuViewWebBrowser"}},
            {main->mnuSimulation, {"mnuSimTri", "mnuSimConsol", "mnuSimDS", "mnuSimTTT"}},
            {main->mnuSpecimen, {"mnuSpecimenClay", "mnuSpecimenGravel", "mnuSpecimenSand"}},
            {main->mnuDatabase, {"mnuDBCIDC", "mnuDBCIUC"}},
            {main->mnuDBCIDC, {"mnuDBCIDCSand", "mnuDBCIDCGravel", "mnuDatabaseBar0", "mnuDBCIDCQuery"}},
            {main->mnuQuiz, {"mnuQuizOpen", "mnuQuizBar0", "mnuQuizBrowser", "mnuScore", "mnuQuizManager"}},
            {main->mnuWindow,
             {"mnuWindowNewWindow", "mnuWindowBar0", "mnuWindowCascade", "mnuWindowTileHorizontal", "mnuWindowTileVertical",
              "mnuWindowArrangeIcons"}},
            {main->mnuHelp, {"mnuHelpTopics", "mnuHelpBar0", "mnuHelpAbout"}},
        };
        for (const auto& [menu, expected] : menus) {
            QStringList items;
            for (QAction* a : menu->actions())
                items << a->objectName();
            QCOMPARE(items, expected);
        }
        for (QAction* bar : {main->mnuFileBar0, main->mnuFileBar1, main->mnuFileBar2, main->mnuFileBar4, main->mnuEditBar0,
                             main->mnuViewBar0, main->mnuDatabaseBar0, main->mnuQuizBar0, main->mnuWindowBar0, main->mnuHelpBar0})
            QVERIFY(bar->isSeparator());
    }

    void everyItemHasItsCaptionShortcutAndState()
    {
        // Emitting aboutToShow runs the File menu's refresh just as opening it would. The Save and
        // Print states in the table are the ones after that refresh, with no child open.
        emit main->mnuFile->aboutToShow();
        const QKeySequence none;
        const MenuItem items[] = {
            {"mnuFile", "&File", none, true, true},
            {"mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), true, true},
            {"mnuFileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), true, true},
            {"mnuFileSave", "&Save", none, false, true},
            {"mnuFileSaveAs", "Save &As...", none, false, true},
            {"mnuFileExport", "Export to Excel", none, false, true},
            {"mnuFilePrintWin", "Print &Window", none, false, true},
            {"mnuFilePrintDoc", "Print &Document", none, false, true},
            {"mnuFileExit", "E&xit", none, true, true},
            {"mnuEdit", "&Edit", none, true, true},
            {"mnuEditUndo", "&Undo", none, true, true},
            {"mnuEditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), true, true},
            {"mnuEditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), true, true},
            {"mnuEditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), true, true},
            {"mnuEditPasteSpecial", "Paste &Special...", none, true, true},
            {"mnuView", "&View", none, true, true},
            {"mnuViewToolbar", "&Toolbar", none, true, true},
            {"mnuViewStatusBar", "Status &Bar", none, true, true},
            {"mnuViewRefresh", "&Refresh", none, true, true},
            {"mnuViewOptions", "&Options...", none, true, true},
            {"mnuViewWebBrowser", "&Web Browser", none, true, true},
            {"mnuResource", "&Resource", none, true, true},
            {"mnuSimulation", "&Simulation", none, true, true},
            {"mnuSimTri", "&1 Triaxial Test", none, true, true},
            {"mnuSimConsol", "&2 Consolidation", none, true, true},
            {"mnuSimDS", "&3 Direct Shear", none, true, true},
            {"mnuSimTTT", "&4 True Triaxial", none, true, true},
            {"mnuSpecimen", "S&pecimen", none, false, false},
            {"mnuSpecimenClay", "&Clay", none, true, true},
            {"mnuSpecimenGravel", "&Gravel", none, true, true},
            {"mnuSpecimenSand", "&Sand", none, true, true},
            {"mnuDatabase", "&Database", none, true, false},
            {"mnuDBCIDC", "&CIDC", none, true, true},
            {"mnuDBCIDCSand", "&Sand", none, true, true},
            {"mnuDBCIDCGravel", "&Gravel", none, true, true},
            {"mnuDBCIDCQuery", "&Query", none, true, true},
            {"mnuDBCIUC", "C&IUC", none, false, true},
            {"mnuChart", "&Chart", none, true, false},
            {"mnuQuiz", "&Quiz", none, true, true},
            {"mnuQuizOpen", "&Open Quiz", none, true, true},
            {"mnuQuizBrowser", "&Browse", none, true, true},
            {"mnuScore", "&Score", none, true, true},
            {"mnuQuizManager", "&Manage Quiz", none, true, false},
            {"mnuWindow", "&Window", none, true, true},
            {"mnuWindowNewWindow", "&New Window", none, true, true},
            {"mnuWindowCascade", "&Cascade", none, true, true},
            {"mnuWindowTileHorizontal", "Tile &Horizontal", none, true, true},
            {"mnuWindowTileVertical", "Tile &Vertical", none, true, true},
            {"mnuWindowArrangeIcons", "&Arrange Icons", none, true, true},
            {"mnuHelp", "&Help", none, true, true},
            {"mnuHelpTopics", "&Help Topics", QKeySequence(Qt::Key_F1), true, true},
            {"mnuHelpAbout", "&About ", none, true, true},
        };
        for (const MenuItem& item : items) {
            const QAction* a = main->findChild<QAction*>(QString::fromLatin1(item.name));
            QVERIFY2(a, item.name);
            QCOMPARE(a->text(), QString::fromLatin1(item.caption));
            QCOMPARE(a->shortcut(), item.shortcut);
            // fixture::enabledFlag is used instead of isEnabled. The table expects mnuSpecimen to
            // be false through it while the check below finds mnuSpecimen->isEnabled() true, so
            // the two can differ.
            QVERIFY2(fixture::enabledFlag(const_cast<QAction*>(a)) == item.enabled, item.name);
            QVERIFY2(a->isVisible() == item.visible, item.name);
        }
        // Both View toggles start checked, matching the toolbar and status bar being shown at
        // start.
        QVERIFY(main->mnuViewToolbar->isChecked());
        QVERIFY(main->mnuViewStatusBar->isChecked());
        // The hidden Specimen entry stays usable as the cell window's pop-up.
        QVERIFY(main->mnuSpecimen->isEnabled());
    }

    void fileItemsFollowTheActiveChild()
    {
        QVERIFY(!main->ActiveChild());
        // Export is turned on by hand first, so the refresh below is seen to turn it off.
        main->mnuFileExport->setEnabled(true);
        emit main->mnuFile->aboutToShow();
        for (QAction* a :
             {main->mnuFileSave, main->mnuFileSaveAs, main->mnuFileExport, main->mnuFilePrintDoc, main->mnuFilePrintWin})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));

        // A plain child window enables Print Window only; the items for documents stay off.
        addChild(*main, new QWidget);
        emit main->mnuFile->aboutToShow();
        QVERIFY(main->mnuFilePrintWin->isEnabled());
        for (QAction* a : {main->mnuFileSave, main->mnuFileSaveAs, main->mnuFileExport, main->mnuFilePrintDoc})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));

        // Activating a document window updates the items without the menu being opened.
        addChild(*main, new FakeDocument, QStringLiteral("Document 1"));
        // With a document active, Save, Save As and both Print items are on, but Export stays off.
        for (QAction* a : {main->mnuFileSave, main->mnuFileSaveAs, main->mnuFilePrintDoc, main->mnuFilePrintWin})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(!main->mnuFileExport->isEnabled());
    }

    void toolbarButtonsAreTheirOwnActions()
    {
        emit main->mnuFile->aboutToShow();
        // The menu's Print Window is disabled with no child, yet the toolbar's PrintWin button
        // below stays enabled. This shows that the buttons do not share the menu's actions.
        QVERIFY(!main->mnuFilePrintWin->isEnabled());
        for (const char* key : {"New", "Open", "Save", "PrintWin", "PrintDoc", "Cut", "Copy", "Paste"})
            QVERIFY2(main->ToolbarButton(QString::fromLatin1(key))->isEnabled(), key);
        // Icons are checked at 16 x 16.
        QCOMPARE(main->tbToolBar->iconSize(), QSize(16, 16));

        // What the student sees, left to right: each button shown as its key and its tip, "|" a
        // separator. A separator before a group of hidden buttons is hidden with them.
        const QStringList seen = {"New: New",
                                  "Open: Open",
                                  "Save: Save",
                                  "|",
                                  "Cut: Cut",
                                  "Copy: Copy",
                                  "Paste: Paste",
                                  "|",
                                  "PrintWin: Print Window",
                                  "PrintDoc: Print Document",
                                  "|",
                                  "Triaxial: Triaxial Testing",
                                  "|",
                                  "1DConsol: 1-D Consolidation",
                                  "|",
                                  "DS: Direct Shear",
                                  "|",
                                  "TTT: True Triaxial Test"};
        // The hidden buttons keep their own tips (AT has none).
        const QStringList hidden = {"CIDC: Drained Triaxial test",       "AT: ",
                                    "CIUC: Undrained Triaxial Test",     "DBSand: Search Tests for Sand",
                                    "DBGravel: Search Tests for Gravel", "DBQuery: Search Tests by Query"};
        QStringList shownNow, hiddenNow;
        // Each button is keyed by its action's data string. Visible and hidden entries are
        // gathered into separate lists in toolbar order.
        for (QAction* a : main->tbToolBar->actions()) {
            const QString entry =
                a->isSeparator() ? QStringLiteral("|") : a->data().toString() + QStringLiteral(": ") + a->toolTip();
            (a->isVisible() ? shownNow : hiddenNow) << entry;
            if (a->isSeparator())
                continue;
            // Exactly its own tip on the button itself; a button without one shows none.
            QCOMPARE(main->tbToolBar->widgetForAction(a)->toolTip(), a->toolTip());
            // Not a menu item's action: disabling the item never touches the button.
            QVERIFY(!main->mnuFile->actions().contains(a));
        }
        QCOMPARE(shownNow, seen);
        // Hidden separators are dropped before comparing, so only the hidden buttons and their
        // tips are checked.
        hiddenNow.removeAll(QStringLiteral("|"));
        QCOMPARE(hiddenNow, hidden);
    }

    void toolbarDispatchesByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("waitBoxLeft");
        QTest::addColumn<int>("printerDialogs");
        QTest::addColumn<int>("fileDialogs");
        QTest::addColumn<QString>("message");
        const QStringList none;
        // These keys have no visible effect, and the wait box shown beforehand stays up. The
        // lowercase "new" and "triaxial" show that keys are matched with case.
        for (const char* key : {"New", "Save", "Cut", "Copy", "Paste", "CIDC", "CIUC", "DBSand", "AT", "new", "triaxial"})
            QTest::newRow(key) << QString::fromLatin1(key) << none << true << 0 << 0 << QString();
        // Open asks for one file, and the scripted answer cancels it.
        QTest::newRow("Open") << "Open" << none << true << 0 << 1 << QString();
        // The active child is no document: Print Document says so.
        QTest::newRow("PrintDoc") << "PrintDoc" << none << true << 0 << 0
                                  << QStringLiteral("No document can be printed in this window.");
        // Print Window opens one printer dialog, which is declined.
        QTest::newRow("PrintWin") << "PrintWin" << none << true << 1 << 0 << QString();
        // Each simulation button runs its dialog hook and then presses the quiz button with its
        // own number: 200, 300, 400 and 500.
        QTest::newRow("Triaxial") << "Triaxial" << QStringList{"tri", "press200"} << true << 0 << 0 << QString();
        QTest::newRow("1DConsol") << "1DConsol" << QStringList{"consol", "press300"} << true << 0 << 0 << QString();
        QTest::newRow("DS") << "DS" << QStringList{"ds", "press400"} << true << 0 << 0 << QString();
        QTest::newRow("TTT") << "TTT" << QStringList{"ttt", "press500"} << true << 0 << 0 << QString();
        // DBGravel and DBQuery take the wait box down and do nothing else the test can see.
        QTest::newRow("DBGravel") << "DBGravel" << none << false << 0 << 0 << QString();
        QTest::newRow("DBQuery") << "DBQuery" << none << false << 0 << 0 << QString();
    }
    void toolbarDispatchesByKey()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, commands);
        QFETCH(bool, waitBoxLeft);
        QFETCH(int, printerDialogs);
        QFETCH(int, fileDialogs);
        QFETCH(QString, message);
        installRecordingHooks();
        // A quiz file is set, so the simulation buttons also press their quiz buttons.
        QuizFileConnection = QStringLiteral("DBQ=quiz.lxq;");
        addChild(*main, new QWidget);
        s->printers->accept = false;
        // One answer is queued: an empty path, which counts as a cancelled file dialog.
        s->files->answers = {QString()}; // a file dialog is cancelled
        // The wait box is put up first so the test can see which keys take it down.
        frmSplashMessege::showAndPaint();
        // A key with a button is triggered through it. A key without one goes straight to the
        // dispatch handler, which is how unknown keys are tried.
        if (QAction* button = main->ToolbarButton(key))
            button->trigger();
        else
            main->tbToolBar_ButtonClick(key);
        QCOMPARE(log, commands);
        QCOMPARE((frmSplashMessege::instance() != nullptr), waitBoxLeft);
        QCOMPARE(s->printers->calls, printerDialogs);
        QCOMPARE(int(s->files->openCalls.size() + s->files->saveCalls.size()), fileDialogs);
        if (message.isEmpty()) {
            QVERIFY(s->messages->msgBoxCalls.empty());
        } else {
            QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
            QCOMPARE(s->messages->msgBoxCalls[0].text, message);
        }
    }

    void simulationCommandsNeedTheirSubsystemAndPressQuizOnlyWithAQuizFile()
    {
        // No hooks installed: nothing at all, not even the quiz button.
        Hooks().pressQuizButton = [this](int n) { log << QStringLiteral("press%1").arg(n); };
        QuizFileConnection = QStringLiteral("DBQ=quiz.lxq;");
        main->mnuSimTri->trigger();
        QVERIFY(log.isEmpty());
        // Built, no quiz file: only the dialog.
        installRecordingHooks();
        // Without a quiz file the DS dialog opens, but press400 does not follow it.
        QuizFileConnection.clear();
        main->mnuSimDS->trigger();
        QCOMPARE(log, QStringList{"ds"});
        log.clear();
        QuizFileConnection = QStringLiteral("DBQ=quiz.lxq;");
        main->mnuSimConsol->trigger();
        main->mnuSimTTT->trigger();
        // With a quiz file each dialog is followed by its own press, in trigger order.
        QCOMPARE(log, (QStringList{"consol", "press300", "ttt", "press500"}));
    }

    void statusBarShowsStatusDateAndTime()
    {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QCOMPARE(main->sbStatusPanel->text(), QStringLiteral("Status"));
        // Only a fragment of the scripted clock's starting date and time is looked for, so the
        // check does not depend on the date format.
        QVERIFY2(main->sbDatePanel->text().contains(QStringLiteral("14")), qPrintable(main->sbDatePanel->text()));
        QVERIFY2(main->sbTimePanel->text().contains(QStringLiteral("26")), qPrintable(main->sbTimePanel->text()));
        // The status text takes the room; date, then time, sit at the right.
        QVERIFY(main->sbStatusPanel->width() > main->sbDatePanel->width());
        QVERIFY(main->sbStatusPanel->geometry().right() < main->sbDatePanel->geometry().left());
        QVERIFY(main->sbDatePanel->geometry().right() < main->sbTimePanel->geometry().left());
        // The panels keep themselves current.
        s->clock->current = QDateTime(QDate(2027, 11, 29), QTime(17, 48));
        // The panels refresh on their own. QTRY_VERIFY polls until the new minute shows or the
        // timeout ends.
        QTRY_VERIFY(main->sbTimePanel->text().contains(QStringLiteral("48")));
    }

    void viewTogglesFlipTheBarsAndBack()
    {
        for (auto [item, bar] : {std::pair<QAction*, QWidget*>{main->mnuViewToolbar, main->tbToolBar},
                                 {main->mnuViewStatusBar, main->sbStatusBar}}) {
            // The first trigger unchecks the item and hides its bar; the second restores both. The
            // loop does this for the toolbar and then for the status bar.
            item->trigger();
            QVERIFY(!item->isChecked());
            QVERIFY(bar->isHidden());
            item->trigger();
            QVERIFY(item->isChecked());
            QVERIFY(!bar->isHidden());
        }
    }

    void loadTakesTheInstalledIconAndTheStripItsLogo()
    {
        // The install directory is given at build time. The scope guard resets it even when a
        // check fails and leaves the test early.
        lx::setInstallDir(QStringLiteral(LOAMIX_INSTALL_DIR));
        const auto reset = qScopeGuard([] { lx::setInstallDir(QString()); });
        frmMDI installed;
        installed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&installed));
        const QList<QSize> sizes = installed.windowIcon().availableSizes();
        // The installed icon must offer all three sizes: 16, 32 and 48.
        for (int side : {16, 32, 48})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        auto* strip = installed.findChild<frmMessege*>();
        QVERIFY(strip);
        // The logo comes from the install directory, so a null pixmap would mean the file was not
        // found there.
        QVERIFY(!strip->imgLogo->pixmap().isNull());
    }

    // Run on a 1280 x 1024 offscreen screen by its own ctest entry; elsewhere skipped.
    void theMainWindowOpensToUseA1280x1024Screen()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // The test runs only when this environment variable is set; otherwise it is skipped before
        // touching the screen.
        const bool asked = qEnvironmentVariableIsSet("LOAMIX_SCREEN_1280x1024");
        if (!asked)
            QSKIP("run with a 1280 x 1024 screen only");
        QVERIFY(screen);
        QCOMPARE(screen->availableGeometry(), QRect(0, 0, 1280, 1024));
        frmMDI opened;
        opened.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opened));
        // The window is sized to fit rather than maximised, and its frame must lie wholly on the
        // available screen.
        QVERIFY(!(opened.windowState() & Qt::WindowMaximized));
        const QRect frame = opened.frameGeometry();
        QVERIFY2(screen->availableGeometry().contains(frame),
                 qPrintable(
                     QStringLiteral("%1,%2 %3 x %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        // Large enough to be using the screen: more than 1100 x 870 including the frame.
        QVERIFY2(frame.width() > 1100 && frame.height() > 870,
                 qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
    }

    void mainWindowUsesTheScreenAndHoldsTheLargestChildAndTheStripAt1280x1024()
    {
        // Setting the global main form lets the lx helpers below find the child area. The guard
        // clears it again even if a check fails.
        MainForm = main.get();
        const auto forget = qScopeGuard([] { MainForm = nullptr; });
        const QRect screen(0, 0, 1280, 1024);
        // The screen is passed in rather than read, so this test does not depend on the real
        // screen.
        main->FitToScreen(screen);
        QVERIFY(!(main->windowState() & Qt::WindowMaximized));
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QVERIFY(screen.contains(main->frameGeometry()));
        // It uses the screen, centred, its client area in the design's proportions.
        const QRect frame = main->frameGeometry();
        // More than 85% of the screen height: 1024 * 85 / 100 = 870 pixels.
        QVERIFY2(frame.height() > screen.height() * 85 / 100, qPrintable(QString::number(frame.height())));
        // (Within the desktop frame's allowance: an offscreen window has no frame.)
        QVERIFY(qAbs(frame.left() - (screen.right() - frame.right())) <= 8);
        QVERIFY(qAbs(frame.top() - (screen.bottom() - frame.bottom())) <= 40);
        const QSize client = main->findChild<QWidget*>(QStringLiteral("clientArea"))->size();
        // The client area's width-to-height ratio is within 0.01 of the design's twip proportions.
        QVERIFY2(qAbs(double(client.width()) / client.height() - frmMDI::DesignClientWidthTw / frmMDI::DesignClientHeightTw)
                     < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(client.width()).arg(client.height())));
        // The status bar ends on the window's last pixel row, and the logo strip ends on its
        // parent's last row.
        QCOMPARE(main->sbStatusBar->geometry().bottom(), main->height() - 1);
        auto* strip = main->findChild<frmMessege*>();
        QVERIFY(strip && strip->isVisible());
        QCOMPARE(strip->geometry().bottom(), strip->parentWidget()->height() - 1);
        // The largest of every family, the cell picture among them, opens whole: no scrolling.
        const QSizeF sizes[] = {{lx::LargestChildWidthTw, lx::LargestChildHeightTw}, {10500, 8500}, {8500, 9400}, {6500, 8000}};
        for (const QSizeF& outer : sizes) {
            auto* form = new QWidget;
            // The last argument false makes this form an ordinary window, not a dialog.
            lx::MakeChild(form, outer.width(), outer.height(), false);
            lx::ShowInFront(form);
            lx::MoveChild(form, 0, 0);
            QApplication::processEvents();
            const QRect room = main->mdiArea->viewport()->rect();
            const QString size = QStringLiteral("%1 x %2").arg(outer.width()).arg(outer.height());
            // The child's frame must lie inside the viewport, and neither scroll bar may have any
            // range.
            QVERIFY2(room.contains(lx::ChildFrame(form)->geometry()), qPrintable(size));
            QVERIFY2(main->mdiArea->verticalScrollBar()->maximum() == 0, qPrintable(size));
            QVERIFY2(main->mdiArea->horizontalScrollBar()->maximum() == 0, qPrintable(size));
            // Each form is unloaded at once, so the next size is measured alone.
            lx::UnloadNow(form);
        }

        // A screen smaller than that: the window takes all of it.
        main->FitToScreen(QRect(0, 0, 1024, 700));
        QVERIFY(main->windowState() & Qt::WindowMaximized);
    }

    void aWindowOpenedFromAnotherComesToTheFront()
    {
        MainForm = main.get();
        const auto forget = qScopeGuard([] { MainForm = nullptr; });
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // The picture, opened before and minimised by the student.
        auto* picture = new QWidget;
        lx::MakeChild(picture, 6500, 8000, false);
        lx::ShowInFront(picture);
        // The picture window is minimised before the chooser opens on top of it.
        lx::ChildFrame(picture)->showMinimized();
        // The chooser it is opened from again, with the focus on its button.
        auto* chooser = new QWidget;
        auto* button = new QPushButton(QStringLiteral("Parametric Study"), chooser);
        button->setGeometry(10, 10, 150, 30);
        lx::MakeChild(chooser, 6840, 3660, true);
        lx::ShowInFront(chooser);
        // Clicking the chooser's button asks to show the picture in front again.
        QObject::connect(button, &QPushButton::clicked, picture, [picture] { lx::ShowInFront(picture); });
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();

        QMdiSubWindow* frame = lx::ChildFrame(picture);
        // ShowInFront restores the minimised frame, makes it the active window and the top of the
        // stacking order, and puts the focus on it or inside it.
        QVERIFY(!frame->isMinimized());
        QCOMPARE(main->mdiArea->activeSubWindow(), frame);
        QCOMPARE(main->mdiArea->subWindowList(QMdiArea::StackingOrder).last(), frame);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == frame || frame->isAncestorOf(focus));
    }

    void escapeInADialogPressesItsCancel()
    {
        MainForm = main.get();
        const auto forget = qScopeGuard([] { MainForm = nullptr; });
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // A chooser: Escape on its option runs Cancel, whatever the other buttons are.
        struct Case {
            QString cancel;
            bool dialog;
            bool pressed;
        };
        const Case cases[] = {
            {QStringLiteral("Cancel"), true, true},
            {QStringLiteral("Close"), true, true},    // the study dialogs' Cancel
            {QStringLiteral("Cancel"), false, false}, // a form that is no dialog keeps Escape
            {QStringLiteral("Help"), true, false},    // nothing to cancel with
        };
        for (const Case& c : cases) {
            auto* form = new QWidget;
            auto* option = new QRadioButton(QStringLiteral("Drained"), form);
            auto* start = new QPushButton(QStringLiteral("Start"), form);
            auto* cancel = new QPushButton(c.cancel, form);
            int presses = 0;
            // Start adds 100, so a count of exactly 1 shows that only the Cancel button ran.
            QObject::connect(start, &QPushButton::clicked, form, [&presses] { presses += 100; });
            QObject::connect(cancel, &QPushButton::clicked, form, [&presses, form] {
                ++presses;
                // Unloaded later, not at once, because the form is still inside its own button's
                // clicked handler.
                lx::UnloadLater(form);
            });
            lx::MakeChild(form, 5000, 3000, c.dialog);
            lx::ShowInFront(form);
            option->setFocus();
            // Escape is pressed on the radio button, not on a push button.
            QTest::keyClick(option, Qt::Key_Escape);
            QApplication::processEvents();
            QCOMPARE(presses, c.pressed ? 1 : 0);
            // Escape must not select the option either.
            QCOMPARE(option->isChecked(), false);
            // A form whose Cancel was not pressed is still open, so it is unloaded here.
            if (!c.pressed)
                lx::UnloadNow(form);
            QApplication::processEvents();
        }
        // A hidden or disabled Cancel is not pressed.
        auto* form = new QWidget;
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), form);
        lx::MakeChild(form, 5000, 3000, true);
        // The caption "&Cancel", with its mnemonic ampersand, is still found as the Cancel button.
        // It stops being found once it is disabled or hidden.
        QCOMPARE(lx::CancelButton(form), cancel);
        cancel->setEnabled(false);
        QCOMPARE(lx::CancelButton(form), nullptr);
        cancel->setEnabled(true);
        cancel->hide();
        QCOMPARE(lx::CancelButton(form), nullptr);
        lx::UnloadNow(form);
    }

    void aWindowWithoutACaptionIsNamedByItsHeading()
    {
        MainForm = main.get();
        const auto forget = qScopeGuard([] { MainForm = nullptr; });
        // Named before its frame is made, and after.
        auto* screen = new QWidget;
        // The heading is set before the frame exists, so the frame takes the heading when it is
        // made.
        lx::SetHeading(screen, QStringLiteral("CIDC test: Ottawa sand"));
        lx::MakeChild(screen, 11200, 7530, false);
        lx::ShowInFront(screen);
        // The caption stays empty; the heading is carried only as an accessible name.
        QCOMPARE(screen->windowTitle(), QString());
        QCOMPARE(lx::ChildFrame(screen)->accessibleName(), QStringLiteral("CIDC test: Ottawa sand"));
        // Setting the heading again, after the frame exists, updates both the widget's accessible
        // name and the frame's.
        lx::SetHeading(screen, QStringLiteral("CIUC test: Dune Sand"));
        QCOMPARE(screen->accessibleName(), QStringLiteral("CIUC test: Dune Sand"));
        QCOMPARE(lx::ChildFrame(screen)->accessibleName(), QStringLiteral("CIUC test: Dune Sand"));
        QCOMPARE(lx::ChildFrame(screen)->windowTitle(), QString());
    }

    void logoStripDocksBelowTheChildArea()
    {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        auto* strip = main->findChild<frmMessege*>();
        QVERIFY(strip);
        // The strip's parent is not one of the sub-windows, so the strip is neither a child window
        // nor counted as one.
        QVERIFY(!main->mdiArea->subWindowList().contains(strip->parentWidget()));
        // The strip must sit at the bottom of its parent, span its full width from x = 0, and
        // begin on the row right below the child area.
        auto check = [&] {
            const QWidget* client = strip->parentWidget();
            QCOMPARE(strip->geometry().bottom(), client->height() - 1);
            QCOMPARE(strip->x(), 0);
            QCOMPARE(strip->width(), client->width());
            QCOMPARE(main->mdiArea->geometry().bottom() + 1, strip->y());
        };
        check();
        main->resize(900, 700);
        // The layout after a resize is applied through events, so the width is polled before the
        // checks run.
        QTRY_COMPARE(strip->width(), strip->parentWidget()->width());
        check();
        // Hiding the toolbar changes the client height, and the strip must follow it to the new
        // bottom.
        main->mnuViewToolbar->trigger();
        QTRY_COMPARE(strip->geometry().bottom(), strip->parentWidget()->height() - 1);
        check();
        // No child window is open although the strip is up.
        QVERIFY(!main->ActiveChild());
    }

    void windowMenuArrangesTheChildren()
    {
        main->resize(900, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        std::vector<QMdiSubWindow*> subs;
        for (int i = 0; i < 3; ++i)
            subs.push_back(addChild(*main, new QWidget, QStringLiteral("Child %1").arg(i + 1)));
        const QRect area = main->mdiArea->viewport()->rect();

        // Three rows, each of full width and within one pixel of a third of the height, stacked
        // with no gap. An area 500 high would pass as rows of 166, 167 and 167.
        main->mnuWindowTileHorizontal->trigger();
        int y = 0;
        for (QMdiSubWindow* sub : subs) {
            QCOMPARE(sub->x(), 0);
            QCOMPARE(sub->width(), area.width());
            QCOMPARE(sub->y(), y);
            QVERIFY(std::abs(sub->height() - area.height() / 3) <= 1);
            y += sub->height();
        }
        QCOMPARE(y, area.height());

        main->mnuWindowTileVertical->trigger();
        int x = 0;
        for (QMdiSubWindow* sub : subs) {
            QCOMPARE(sub->y(), 0);
            QCOMPARE(sub->height(), area.height());
            QCOMPARE(sub->x(), x);
            QVERIFY(std::abs(sub->width() - area.width() / 3) <= 1);
            x += sub->width();
        }
        QCOMPARE(x, area.width());

        // Cascading moves each child further right and further down than the one before it.
        main->mnuWindowCascade->trigger();
        QVERIFY(subs[0]->pos().x() < subs[1]->pos().x() && subs[1]->pos().x() < subs[2]->pos().x());
        QVERIFY(subs[0]->pos().y() < subs[1]->pos().y() && subs[1]->pos().y() < subs[2]->pos().y());

        // A maximised window is tiled too.
        subs[1]->showMaximized();
        // A maximised child is first restored and then placed in the second row like the others.
        main->mnuWindowTileHorizontal->trigger();
        QVERIFY(!subs[1]->isMaximized());
        QCOMPARE(subs[1]->geometry(), QRect(0, subs[0]->height(), area.width(), subs[1]->height()));

        // Minimised windows go back along the bottom edge; the others stay where they are.
        subs[1]->showMinimized();
        subs[2]->showMinimized();
        QVERIFY(subs[1]->isMinimized() && subs[2]->isMinimized());
        subs[1]->move(300, 100);
        subs[2]->move(50, 50);
        const QRect first = subs[0]->geometry();
        // Arrange Icons puts minimised frames along the bottom edge, from x = 0 in list order, and
        // leaves the normal child where it was.
        main->mnuWindowArrangeIcons->trigger();
        const int bottom = main->mdiArea->viewport()->height() - 1;
        QCOMPARE(subs[1]->geometry().bottom(), bottom);
        QCOMPARE(subs[2]->geometry().bottom(), bottom);
        QCOMPARE(subs[1]->x(), 0);
        QCOMPARE(subs[2]->x(), subs[1]->width());
        QCOMPARE(subs[0]->geometry(), first);
    }

    void cascadeKeepsUsableSizes()
    {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // One document alone keeps its size and shows its text box.
        main->mnuFileNew->trigger();
        QMdiSubWindow* first = main->mdiArea->currentSubWindow();
        const QSize own = first->size();
        main->mnuWindowCascade->trigger();
        // A single document is moved to the corner of the area and keeps its own size.
        QCOMPARE(first->geometry(), QRect(QPoint(0, 0), own));
        QVERIFY(qobject_cast<frmDocument*>(first->widget())->rtfText->height() > 100);

        // Several: each one caption further, its own size where there is room, never more
        // than the area and never a bare caption (one too large starts at the corner).
        main->mnuFileNew->trigger();
        main->mnuFileNew->trigger();
        QMdiSubWindow* big = addChild(*main, new QWidget, QStringLiteral("Large"));
        // Twice the viewport in each direction, so cascading must shrink this child to fit.
        big->resize(main->mdiArea->viewport()->size() * 2);
        main->mnuWindowCascade->trigger();
        const QRect area = main->mdiArea->viewport()->rect();
        const QList<QMdiSubWindow*> subs = main->mdiArea->subWindowList(QMdiArea::CreationOrder);
        for (qsizetype i = 0; i < subs.size(); ++i) {
            QMdiSubWindow* sub = subs[i];
            QVERIFY2(area.contains(sub->geometry()), qPrintable(sub->windowTitle()));
            // In creation order each document is offset down and right from the one before it and
            // keeps its size. The large child is only required to fit the area while still taking
            // more than half of it in each direction.
            if (i > 0 && sub != big)
                QVERIFY(sub->pos().x() > subs[i - 1]->pos().x() && sub->pos().y() > subs[i - 1]->pos().y());
            if (sub != big)
                QCOMPARE(sub->size(), own);
        }
        QVERIFY(big->height() > area.height() / 2 && big->width() > area.width() / 2);
    }

    void childWindowsOpenInsideTheAreaAboveTheLogoStrip()
    {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        auto* strip = main->findChild<frmMessege*>();
        // The top of the strip in the main window's coordinates, to compare against each child's
        // bottom.
        const int stripTop = strip->mapTo(main.get(), QPoint(0, 0)).y();
        for (int i = 0; i < 5; ++i)
            main->mnuFileNew->trigger();
        const QRect room = main->mdiArea->viewport()->rect();
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList()) {
            QVERIFY2(room.contains(sub->geometry()), qPrintable(sub->windowTitle()));
            // Mapped from viewport to main window coordinates; every child must end strictly above
            // the strip.
            const int bottom = main->mdiArea->viewport()->mapTo(main.get(), sub->geometry().bottomLeft()).y();
            QVERIFY2(bottom < stripTop, qPrintable(sub->windowTitle()));
        }
        // A window larger than the area is reached by scrolling.
        auto* large = new QWidget;
        // Twice the area's height, so the child area must offer vertical scrolling.
        large->resize(room.width(), room.height() * 2);
        lx::showChildWindow(main->mdiArea, large);
        QVERIFY(main->mdiArea->verticalScrollBar()->maximum() > 0);
    }

    void subsystemsShowTheirWindowsInTheMainWindow()
    {
        MainForm = main.get();
        const auto forget = qScopeGuard([] { MainForm = nullptr; });
        // Both helpers resolve through the global main form set above.
        QCOMPARE(lx::mainWindow(), main.get());
        QCOMPARE(lx::childArea(), main->mdiArea);
        auto* w = new QWidget;
        w->resize(200, 150);
        // The one-argument form finds the child area through that global, makes the widget the
        // active child, and keeps its size.
        QMdiSubWindow* sub = lx::showChildWindow(w);
        QVERIFY(sub);
        QCOMPARE(main->ActiveChild(), w);
        QVERIFY(w->isVisibleTo(main.get()));
        QCOMPARE(w->size(), QSize(200, 150));

        // A window tried without a main window is a window of its own.
        MainForm = nullptr;
        QWidget alone;
        QVERIFY(!lx::showChildWindow(&alone));
        QVERIFY(alone.isWindow() && alone.isVisible());
    }

    void waitBoxIsCentredOnTheMainWindowAndPaintedBeforeTheWork()
    {
        MainForm = main.get();
        const auto forget = qScopeGuard([] { MainForm = nullptr; });
        main->move(180, 120);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // An application-wide filter counts paint events sent to the wait box. It returns false,
        // so every event is still delivered.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && qobject_cast<frmSplashMessege*>(watched))
                    ++paints;
                return false;
            }
        } counter;
        qApp->installEventFilter(&counter);
        // The filter is removed as soon as this call returns, so any counted paint happened inside
        // showAndPaint itself.
        frmSplashMessege::showAndPaint();
        qApp->removeEventFilter(&counter);
        frmSplashMessege* box = frmSplashMessege::instance();
        QVERIFY(box);
        QVERIFY(box->windowHandle()->isExposed());
        QVERIFY(counter.paints > 0);
        const QPoint offset = box->frameGeometry().center() - main->frameGeometry().center();
        // The wait box's centre lies within 2 pixels of the main window's centre.
        QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    }

    void printWindowHandsTheActiveChildToThePrintControl()
    {
        main->show();
        QTemporaryDir dir;
        s->printers->pdfPath = dir.filePath(QStringLiteral("window.pdf"));
        // No child: no dialog, from the menu item or from the button, which stays enabled.
        main->mnuFilePrintWin_Click();
        main->ToolbarButton(QStringLiteral("PrintWin"))->trigger();
        QCOMPARE(s->printers->calls, 0);

        QMdiSubWindow* sub = addChild(*main, new QWidget, QStringLiteral("Triaxial Cell"));
        s->printers->accept = false;
        // The dialog is declined: there is one call, the print control does not start its wait,
        // and no message box is shown.
        main->mnuFilePrintWin->trigger();
        QCOMPARE(s->printers->calls, 1);
        // Its own caption; one window on one page, so neither pages nor a selection to choose.
        QCOMPARE(s->printers->lastRequest.title, QStringLiteral("Print Window"));
        QVERIFY(!s->printers->lastRequest.allowPageRange);
        QVERIFY(!s->printers->lastRequest.allowSelection);
        QVERIFY(!main->ctlLXPrintForm->Waiting());
        QVERIFY(s->messages->msgBoxCalls.empty());

        // Confirmed: the control prints the window after its wait (its own tests print it).
        s->printers->accept = true;
        main->mnuFilePrintWin->trigger();
        // The control is handed the child's own widget, and the job is named with the child's
        // caption.
        QCOMPARE(main->ctlLXPrintForm->frmSrc.data(), sub->widget());
        QCOMPARE(main->ctlLXPrintForm->Printer().docName(), QStringLiteral("Triaxial Cell"));
        QVERIFY(main->ctlLXPrintForm->Waiting());
        // Nothing is written until the wait ends. Calling the timer handler directly ends it and
        // writes a PDF over 1000 bytes.
        QVERIFY(!QFileInfo::exists(s->printers->pdfPath));
        main->ctlLXPrintForm->tmrWait_Timer();
        QVERIFY(QFileInfo(s->printers->pdfPath).size() > 1000);
        QVERIFY(s->messages->msgBoxCalls.empty());
    }

    void specimenItemsReachTheCellWindow()
    {
        auto* cell = new frmTriaxialCell;
        addChild(*main, cell, QStringLiteral("Triaxial Cell"));
        main->mnuSpecimenSand->trigger();
        main->mnuSpecimenClay->trigger();
        main->mnuSpecimenGravel->trigger();
        // The items arrive in the order they were triggered.
        QCOMPARE(cell->chosen, (QStringList{"Sand", "Clay", "Gravel"}));
        addChild(*main, new QWidget);
        // With another child active, the item is not delivered and the cell keeps three entries.
        main->mnuSpecimenClay->trigger();
        QCOMPARE(cell->chosen.size(), 3);
    }

    void quizMenuFollowsTheQuizOption()
    {
        installRecordingHooks();
        // No quiz-option hook is set, so opening is declined: Browse and Score stay off, Open
        // stays on, and nothing is logged.
        main->mnuQuizOpen->trigger(); // declined
        QVERIFY(!main->mnuQuizBrowser->isEnabled());
        QVERIFY(!main->mnuScore->isEnabled());
        QVERIFY(!fixture::enabledFlag(main->mnuQuizManager));
        QVERIFY(main->mnuQuizOpen->isEnabled());
        QVERIFY(log.isEmpty());

        main->mnuQuizBrowser_Click(); // no quiz file: nothing
        QVERIFY(log.isEmpty());

        // The hook sets a quiz file and reports success. Opening then enables Browse and Score,
        // disables Open, and opens the browser right away.
        Hooks().quizOption = [] {
            QuizFileConnection = QStringLiteral("DBQ=quiz.lxq;");
            return true;
        };
        main->mnuQuizOpen->trigger();
        QVERIFY(main->mnuQuizBrowser->isEnabled());
        QVERIFY(main->mnuScore->isEnabled());
        QVERIFY(fixture::enabledFlag(main->mnuQuizManager));
        // Quiz Manager has its flag set but stays hidden.
        QVERIFY(!main->mnuQuizManager->isVisible());
        QVERIFY(!main->mnuQuizOpen->isEnabled());
        QCOMPARE(log, QStringList{"browser"});

        main->mnuScore->trigger();
        // Score puts the wait box up before the summary runs and takes it down afterwards.
        QCOMPARE(log.last(), QStringLiteral("score with wait box"));
        QVERIFY(!(frmSplashMessege::instance() != nullptr));
    }

    void helpAndSmallCommands()
    {
        main->mnuHelpTopics->trigger();
        QCOMPARE(s->help->shown.size(), size_t(1));
        QCOMPARE(s->help->shown[0].topic, QStringLiteral("html/LoamixOverview.htm"));

        main->mnuViewWebBrowser->trigger();
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
        // Web Browser only shows a message box.
        QCOMPARE(s->messages->msgBoxCalls[0].text, QStringLiteral("Add 'mnuViewWebBrowser_Click' code."));

        main->show();
        {
            // The closer is created before the trigger, so its timer is already queued when the
            // About dialog's modal loop starts; the dialog is checked to be modal and a child of
            // the main window.
            ModalCloser closer;
            main->mnuHelpAbout->trigger();
            QCOMPARE(closer.className, QStringLiteral("frmAbout"));
            QCOMPARE(closer.parent, main.get());
            QVERIFY(closer.modal);
        }
        {
            ModalCloser closer;
            main->mnuViewOptions->trigger();
            QCOMPARE(closer.className, QStringLiteral("frmOptions"));
            QCOMPARE(closer.parent, main.get());
            QVERIFY(closer.modal);
        }
    }

    void closingClosesEveryChildAndPressesNoQuizButton()
    {
        installRecordingHooks();
        QuizFileConnection = QStringLiteral("DBQ=quiz.lxq;");
        main->show();
        QPointer<QMdiSubWindow> a = addChild(*main, new CreditingChild);
        QPointer<QMdiSubWindow> b = addChild(*main, new QWidget);
        frmSplashMessege::showAndPaint();
        main->mnuFileExit->trigger();
        // Posted deferred deletions are flushed, so the closed sub-windows are destroyed and both
        // QPointers turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main->isVisible());
        QVERIFY(!a && !b);
        // Exiting closes the help viewer once and sets the shutting-down flag. CreditingChild's
        // quiz press leaves no entry in the log.
        QCOMPARE(s->help->closed, 1);
        QVERIFY(log.isEmpty());
        QVERIFY(ShuttingDown);
        QVERIFY(!(frmSplashMessege::instance() != nullptr));
        // Nothing opens while the program shuts down.
        main->mnuSimTri->trigger();
        QVERIFY(log.isEmpty());
    }

    void offscreenScreenshotIsNotBlank()
    {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QMdiSubWindow* child = addChild(*main, new QWidget, QStringLiteral("A child window"));
        // A child given its size keeps it inside the frame.
        QCOMPARE(child->widget()->size(), QSize(200, 150));
        const QImage shot = main->grab().toImage();
        lx::testing::saveShot(shot, QStringLiteral("frmMDI-offscreen"));
        QSet<QRgb> colours;
        // Every second pixel in each direction is sampled; a blank image would give fewer than 8
        // distinct colours.
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                colours.insert(shot.pixel(x, y));
        QVERIFY2(colours.size() >= 8, qPrintable(QString::number(colours.size())));
        // Menu captions are drawn: the menu bar holds dark text pixels.
        const QRect bar = main->menuBar()->geometry();
        int dark = 0;
        // Pixels with a gray value below 80 are counted over the menu bar; more than 50 of them
        // show that the captions are drawn.
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x)
                dark += qGray(shot.pixel(x, y)) < 80;
        QVERIFY(dark > 50);

        // The menus as they drop down (saved beside the test for a look).
        for (QMenu* menu : {main->mnuFile, main->mnuEdit, main->mnuView, main->mnuResource, main->mnuTestType,
                            main->mnuSimulation, main->mnuQuiz, main->mnuWindow, main->mnuHelp}) {
            // Each menu pops up near the window's top-left corner, is grabbed and saved, must be
            // wider than 60 pixels, and is hidden before the next one.
            menu->popup(main->mapToGlobal(QPoint(20, 20)));
            const QImage image = menu->grab().toImage();
            lx::testing::saveShot(image, menu->objectName() + QStringLiteral("-offscreen"));
            QVERIFY(image.width() > 60);
            menu->hide();
        }
    }
};

QTEST_MAIN(tst_frmMDI)
#include "tst_frmMDI.moc"
