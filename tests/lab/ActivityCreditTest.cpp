// The activity credit against quiz files packed from the installed template.
#include "lab/ActivityCredit.h"

#include "DataPacker.h"
#include "app/basGlobal.h"
#include "platform/Database.h"
#include "tests/common/FrameTest.h"
#include "tests/common/TestHelpers.h"
#include "platform/SafeFile.h"
#include "platform/testing/FileLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The password every quiz file here is packed with; the reference database is packed with another,
// so opening it with this one fails.
const QString QuizPassword = QStringLiteral("tarvinduso");

// Passes the quiz password unless another is given, so most cases name only the file.
QString connectionTo(const QString& path, const QString& password = QuizPassword)
{
    return lx::testing::connectionTo(path, password);
}

// The three values of a QuizInfo row that a credit changes, read by position in rowOf; the
// defaulted == lets EXPECT_EQ compare whole rows.
struct Row {
    long long attempts;
    long long attempted;
    double correct;
    bool operator==(const Row&) const = default;
};

Row rowOf(const QString& connection, int id)
{
    lx::Connection c;
    c.Open(connection);
    auto rs = c.Execute(QStringLiteral("SELECT * FROM QuizInfo WHERE QuizID = ?"), {id});
    // A missing row gives {-1, -1, -1}, which no credited or untouched row can equal.
    if (rs->eof())
        return {-1, -1, -1};
    return {rs->Fields(2).Value.toLongLong(), rs->Fields(6).Value.toLongLong(), rs->Fields(7).toDouble()};
}

class ActivityCreditTest : public lx::testing::FrameTest {
public:
    // Shared by every test of the suite: it is made in SetUpTestSuite and deleted in
    // TearDownTestSuite, so the packed files outlive each test's own folder.
    static inline QTemporaryDir* packed = nullptr;

    // Packing derives keys: done once, and each test works on a copy.
    static void SetUpTestSuite()
    {
        packed = new QTemporaryDir;
        lx::pack::packDatabase(QStringLiteral(LOAMIX_SOURCE_DIR "/data/QuizTemplate"), QuizPassword,
                               packed->filePath(QStringLiteral("template.lxq")));
        // Right password, wrong tables: the quiz resource database.
        lx::pack::packDatabase(QStringLiteral(LOAMIX_SOURCE_DIR "/data/QuizResource"), QuizPassword,
                               packed->filePath(QStringLiteral("resource.lxq")));
        // A reference database is no quiz file: its password differs.
        lx::pack::packDatabase(QStringLiteral(LOAMIX_SOURCE_DIR "/data/sample"), QStringLiteral("mobkel"),
                               packed->filePath(QStringLiteral("reference.lxq")));
    }
    static void TearDownTestSuite()
    {
        delete packed;
        packed = nullptr;
    }

    // Each test's own folder, where quizFile places the copies a test may change.
    QTemporaryDir dir;

    // A student's quiz file: a copy of one of the packed files.
    QString quizFile(const QString& packedName = QStringLiteral("template.lxq"))
    {
        const QString path = dir.filePath(QStringLiteral("Quiz_StudentAnna.lxq"));
        // QFile::copy does not overwrite an existing file, so the old copy goes first. Each case
        // in a loop then starts from the packed, unchanged file.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(packed->filePath(packedName), path));
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }
    // Counts the message boxes recorded by the fixture's scripted messages; the tests expect none
    // on success and exactly one on a failure.
    int messagesShown() const { return int(scripted.messages->msgBoxCalls.size()); }
};

