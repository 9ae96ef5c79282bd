// Start-up as a whole: its order, its texts, its failures, and Pause.
#include "FrameFixture.h"
#include "basGlobal.h"
#include "basHTMLHelp.h"
#include "frmMDI.h"
#include "frmSplash.h"

#include "platform/FormRegistry.h"
#include "platform/testing/ScriptedServices.h"

#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using namespace basGlobal;

namespace {

// A clock that moves on by a fixed step each time it is read.
class SteppingClock final : public lx::Clock {
public:
    // ms holds the last value handed out, and each read adds step first, so SteppingClock(300,
    // 100) reads 400, 500, 600 and so on.
    explicit SteppingClock(qint64 startMs, qint64 stepMs) : ms(startMs), step(stepMs) {}
    // Wall time is fixed; only the monotonic reading moves.
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 14), QTime(9, 0)); }
    qint64 monotonicMs() const override
    {
        // monotonicMs is const, so the read counter and ms are mutable.
        ++reads;
        return ms += step;
    }
    mutable qint64 ms;
    qint64 step;
    mutable int reads = 0;
};

// The two paragraphs are joined by \r\r, and the box text is compared with this string exactly.
const QString guidance =
    QStringLiteral("You may proceed to Simulations by selecting the relevent module from Simulation Menu at the top.\r\r"
                   "Alternatively, you may use the Short Cuts for various Simulation Modules. (Icons below the Menu Bar)");

} // namespace

class tst_startup : public QObject {
    Q_OBJECT

private slots:
    // Globals are cleared before and after each test, so no main window or path carries over from
    // one start-up into the next.
    void init() { ResetFrameState(); }
    void cleanup() { ResetFrameState(); }

    void withoutQuizFileTheQuizItemsAreOffAndOneGuidanceBoxIsShown()
    {
        fixture::InstallTree tree;
        lx::testing::ScriptedServices s;
        // Scripted answer for the one guidance box: button 1.
        s.messages->msgsAnswers = {1};
        // StartUp returns 0 on success and non-zero on each failure tested below.
        QCOMPARE(StartUp(), 0);

        QVERIFY(MainForm);
        QVERIFY(MainForm->isVisible());
        QVERIFY(!lx::SingleInstance<frmSplash>::exists());
        QVERIFY(TempPath.startsWith(tree.tmp.path()));
        // The trailing '/' lets file names be appended to TempPath directly, as the next lines do.
        QVERIFY(TempPath.endsWith(u'/'));
        // The working copy in the temporary folder must have the same content as the installed
        // file.
        QCOMPARE(fixture::readAll(TempPath + "LXSandCIDC.lxr"), fixture::contentOf(QStringLiteral("LXSandCIDC.lxr")));
        // The connection string points at the working copy, not at the installed file.
        QCOMPARE(SandCIDCConnection,
                 QStringLiteral("DBQ={") + TempPath + "LXSandCIDC.lxr};Driver={Microsoft Access Driver (*.mdb)};Pwd=mobkel;");

        QCOMPARE(s.messages->msgsCalls.size(), size_t(1));
        const auto& box = s.messages->msgsCalls[0];
        QCOMPARE(box.count, 1);
        QCOMPARE(box.title, QStringLiteral("Loa-mix"));
        QCOMPARE(box.message, guidance);
        // Four caption slots with only the first filled, which matches a count of 1.
        QCOMPARE(box.captions, (QStringList{QStringLiteral("OK"), QString(), QString(), QString()}));
        QVERIFY(s.messages->msgBoxCalls.empty());

        QVERIFY(MainForm->mnuQuizOpen->isEnabled());
        QVERIFY(!MainForm->mnuQuizBrowser->isEnabled());
        QVERIFY(!MainForm->mnuScore->isEnabled());
        // mnuQuizManager must be both off by its flag and hidden.
        QVERIFY(!fixture::enabledFlag(MainForm->mnuQuizManager));
        QVERIFY(!MainForm->mnuQuizManager->isVisible());
        QVERIFY(!StartupQuizPending);
        QVERIFY(QuizFileConnection.isEmpty());
    }

