// A closing screen or study is gone before its quiz opens: with a score file whose quiz was
// attempted before, every kind of screen (mid-replay) and every study (after its report),
// closed by Close, Ctrl+F4 or its close box, is hidden when the credit opens the quiz and
// the quiz's Retake / Review / Close box comes up; the quiz window then comes up in front of
// the windows behind, and the activity is credited once. The program's end, whichever way
// it comes, credits a run under way once and opens no quiz. The real quiz browser and quiz
// windows, on the installed databases, question files and quiz template.
#include "consolidation/frm1DConsolidation.h"
#include "directshear/dlgDSParamStudy.h"
#include "directshear/frmDirectShear.h"
#include "directshear/frmScreenDAS_DS.h"
#include "quiz/frmQuiz.h"
#include "quiz/frmQuizGoThrough.h"
#include "truetriaxial/frmScreenDASTTT.h"

#include "app/ChildWindows.h"
#include "app/basGlobal.h"
#include "app/frmMDI.h"
#include "platform/Database.h"
#include "platform/Services.h"
#include "platform/TerminationSignals.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/common/QuizFiles.h"
#include "tests/common/RoadTest.h"
#include "tests/common/Roads.h"
#include "tests/common/TestHelpers.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSessionManager>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <csignal>
#include <memory>

using namespace basGlobal;
using lx::testing::form;
using lx::testing::settle;
namespace roads = lx::testing::roads;

namespace {

// What was on the screen when the quiz's box came up.
struct AtTheBox {
    QString title;
    bool closingShown = false; // the closing window or its child window
};

// The program's message service with a look at the windows whenever a box comes up.
class WatchedMessages final : public lx::MessageService {
public:
    WatchedMessages(std::unique_ptr<lx::MessageService> inner, std::function<void(const QString&)> look)
        : inner(std::move(inner)), look(std::move(look))
    {}
    int msgBox(const QString& text, int style, const QString& title) override
    {
        look(title);
        return inner->msgBox(text, style, title);
    }
    int msgs(int count, const QString& title, const QString& message, const QStringList& captions) override
    {
        look(title);
        return inner->msgs(count, title, message, captions);
    }

private:
    std::unique_ptr<lx::MessageService> inner;
    std::function<void(const QString&)> look;
};

// A window that credits as it closes, the buttons that close it and what it credits.
struct Closing {
    QWidget* window = nullptr;
    QPushButton* close = nullptr; // its Close
    int activity = 0;
    int quiz = 0;
};

// Set in the program a termination row runs in: a termination request is for the whole
// process and cannot be taken back, so that row runs in a program of its own (this test
// program started again with the row).
constexpr char OwnProgramVariable[] = "LOAMIX_CLOSING_CREDIT_OWN_PROGRAM";

// Clicks a child window's close box where the style draws it.
void clickCloseBox(QMdiSubWindow* frame)
{
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = frame->windowState();
    option.text = frame->windowTitle();
    const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
    const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
    option.rect = QRect(border, border, frame->width() - 2 * border, height);
    const QRect box = frame->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, frame);
    // The child window picks the control under the pointer as the pointer moves over it (a
    // move to where the pointer already is goes unseen).
    QTest::mouseMove(frame, frame->rect().center());
    QTest::mouseMove(frame, box.center());
    QTest::mouseClick(frame, Qt::LeftButton, {}, box.center());
}

} // namespace

class tst_closingCredit : public lx::testing::RoadTest {
    Q_OBJECT
public:
    tst_closingCredit() : RoadTest({1280, 1000}) {}

private:
    lx::testing::QuizFiles quizzes;

    void installFamily() override
    {
        lx::testing::installEveryFamily();
        QuizResourceConnection = lx::testing::connectionTo(QStringLiteral(LOAMIX_INSTALL_DIR "/Resources/QuizResource.lxr"),
                                                           QStringLiteral("mobkel"), true);
    }