TEST_F(ActivityCreditTest, EachCreditAddsOneAttemptAndPressesItsButton)
{
    // The cases trace counting and rounding. A grade of 0.8666 is stored as 0.9, and 0.25 as 0.2
    // (half to even at one decimal). Two credits give two attempts but leave the second count at
    // 1, and press the button once per credit.
    struct Case {
        const char* what;
        lx::Activity activity;
        double lastCorrect;
        int credits;
        Row row;
        std::vector<int> pressed;
    } const cases[] = {
        {"shear screen", lx::activities::TriaxialShear, 1.0, 1, {1, 1, 1.0}, {202}},
        {"consolidation record with its grade", lx::activities::TriaxialConsolidation, 0.8666, 1, {1, 1, 0.9}, {202}},
        {"a half grade rounds to even", lx::activities::TriaxialConsolidation, 0.25, 1, {1, 1, 0.2}, {202}},
        {"IL screen closed twice", lx::activities::ConsolidationIL, 1.0, 2, {2, 1, 1.0}, {301, 301}},
        {"hollow cylinder on the cube's row", lx::activities::HollowCylinder, 1.0, 1, {1, 1, 1.0}, {502}},
    };
    for (const Case& c : cases) {
        // pressed gathers button presses across calls, so it is emptied before each case is
        // judged.
        pressed.clear();
        const QString path = quizFile();
        // ActivityCredit finds the quiz file only through this global, so each case points it at
        // that case's fresh copy.
        basGlobal::QuizFileConnection = connectionTo(path);
        for (int i = 0; i < c.credits; ++i)
            EXPECT_EQ(lx::ActivityCredit(c.activity, c.lastCorrect), lx::CreditResult::Credited) << c.what;
        EXPECT_EQ(rowOf(basGlobal::QuizFileConnection, c.activity.id), c.row) << c.what;
        EXPECT_EQ(pressed, c.pressed) << c.what;
        // The neighbouring rows stay as they were.
        EXPECT_EQ(rowOf(basGlobal::QuizFileConnection, c.activity.id + 1), (Row{0, 0, 0.0})) << c.what;
    }
    // Checked once, after all cases: no credit that succeeds shows a message.
    EXPECT_EQ(messagesShown(), 0);
}

TEST_F(ActivityCreditTest, AMissingRowIsSkippedAndTheQuizStillOpens)
{
    const QString path = quizFile();
    basGlobal::QuizFileConnection = connectionTo(path);
    {
        lx::Connection c;
        c.Open(basGlobal::QuizFileConnection);
        // With row 212 gone, the shear credit finds no row. The braces end this connection before
        // the file's bytes are read.
        c.ExecuteNonQuery(QStringLiteral("DELETE FROM QuizInfo WHERE QuizID = 212"));
    }
    const QByteArray before = lx::testing::readAll(path);
    EXPECT_EQ(lx::ActivityCredit(lx::activities::TriaxialShear), lx::CreditResult::RowMissing);
    // The missing row is skipped and the file keeps every byte, yet the quiz button is still
    // pressed.
    EXPECT_EQ(lx::testing::readAll(path), before);
    EXPECT_EQ(pressed, std::vector<int>{202});
    EXPECT_EQ(messagesShown(), 0);
}