    void theQuizIsAskedLastAndAnOpenQuizFileOpensQuiz100()
    {
        fixture::InstallTree tree;
        lx::testing::ScriptedServices s;
        std::vector<int> pressed;
        bool mainShown = false, splashGone = false, pending = false;
        QString connection;
        // The hook runs inside StartUp and records what was true at that moment. This proves the
        // quiz question comes after the main window is shown, the splash is gone and the quiz is
        // pending. Setting QuizFileConnection and returning true stands for a quiz file that was
        // opened.
        Hooks().quizOption = [&] {
            mainShown = MainForm && MainForm->isVisible();
            splashGone = !lx::SingleInstance<frmSplash>::exists();
            pending = StartupQuizPending;
            connection = QuizResourceConnection;
            QuizFileConnection = QStringLiteral("DBQ=") + TempPath + "QuizTemplate.lxq;";
            return true;
        };
        // Button presses are recorded instead of acted on.
        Hooks().pressQuizButton = [&](int n) { pressed.push_back(n); };
        QCOMPARE(StartUp(), 0);

        QVERIFY(mainShown);
        QVERIFY(splashGone);
        QVERIFY(pending);
        QCOMPARE(connection,
                 QStringLiteral("DBQ={") + TempPath + "QuizResource.lxr};Driver={Microsoft Access Driver (*.mdb)};Pwd=mobkel;");
        // Opening a quiz file presses button 100 once, and no guidance box is shown.
        QCOMPARE(pressed, std::vector<int>{100});
        QVERIFY(s.messages->msgsCalls.empty());
        QVERIFY(!MainForm->mnuQuizOpen->isEnabled());
        QVERIFY(MainForm->mnuQuizBrowser->isEnabled());
        QVERIFY(MainForm->mnuScore->isEnabled());
        QVERIFY(StartupQuizPending);
    }

    void resetDeletesTheMainWindowAndRestoresEveryGlobal()
    {
        fixture::InstallTree tree;
        lx::testing::ScriptedServices s;
        s.messages->msgsAnswers = {1};
        Hooks().showTriaxialSel = [] {};
        QCOMPARE(StartUp(), 0);
        // A QPointer turns null when the frame is deleted, so the check after the reset proves
        // deletion rather than just a cleared global.
        QPointer<frmMDI> main = MainForm.data();
        // These globals are moved away from their start values so that the reset has something to
        // restore.
        QuizFileConnection = QStringLiteral("DBQ=quiz.lxq;");
        ConfiningStressKPa = 100;
        ShuttingDown = true;
        QVERIFY(HelpCookie != 0 && !TempPath.isEmpty() && !SandCIDCConnection.isEmpty());

        ResetFrameState();
        QVERIFY(!main && !MainForm);
        QVERIFY(TempPath.isEmpty() && HelpFile.isEmpty() && SandCIDCConnection.isEmpty() && QuizFileConnection.isEmpty());
        QCOMPARE(ConfiningStressKPa, 0.0);
        QVERIFY(!ShuttingDown && !StartupQuizPending);
        QCOMPARE(HelpCookie, 0);
        QVERIFY(!Hooks().showTriaxialSel);
        // The names every subsystem uses still reach the one state.
        TempPath = QStringLiteral("/x/");
        QCOMPARE(State().TempPath, QStringLiteral("/x/"));
    }

    void aMissingDataFileIsNamedAndStartUpFails()
    {
        fixture::InstallTree tree;
        // With one data file gone, start-up must fail, and its one critical box must name the
        // installed source path of that file.
        tree.remove(QStringLiteral("LXDirectShear.lxr"));
        lx::testing::ScriptedServices s;
        QVERIFY(StartUp() != 0);
        QVERIFY(!MainForm);
        QVERIFY(!lx::SingleInstance<frmSplash>::exists());
        QCOMPARE(s.messages->msgBoxCalls.size(), size_t(1));
        const auto& box = s.messages->msgBoxCalls[0];
        QVERIFY2(box.text.contains(tree.sourceOf(QStringLiteral("LXDirectShear.lxr"))), qPrintable(box.text));
        // Only the bits under 0xF0 are compared with lx::vbCritical, so the other bits of the
        // style may be anything.
        QCOMPARE(box.style & 0xF0, int(lx::vbCritical));
        QCOMPARE(box.title, QStringLiteral("Loa-mix"));
        QVERIFY(s.messages->msgsCalls.empty());
    }