    // The run of a kind under way: a screen two points into its replay, a study after its
    // report (with the study in front again).
    Closing open(const QString& kind)
    {
        QApplication::setActiveWindow(main.get());
        const auto midReplay = [](lx::ReplayScreen* screen) {
            if (screen)
                for (int k = 0; k < 2; ++k)
                    screen->Timer1_Timer();
            return screen;
        };
        if (kind == u"triaxial") {
            lx::ReplayScreen* screen = midReplay(roads::triaxialShearScreen());
            return {screen, screen ? screen->cmdClose : nullptr, 212, 202};
        }
        if (kind == u"consolidation") {
            frm1DConsolidation* setup = roads::consolidationSetUp(*main, 4);
            QTest::mouseClick(setup->cmdStart, Qt::LeftButton);
            auto* screen = midReplay(qobject_cast<lx::ReplayScreen*>(setup->lastScreen()));
            return {screen, screen ? screen->cmdClose : nullptr, 311, 301};
        }
        if (kind == u"direct shear") {
            QTest::mouseClick(roads::directShearSetUp(*main)->cmdStart, Qt::LeftButton);
            const QList<frmScreenDAS_DS*> screens = children<frmScreenDAS_DS>();
            lx::ReplayScreen* screen = midReplay(screens.isEmpty() ? nullptr : screens.front());
            return {screen, screen ? screen->cmdClose : nullptr, 411, 401};
        }
        if (kind == u"true triaxial" || kind == u"hollow cylinder") {
            const bool cube = kind == u"true triaxial";
            frmTTT* setup = cube ? roads::trueTriaxialReady(*main, 0, QStringLiteral("San Francisco Bay Mud"),
                                                            QStringLiteral("0"), QStringLiteral("0.25"))
                                 : roads::trueTriaxialReady(*main, 1, QStringLiteral("Edga Plastic Kaolin"), QStringLiteral("45"),
                                                            QStringLiteral("0.5"));
            if (!setup)
                return {};
            QTest::mouseClick(setup->cmdStart, Qt::LeftButton);
            lx::ReplayScreen* screen = midReplay(form<frmScreenDASTTT>());
            return {screen, screen ? screen->cmdClose : nullptr, 511, cube ? 501 : 502};
        }
        Closing c;
        if (kind == u"triaxial study") {
            dlgCIDCParamStudy* d = roads::triaxialStudy();
            if (!d || !d->cmdCreate_Click())
                return {};
            c = {d, d->cmdCancel, 213, 203};
        } else if (kind == u"direct shear study") {
            dlgDSParamStudy* d = roads::directShearStudy(*main);
            if (!d->cmdCreate_Click())
                return {};
            c = {d, d->cmdCancel, 412, 402};
        } else if (kind == u"true triaxial study") {
            dlgTTT_HCT_param* d = roads::trueTriaxialStudy(*main, 0, QStringLiteral("San Francisco Bay Mud"));
            if (!d || !d->cmdCreate_Click())
                return {};
            c = {d, d->cmdCancel, 512, 502};
        }
        if (c.window)
            lx::ShowInFront(c.window);
        return c;
    }

private slots:
    void closingHidesBeforeTheQuizOpens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("road");
        for (const char* kind : {"triaxial", "consolidation", "direct shear", "true triaxial", "hollow cylinder",
                                 "triaxial study", "direct shear study", "true triaxial study"})
            for (const char* road : {"Close", "Ctrl+F4", "close box"})
                QTest::addRow("%s, %s", kind, road) << QString::fromLatin1(kind) << QString::fromLatin1(road);
    }
    void closingHidesBeforeTheQuizOpens()
    {
        QFETCH(QString, kind);
        QFETCH(QString, road);
        const Closing run = open(kind);
        QVERIFY(run.window && run.close);
        QPointer<QWidget> closing(run.window);
        QPointer<QMdiSubWindow> frame(lx::ChildFrame(run.window));
        QVERIFY(frame && frame->isVisible());

        // The score file, its quiz attempted once before: opening the quiz asks Retake, Review
        // or Close; Retake takes it again.
        QuizFileConnection = quizzes.fresh();
        {
            lx::Connection db;
            db.Open(QuizFileConnection);
            QCOMPARE(db.ExecuteNonQuery(QStringLiteral("UPDATE QuizInfo SET AttemptsUsed = 1 WHERE QuizID = ?"), {run.quiz}), 1);
        }
        InstallQuizHooks();
        const auto press = Hooks().pressQuizButton;
        Hooks().pressQuizButton = [this, press](int n) {
            pressed << n;
            press(n);
        };
        std::vector<AtTheBox> boxes;
        auto& messages = lx::services().messages;
        messages = std::make_unique<WatchedMessages>(std::move(messages), [&](const QString& title) {
            boxes.push_back({title, (closing && closing->isVisible()) || (frame && frame->isVisible())});
        });
        s->messages->msgsAnswers = {1};

        if (road == u"Close") {
            QTest::mouseClick(run.close, Qt::LeftButton);
        } else if (road == u"Ctrl+F4") {
            main->mdiArea->setActiveSubWindow(frame);
            run.close->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        } else {
            clickCloseBox(frame);
        }
        settle();

        QVERIFY2(!closing && !frame, "the window closed and went");
        QCOMPARE(pressed, QList<int>{run.quiz});
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].title, QStringLiteral("Quiz - %1").arg(run.quiz));
        QVERIFY2(!boxes[0].closingShown, "hidden before the quiz's box");
        QCOMPARE(s->messages->msgsCalls.size(), size_t(1));
        QVERIFY(s->messages->msgsCalls[0].message.startsWith(QStringLiteral("You have used ' 1 ' attempt")));
        // The quiz taken again is the window in front.
        frmQuiz* quiz = frmQuizGoThrough::window(run.quiz);
        QVERIFY(quiz && quiz->isVisible());
        QCOMPARE(main->mdiArea->activeSubWindow(), lx::ChildFrame(quiz));
        QCOMPARE(main->mdiArea->subWindowList(QMdiArea::StackingOrder).last(), lx::ChildFrame(quiz));
        // Credited once; the quiz's own row untouched until it is saved.
        QCOMPARE(lx::testing::QuizFiles::attempts(QuizFileConnection, run.activity), 1LL);
        QCOMPARE(lx::testing::QuizFiles::attempts(QuizFileConnection, run.quiz), 1LL);
        QVERIFY(s->messages->msgBoxCalls.empty());

        // Saved and left, the quiz goes with its frame before its score box comes up.
        QPointer<QMdiSubWindow> quizFrame(lx::ChildFrame(quiz));
        bool quizFrameAtTheBox = true;
        s->messages->whileOpen = [&] { quizFrameAtTheBox = quizFrame && quizFrame->isVisible(); };
        s->messages->msgsAnswers = {2}; // Close
        QTest::mouseClick(quiz->lblDone, Qt::LeftButton);
        s->messages->whileOpen = {};
        QCOMPARE(s->messages->msgsCalls.back().captions.first(), QStringLiteral("Review"));
        QVERIFY2(!quizFrameAtTheBox, "the quiz's frame hidden behind its score box");
        settle();

        // The program's end closes what is left and credits nothing more.
        main->mnuFileExit->trigger();
        settle();
        QCOMPARE(lx::testing::QuizFiles::attempts(QuizFileConnection, run.activity), 1LL);
        QCOMPARE(pressed, QList<int>{run.quiz});
    }

    // The program's end closes each window, whichever way it comes: a run under way is
    // credited once and no quiz opens. A logout (the session manager's commit-data request,
    // then its quit) or a termination signal (SIGTERM, with the program's handling of it)
    // ends the event loop, after which the program ends as Run does; File > Exit and the main
    // window's close close the windows first.
    void theProgramsEndCreditsEachRunOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("road");
        for (const char* kind : {"direct shear", "true triaxial study"})
            for (const char* road : {"File > Exit", "the main window's close", "a logout", "a termination request"})
                QTest::addRow("%s, %s", kind, road) << QString::fromLatin1(kind) << QString::fromLatin1(road);
    }
    void theProgramsEndCreditsEachRunOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, road);
        if (road == u"a termination request" && !qEnvironmentVariableIsSet(OwnProgramVariable)) {
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(OwnProgramVariable), QStringLiteral("1"));
            program.setProcessEnvironment(env);
            program.setProcessChannelMode(QProcess::MergedChannels);
            program.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("theProgramsEndCreditsEachRunOnce:") + QString::fromUtf8(QTest::currentDataTag())});
            QVERIFY(program.waitForFinished(300000));
            const QString output = QString::fromUtf8(program.readAll());
            QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(output));
            QVERIFY2(output.contains(QStringLiteral("Totals: 3 passed, 0 failed")), qPrintable(output));
            return;
        }
        const Closing run = open(kind);
        QVERIFY(run.window);
        const QString quizFile = quizzes.fresh();
        QuizFileConnection = quizFile;
        InstallQuizHooks();
        const auto press = Hooks().pressQuizButton;
        Hooks().pressQuizButton = [this, press](int n) {
            pressed << n;
            press(n);
        };

        if (road == u"File > Exit") {
            main->mnuFileExit->trigger();
        } else if (road == u"the main window's close") {
            main->close();
        } else if (road == u"a logout") {
            // The desktop's session manager asks first (commit data), then tells the program
            // to quit, as Qt's session management does on a logout.
            auto* manager = qApp->findChild<QSessionManager*>();
            QVERIFY(manager);
            emit qApp->commitDataRequest(*manager);
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        } else {
            // The program's own handling, as main installs it; the signal ends its event loop.
            lx::quitOnTerminationSignals();
            MarkEndingOnTerminationRequests();
            ::raise(SIGTERM);
            QCOMPARE(QApplication::exec(), 0);
            QVERIFY(lx::terminationRequested());
            QVERIFY(ShuttingDown);
        }
        settle();
        // Then, the event loop over, the end of Run.
        frmMDI* frame = main.release();
        QCOMPARE(MainForm.data(), frame);
        ResetFrameState();
        QVERIFY(!MainForm);

        QCOMPARE(lx::testing::QuizFiles::attempts(quizFile, run.activity), 1LL);
        QVERIFY(pressed.isEmpty());
        QVERIFY(s->messages->msgsCalls.empty());
        QVERIFY(s->messages->msgBoxCalls.empty());
    }
};

QTEST_MAIN(tst_closingCredit)
#include "tst_closingCredit.moc"
