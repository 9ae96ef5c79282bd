// The login window against a user list packed into a temporary working-copy folder.
#include "frmLogin.h"

#include "basGlobal.h"

#include "DataPacker.h"
#include "platform/Geometry.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/common/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using lx::testing::checkLabelsFit;
using lx::testing::saveShot;
using lx::testing::writeFile;

namespace {

// Packs a user list with the given table into folder/Users.lxu.
void packUsers(const QString& folder, const QByteArray& schema, const QByteArray& csvName, const QByteArray& csv,
               const QString& password = QStringLiteral("mobkel"))
{
    // The table files go into their own temporary folder, which is deleted when this function
    // returns; by then packDatabase has already written Users.lxu into the destination folder. A
    // failing QVERIFY here returns from this helper only, so the calling test goes on with
    // whatever list is present.
    QTemporaryDir source;
    QVERIFY(writeFile(source.filePath(QStringLiteral("schema.sql")), schema));
    QVERIFY(writeFile(source.filePath(QString::fromLatin1(csvName)), csv));
    // The default password is the one the form's connection string carries ("Pwd=" in
    // connectionStringAndLayout). The "another password" row packs with a different one, so the
    // form cannot open that list.
    lx::pack::packDatabase(source.path(), password, QDir(folder).filePath(QStringLiteral("Users.lxu")));
}

// UserName has the NOCASE collation and Password has none. That difference is what the case rows
// rely on: "STUDENT" finds "student", but "SOIL123" does not match "soil123".
const QByteArray MemberSchema = "CREATE TABLE MemberInfo (UserName TEXT COLLATE NOCASE, Password TEXT);\n";
// A header and then four members. O'Brien has apostrophes in both fields, guest's password is the
// quoted empty field "", and the last name starts with bytes beyond ASCII that the tests read as
// UTF-8.
const QByteArray Members = "UserName,Password\n"
                           "student,soil123\n"
                           "O'Brien,it's\n"
                           "guest,\"\"\n"
                           "\xC3\xA9lise,abc\n";

} // namespace

// Each test builds its own frmLogin. The user list is packed once and shared by all tests, while
// the scripted services are rebuilt for each test, so the recorded message boxes and help calls
// start empty every time.
class tst_frmLogin : public QObject {
    Q_OBJECT
    QTemporaryDir temp;
    // Created in init and dropped in cleanup. The tests read the message boxes shown through
    // messages->msgBoxCalls and the help pages opened through help->shown.
    std::unique_ptr<lx::testing::ScriptedServices> scripted;