    void aMissingTempFolderStopsStartUpAndIsNamed()
    {
        fixture::InstallTree tree;
        const QString missing = tree.tmp.filePath(QStringLiteral("no such folder"));
        // TMPDIR names a folder that does not exist. Start-up must stop, name the folder, and not
        // create it.
        qputenv("TMPDIR", QFile::encodeName(missing));
        lx::testing::ScriptedServices s;
        QVERIFY(StartUp() != 0);
        QVERIFY(!MainForm);
        QCOMPARE(s.messages->msgBoxCalls.size(), size_t(1));
        QVERIFY2(s.messages->msgBoxCalls[0].text.contains(missing), qPrintable(s.messages->msgBoxCalls[0].text));
        QVERIFY(!QFileInfo::exists(missing));
    }

    void thingsPlantedInTheTempFolderDoNotStopStartUp()
    {
        fixture::InstallTree tree;
        // The old fixed name of the folder as a file, and a link by an instance folder's name.
        const QString old = tree.tmp.filePath(QStringLiteral("loamix-") + QString::number(::getuid()));
        QFile planted(old);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.close();
        QVERIFY(QFile::link(QStringLiteral("/"), tree.tmp.filePath(QStringLiteral("loamix-link00"))));
        lx::testing::ScriptedServices s;
        s.messages->msgsAnswers = {1};
        QCOMPARE(StartUp(), 0);
        QVERIFY(s.messages->msgBoxCalls.empty());
        QVERIFY(TempPath.startsWith(tree.tmp.path() + u'/'));
        QCOMPARE(fixture::readAll(TempPath + "LXClayTTT.lxr"), fixture::contentOf(QStringLiteral("LXClayTTT.lxr")));
        QVERIFY(planted.exists());
        QVERIFY(QFileInfo(tree.tmp.filePath(QStringLiteral("loamix-link00"))).isSymLink());
        // The program's end takes its folder along.
        const QString folder = TempPath;
        // Removing the working copies deletes the whole instance folder and clears TempPath.
        RemoveWorkingCopies();
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(TempPath.isEmpty());
    }

    void aFailedStartLeavesNoFolderBehind()
    {
        fixture::InstallTree tree;
        // Without the quiz template, start-up fails, and whatever it made in the temporary folder
        // must be gone afterwards.
        tree.remove(QStringLiteral("QuizTemplate.lxq"));
        lx::testing::ScriptedServices s;
        QVERIFY(StartUp() != 0);
        QVERIFY(QDir(tree.tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void pauseLetsEventsRunAndEndsAtTheFirstCheckPastTheTarget()
    {
        auto& services = lx::services();
        // First read 0.4 s: the target 0.4 + 0 rounds to 0, so one pass ends the wait.
        services.clock = std::make_unique<SteppingClock>(300, 100);
        bool ran = false;
        // The queued call runs only if Pause lets the event loop process events.
        QTimer::singleShot(0, [&] { ran = true; });
        Pause(0);
        QVERIFY(ran);
        // First read 1.3 s: 1.3 + 2 rounds to 3; the wait goes on while the clock reads 3.0 s or less.
        auto* stepping = new SteppingClock(1200, 100);
        services.clock.reset(stepping);
        Pause(2);
        // Reads run 1300, 1400 and so on up to 3100. 3100 is the first reading past 3000 ms, so
        // the clock stops there.
        QCOMPARE(stepping->ms, qint64(3100));
        // First read 2.5 s: halves go to the even neighbour, so the target is 2 and one pass ends it.
        stepping = new SteppingClock(2400, 100);
        services.clock.reset(stepping);
        Pause(0);
        // Two reads: 2500 to set the target and 2600 as the first check, which is already past
        // 2000 ms.
        QCOMPARE(stepping->ms, qint64(2600));
        // Restores the default services so the stepping clock does not reach later tests.
        lx::resetServices();
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
