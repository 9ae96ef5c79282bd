// The quiz windows clicked offscreen: the quiz-file choice and the user dialog (with the
// Save dialog's road it shares with the data export), the browser's presses, a quiz taken,
// saved and reviewed, the load prompts, quizzes that cannot be taken, and the score sheet.
#include "DialogDriver.h"
#include "QuizFixture.h"
#include "app/basExport.h"
#include "platform/FormRegistry.h"
#include "platform/Keyboard.h"
#include "platform/Geometry.h"
#include "platform/testing/FileLimit.h"
#include "platform/testing/ScriptedServices.h"
#include "platform/testing/SpecialFiles.h"
#include "quiz/QuizOption.h"
#include "quiz/dlgAddQuizInfo.h"
#include "quiz/frmQuiz.h"
#include "quiz/frmQuizGoThrough.h"
#include "quiz/frmQuizScoreSummary.h"
#include "tests/common/AccessibleNames.h"
#include "tests/common/TabWalk.h"
#include "tests/common/TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QRadioButton>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using quizfixture::onDialog;
using quizfixture::valueOf;

namespace {

// Drives the quiz windows offscreen against scripted message, file, random, help and launcher
// services, which init makes fresh for every case and cleanup tears down after it. Scripted
// answers are consumed in order; each is a 1-based index into the captions of the question it
// answers, so with Open, Create, Disable the answer 3 means Disable. The recorded calls are
// compared afterwards. A QuizWorld supplies the install and student folders and the quiz file that
// openStudentFile opens. This query flattens quiz 301's stored question slots into one string, so
// a save's whole effect, or its absence, is compared in one value.
const QString SlotsSql = QStringLiteral("SELECT group_concat(DisplayOrder || CorrectOption || ChosenOption, ' ') FROM "
                                        "(SELECT * FROM QuestionSeq WHERE QuizID = 301 ORDER BY Slot)");

} // namespace