    // Key by key; a letter beyond ASCII, which keyClicks cannot type, as a key that carries it.
    static void type(QLineEdit* box, const QString& text)
    {
        // Every character of "O'Brien" is below 0x80 and goes through keyClick. The first
        // character of the accented name is not, so it is sent as a Key_unknown event whose text
        // is the character; the line edit inserts that text.
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Types into both boxes and presses OK with the mouse.
    static void logIn(frmLogin& w, const QString& user, const QString& password)
    {
        // Clearing both boxes first lets one window take several attempts in a row, because a
        // failed attempt leaves what was typed in place.
        w.txtUserName->clear();
        w.txtPassword->clear();
        type(w.txtUserName, user);
        type(w.txtPassword, password);
        // A real mouse click, so the path from the button's click to the check is exercised, not
        // just the handler.
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // Maps the form's design font to one that can be installed, so the label widths measured
        // by checkLabelsFit do not depend on whatever font the test machine falls back to.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QVERIFY(temp.isValid());
        // Packed once here. Every test except the unreadable-list ones reads this file through
        // TempPath.
        packUsers(temp.path(), MemberSchema, "MemberInfo.csv", Members);
    }

    void init()
    {
        // Made before any window exists, so every frmLogin in the test reports its message boxes
        // and help calls to this object.
        scripted = std::make_unique<lx::testing::ScriptedServices>();
        // Called both before and after each test, so global state such as CurrentUserName set by
        // one test does not carry into the next.
        basGlobal::ResetFrameState();
        // The trailing slash matters: the expected connection string shows that the form appends
        // "Users.lxu" straight onto TempPath, giving temp.path() + "/Users.lxu".
        basGlobal::TempPath = temp.path() + u'/';
    }
    void cleanup()
    {
        basGlobal::ResetFrameState();
        scripted.reset();
    }

    void connectionStringAndLayout()
    {
        // connectionString is static and built from TempPath alone, so it can be compared before
        // any window is constructed.
        QCOMPARE(frmLogin::connectionString(),
                 QStringLiteral("DBQ={") + temp.path()
                     + QStringLiteral("/Users.lxu};Driver={Microsoft Access Driver (*.mdb)};Pwd=mobkel;READONLY=True"));
        // Constructing the window opens the user list. isLoaded together with an empty message-box
        // record shows that the open succeeded without complaint.
        frmLogin w;
        QVERIFY(w.isLoaded());
        QVERIFY(scripted->messages->msgBoxCalls.empty());
        QCOMPARE(w.windowTitle(), QStringLiteral("Login"));
        QCOMPARE(w.size(), QSize(lx::tw(4455), lx::tw(1605)));
        QCOMPARE(w.txtPassword->echoMode(), QLineEdit::Password);
        struct Expect {
            QWidget* w;
            QString text;
            QRect rect;
            QString tip;
        };
        // Text boxes carry "" as their text because only labels and push buttons have their
        // captions compared in the loop below.
        const Expect expected[] = {
            {w.lblLabels[0], "&User Name:", lx::twRect(345, 150, 1080, 255), "User: Put Your NetID"},
            {w.txtUserName, "", lx::twRect(1545, 135, 2325, 285), "User: Enter Loa-mix user ID"},
            {w.lblLabels[1], "&Password:", lx::twRect(345, 540, 1080, 255), "Password: Leave Empty"},
            {w.txtPassword, "", lx::twRect(1545, 525, 2325, 285), "Enter Loa-mix Password"},
            {w.cmdOK, "OK", lx::twRect(240, 1080, 1215, 375), "Validate and Login"},
            {w.cmdCancel, "Cancel", lx::twRect(1680, 1080, 1215, 375), "Exit, Press F1 for Help"},
            {w.cmdHelp, "Help", lx::twRect(3120, 1080, 1095, 375), ""},
        };
        for (const Expect& e : expected) {
            QCOMPARE(e.w->geometry(), e.rect);
            QCOMPARE(e.w->toolTip(), e.tip);
            // qobject_cast gives null for a widget of another class, so a line edit passes through
            // both branches and has only its geometry and tooltip checked.
            if (auto* l = qobject_cast<QLabel*>(e.w)) {
                QCOMPARE(l->text(), e.text);
            } else if (auto* b = qobject_cast<QPushButton*>(e.w)) {
                QCOMPARE(b->text(), e.text);
            }
        }
        checkLabelsFit(&w);
        w.show();
        // The window must be active for focus changes to take effect, so focusWidget can report
        // where Tab went.
        QApplication::setActiveWindow(&w);
        w.txtUserName->setFocus();
        // Each step sends Tab to whichever widget has focus now. The order runs from the name box
        // through the password box, OK, Cancel and Help, and then wraps back to the name box.
        for (QWidget* next : std::initializer_list<QWidget*>{w.txtPassword, w.cmdOK, w.cmdCancel, w.cmdHelp, w.txtUserName}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClicks(w.txtUserName, QStringLiteral("student"));
        QTest::keyClicks(w.txtPassword, QStringLiteral("soil123"));
        // The password box shows one "*" per character.
        QCOMPARE(w.txtPassword->displayText(), QStringLiteral("*******"));
        // The screenshot is taken with both boxes filled, after the focus has gone round the whole
        // tab order.
        saveShot(&w, QStringLiteral("frmLogin"));
    }

    void checksTheTypedTextsLiterally_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        // Each row gives what is typed in the name and password boxes, and whether the form should
        // accept it.
        QTest::newRow("a member") << "student"
                                  << "soil123" << true;
        QTest::newRow("wrong password") << "student"
                                        << "soil12" << false;
        QTest::newRow("password of another") << "guest"
                                             << "soil123" << false;
        QTest::newRow("quotes matched as written") << "O'Brien"
                                                   << "it's" << true;
        QTest::newRow("quote alone") << "O'Brien"
                                     << "'" << false;
        QTest::newRow("injection in the password") << "student"
                                                   << "' OR '1'='1" << false;
        // A quote in the name box is matched as a character too: no stored name equals this text,
        // so the attempt fails.
        QTest::newRow("injection in the name") << "' OR 1=1 --"
                                               << "" << false;
        QTest::newRow("trailing blank not trimmed") << "student "
                                                    << "soil123" << false;
        // The name is found whatever the case of its letters A to Z; the password must match exactly.
        QTest::newRow("name in capitals") << "STUDENT"
                                          << "soil123" << true;
        QTest::newRow("password in capitals") << "student"
                                              << "SOIL123" << false;
        // The name is typed exactly as stored, bytes beyond ASCII included, and is accepted.
        QTest::newRow("accented letters as stored") << QString::fromUtf8("\xC3\xA9lise") << "abc" << true;
        QTest::newRow("accented capital not folded") << QString::fromUtf8("\xC3\x89lise") << "abc" << false;
        QTest::newRow("empty password of a member") << "guest"
                                                    << "" << true;
        // Two empty boxes are refused because no stored row has an empty name; only guest's
        // password is empty.
        QTest::newRow("both empty without such a row") << ""
                                                       << "" << false;
    }

    void checksTheTypedTextsLiterally()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        frmLogin w;
        w.show();
        logIn(w, user, password);
        // OK is the form's outcome flag. On success the dialog closes, so its visibility is always
        // the opposite of acceptance.
        QCOMPARE(w.OK, accepted);
        QCOMPARE(w.isVisible(), !accepted);
        if (accepted) {
            QVERIFY(scripted->messages->msgBoxCalls.empty());
            // The global keeps the name as typed, not as stored: for the "name in capitals" row it
            // holds "STUDENT".
            QCOMPARE(basGlobal::CurrentUserName, user);
            QCOMPARE(w.result(), int(QDialog::Accepted));
            // A successful login also closes the connection, so isLoaded turns false along with
            // the window.
            QVERIFY2(!w.isLoaded(), "the connection closes with the window");
        } else {
            // A failed attempt shows exactly one box, an OK-only one with the program's title.
            QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(1));
            QCOMPARE(scripted->messages->msgBoxCalls[0].text, QStringLiteral("Invalid user name/password."));
            QCOMPARE(scripted->messages->msgBoxCalls[0].style, int(lx::vbOKOnly));
            QCOMPARE(scripted->messages->msgBoxCalls[0].title, QStringLiteral("Loa-mix"));
            QVERIFY(basGlobal::CurrentUserName.isEmpty());
            // Both boxes keep what was typed.
            QCOMPARE(w.txtUserName->text(), user);
            QCOMPARE(w.txtPassword->text(), password);
        }
    }

    void enterChecksOnceAndEscapeCancels()
    {
        frmLogin w;
        w.show();
        QTest::keyClicks(w.txtUserName, QStringLiteral("student"));
        // Return in the name box and Enter in the password box each run the check once. Both
        // attempts fail, which gives two message boxes.
        QTest::keyClick(w.txtUserName, Qt::Key_Return);
        QTest::keyClick(w.txtPassword, Qt::Key_Enter);
        QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(2));
        QVERIFY(w.isVisible());

        // Escape acts as Cancel. The flag stays false, and the window is hidden but its connection
        // stays open.
        QTest::keyClick(w.txtPassword, Qt::Key_Escape);
        QVERIFY(!w.OK);
        QVERIFY(!w.isVisible());
        QVERIFY2(w.isLoaded(), "Cancel hides the window and keeps it loaded");

        // Two failures, then the right password.
        w.show();
        logIn(w, QStringLiteral("student"), QStringLiteral("x"));
        // The name is typed in another case here. The following setText replaces only the
        // password, so the accepted name is "Student", the one from this second attempt. The count
        // of 4 is the two earlier failures plus these two.
        logIn(w, QStringLiteral("Student"), QStringLiteral("y"));
        w.txtPassword->setText(QStringLiteral("soil123"));
        QTest::keyClick(w.txtPassword, Qt::Key_Return);
        QVERIFY(w.OK);
        QCOMPARE(basGlobal::CurrentUserName, QStringLiteral("Student"));
        QCOMPARE(scripted->messages->msgBoxCalls.size(), size_t(4));
    }

    void helpShowsTheLoginTopicWithoutTheWaitBox()
    {
        frmLogin w;
        // The window is never shown; the Help button works on a constructed window all the same.
        QTest::mouseClick(w.cmdHelp, Qt::LeftButton);
        QCOMPARE(scripted->help->shown.size(), size_t(1));
        QCOMPARE(scripted->help->shown[0].topic, QStringLiteral("html/Login.htm"));
        // Only the last part of the help folder path is compared, so the test does not depend on
        // where the program is installed.
        QCOMPARE(QDir(scripted->help->shown[0].folder).dirName(), QStringLiteral("Help"));
    }

    void anUnreadableUserListIsReportedAndNeverLogsIn_data()
    {
        // Each row names one way the user list can be unreadable. The test body builds that case
        // in a fresh folder.
        QTest::addColumn<QString>("what");
        QTest::newRow("missing") << "missing";
        QTest::newRow("not a database") << "junk";
        QTest::newRow("another password") << "password";
        QTest::newRow("no MemberInfo table") << "table";
    }

    void anUnreadableUserListIsReportedAndNeverLogsIn()
    {
        QFETCH(QString, what);
        QTemporaryDir folder;
        // TempPath points at an empty folder of its own, so in the "missing" row no Users.lxu
        // exists at all.
        basGlobal::TempPath = folder.path() + u'/';
        // 4096 'x' bytes: a file that exists but is not a packed list.
        if (what == u"junk")
            QVERIFY(writeFile(folder.filePath(QStringLiteral("Users.lxu")), QByteArray(4096, 'x')));
        else if (what == u"password")
            packUsers(folder.path(), MemberSchema, "MemberInfo.csv", Members, QStringLiteral("other1"));
        else if (what == u"table")
            packUsers(folder.path(), "CREATE TABLE Members (UserName TEXT, Password TEXT);\n", "Members.csv",
                      "UserName,Password\nstudent,soil123\n");

        frmLogin w;
        auto& calls = scripted->messages->msgBoxCalls;
        if (what == u"table") {
            // The file opens; the check itself fails, and says so.
            QVERIFY(w.isLoaded());
            w.show();
            logIn(w, QStringLiteral("student"), QStringLiteral("soil123"));
            QVERIFY(w.isVisible());
        } else {
            // In the other three rows the open fails. Exactly one box is shown, and its text names
            // the file.
            QVERIFY(!w.isLoaded());
            QCOMPARE(calls.size(), size_t(1));
            QVERIFY2(calls[0].text.contains(u"Users.lxu"), qPrintable(calls[0].text));
            // The window never comes up, and a modal show returns at once.
            QCOMPARE(w.exec(), int(QDialog::Rejected));
            w.show();
            QVERIFY(!w.isVisible());
            // The OK handler is called straight on the unloaded window. The checks below show it
            // logs no one in.
            w.cmdOK_Click();
        }
        QVERIFY(!w.OK);
        QVERIFY(basGlobal::CurrentUserName.isEmpty());
        QVERIFY(!calls.empty());
        QCOMPARE(calls.back().style, int(lx::vbCritical));
        // Users.lxu is absent only in the "missing" row, so neither the failed open nor the OK
        // handler creates the file.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("Users.lxu"))) == (what == u"missing"));
    }
};

QTEST_MAIN(tst_frmLogin)
#include "tst_frmLogin.moc"