TEST_F(ActivityCreditTest, AFailureIsReportedOnceAndChangesNothing)
{
    struct Case {
        const char* what;
        std::function<QString(ActivityCreditTest&)> connection;
        const char* says = nullptr;  // the reason, where it is the program's own
        const char* first = nullptr; // the cause, told at once after the file's name
        // Runs the credit under a lowered file-size limit, so its write fails.
        bool fullDisk = false;
    } const cases[] = {
        {"read-only file", [](ActivityCreditTest& t) { return lx::testing::connectionTo(t.quizFile(), QuizPassword, true); },
         nullptr, "attempt to write a readonly database"},
        // A write that fails as on a full disk: the cause comes before anything else.
        {"a failing write", [](ActivityCreditTest& t) { return connectionTo(t.quizFile()); }, nullptr, "disk I/O error", true},
        {"a row with a value no quiz holds",
         [](ActivityCreditTest& t) {
             const QString connection = connectionTo(t.quizFile());
             lx::Connection c;
             c.Open(connection);
             // 1e300 lies outside the range of 0 to 1000000000 that the message gives, so the
             // credit must refuse to add an attempt to it.
             c.ExecuteNonQuery(QStringLiteral("UPDATE QuizInfo SET AttemptsUsed = 1e300 WHERE QuizID = 212"));
             return connection;
         },
         "(The number of attempts used is 1E+300; a quiz allows whole numbers from 0 to 1000000000.)"},
        {"quiz password, no QuizInfo",
         [](ActivityCreditTest& t) { return connectionTo(t.quizFile(QStringLiteral("resource.lxq"))); }},
        {"a reference database", [](ActivityCreditTest& t) { return connectionTo(t.quizFile(QStringLiteral("reference.lxq"))); }},
        {"a text file",
         [](ActivityCreditTest& t) {
             // A plain text file with the quiz extension, which opening as a quiz database must
             // reject.
             const QString path = t.dir.filePath(QStringLiteral("notes.lxq"));
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write("My notes on the triaxial test, not a quiz file at all.\n");
             return connectionTo(path);
         }},
        {"a file that was moved", [](ActivityCreditTest& t) { return connectionTo(t.dir.filePath(QStringLiteral("gone.lxq"))); }},
    };
    for (const Case& c : cases) {
        // The fixture lives through the whole loop, so the messages and presses of the last case
        // are cleared.
        scripted.messages->msgBoxCalls.clear();
        pressed.clear();
        basGlobal::QuizFileConnection = c.connection(*this);
        // The path is parsed back from each case's connection, so the file that is compared and
        // named in the message is the one the credit used.
        const QString path = lx::ConnectionString::parse(basGlobal::QuizFileConnection).path;
        const QByteArray before = lx::testing::readAll(path);
        // Starts at Credited, an outcome every case here must not end with.
        lx::CreditResult result = lx::CreditResult::Credited;
        const auto credit = [&] { result = lx::ActivityCredit(lx::activities::TriaxialShear); };
        if (c.fullDisk) {
            lx::ignoreFileSizeSignal(); // as the program does at start-up
            // Exceeding the file-size limit raises SIGXFSZ, which ends a process unless the signal
            // is ignored; once it is ignored, the write fails with an error instead.
            lx::testing::withSmallFileLimit(credit);
        } else {
            credit();
        }
        EXPECT_EQ(result, lx::CreditResult::Failed) << c.what;
        EXPECT_EQ(lx::testing::readAll(path), before) << c.what;
        EXPECT_TRUE(pressed.empty()) << c.what;
        // ASSERT rather than EXPECT, because the next line reads the first message.
        ASSERT_EQ(messagesShown(), 1) << c.what;
        const lx::testing::MsgBoxCall& shown = scripted.messages->msgBoxCalls.front();
        EXPECT_EQ(shown.title, basGlobal::AppTitle);
        EXPECT_EQ(shown.style, lx::vbOKOnly | lx::vbExclamation);
        // The message opens with a fixed line, then the file's path, each ended by "\r".
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Your quiz file could not record this activity:\r") + path + u'\r'))
            << c.what;
        // A damaged file or one of another kind is no question of the student's password.
        EXPECT_FALSE(shown.text.contains(QStringLiteral("password"))) << shown.text.toStdString();
        if (c.says) {
            EXPECT_TRUE(shown.text.endsWith(QString::fromLatin1(c.says))) << shown.text.toStdString();
        }
        if (c.first) {
            // The cause must follow the path right after an empty line ("\r\r"), before any other
            // text.
            EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Your quiz file could not record this activity:\r") + path
                                              + QStringLiteral("\r\r") + QString::fromLatin1(c.first)))
                << shown.text.toStdString();
        }
    }
}

TEST_F(ActivityCreditTest, NoQuizFileMeansNothingIsDone)
{
    const QString path = quizFile();
    const QByteArray before = lx::testing::readAll(path);
    // The global connection is not pointed at the copy in this test, so the credit reports
    // NoQuizFile and leaves the file as it was.
    EXPECT_EQ(lx::ActivityCredit(lx::activities::TriaxialShear), lx::CreditResult::NoQuizFile);
    EXPECT_EQ(lx::testing::readAll(path), before);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(messagesShown(), 0);
}

TEST_F(ActivityCreditTest, WhileShuttingDownTheCreditIsWrittenButNoQuizOpens)
{
    basGlobal::QuizFileConnection = connectionTo(quizFile());
    basGlobal::ShuttingDown = true;
    // While shutting down, row 411 is still credited, but no quiz button is pressed.
    EXPECT_EQ(lx::ActivityCredit(lx::activities::DirectShear), lx::CreditResult::Credited);
    EXPECT_EQ(rowOf(basGlobal::QuizFileConnection, 411), (Row{1, 1, 1.0}));
    EXPECT_TRUE(pressed.empty());
}

TEST_F(ActivityCreditTest, AQuizThatFailsToOpenDoesNotStopTheClosingWindow)
{
    basGlobal::QuizFileConnection = connectionTo(quizFile());
    // The hook that opens the quiz throws a database error.
    basGlobal::Hooks().pressQuizButton = [](int) { throw lx::DatabaseError(QStringLiteral("no such table: QuestionSeq")); };
    // The credit still counts as Credited and row 213 is written; the throw is shown as one
    // message, so the closing window is not stopped.
    EXPECT_EQ(lx::ActivityCredit(lx::activities::TriaxialStudy), lx::CreditResult::Credited);
    EXPECT_EQ(rowOf(basGlobal::QuizFileConnection, 213), (Row{1, 1, 1.0}));
    EXPECT_EQ(messagesShown(), 1);
}

} // namespace