// Each private slot is a Qt Test case that init and cleanup wrap, so no window, scripted answer or
// quiz file carries over from one case to the next; a case with a _data function runs once for
// each of its rows.
class tst_quizWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<lx::testing::ScriptedServices> scripted;
    // Install and student folders plus the quiz file the cases open; it is reset only after every
    // quiz window built against it has been deleted.
    std::unique_ptr<quizfixture::QuizWorld> world;
    // Made directly, not through the frame's single instance, so its presses open quiz windows
    // without a frame; window(n) is static and finds a quiz's window whichever browser pressed it.
    std::unique_ptr<frmQuizGoThrough> browser;

    // Presses a quiz button and gives its window (null when none opened).
    frmQuiz* press(int n)
    {
        browser->press(n);
        // The window is looked up after the press, so a quiz the press refused, or one that closed
        // at once, yields null, which the refusal cases rely on.
        return frmQuizGoThrough::window(n);
    }
    // Quiz 301 taken, shown and active, with the program's keyboard (null when it did not open).
    frmQuiz* shownWithKeyboard()
    {
        lx::installKeyboardRules();
        world->openStudentFile();
        frmQuiz* w = press(301);
        // A refused quiz stays null and is neither shown nor activated; the caller's QVERIFY then
        // fails on it.
        if (w) {
            w->show();
            QApplication::setActiveWindow(w);
        }
        return w;
    }
    void closeQuiz(int n)
    {
        if (frmQuiz* w = frmQuizGoThrough::window(n))
            w->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init()
    {
        // Fresh services for each case, so answers one case left unconsumed can never answer a
        // question in the next.
        scripted = std::make_unique<lx::testing::ScriptedServices>();
        world = std::make_unique<quizfixture::QuizWorld>();
        browser = std::make_unique<frmQuizGoThrough>();
    }
    void cleanup()
    {
        // Every quiz number the browser knows is checked, because a case may leave several windows
        // open or keep one after a failed save; windows go first, then the browser, world and
        // services, the reverse of the order init made them in.
        for (int n : frmQuizGoThrough::QuizNumbers)
            if (frmQuiz* w = frmQuizGoThrough::window(n))
                delete w;
        browser.reset();
        world.reset();
        scripted.reset();
    }

    void optionCancelledOpenThenDisable()
    {
        // 1 picks Open from the captions checked below; the Open dialog then returns no name, so
        // the choice is asked again and 3 picks Disable.
        scripted->messages->msgsAnswers = {1, 3};
        scripted->files->answers = {QString()};
        QVERIFY(!quiz::QuizOption());
        QVERIFY(basGlobal::QuizFileConnection.isEmpty());
        QCOMPARE(scripted->files->openCalls.at(0).title, QStringLiteral("Open Quiz"));
        QCOMPARE(scripted->files->openCalls.at(0).filter, QStringLiteral("Database files (*.lxq)|*.lxq"));
        QCOMPARE(scripted->messages->msgsCalls.at(0).captions, (QStringList{"Open", "Create", "Disable", ""}));
    }

    void optionNotAQuizFile()
    {
        // The right password on a file without the quiz tables.
        const QString other = world->student.filePath(QStringLiteral("other.lxq"));
        quizfixture::packFixture(QStringLiteral("QuizResource"), QStringLiteral("tarvinduso"), other);
        // Open onto the resource archive, refused with the critical box; Open again onto a name
        // that does not exist, which gives the second box; then 3 disables, leaving no connection.
        scripted->messages->msgsAnswers = {1, 1, 3};
        scripted->files->answers = {other, world->student.filePath(QStringLiteral("missing.lxq"))};
        QVERIFY(!quiz::QuizOption());
        QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(2));
        QCOMPARE(scripted->messages->msgBoxCalls[0].text,
                 QStringLiteral("The selected File is not a Quiz File.\rPlease select another file."));
        QCOMPARE(scripted->messages->msgBoxCalls[0].style, lx::vbCritical);
        QVERIFY(basGlobal::QuizFileConnection.isEmpty());
    }

    void optionRegistersIntoANewFileAndLogsInLater()
    {
        // Create: the working copy of the master opens in register mode.
        scripted->messages->msgsAnswers = {2, 2}; // Create; Save
        const QString target = world->student.filePath(QStringLiteral("Quiz_SmithAnn.lxq"));
        scripted->files->answers = {target};
        onDialog([](dlgAddQuizInfo& d) {
            // The copy is not registered yet, so the dialog starts in register mode with the
            // confirm box on show.
            QVERIFY(!d.loginMode());
            QVERIFY(d.txtPasswordConfirm->isVisibleTo(&d));
            QTest::keyClick(d.txtLastName, Qt::Key_Return); // Enter in a name box does nothing
            QVERIFY(d.isVisible());
            d.txtLastName->setText(QStringLiteral("Smith"));
            d.txtFirstName->setText(QStringLiteral("Ann"));
            d.txtPassword->setText(QStringLiteral("pw1"));
            // Passwords that differ are refused with a box and both password boxes are emptied,
            // while the names stay for the retry.
            d.txtPasswordConfirm->setText(QStringLiteral("pw2"));
            QTest::mouseClick(d.OKButton, Qt::LeftButton);
            QVERIFY(d.txtPassword->text().isEmpty());
            QVERIFY(d.txtPasswordConfirm->text().isEmpty());
            d.txtPassword->setText(QStringLiteral("pw1"));
            d.txtPasswordConfirm->setText(QStringLiteral("pw1"));
            QTest::keyClick(d.txtPasswordConfirm, Qt::Key_Return); // Enter is OK
        });
        // The Enter in the confirm box acts as OK with matching passwords, so QuizOption returns
        // true.
        QVERIFY(quiz::QuizOption());
        QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(1));
        QCOMPARE(scripted->messages->msgBoxCalls.at(0).text, QStringLiteral("Password is not confirmed. Please re-enter"));
        // The second scripted question is this reminder, and its answer leads on to the Save
        // dialog, offered a name made from the last and first names typed.
        QCOMPARE(scripted->messages->msgsCalls.at(1).message, QStringLiteral("User Name : Ann Smith\r\rRemember your Password?"));
        QCOMPARE(scripted->files->saveCalls.at(0).fileName, QStringLiteral("Quiz_SmithAnn.lxq"));
        QCOMPARE(scripted->files->saveCalls.at(0).filter, QStringLiteral("All Files (*.lxq)|*.lxq"));
        // The connection now names the saved file, and that file's UserInfo holds the
        // registration.
        QCOMPARE(basGlobal::QuizFileConnection, quiz::QuizConnectionString(target));
        QCOMPARE(valueOf(QStringLiteral("SELECT UserFirstName FROM UserInfo")).toString(), QStringLiteral("Ann"));
        // The working copy stays unregistered.
        basGlobal::QuizFileConnection = quiz::QuizConnectionString(basGlobal::TempPath + QStringLiteral("QuizTemplate.lxq"));
        QCOMPARE(valueOf(QStringLiteral("SELECT UserLastName FROM UserInfo")).toString(), QString());

        // Open it again: login mode; a wrong password, then the right one. A copy a killed
        // save of it left goes on the open, another file's stays.
        const QString leftover = world->student.filePath(QStringLiteral(".Quiz_SmithAnn.lxq.loamix-00000000k3j2h.tmp"));
        const QString othersLeftover = world->student.filePath(QStringLiteral(".Quiz_LeeBo.lxq.loamix-00000000k3j2h.tmp"));
        // Both leftovers are copies of the registered file; only the one whose name is built from
        // the file being opened is removed by the open.
        QVERIFY(QFile::copy(target, leftover) && QFile::copy(target, othersLeftover));
        // Boxes from the registration are dropped so the index checks below see only the login's.
        scripted->messages->msgBoxCalls.clear();
        scripted->messages->msgsAnswers = {1, 1}; // Open; the welcome
        scripted->files->answers = {target};
        onDialog([](dlgAddQuizInfo& d) {
            // Login mode hides the confirm box and shows the stored names, locked against editing.
            QVERIFY(d.loginMode());
            QVERIFY(!d.txtPasswordConfirm->isVisibleTo(&d));
            QCOMPARE(d.txtLastName->text(), QStringLiteral("Smith"));
            QVERIFY(!d.txtLastName->isEnabled());
            // The comparison is case-sensitive: upper case is refused, the box is emptied and the
            // names stay.
            d.txtPassword->setText(QStringLiteral("PW1"));
            QTest::mouseClick(d.OKButton, Qt::LeftButton);
            QVERIFY(d.txtPassword->text().isEmpty());
            QCOMPARE(d.txtFirstName->text(), QStringLiteral("Ann"));
            d.txtPassword->setText(QStringLiteral("pw1"));
            QTest::mouseClick(d.OKButton, Qt::LeftButton);
        });
        QVERIFY(quiz::QuizOption());
        QCOMPARE(scripted->messages->msgBoxCalls.at(0).text, QStringLiteral("Password is not confirmed. Please re-enter"));
        QCOMPARE(scripted->messages->msgsCalls.back().message, QStringLiteral("Login SuccessFull.\r\rWelcome Ann Smith."));
        QCOMPARE(basGlobal::QuizFileConnection, quiz::QuizConnectionString(target));
        QVERIFY(!QFileInfo::exists(leftover));
        QVERIFY(QFileInfo::exists(othersLeftover));
    }

    void userDialogIsExposedAndPaintedOnEveryRoad()
    {
        // The dialog comes up from a nested loop of start-up; its window must reach the screen
        // and its captions be painted there, whether it registers or logs in.
        struct Road {
            const char* name;
            int choice;
            bool login;
        };
        // Create; Open of the unregistered copy, which registers; and Open of a file registered in
        // place first, which logs in.
        for (const Road& road : {Road{"create", 2, false}, Road{"open a new copy", 1, false}, Road{"open to log in", 1, true}}) {
            const QString path = world->openStudentFile();
            QString why;
            // With the same path as source and target, CreateQuizFile registers the file where it
            // lies, which puts the next Open into login mode.
            if (road.login)
                QVERIFY(quiz::CreateQuizFile(path, path, QStringLiteral("Lee"), QStringLiteral("Bo"), QStringLiteral("x"), &why));
            scripted->messages->msgsCalls.clear();
            // The first answer picks the road; after Cancel the choice comes round again and 3
            // disables.
            scripted->messages->msgsAnswers = {road.choice, 3};
            scripted->files->answers = {path};
            // Records every object that receives a Paint event anywhere in the application, so the
            // captions are checked as actually painted and not merely visible; it returns false
            // and so never swallows an event.
            struct PaintSeen : QObject {
                QSet<QObject*> painted;
                bool eventFilter(QObject* watched, QEvent* event) override
                {
                    if (event->type() == QEvent::Paint)
                        painted.insert(watched);
                    return false;
                }
            } seen;
            qApp->installEventFilter(&seen);
            // loginMode starts opposite to the expected value so the compare fails if the dialog
            // never runs.
            bool exposed = false, captionsPainted = false, loginMode = !road.login;
            onDialog([&](dlgAddQuizInfo& d) {
                exposed = QTest::qWaitForWindowExposed(&d);
                QList<QWidget*> captions = {d.Label2, d.Label3, d.lblPassword, d.OKButton, d.CancelButton};
                // The confirm caption is on screen only in register mode, so only then is it
                // waited for.
                if (!road.login)
                    captions << d.lblPasswordConfirm;
                // Polled until every caption has been painted or qWaitFor's timeout passes,
                // whichever comes first.
                captionsPainted = QTest::qWaitFor([&] {
                    return std::all_of(captions.begin(), captions.end(), [&](QWidget* w) { return seen.painted.contains(w); });
                });
                loginMode = d.loginMode();
                QTest::mouseClick(d.CancelButton, Qt::LeftButton);
            });
            QVERIFY(!quiz::QuizOption());
            // Removed before the next road installs its own filter, since seen goes out of scope
            // at the end of this iteration.
            qApp->removeEventFilter(&seen);
            QVERIFY2(exposed, road.name);
            QVERIFY2(captionsPainted, road.name);
            QCOMPARE(loginMode, road.login);
        }
    }

    void optionLoginCancelledThenDisable()
    {
        const QString path = world->openStudentFile();
        QString why;
        // Registered in place, so Open leads to the login dialog; Cancel there brings the choice
        // back and 3 disables, leaving no connection.
        QVERIFY(quiz::CreateQuizFile(path, path, QStringLiteral("Lee"), QStringLiteral("Bo"), QStringLiteral("x"), &why));
        scripted->messages->msgsAnswers = {1, 3};
        scripted->files->answers = {path};
        onDialog([](dlgAddQuizInfo& d) { QTest::mouseClick(d.CancelButton, Qt::LeftButton); });
        QVERIFY(!quiz::QuizOption());
        QVERIFY(basGlobal::QuizFileConnection.isEmpty());
    }

    void saveFailureKeepsTheDialogAndTheConnection()
    {
        // Create from a master that is gone: the message, the dialog stays, nothing changes.
        QFile::remove(world->install.filePath(QStringLiteral("QuizTemplate.lxq")));
        scripted->messages->msgsAnswers = {2, 2, 3}; // Create; Save; then Disable after Cancel
        scripted->files->answers = {world->student.filePath(QStringLiteral("new.lxq"))};
        onDialog([](dlgAddQuizInfo& d) {
            d.txtLastName->setText(QStringLiteral("Smith"));
            d.txtFirstName->setText(QStringLiteral("Ann"));
            d.txtPassword->setText(QStringLiteral("p"));
            d.txtPasswordConfirm->setText(QStringLiteral("p"));
            QTest::mouseClick(d.OKButton, Qt::LeftButton);
            // The failed copy leaves the dialog open and the connection still on the temporary
            // working copy, so the user can retry or cancel.
            QVERIFY(d.isVisible());
            QCOMPARE(basGlobal::QuizFileConnection,
                     quiz::QuizConnectionString(basGlobal::TempPath + QStringLiteral("QuizTemplate.lxq")));
            QTest::mouseClick(d.CancelButton, Qt::LeftButton);
        });
        QVERIFY(!quiz::QuizOption());
        QVERIFY(scripted->messages->msgBoxCalls.at(0).text.startsWith(QStringLiteral("The quiz file could not be saved")));
        // Nothing is written at the chosen name when the copy fails.
        QVERIFY(!QFile::exists(world->student.filePath(QStringLiteral("new.lxq"))));
    }

    // A save that may replace a file, the data export's and the new quiz file's alike: a
    // new name is written at once; a file is asked about with the command's own question
    // (New File shows the dialog again, Overwrite replaces it); a folder or a named pipe is
    // told by its name and the dialog comes again, and it stays as it was.
    void aSaveAsksBeforeAFileAndTellsOfAnythingElse_data()
    {
        QTest::addColumn<bool>("quizFile");
        QTest::addColumn<QString>("target");
        // Two commands times four kinds of target give eight rows.
        for (const bool quizFile : {false, true})
            for (const char* target : {"missing", "file", "folder", "fifo"})
                QTest::newRow(QByteArray(quizFile ? "quiz file onto " : "export onto ") + target)
                    << quizFile << QString::fromLatin1(target);
    }
    void aSaveAsksBeforeAFileAndTellsOfAnythingElse()
    {
        QFETCH(bool, quizFile);
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("chosen.lxq"));
        const QString other = dir.filePath(QStringLiteral("other.lxq"));
        const bool file = target == u"file", missing = target == u"missing";
        if (file)
            QVERIFY(lx::testing::writeFile(chosen, "old"));
        if (target == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("chosen.lxq")));
        if (target == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(chosen).constData(), 0644), 0);
        // Missing: one dialog. A file: New File, then Overwrite on the same name. Anything
        // else: told, then another name.
        scripted->files->answers = {chosen};
        if (!missing)
            scripted->files->answers.push_back(file ? chosen : other);
        // With captions Overwrite and New File, 2 shows the dialog again and 1 then overwrites the
        // file.
        if (file)
            scripted->messages->msgsAnswers = {2, 1};
        // Where the data must end up: the chosen name for a new or overwritten file, the other
        // name after a folder or pipe was refused.
        const QString written = missing || file ? chosen : other;

        QString title;
        if (quizFile) {
            title = QStringLiteral("Create Quiz File");
            world->openStudentFile();
            // CreateQuizFile is called directly on a dialog never shown, so only its save path
            // runs; the fields it reads are filled first.
            dlgAddQuizInfo d;
            d.txtLastName->setText(QStringLiteral("Smith"));
            d.txtFirstName->setText(QStringLiteral("Ann"));
            d.txtPassword->setText(QStringLiteral("pw"));
            d.CreateQuizFile();
            // The connection follows the file actually written, and its UserInfo carries the last
            // name typed.
            QCOMPARE(basGlobal::QuizFileConnection, quiz::QuizConnectionString(written));
            QCOMPARE(valueOf(QStringLiteral("SELECT UserLastName FROM UserInfo")).toString(), QStringLiteral("Smith"));
        } else {
            title = QStringLiteral("Export Data");
            // The export writes its text followed by a CR LF line end.
            QVERIFY(ExportData(QStringLiteral("new")));
            QCOMPARE(lx::testing::readAll(written), QByteArray("new\r\n"));
        }

        // A missing name takes one dialog; every other target takes two.
        const size_t dialogs = missing ? 1 : 2;
        QCOMPARE(scripted->files->saveCalls.size(), dialogs);
        // The dialog comes again as it came first.
        QCOMPARE(scripted->files->saveCalls.back().fileName, scripted->files->saveCalls.front().fileName);
        // Only an existing file asks the question, once for each of its two dialogs.
        QCOMPARE(scripted->messages->msgsCalls.size(), size_t(file ? 2 : 0));
        for (const lx::testing::MsgsCall& q : scripted->messages->msgsCalls) {
            QCOMPARE(q.title, title);
            // The two commands word the question alike but break its lines differently.
            QCOMPARE(q.message, quizFile
                                    ? QStringLiteral("\r    Selected file already exits.\r\r    Do you wish to overwrire the "
                                                     "file or open a new file?")
                                    : QStringLiteral("\r    Selected file already exits.\r    Do you wish to overwrire the file "
                                                     "or open a new file?"));
            QCOMPARE(q.captions, (QStringList{"Overwrite", "New File", "", ""}));
        }
        if (missing || file) {
            QVERIFY(scripted->messages->msgBoxCalls.empty());
            return;
        }
        QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(1));
        const lx::testing::MsgBoxCall& told = scripted->messages->msgBoxCalls[0];
        QCOMPARE(told.title, title);
        // Folders and pipes get one OK-only warning naming the path and the kind of thing it is,
        // under the same title the question uses.
        QCOMPARE(told.style, lx::vbOKOnly | lx::vbExclamation);
        QCOMPARE(told.text, chosen
                                + (target == u"folder" ? QStringLiteral(" is a folder, not a file.")
                                                       : QStringLiteral(" is a named pipe (FIFO), not a file."))
                                + QStringLiteral("\rPlease choose another name."));
        // The refused path is left as it was: the folder stays a folder and the pipe is still a
        // pipe, never replaced by a file.
        const QFileInfo left(chosen);
        QVERIFY(target == u"folder" ? left.isDir() : lx::testing::isStillSpecial(lx::testing::SpecialFile::Fifo, chosen));
    }

    // Each quiz window as a screen reader meets it: the window has a name, each control Tab
    // stops at has one, and no two boxes share one.
    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("kind");
        // One row per window: the user dialog in register and login modes, a quiz taken and in
        // review, the browser and the score sheet.
        for (const char* kind : {"user information", "login", "take", "review", "browser", "score sheet"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void everyControlHasAName()
    {
        QFETCH(QString, kind);
        const QString path = world->openStudentFile();
        // Starts as a fault so a branch that never reaches its window fails the check instead of
        // passing on an empty string.
        QString faults = QStringLiteral("no window");
        if (kind == u"user information" || kind == u"login") {
            QString why;
            if (kind == u"login")
                QVERIFY(quiz::CreateQuizFile(path, path, QStringLiteral("Lee"), QStringLiteral("Bo"), QStringLiteral("x"), &why));
            // Open, then Disable once the dialog is cancelled.
            scripted->messages->msgsAnswers = {1, 3};
            scripted->files->answers = {path};
            onDialog([&](dlgAddQuizInfo& d) {
                faults = lx::testing::namingFaults(&d);
                QTest::mouseClick(d.CancelButton, Qt::LeftButton);
            });
            quiz::QuizOption();
        } else if (kind == u"browser") {
            browser->show();
            faults = lx::testing::namingFaults(browser.get());
        } else if (kind == u"score sheet") {
            frmQuizScoreSummary sheet;
            // Form_Load fills the sheet from the open quiz file before the names are checked.
            sheet.Form_Load();
            sheet.show();
            faults = lx::testing::namingFaults(&sheet);
        } else {
            // The round trip case's draws, giving start 2 and the order 2 0 1.
            scripted->random->values = {0.5f, 0.0f, 0.0f, 0.0f};
            frmQuiz* w = press(301);
            QVERIFY(w);
            if (kind == u"review") {
                // Done answered with Review turns the window into review mode before it is
                // checked.
                scripted->messages->msgsAnswers = {1};
                QTest::mouseClick(w->lblDone, Qt::LeftButton);
            }
            faults = lx::testing::namingFaults(w);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // A question not shown is out of a screen reader's and Tab's way; Next brings the next one
    // in, and the one left goes out. The browser's buttons are described by their topics.
    void onlyTheQuestionShownIsRead()
    {
        world->openStudentFile();
        scripted->random->values = {0.5f, 0.0f, 0.0f, 0.0f};
        frmQuiz* w = press(301);
        QVERIFY(w);
        // Steps 0 and 1: the shown frame is checked before Next moves on, so both the first and a
        // later question are covered.
        for (int step = 0; step < 2; ++step) {
            const QString faults = lx::testing::outOfViewFaults(w);
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
            for (int k = 0; k < 3; ++k)
                QCOMPARE(w->fraQuestion[size_t(k)]->isVisibleTo(w), k == step);
            QTest::mouseClick(w->lblNext, Qt::LeftButton);
        }
        for (int quiz : frmQuizGoThrough::QuizNumbers) {
            QPushButton* b = browser->button(quiz);
            const QString description = lx::testing::accessibleText(b, QAccessible::Description);
            // Each button's description is its topic, and must differ from the button's name.
            QVERIFY2(!description.isEmpty() && description != lx::testing::accessibleText(b), qPrintable(description));
        }
        QCOMPARE(lx::testing::accessibleText(browser->button(201), QAccessible::Description),
                 QStringLiteral("Isotropic Consolidation during triaxial test"));
    }

    void takeSaveReviewRoundTrip()
    {
        world->openStudentFile();
        // start = Int(3 * .5) + 1 = 2; swaps with 0, 0, 0 give the order 2 0 1.
        scripted->random->values = {0.5f, 0.0f, 0.0f, 0.0f};
        frmQuiz* w = press(301);
        QVERIFY(w);
        QVERIFY(scripted->messages->msgsCalls.empty()); // a first attempt asks nothing
        QVERIFY(!browser->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Quiz - 301"));
        QCOMPARE(w->lblDone->text(), QStringLiteral("Save quiz and exit"));
        QCOMPARE(w->start(), 2);
        QCOMPARE(w->displayOrder(), (std::vector<int>{2, 0, 1}));
        QCOMPARE(w->key(0), 3); // bank question 3
        QCOMPARE(w->key(1), 4);
        QCOMPARE(w->key(2), 2);
        // Topics follow the bank question: question 1 is bank question 3 and reads Topic3.htm;
        // question 3 is bank question 2, which is why Read Topic below opens html/Topic2.htm.
        QCOMPARE(w->topic(0), QStringLiteral("Topic3.htm"));
        // On question 1 only Next is enabled.
        QVERIFY(!w->lblPrevious->isEnabled());
        QVERIFY(w->lblNext->isEnabled());
        // The fourth number button, beyond the three questions asked, stays hidden.
        QVERIFY(!w->lblQuestion[3]->isVisibleTo(w));
        // Positions are given in twips and converted by twRect.
        QCOMPARE(w->lblCover->geometry(), lx::twRect(1800, 180, 4320, 330));
        // Numbers outside 1..N are ignored.
        w->ShowQuestion(0);
        w->ShowQuestion(4);
        QCOMPARE(w->current(), 1);

        QTest::mouseClick(w->rtfAnsOption[2][0]->viewport(), Qt::LeftButton); // C on question 1: right
        // Clicking an answer's text checks its option; OptAns is indexed by option first, then by
        // question.
        QVERIFY(w->OptAns[2][0]->isChecked());
        QTest::mouseClick(w->lblNext, Qt::LeftButton);
        // Leaving an answered question recolours its number.
        QCOMPARE(w->lblQuestion[0]->palette().color(QPalette::Window), frmQuiz::Colours[1]);
        QTest::mouseClick(w->OptAns[0][1], Qt::LeftButton); // A on question 2: wrong
        QTest::mouseClick(w->lblNext, Qt::LeftButton);
        // On the last question Next is disabled.
        QVERIFY(!w->lblNext->isEnabled());
        QTest::mouseClick(w->OptAns[1][2], Qt::LeftButton);
        QTest::mouseClick(w->lblClearSelection, Qt::LeftButton); // question 3 left blank
        QVERIFY(!w->OptAns[1][2]->isChecked());
        QTest::mouseClick(w->lblReadTopic, Qt::LeftButton);
        QCOMPARE(scripted->help->shown.back().topic, QStringLiteral("html/Topic2.htm"));

        scripted->messages->msgsAnswers = {1}; // Review
        QTest::mouseClick(w->lblDone, Qt::LeftButton);
        QCOMPARE(scripted->messages->msgsCalls.back().title, QStringLiteral("Quiz - 301: Score"));
        // One correct of two attempted: question 1 right, question 2 wrong, question 3 blank.
        QCOMPARE(scripted->messages->msgsCalls.back().message,
                 QStringLiteral(
                     "You have 1 correct answers for the attempted 2 out of 3 questions.\r\rDo you wish to review the Quiz?"));
        // One group per slot in Slot order, giving DisplayOrder, CorrectOption, ChosenOption: 233
        // is order 2, key 3, chosen 3; 041 is order 0, key 4, chosen 1 (A); 120 is order 1, key 2,
        // chosen 0 for the blank.
        QCOMPARE(valueOf(SlotsSql).toString(), QStringLiteral("233 041 120"));
        // AttemptsUsed 1, LastStart 2 (the start drawn), LastAttempted 2 and LastCorrect 1.
        QCOMPARE(valueOf(
                     QStringLiteral(
                         "SELECT AttemptsUsed || ',' || LastStart || ',' || LastAttempted || ',' || CAST(LastCorrect AS INTEGER) "
                         "FROM QuizInfo WHERE QuizID = 301"))
                     .toString(),
                 QStringLiteral("1,2,2,1"));
        // Review: the ticks beside the keys, the saved choices, nothing to change.
        QCOMPARE(w->windowTitle(), QStringLiteral("Quiz - 301: Score").chopped(7) + QStringLiteral(": Review"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->current(), 1);
        QCOMPARE(w->imgCorrectSign[0]->y(), lx::tw(3160 + 640 * 3));
        QVERIFY(w->OptAns[2][0]->isChecked());
        QTest::mouseClick(w->OptAns[0][0], Qt::LeftButton); // nothing to change
        QVERIFY(w->OptAns[2][0]->isChecked() && !w->OptAns[0][0]->isChecked());
        // Review hides Skip Quiz and shows its mode label in its place.
        QVERIFY(!w->lblSkipQuiz->isVisible());
        QVERIFY(w->lblReviewMode->isVisible());
        QTest::mouseClick(w->lblDone, Qt::LeftButton);
        // Closing the review clears QuizID; the window itself goes only when deferred deletes run,
        // after which window(301) is null.
        QCOMPARE(w->QuizID, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmQuizGoThrough::window(301));

        // Opened again: the retake prompt; Review rebuilds the same slots from the file.
        scripted->messages->msgsAnswers = {2};
        w = press(301);
        QVERIFY(w);
        // The last score reads 2/6: the one correct answer at 2 marks each against 3 questions at
        // 2, as the sheet's 0 / 6 for 301 also shows.
        QCOMPARE(
            scripted->messages->msgsCalls.back().message,
            QStringLiteral(
                "You have used ' 1 ' attempt out of ' 3 ' for this quiz.\rYour last score on this quiz was ' 2/6 '.\r\r"
                "If you choose to 'Retake' the quiz, the scores will be updated to the latest but only when you complete it successfully."));
        QCOMPARE(scripted->messages->msgsCalls.back().captions, (QStringList{"Retake", "Review", "Close", ""}));
        // A review opened from the prompt can only be closed, so Done reads Close Review.
        QCOMPARE(w->lblDone->text(), QStringLiteral("Close Review"));
        // Order and choices come back from the file: A on question 2, question 3 still blank.
        QCOMPARE(w->displayOrder(), (std::vector<int>{2, 0, 1}));
        QCOMPARE(w->key(0), 3);
        QVERIFY(w->OptAns[0][1]->isChecked());
        QVERIFY(!w->OptAns[0][2]->isChecked() && !w->OptAns[1][2]->isChecked());
    }

    void usedUpQuizOffersReviewOrClose()
    {
        world->openStudentFile();
        // Quiz 301's slots are recorded to show that declining 302 writes nothing to the file.
        const QString before = valueOf(SlotsSql).toString();
        scripted->messages->msgsAnswers = {2}; // Close
        QVERIFY(!press(302));
        QCOMPARE(scripted->messages->msgsCalls.back().message,
                 QStringLiteral(
                     "You have reached the maximum number of attempts for this quiz.\rYour latest score on this quiz is 2/6."
                     "\r\rDo you wish to review your last attemp of this quiz"));
        QCOMPARE(valueOf(SlotsSql).toString(), before);
        scripted->messages->msgsAnswers = {1}; // Review: stored out of Slot order, read by Slot
        frmQuiz* w = press(302);
        QVERIFY(w);
        // Rebuilt from 302's stored slots: order 2 0 1, keys 3 and 1 at the ends, C on question 1
        // and B on question 2.
        QCOMPARE(w->displayOrder(), (std::vector<int>{2, 0, 1}));
        QCOMPARE(w->key(0), 3);
        QCOMPARE(w->key(2), 1);
        QVERIFY(w->OptAns[2][0]->isChecked());
        QVERIFY(w->OptAns[1][1]->isChecked());
        // It opens with the focus on a control of it, not on its frame.
        lx::installKeyboardRules();
        w->show();
        QApplication::setActiveWindow(w);
        // Offscreen platforms may refuse activation, and without it focus cannot be checked, so
        // the case is skipped.
        if (!QTest::qWaitForWindowActive(w))
            QSKIP("no active window on this platform");
        // drain lets pending events settle before the focus is read.
        lx::testing::drain();
        QVERIFY2(lx::testing::reachable(w).contains(QApplication::focusWidget()),
                 qPrintable(lx::testing::nameOf(QApplication::focusWidget())));
    }

    // The user dialog opens on its first box, and Tab goes down the frame's boxes to OK and
    // Cancel beneath it.
    void userDialogOpensOnItsFirstBoxAndTabsDownTheFrame()
    {
        lx::installKeyboardRules();
        dlgAddQuizInfo d;
        d.show();
        QApplication::setActiveWindow(&d);
        if (!QTest::qWaitForWindowActive(&d))
            QSKIP("no active window on this platform");
        lx::testing::drain();
        // Focus starts in the last-name box, and the Tab walk from it goes through the four boxes,
        // then OK and Cancel, with nothing between.
        QCOMPARE(QApplication::focusWidget(), d.txtLastName);
        const QList<QWidget*> walk = lx::testing::tabWalkFrom(d.txtLastName);
        QCOMPARE(walk, (QList<QWidget*>{d.txtLastName, d.txtFirstName, d.txtPassword, d.txtPasswordConfirm, d.OKButton,
                                        d.CancelButton}));
    }

    void alreadyOpenAndPressByCode()
    {
        world->openStudentFile();
        QVERIFY(press(301));
        // Earlier boxes cleared so the count below is of the second press alone.
        scripted->messages->msgBoxCalls.clear();
        browser->press(301);
        // A second press of an open quiz gives one box and opens no second window.
        QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(1));
        QCOMPARE(scripted->messages->msgBoxCalls[0].text, QStringLiteral("Quiz 301 is already open."));
        QCOMPARE(scripted->messages->msgBoxCalls[0].title, QStringLiteral("Quiz 301"));
        // Through the frame's hook: the browser is made, not shown.
        basGlobal::InstallQuizHooks();
        basGlobal::PressQuizButton(100);
        QVERIFY(frmQuizGoThrough::window(100));
        // PressQuizButton made the browser singleton without showing it.
        QVERIFY(!lx::SingleInstance<frmQuizGoThrough>::get().isVisible());
        lx::SingleInstance<frmQuizGoThrough>::unload();
        QVERIFY(frmQuizGoThrough::window(100)); // quiz windows outlive the browser
        // Hooks cleared so later cases press through their own browser alone; cleanup does not
        // reset them.
        basGlobal::Hooks() = {};
    }

    // The calculator button, pressed by Enter as the program's keyboard has it, starts one
    // calculator and no second while that one runs; Tab walks the window in screen order.
    void theCalculatorByKeyboardAndTheTabWalk()
    {
        frmQuiz* w = shownWithKeyboard();
        QVERIFY(w);
        // checkTabWalk describes any Tab stop out of screen order; empty means none.
        const QString walk = lx::testing::checkTabWalk(w);
        QVERIFY2(walk.isEmpty(), qPrintable(walk));
        // Enter goes to the focused calculator button; processEvents lets a queued launch happen
        // before the launcher is checked.
        const auto enterOnCalculator = [w] {
            w->imgCalc->setFocus();
            QTest::keyClick(w->imgCalc, Qt::Key_Return);
            QCoreApplication::processEvents();
        };
        enterOnCalculator(); // none on the path: nothing happens
        QVERIFY(scripted->launcher->started.empty());
        // The launcher now finds the program on the path and starts it by its full path.
        scripted->launcher->onPath = {QStringLiteral("xcalc")};
        enterOnCalculator();
        // A second Enter while the first calculator still runs starts nothing.
        enterOnCalculator();
        QCOMPARE(scripted->launcher->started.size(), size_t(1));
        QCOMPARE(scripted->launcher->started[0].program, QStringLiteral("/usr/bin/xcalc"));
        scripted->launcher->ended.insert(1); // the student closed it
        enterOnCalculator();
        // Once the first has ended, Enter starts another.
        QCOMPARE(scripted->launcher->started.size(), size_t(2));
    }

    // The question numbers are Tab stops that Space and Enter press; every button of the
    // window, flat as they are, shows where the focus is.
    void theQuestionNumbersAndAFocusMarkByKeyboard()
    {
        frmQuiz* w = shownWithKeyboard();
        QVERIFY(w);
        const QList<QWidget*> stops = lx::tabStops(w);
        // Each asked question's number must be a Tab stop; its tooltip names the one missing.
        for (int i = 0; i < w->questionsAsked(); ++i)
            QVERIFY2(stops.contains(w->lblQuestion[size_t(i)]), qPrintable(w->lblQuestion[size_t(i)]->toolTip()));
        QVERIFY(!stops.contains(w->lblQuestion[3])); // beyond the quiz's three
        w->lblQuestion[1]->setFocus(Qt::TabFocusReason);
        // Space presses the focused number and moves to question 2 at once.
        QTest::keyClick(w->lblQuestion[1], Qt::Key_Space);
        QCOMPARE(w->current(), 2);
        w->lblQuestion[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->lblQuestion[2], Qt::Key_Return);
        // Enter's press is acted on only once pending events run.
        QCoreApplication::processEvents();
        QCOMPARE(w->current(), 3);
        // The current question's number takes Colours[2].
        QCOMPARE(w->lblQuestion[2]->palette().color(QPalette::Button), frmQuiz::Colours[2]);

        int buttons = 0;
        for (QWidget* stop : lx::tabStops(w)) {
            auto* button = qobject_cast<QPushButton*>(stop);
            if (!button)
                continue;
            ++buttons;
            // Focus is put elsewhere first, on number 1 or, for number 1 itself, on number 2, so
            // each first grab shows the button unfocused.
            w->lblQuestion[0]->setFocus(Qt::TabFocusReason);
            if (button == w->lblQuestion[0])
                w->lblQuestion[1]->setFocus(Qt::TabFocusReason);
            const QImage unfocused = button->grab().toImage();
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->hasFocus());
            // The two grabs must differ: even a flat button has to draw a focus mark.
            QVERIFY2(button->grab().toImage() != unfocused, qPrintable(button->accessibleName() + button->text()));
        }
        QCOMPARE(buttons, 3 + 6); // the numbers, Previous, Next, Clear Selection, Read Topic, Skip Quiz and Done, the calculator
    }

    // The quiz by keys, taken and reviewed: a button pressed by Enter shows its question and
    // puts the keyboard in it (its text, which a screen reader then reads), never leaving it on
    // the button; each option is heard as the option button it is, with its answer's text.
    // Previous stays disabled on question 1 and Next on the last, as designed.
    void theQuizByKeys_data()
    {
        QTest::addColumn<bool>("review");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("pressed"); // "Next", "Previous", a question's number; "": none
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("previousOn");
        QTest::addColumn<bool>("nextOn");
        // Columns: whether to review first, the question to start on, the key's target, the
        // question expected after, and whether Previous and Next are then enabled.
        QTest::newRow("opened on 1") << false << 1 << "" << 1 << false << true;
        QTest::newRow("Next to 2") << false << 1 << "Next" << 2 << true << true;
        QTest::newRow("Next to the last") << false << 2 << "Next" << 3 << true << false;
        QTest::newRow("Previous to 1") << false << 2 << "Previous" << 1 << false << true;
        QTest::newRow("number 3") << false << 1 << "3" << 3 << true << false;
        QTest::newRow("review, Next to 2") << true << 1 << "Next" << 2 << true << true;
        // From question 3 in review, Previous lands on 2, where both buttons are enabled.
        QTest::newRow("review, Previous to 1") << true << 3 << "Previous" << 2 << true << true;
        QTest::newRow("review, number 1") << true << 3 << "1" << 1 << false << true;
    }
    void theQuizByKeys()
    {
        QFETCH(bool, review);
        QFETCH(int, from);
        QFETCH(QString, pressed);
        QFETCH(int, to);
        QFETCH(bool, previousOn);
        QFETCH(bool, nextOn);
        // The round trip case's draws, so the keys and answers match its checks.
        scripted->random->values = {0.5f, 0.0f, 0.0f, 0.0f};
        frmQuiz* w = shownWithKeyboard();
        QVERIFY(w);
        if (review) {
            // In review rows, B is chosen on question 1 and the quiz saved while question 2 shows,
            // so review has to reset to question 1.
            QTest::mouseClick(w->OptAns[1][0], Qt::LeftButton);
            w->ShowQuestion(2);
            scripted->messages->msgsAnswers = {1}; // Review
            w->lblDone->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->lblDone, Qt::Key_Return);
            QApplication::setActiveWindow(w);
            lx::testing::drain();
            // It opens on the first question's text.
            QCOMPARE(w->current(), 1);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->rtfQuestionBox[0]));
        }
        w->ShowQuestion(from);
        // Enter goes to Next, Previous or a number button; an empty name presses nothing and only
        // the opened state is checked.
        QPushButton* button = pressed == u"Next"       ? w->lblNext
                              : pressed == u"Previous" ? w->lblPrevious
                              : pressed.isEmpty()      ? nullptr
                                                       : w->lblQuestion[size_t(pressed.toInt() - 1)];
        if (button) {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Return);
            lx::testing::drain();
            // Focus must land inside the new question's frame, on its question text, and not stay
            // on the pressed button.
            QVERIFY2(w->fraQuestion[size_t(to - 1)]->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(lx::testing::nameOf(QApplication::focusWidget())));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->rtfQuestionBox[size_t(to - 1)]));
        }
        QCOMPARE(w->current(), to);
        QCOMPARE(w->lblPrevious->isEnabled(), previousOn);
        QCOMPARE(w->lblNext->isEnabled(), nextOn);
        // slot is zero-based: question to sits at index to - 1.
        const int slot = to - 1;
        QCOMPARE(lx::testing::accessibleText(w->rtfQuestionBox[size_t(slot)]), QStringLiteral("Question %1").arg(to));
        for (int o = 0; o < 4; ++o) {
            QRadioButton* option = w->OptAns[size_t(o)][size_t(slot)];
            // Each option's accessible name is its answer's text with the whitespace simplified.
            const QString answer = w->rtfAnsOption[size_t(o)][size_t(slot)]->toPlainText().simplified();
            QVERIFY(!answer.isEmpty());
            QCOMPARE(lx::testing::accessibleRole(option), QAccessible::RadioButton);
            QCOMPARE(lx::testing::accessibleText(option), answer);
        }
        // The options are one group the arrows walk, its answer heard at each.
        QRadioButton* first = w->OptAns[0][size_t(slot)];
        first->setFocus(Qt::TabFocusReason);
        // Down moves focus to option B without choosing it: B is checked only where the review
        // restored it, on question 1.
        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->OptAns[1][size_t(slot)]));
        QCOMPARE(w->OptAns[1][size_t(slot)]->isChecked(), review && slot == 0); // the choice saved, B on 1
    }

    // The review keeps the saved choices but stays in reach: the question, each answer and
    // each option are Tab stops a screen reader reads, and the right answer says so.
    void theReviewIsReadableAndKeepsTheSavedChoices()
    {
        lx::installKeyboardRules();
        world->openStudentFile();
        scripted->random->values = {0.5f, 0.0f, 0.0f, 0.0f};
        frmQuiz* w = press(301);
        QVERIFY(w);
        // C, the key, on question 1.
        QTest::mouseClick(w->OptAns[2][0], Qt::LeftButton);
        scripted->messages->msgsAnswers = {1}; // Review
        QTest::mouseClick(w->lblDone, Qt::LeftButton);
        QApplication::setActiveWindow(w);
        // The frame stays enabled in review so its contents remain Tab stops.
        QVERIFY(w->fraQuestion[0]->isEnabled());
        const QList<QWidget*> stops = lx::tabStops(w);
        QVERIFY(stops.contains(w->rtfQuestionBox[0]));
        for (int o = 0; o < 4; ++o) {
            QVERIFY(stops.contains(w->rtfAnsOption[size_t(o)][0]));
            QVERIFY(stops.contains(w->OptAns[size_t(o)][0]));
        }
        // The question text can be selected by keyboard, so a reader can move through it.
        QVERIFY(w->rtfQuestionBox[0]->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        // Mouse, keys, an answer's text and an assistive technology's press change nothing.
        QTest::mouseClick(w->OptAns[0][0], Qt::LeftButton);
        QTest::mouseClick(w->OptAns[2][0], Qt::LeftButton);
        w->OptAns[1][0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->OptAns[1][0], Qt::Key_Space);
        QTest::keyClick(w->OptAns[1][0], Qt::Key_Down);
        QTest::mouseClick(w->rtfAnsOption[3][0]->viewport(), Qt::LeftButton);
        // An assistive technology's press action on option A must be ignored just as a click is.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w->OptAns[0][0]);
        QVERIFY(reader->actionInterface());
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // After all of that only C, the saved choice, is checked.
        for (int o = 0; o < 4; ++o)
            QCOMPARE(w->OptAns[size_t(o)][0]->isChecked(), o == 2);
        QCOMPARE(w->key(0), 3);
        // The key's option is described as the right answer; the others carry no description.
        QCOMPARE(lx::testing::accessibleText(w->OptAns[2][0], QAccessible::Description), QStringLiteral("Right answer"));
        QVERIFY(lx::testing::accessibleText(w->OptAns[0][0], QAccessible::Description).isEmpty());
        QCOMPARE(lx::testing::accessibleText(w->OptAns[0][0]), QStringLiteral("a: three a")); // its answer's text
    }

    void skipAndStartupGuidance()
    {
        world->openStudentFile();
        // Set as start-up leaves it, so the skip should give the guidance and clear the flag.
        basGlobal::StartupQuizPending = true;
        frmQuiz* w = press(301);
        QVERIFY(w);
        QTest::mouseClick(w->OptAns[0][0], Qt::LeftButton);
        // Yes confirms the skip box; 1 answers the guidance.
        scripted->messages->msgBoxAnswers = {lx::vbYes};
        scripted->messages->msgsAnswers = {1};
        QTest::mouseClick(w->lblSkipQuiz, Qt::LeftButton);
        QCOMPARE(scripted->messages->msgBoxCalls.back().title, QStringLiteral("Skip Quiz - 301"));
        QCOMPARE(scripted->messages->msgsCalls.back().title, QStringLiteral("Loa-mix"));
        QVERIFY(!basGlobal::StartupQuizPending);
        // A skip uses no attempt.
        QCOMPARE(valueOf(QStringLiteral("SELECT AttemptsUsed FROM QuizInfo WHERE QuizID = 301")).toInt(), 0);
        // A fresh press starts from the design state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scripted->random->values = {0.5f, 0.0f, 0.0f, 0.0f};
        w = press(301);
        // The new window starts with A unchecked: the skipped choice was not kept.
        QVERIFY(w && !w->OptAns[0][0]->isChecked());
    }

    void failedSaveKeepsTheAnswersAndTheFile()
    {
        world->openStudentFile();
        frmQuiz* w = press(301);
        QVERIFY(w);
        QTest::mouseClick(w->OptAns[0][0], Qt::LeftButton);
        {
            lx::Connection c;
            c.Open(basGlobal::QuizFileConnection);
            c.ExecuteNonQuery(
                QStringLiteral("CREATE TRIGGER full BEFORE UPDATE ON QuizInfo BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        }
        const QString before = valueOf(SlotsSql).toString();
        QTest::mouseClick(w->lblDone, Qt::LeftButton);
        QVERIFY(scripted->messages->msgBoxCalls.back().text.startsWith(
            QStringLiteral("Your attempt could not be saved; your quiz file is unchanged.")));
        // QuestionSeq keeps its rows too, though the trigger blocks only QuizInfo.
        QCOMPARE(valueOf(SlotsSql).toString(), before);
        QVERIFY(w->isVisible());
        // The window stays in Take mode with the choice, so the student can try again.
        QCOMPARE(w->mode(), int(frmQuiz::Take));
        QVERIFY(w->OptAns[0][0]->isChecked());
    }

    // The quiz file moved, or its folder deleted, while its quiz is open: the save says so.
    void aQuizFileMovedOrDeletedMidQuizSaysSo_data()
    {
        QTest::addColumn<bool>("folderDeleted");
        QTest::newRow("moved") << false;
        QTest::newRow("folder deleted") << true;
    }
    void aQuizFileMovedOrDeletedMidQuizSaysSo()
    {
        QFETCH(bool, folderDeleted);
        // A subfolder, so the folder-deleted row can remove the file's whole folder.
        QVERIFY(QDir(world->student.path()).mkpath(QStringLiteral("term")));
        const QString path = world->openStudentFile(QStringLiteral("term/mine.lxq"));
        frmQuiz* w = press(301);
        QVERIFY(w);
        QTest::mouseClick(w->OptAns[0][0], Qt::LeftButton);
        if (folderDeleted)
            QVERIFY(QDir(world->student.filePath(QStringLiteral("term"))).removeRecursively());
        else
            QVERIFY(QFile::rename(path, world->student.filePath(QStringLiteral("moved.lxq"))));
        QTest::mouseClick(w->lblDone, Qt::LeftButton);
        QCOMPARE(scripted->messages->msgBoxCalls.back().text,
                 QStringLiteral(
                     "Your attempt could not be saved; your quiz file is unchanged.\r\r'%1' was moved or deleted, or its folder "
                     "was, while it was open. Open the quiz file again from where it is now.")
                     .arg(path));
        // The window stays open after the refused save.
        QVERIFY(w->isVisible());
    }

    // The quiz file emptied, or its tables dropped, while its quiz is open: the save calls it
    // damaged, as every other window does, not by SQLite's words.
    void aQuizFileEmptiedMidQuizIsCalledDamaged_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::newRow("emptied to nothing") << true;
        QTest::newRow("its tables dropped") << false;
    }
    void aQuizFileEmptiedMidQuizIsCalledDamaged()
    {
        QFETCH(bool, truncated);
        const QString path = world->openStudentFile();
        frmQuiz* w = press(301);
        QVERIFY(w);
        QTest::mouseClick(w->OptAns[0][0], Qt::LeftButton);
        // Cut to zero bytes, or all three tables dropped over a second connection.
        if (truncated) {
            QVERIFY(QFile::resize(path, 0));
        } else {
            lx::Connection c;
            c.Open(basGlobal::QuizFileConnection);
            for (const char* table : {"QuizInfo", "QuestionSeq", "UserInfo"})
                c.ExecuteNonQuery(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(table)));
        }
        QTest::mouseClick(w->lblDone, Qt::LeftButton);
        // Both give the same damaged-file wording, naming the path.
        QCOMPARE(scripted->messages->msgBoxCalls.back().text,
                 QStringLiteral(
                     "Your attempt could not be saved; your quiz file is unchanged.\r\r'%1' is damaged or is not a quiz file.")
                     .arg(path));
        QVERIFY(w->isVisible());
    }

    void untakeableQuizzesSayWhyAndClose_data()
    {
        QTest::addColumn<int>("quiz");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("change"); // made to the quiz file before the quiz is opened
        // Each row gives the quiz, scripted answers, part of the expected reason and SQL run on
        // the file before the press; here 201's bank is cut to 2, fewer than it asks.
        QTest::newRow("bank smaller") << 201 << QList<int>{} << QStringLiteral("more than the 2 questions in its bank")
                                      << QStringLiteral("UPDATE QuizInfo SET BankSize = 2 WHERE QuizID = 201");
        // Before the box on the attempts used, which 302 would otherwise show.
        QTest::newRow("start beyond the bank")
            << 302 << QList<int>{}
            << QStringLiteral("Your quiz file's row for it is damaged: The first question of the last "
                              "attempt is 7, more than the 4 questions in its bank.")
            << QStringLiteral("UPDATE QuizInfo SET LastStart = 7 WHERE QuizID = 302");
        QTest::newRow("emptied") << 301 << QList<int>{} << QStringLiteral("is damaged or is not a quiz file.")
                                 << QStringLiteral("DROP TABLE QuizInfo");
        QTest::newRow("no questions") << 202 << QList<int>{} << QStringLiteral("It asks 0 questions") << QString();
        // 203's prompt answered 1 (Review) finds no attempt to show.
        QTest::newRow("nothing to review") << 203 << QList<int>{1} << QStringLiteral("no saved attempt") << QString();
        // 502 has a browser button but no QuizInfo row.
        QTest::newRow("no row") << 502 << QList<int>{} << QStringLiteral("no row") << QString();
    }
    void untakeableQuizzesSayWhyAndClose()
    {
        QFETCH(int, quiz);
        QFETCH(QList<int>, answers);
        QFETCH(QString, why);
        QFETCH(QString, change);
        world->openStudentFile();
        // The change runs through its own connection, closed before the press.
        if (!change.isEmpty()) {
            lx::Connection c;
            c.Open(basGlobal::QuizFileConnection);
            c.ExecuteNonQuery(change);
        }
        for (int a : answers)
            scripted->messages->msgsAnswers.push_back(a);
        // Refused: no window, and exactly one box that begins with the quiz number and carries the
        // reason.
        QVERIFY(!press(quiz));
        QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(1));
        QVERIFY2(scripted->messages->msgBoxCalls[0].text.contains(why), qPrintable(scripted->messages->msgBoxCalls[0].text));
        QVERIFY(scripted->messages->msgBoxCalls[0].text.startsWith(QStringLiteral("Quiz %1 cannot be opened.").arg(quiz)));
    }

    void scoreSheetShowsTheFile()
    {
        world->openStudentFile();
        frmQuizScoreSummary sheet;
        QVERIFY(sheet.Form_Load());
        // Rows are indexed by position: 6 is quiz 211, 10 is 301, 9 is 300.
        QCOMPARE(sheet.lblQuizID[6]->text(), QStringLiteral("211"));
        // A score below one prints without a leading zero, after a leading space.
        QCOMPARE(sheet.lblScore[6]->text(), QStringLiteral(" .8 / 1"));
        QCOMPARE(sheet.lblAsked[10]->text(), QStringLiteral("3")); // 301
        QCOMPARE(sheet.lblScore[10]->text(), QStringLiteral(" 0 / 6"));
        // 300 is not in this file: no design counts stand in for it.
        for (auto* column : {&sheet.lblAsked, &sheet.lblAttempted, &sheet.lblCorrect, &sheet.lblScore})
            QCOMPARE((*column)[9]->text(), QStringLiteral("-"));
        // Totals over the quizzes in the file: 21 marks possible, 2.8 scored.
        QCOMPARE(sheet.lblFinalScore->text(), QStringLiteral("Final Score =  2.8 / 21"));
        // The file registers no user, so the heading carries no name.
        QCOMPARE(sheet.lblHeadingName->text(), QStringLiteral("User's Name"));
        QVERIFY(scripted->messages->msgBoxCalls.empty());
        // Loading also writes the total of 21 back to UserInfo.
        QCOMPARE(valueOf(QStringLiteral("SELECT TotalMaxScore FROM UserInfo")).toInt(), 21);
    }

    // A screen reader walking the sheet hears the headings, then each quiz's row whole.
    void scoreSheetIsReadRowByRow()
    {
        world->openStudentFile();
        frmQuizScoreSummary sheet;
        QVERIFY(sheet.Form_Load());
        QStringList heard;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&sheet);
        // Only static text children are kept, in the order the accessible tree gives them.
        for (int k = 0; k < i->childCount(); ++k)
            if (QAccessibleInterface* c = i->child(k); c && c->role() == QAccessible::StaticText)
                heard << c->text(QAccessible::Name);
        const auto at = heard.indexOf(QStringLiteral("Quiz ID"));
        QVERIFY(at >= 0);
        // The six headings, then row 100's number, description and four figures, in reading order.
        QCOMPARE(heard.mid(at, 12),
                 (QStringList{QStringLiteral("Quiz ID"), QStringLiteral("Quiz Description"), QStringLiteral("Asked Questions"),
                              QStringLiteral("Attempted Questions"), QStringLiteral("Correct Answers"),
                              QStringLiteral("Quiz Score"), QStringLiteral("100"), QStringLiteral("Loamix initial warmup quiz"),
                              sheet.lblAsked[1]->text(), sheet.lblAttempted[1]->text(), sheet.lblCorrect[1]->text(),
                              sheet.lblScore[1]->text()}));
        const auto row211 = heard.indexOf(QStringLiteral("211"));
        QVERIFY(row211 > at);
        // Row 211 reads as one run: description, three counts and score.
        QCOMPARE(heard.mid(row211 + 1, 5),
                 (QStringList{QStringLiteral("Simulating IC stage of Triaxial test"), sheet.lblAsked[6]->text(),
                              sheet.lblAttempted[6]->text(), sheet.lblCorrect[6]->text(), QStringLiteral(" .8 / 1")}));
    }

    void scoreSheetOfAFileThatCannotBeWritten()
    {
        world->openStudentFile();
        frmQuizScoreSummary sheet;
        bool loaded = false;
        // A full disk (the same for a read-only file or folder): the totals cannot be written.
        lx::testing::withSmallFileLimit([&] { loaded = sheet.Form_Load(); });
        // The sheet still loads and shows its scores without a box; only the write of
        // TotalMaxScore is lost, so it stays 0.
        QVERIFY(loaded);
        QVERIFY(scripted->messages->msgBoxCalls.empty());
        QCOMPARE(sheet.lblScore[6]->text(), QStringLiteral(" .8 / 1"));
        QCOMPARE(sheet.lblFinalScore->text(), QStringLiteral("Final Score =  2.8 / 21"));
        QCOMPARE(valueOf(QStringLiteral("SELECT TotalMaxScore FROM UserInfo")).toInt(), 0);
    }

    void aRowWithNumbersNoQuizHoldsIsRefusedWithItsNumber()
    {
        world->openStudentFile();
        {
            lx::Connection c;
            c.Open(basGlobal::QuizFileConnection);
            // Both values lie outside what a quiz allows; the message gives 0 to 10 as the range
            // for questions asked.
            c.ExecuteNonQuery(QStringLiteral("UPDATE QuizInfo SET QuestionsAsked = 3567587328 WHERE QuizID = 301"));
            c.ExecuteNonQuery(QStringLiteral("UPDATE QuizInfo SET MarksPerQuestion = 200000000 WHERE QuizID = 302"));
        }
        QVERIFY(!press(301));
        QCOMPARE(scripted->messages->msgBoxCalls.at(0).text,
                 QStringLiteral("Quiz 301 cannot be opened.\r\rYour quiz file's row for it is damaged: "
                                "The number of questions asked is 3567587328; a quiz allows whole numbers from 0 to 10."));
        scripted->messages->msgBoxCalls.clear();
        frmQuizScoreSummary sheet;
        QVERIFY(sheet.Form_Load());
        // Both damaged rows show dashes and drop out of the totals: 21 − 6 − 6 = 9 possible, and
        // 2.8 − 0 − 2 = .8 scored, 301 having scored 0 and 302 2.
        QCOMPARE(sheet.lblScore[10]->text(), QStringLiteral("-"));
        QCOMPARE(sheet.lblScore[11]->text(), QStringLiteral("-"));
        QCOMPARE(sheet.lblFinalScore->text(), QStringLiteral("Final Score =  .8 / 9"));
        // One box lists every damaged row by quiz number and its value.
        QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(1));
        const QString text = scripted->messages->msgBoxCalls[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("These rows of your quiz file each hold a value no quiz can have;")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Quiz 301: The number of questions asked is 3567587328;")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Quiz 302: The number of marks per question is 200000000;")), qPrintable(text));
    }

    void aDamagedFileIsNamedAsSuch()
    {
        const QString path = world->openStudentFile();
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 3000 bytes of x replace the database, so it no longer opens as one.
        f.write(QByteArray(3000, 'x'));
        f.close();
        const QString damaged = QStringLiteral("'%1' is damaged or is not a quiz file.").arg(path);
        QVERIFY(!press(301));
        QCOMPARE(scripted->messages->msgBoxCalls.at(0).text, QStringLiteral("Quiz 301 cannot be opened.\r\r") + damaged);
        frmQuizScoreSummary sheet;
        // Form_Load fails on such a file and names it the same way the press did.
        QVERIFY(!sheet.Form_Load());
        QCOMPARE(scripted->messages->msgBoxCalls.at(1).text,
                 QStringLiteral("The score sheet could not read your quiz file.\r\r") + damaged);
    }

    void aSaveAfterTheLastAttemptWasUsedElsewhereIsRefused()
    {
        world->openStudentFile();
        lx::Connection other;
        other.Open(basGlobal::QuizFileConnection);
        // Two of 3 attempts used, so the press asks, and the scripted 1 retakes.
        other.ExecuteNonQuery(QStringLiteral("UPDATE QuizInfo SET AttemptsUsed = 2 WHERE QuizID = 301"));
        scripted->messages->msgsAnswers = {1}; // Retake
        // QPointer, because the refused save deletes the window and the pointer must go null
        // rather than dangle.
        QPointer<frmQuiz> w = press(301);
        QVERIFY(w);
        QTest::mouseClick(w->OptAns[0][0], Qt::LeftButton);
        // Meanwhile another instance on the same file saves the last attempt.
        other.ExecuteNonQuery(QStringLiteral("UPDATE QuizInfo SET AttemptsUsed = 3 WHERE QuizID = 301"));
        const QString before = valueOf(SlotsSql).toString();
        QTest::mouseClick(w->lblDone, Qt::LeftButton);
        QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(1));
        QVERIFY2(scripted->messages->msgBoxCalls[0].text.startsWith(
                     QStringLiteral("Your attempt could not be saved: all 3 attempts of this quiz have been used meanwhile")),
                 qPrintable(scripted->messages->msgBoxCalls[0].text));
        // The other instance's count stands and nothing of this attempt is written.
        QCOMPARE(valueOf(QStringLiteral("SELECT AttemptsUsed FROM QuizInfo WHERE QuizID = 301")).toInt(), 3);
        QCOMPARE(valueOf(SlotsSql).toString(), before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window is gone once deferred deletes run.
        QVERIFY(!w);
    }

    void aFileThatCannotBeSavedIsToldWhenOpened()
    {
        const QString path = world->openStudentFile();
        QString why;
        // Registered in place, so Open leads to login with the password given here.
        QVERIFY(quiz::CreateQuizFile(path, path, QStringLiteral("Lee"), QStringLiteral("Bo"), QStringLiteral("x"), &why));
        scripted->messages->msgsAnswers = {1, 1}; // Open; the welcome
        scripted->files->answers = {path};
        onDialog([](dlgAddQuizInfo& d) {
            d.txtPassword->setText(QStringLiteral("x"));
            QTest::mouseClick(d.OKButton, Qt::LeftButton);
        });
        bool open = false;
        // withSmallFileLimit makes writes to the file fail, so the login still succeeds but warns
        // once that attempts cannot be saved.
        lx::testing::withSmallFileLimit([&] { open = quiz::QuizOption(); });
        QVERIFY(open);
        QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(1));
        const QString text = scripted->messages->msgBoxCalls[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("Your quiz file cannot be written:\r") + path), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("attempts will not be saved")), qPrintable(text));
    }
};

QTEST_MAIN(tst_quizWindows)
#include "tst_quizWindows.moc"
