// The quiz score file against real encrypted files: the quiz-file check, new files, saved
// attempts (whole or not at all), the score sheet and an activity credit.
#include "QuizFixture.h"
#include "lab/ActivityCredit.h"
#include "platform/testing/FileLimit.h"
#include "platform/testing/ScriptedServices.h"
#include "platform/testing/Unprivileged.h"
#include "quiz/ScoreSheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using namespace quiz;
using quizfixture::valueOf;

namespace {

// Members are built in declaration order. The scripted services are therefore in place before the
// quiz world is set up, and they outlive it at the end of each test.
class QuizFileTest : public ::testing::Test {
protected:
    lx::testing::ScriptedServices scripted;
    quizfixture::QuizWorld world;
};

TEST_F(QuizFileTest, QuizFileNeedsThePasswordAndTheTables)
{
    // Returns the path of a fresh student file and points basGlobal::QuizFileConnection at it,
    // which later tests read through without setting it.
    const QString mine = world.openStudentFile();
    EXPECT_TRUE(IsQuizFile(QuizConnectionString(mine)));
    // The resource database packed with the quiz password opens, but holds no quiz tables.
    const QString other = world.student.filePath(QStringLiteral("other.lxq"));
    // A database that opens with the same password but has no quiz tables must still fail the
    // check.
    quizfixture::packFixture(QStringLiteral("QuizResource"), QStringLiteral("tarvinduso"), other);
    EXPECT_FALSE(IsQuizFile(QuizConnectionString(other)));
    // A file of another kind and a path that does not exist both fail as well.
    EXPECT_FALSE(IsQuizFile(QuizConnectionString(world.temp.filePath(QStringLiteral("QuizResource.lxr")))));
    EXPECT_FALSE(IsQuizFile(QuizConnectionString(world.student.filePath(QStringLiteral("none.lxq")))));
    // One quiz number twice: which row holds the score?
    {
        // The braces close this connection before the check below reopens the file.
        lx::Connection c;
        c.Open(QuizConnectionString(mine));
        // Copies the row of quiz 301, so the quiz number names two rows and the file no longer
        // passes.
        c.ExecuteNonQuery(QStringLiteral("INSERT INTO QuizInfo SELECT * FROM QuizInfo WHERE QuizID = 301"));
    }
    EXPECT_FALSE(IsQuizFile(QuizConnectionString(mine)));
}

TEST_F(QuizFileTest, AFolderWithASemicolonHoldsAQuizFile)
{
    const QString folder = world.student.filePath(QStringLiteral("term;1"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString mine = world.openStudentFile();
    const QString moved = folder + QStringLiteral("/mine.lxq");
    ASSERT_TRUE(QFile::copy(mine, moved));
    // Parsing must return the whole path, so the semicolon in the folder name is not taken as a
    // separator.
    EXPECT_EQ(lx::ConnectionString::parse(QuizConnectionString(moved)).path, moved);
    EXPECT_TRUE(IsQuizFile(QuizConnectionString(moved)));
}

TEST_F(QuizFileTest, DefaultNameHoldsNoPathCharacters)
{
    const struct {
        const char* last;
        const char* first;
        const char* name;
    } cases[] = {
        {"Smith", "Ann", "Quiz_SmithAnn.lxq"},
        {" Smith", "Ann ", "Quiz_SmithAnn.lxq"},
        {"../../etc/x", "y", "Quiz_....etcxy.lxq"},
        {"a\\b:c*?", "<d>|\"", "Quiz_abcd.lxq"},
        {"..", ".", "Quiz_.lxq"},
    };
    // Spaces and path characters are dropped from both names, while dots are kept: "../../etc/x"
    // plus "y" gives "Quiz_....etcxy.lxq". When only dots would remain, nothing of the names is
    // kept.
    for (const auto& c : cases)
        EXPECT_EQ(DefaultQuizFileName(QString::fromLatin1(c.last), QString::fromLatin1(c.first)), QString::fromLatin1(c.name));
}

// Hostile names: nothing in the proposed name hides its extension or breaks a line, and it
// stays within 247 bytes (its journal's name within the file system's 255), cut at a whole
// character.
TEST_F(QuizFileTest, DefaultNameOfHostileNamesIsAFileNameThatShowsWhatItIs)
{
    // The name may take 247 bytes, and "Quiz_" and ".lxq" use 9 of them, which leaves 238. Three
    // hundred Ls are cut to 238. Adding é (2 bytes) to 237 Ls would make 239, so é is dropped,
    // while 236 + 2 fits exactly. The 18-byte family goes the same way at 221 and 220 Ls.
    const QString longLast(300, u'L');
    const QString e(u'\u00E9'); // two bytes
    // One character of 18 bytes: three emoji and the joiners between them, which stay.
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const struct {
        QString last;
        QString first;
        QString name;
    } cases[] = {
        {QStringLiteral("Smith\u202Eqxl."), QStringLiteral("exe"), QStringLiteral("Quiz_Smithqxl.exe.lxq")},
        {QStringLiteral("A\u2066B\u2069C\u200FD\u200B"), QStringLiteral("\uFEFFE\u00AD"), QStringLiteral("Quiz_ABCDE.lxq")},
        {QStringLiteral("Tab\tBell\aForm\fVT\v"), QStringLiteral("Nl\nCr\rDel\x7F\u0085x"),
         QStringLiteral("Quiz_TabBellFormVTNlCrDelx.lxq")},
        {QStringLiteral("Line\u2028Para\u2029"), QStringLiteral(" "), QStringLiteral("Quiz_LinePara.lxq")},
        {QStringLiteral("\u202E"), QStringLiteral("\u0001"), QStringLiteral("Quiz_.lxq")},
        {QStringLiteral("Nguy\u1EC5n"), QStringLiteral("\u674E"), QStringLiteral("Quiz_Nguy\u1EC5n\u674E.lxq")},
        // 247 bytes: "Quiz_" and ".lxq" take 9.
        {longLast, QStringLiteral("Ann"), QStringLiteral("Quiz_") + QString(238, u'L') + QStringLiteral(".lxq")},
        {QString(237, u'L'), e, QStringLiteral("Quiz_") + QString(237, u'L') + QStringLiteral(".lxq")},
        {QString(236, u'L'), e, QStringLiteral("Quiz_") + QString(236, u'L') + e + QStringLiteral(".lxq")},
        {QString(221, u'L'), family, QStringLiteral("Quiz_") + QString(221, u'L') + QStringLiteral(".lxq")},
        {QString(220, u'L'), family, QStringLiteral("Quiz_") + QString(220, u'L') + family + QStringLiteral(".lxq")},
        {QString(237, u'L') + QStringLiteral(" x"), QString(),
         QStringLiteral("Quiz_") + QString(237, u'L') + QStringLiteral(".lxq")},
    };
    for (const auto& c : cases) {
        const QString name = DefaultQuizFileName(c.last, c.first);
        // The length printed on failure tells the cases apart, since several start alike.
        EXPECT_EQ(name.toStdString(), c.name.toStdString()) << c.last.size();
        // encodeName gives the bytes the file system sees, which is what the limit counts.
        EXPECT_LE(QFile::encodeName(name).size(), 247);
    }
}

// The user's row is written with the password as given, quotes included, and UserInfo holds
// exactly one row. A failed creation must leave the earlier file byte for byte as it was.
TEST_F(QuizFileTest, NewFileCarriesTheUserAndAFailedOneLeavesTheOldFile)
{
    const QString master = world.install.filePath(QStringLiteral("QuizTemplate.lxq"));
    const QString target = world.student.filePath(QStringLiteral("Quiz_SmithAnn.lxq"));
    QString why;
    ASSERT_TRUE(CreateQuizFile(master, target, QStringLiteral("Smith"), QStringLiteral("Ann"), QStringLiteral("it's 'x"), &why))
        << why.toStdString();
    // valueOf reads through this connection, so it must point at the new file.
    basGlobal::QuizFileConnection = QuizConnectionString(target);
    EXPECT_EQ(valueOf(QStringLiteral("SELECT UserLastName FROM UserInfo")).toString(), QStringLiteral("Smith"));
    EXPECT_EQ(valueOf(QStringLiteral("SELECT UserPassword FROM UserInfo")).toString(), QStringLiteral("it's 'x"));
    EXPECT_EQ(valueOf(QStringLiteral("SELECT COUNT(*) FROM UserInfo")).toInt(), 1);

    // A master that cannot be read, and a folder that does not exist, change nothing.
    const QByteArray before = [&] {
        QFile f(target);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_FALSE(CreateQuizFile(master + QStringLiteral(".gone"), target, QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("p"), &why));
    EXPECT_FALSE(CreateQuizFile(master, world.student.filePath(QStringLiteral("no/such/dir/x.lxq")), QStringLiteral("B"),
                                QStringLiteral("C"), QStringLiteral("p"), &why));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // Only the first file remains: neither failure left a copy or journal behind.
    EXPECT_EQ(QDir(world.student.path()).entryList(QDir::Files), QStringList{QStringLiteral("Quiz_SmithAnn.lxq")});
}

// The name proposed for the longest names is a file that is made, and changed: each
// change makes the file's journal beside it, under a longer name.
TEST_F(QuizFileTest, TheNameProposedForALongNameIsWrittenAndUpdated)
{
    const QString master = world.install.filePath(QStringLiteral("QuizTemplate.lxq"));
    // Every name is cut to the cap: 300 'A's make 300 bytes, 300 'é's make 600 and 100 '李'es make
    // 300. Saving then writes a journal under a longer name, which the cap must leave room for.
    for (const QString& last : {QString(300, u'A'), QString(300, u'\u00E9'), QString(100, u'\u674E')}) {
        const QString target = world.student.filePath(DefaultQuizFileName(last, QStringLiteral("Ann")));
        QString why;
        ASSERT_TRUE(CreateQuizFile(master, target, last, QStringLiteral("Ann"), QStringLiteral("p"), &why)) << why.toStdString();
        const QString connection = QuizConnectionString(target);
        EXPECT_TRUE(CanSaveToQuizFile(connection, &why)) << why.toStdString();
        lx::Connection score;
        score.Open(connection);
        EXPECT_EQ(SaveAttempt(score, 301, Attempt{2, {1, 2, 0}, {3, 1, 2}, {3, 4, 0}}).correct, 1);
        score.Close();
        // Removing the file lets the next name start from a clean folder.
        ASSERT_TRUE(QFile::remove(target));
    }
}

TEST_F(QuizFileTest, SlotsAndKeysAreReadInTheirOwnOrder)
{
    world.openStudentFile();
    lx::Connection score;
    score.Open(basGlobal::QuizFileConnection);
    // Quiz 302's saved slots come back in Slot order, whatever their display order.
    const std::vector<SavedSlot> saved = ReadQuestionSeq(score, 302);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].displayOrder, 2);
    EXPECT_EQ(saved[0].chosen, 3);
    EXPECT_EQ(saved[1].displayOrder, 0);
    EXPECT_EQ(saved[2].chosen, 0);
    lx::Connection resource;
    resource.Open(basGlobal::QuizResourceConnection);
    // Answer keys come from the resource database, not from the student's file.
    EXPECT_EQ(ReadAnswerKeys(resource, 301), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(QuizFileTest, AttemptIsSavedWhole)
{
    world.openStudentFile();
    lx::Connection score;
    score.Open(basGlobal::QuizFileConnection);
    // The attempt holds the start, the display orders, the correct options and the chosen options.
    // Slot 0 chose 3 against 3 and is right, slot 1 chose 4 against 1 and is wrong, and slot 2
    // chose 0, so it was not attempted. That gives 2 attempted and 1 correct.
    const Attempt attempt{2, {1, 2, 0}, {3, 1, 2}, {3, 4, 0}};
    const AttemptScore s = SaveAttempt(score, 301, attempt);
    EXPECT_EQ(s.attempted, 2);
    EXPECT_EQ(s.correct, 1);
    // The expected "1,2,2,1" is attempts used, start, attempted and correct. The CAST is there
    // because LastCorrect can read back as "1.0".
    EXPECT_EQ(valueOf(
                  QStringLiteral(
                      "SELECT AttemptsUsed || ',' || LastStart || ',' || LastAttempted || ',' || CAST(LastCorrect AS INTEGER) "
                      "FROM QuizInfo WHERE QuizID = 301"))
                  .toString(),
              QStringLiteral("1,2,2,1"));
    EXPECT_EQ(valueOf(QStringLiteral("SELECT group_concat(DisplayOrder || CorrectOption || ChosenOption, ' ') FROM "
                                     "(SELECT * FROM QuestionSeq WHERE QuizID = 301 ORDER BY Slot)"))
                  .toString(),
              QStringLiteral("133 214 020"));
}

TEST_F(QuizFileTest, SaveFailingPartWayLeavesTheFileAsItWas)
{
    world.openStudentFile();
    lx::Connection score;
    score.Open(basGlobal::QuizFileConnection);
    // The slots are written first; the progress row then fails.
    score.ExecuteNonQuery(
        QStringLiteral("CREATE TRIGGER full BEFORE UPDATE ON QuizInfo BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const QString slotsSql = QStringLiteral("SELECT group_concat(DisplayOrder || CorrectOption || ChosenOption, ' ') FROM "
                                            "(SELECT * FROM QuestionSeq WHERE QuizID = 301 ORDER BY Slot)");
    const QString before = valueOf(slotsSql).toString();
    EXPECT_THROW(SaveAttempt(score, 301, Attempt{2, {1, 2, 0}, {3, 1, 2}, {3, 4, 0}}), lx::DatabaseError);
    EXPECT_EQ(valueOf(slotsSql).toString(), before);
    EXPECT_EQ(valueOf(QStringLiteral("SELECT AttemptsUsed FROM QuizInfo WHERE QuizID = 301")).toInt(), 0);
    // Too few slots fail as a whole too.
    score.ExecuteNonQuery(QStringLiteral("DROP TRIGGER full"));
    // Two slots are too few for quiz 100, and the save must throw with no chosen option written.
    EXPECT_THROW(SaveAttempt(score, 100, Attempt{1, {0, 1}, {1, 2}, {1, 2}}), lx::DatabaseError);
    EXPECT_EQ(valueOf(QStringLiteral("SELECT ChosenOption FROM QuestionSeq WHERE QuizID = 100")).toInt(), 0);
}

TEST_F(QuizFileTest, ScoreSheetTextsAndTotals)
{
    world.openStudentFile();
    const ScoreSheet sheet = ReadScoreSheet(basGlobal::QuizFileConnection);
    EXPECT_TRUE(WriteScoreTotals(basGlobal::QuizFileConnection, sheet));
    ASSERT_EQ(sheet.lines.size(), 8u);
    EXPECT_EQ(sheet.lines[0].quizId, 100);
    const ScoreLine& graded = sheet.lines[4]; // 211
    EXPECT_EQ(graded.quizId, 211);
    EXPECT_EQ(graded.correct, QStringLiteral("0.8"));
    // The sheet's score text has a leading space and no zero before the decimal point.
    EXPECT_EQ(graded.score, QStringLiteral(" .8 / 1"));
    const ScoreLine& fresh = sheet.lines[6]; // 301: 3 asked, 2 marks
    EXPECT_EQ(fresh.asked, QStringLiteral("3"));
    EXPECT_EQ(fresh.attempted, QStringLiteral("0"));
    EXPECT_EQ(fresh.score, QStringLiteral(" 0 / 6"));
    EXPECT_EQ(sheet.lines[7].score, QStringLiteral(" 2 / 6")); // 302: 1 correct, 2 marks
    EXPECT_TRUE(sheet.userName.isEmpty());
    // 0.8 + 2; maxima 1+3+0+3+1+1+6+6.
    EXPECT_EQ(sheet.finalScore, QStringLiteral("Final Score =  2.8 / 21"));
    // WriteScoreTotals must store the same 2.8 and 21 that the sheet shows.
    EXPECT_DOUBLE_EQ(valueOf(QStringLiteral("SELECT TotalScore FROM UserInfo")).toDouble(), 2.8);
    EXPECT_EQ(valueOf(QStringLiteral("SELECT TotalMaxScore FROM UserInfo")).toInt(), 21);
}

// Crediting the triaxial-shear activity must record one attempt with 1 correct on row 212 and
// press quiz 202's button through the hook.
TEST_F(QuizFileTest, CreditFor212AddsOneAttemptAndPressesQuiz202)
{
    world.openStudentFile();
    std::vector<int> pressed;
    basGlobal::Hooks().pressQuizButton = [&](int n) { pressed.push_back(n); };
    EXPECT_EQ(lx::ActivityCredit(lx::activities::TriaxialShear), lx::CreditResult::Credited);
    // Clearing the hook keeps later callers from reaching this lambda and its local vector after
    // the test ends.
    basGlobal::Hooks().pressQuizButton = {};
    EXPECT_EQ(valueOf(QStringLiteral(
                          "SELECT AttemptsUsed || ',' || LastAttempted || ',' || LastCorrect FROM QuizInfo WHERE QuizID = 212"))
                  .toString(),
              QStringLiteral("1,1,1.0"));
    EXPECT_EQ(pressed, std::vector<int>{202});
    const ScoreSheet sheet = ReadScoreSheet(basGlobal::QuizFileConnection);
    EXPECT_EQ(sheet.lines[5].attempted, QStringLiteral("1"));
    EXPECT_EQ(sheet.lines[5].score, QStringLiteral(" 1 / 1"));
}

} // namespace

namespace {

using lx::testing::modeOf;
using lx::testing::readAll;

// Hidden and system entries are included so that a journal or partial copy left behind would show,
// and sorting by name makes the lists comparable.
QStringList everythingIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Two connections stand for two windows that both read 2 of 3 attempts. The second save must throw
// with the limit 3, leaving the first save's count, start and slots in place.
TEST_F(QuizFileTest, TwoSavesAtTheLastAttemptDoNotPassTheLimit)
{
    world.openStudentFile();
    lx::Connection first, second;
    first.Open(basGlobal::QuizFileConnection);
    second.Open(basGlobal::QuizFileConnection);
    // Both windows (or both instances) opened the quiz at 2 of 3.
    first.ExecuteNonQuery(QStringLiteral("UPDATE QuizInfo SET AttemptsUsed = 2 WHERE QuizID = 301"));
    const QString slotsSql = QStringLiteral("SELECT group_concat(DisplayOrder || CorrectOption || ChosenOption, ' ') FROM "
                                            "(SELECT * FROM QuestionSeq WHERE QuizID = 301 ORDER BY Slot)");
    SaveAttempt(first, 301, Attempt{2, {1, 2, 0}, {3, 1, 2}, {3, 4, 0}});
    const QString saved = valueOf(slotsSql).toString();
    try {
        SaveAttempt(second, 301, Attempt{1, {0, 1, 2}, {1, 1, 1}, {1, 1, 1}});
        ADD_FAILURE() << "the second save passed the limit";
    } catch (const AttemptLimitReached& e) {
        EXPECT_EQ(e.maxAttempts, 3);
    }
    EXPECT_EQ(valueOf(QStringLiteral("SELECT AttemptsUsed || ',' || LastStart FROM QuizInfo WHERE QuizID = 301")).toString(),
              QStringLiteral("3,2"));
    EXPECT_EQ(valueOf(slotsSql).toString(), saved);
}

// Each case writes one impossible value into row 301 of a fresh file. The refusal quotes the value
// as stored: 1e12 shows as 1000000000000 and 9e999 as Inf.
TEST_F(QuizFileTest, RowsWithNumbersNoQuizHoldsOrThatContradictEachOtherAreRefusedWithTheNumberAsStored)
{
    const struct {
        const char* set;
        const char* says;
    } cases[] = {
        {"MarksPerQuestion = 200000000", "The number of marks per question is 200000000;"},
        {"QuestionsAsked = 3567587328", "The number of questions asked is 3567587328;"},
        {"QuestionsAsked = 2.5", "The number of questions asked is 2.5;"},
        {"LastCorrect = 1e12", "The number of correct answers is 1000000000000;"},
        {"MarksPerQuestion = 9e999", "The number of marks per question is Inf;"},
        {"AttemptsUsed = -1", "The number of attempts used is -1;"},
        // Numbers that contradict each other: more than the 3 questions asked.
        {"LastCorrect = 10, LastAttempted = 2", "The number of correct answers is 10, more than the 3 questions asked."},
        {"LastAttempted = 4", "The number of questions attempted is 4, more than the 3 questions asked."},
        {"QuestionsAsked = 0, LastAttempted = 1, LastCorrect = 1",
         "The number of questions attempted is 1, more than the 0 questions asked."},
        {"LastAttempted = 1, LastCorrect = 2", "The number of correct answers is 2, more than the 1 questions attempted."},
        // A quiz whose order cannot be drawn from its bank of 4, or past its 3 attempts.
        {"BankSize = 2", "The number of questions asked is 3, more than the 2 questions in its bank."},
        {"LastStart = 5", "The first question of the last attempt is 5, more than the 4 questions in its bank."},
        {"AttemptsUsed = 4", "The number of attempts used is 4, more than the 3 attempts allowed."},
        {"MaxAttempts = 0, AttemptsUsed = 1", "The number of attempts used is 1, more than the 0 attempts allowed."},
    };
    for (const auto& c : cases) {
        // A fresh file for every case keeps one case's value out of the next.
        world.openStudentFile();
        lx::Connection score;
        score.Open(basGlobal::QuizFileConnection);
        score.ExecuteNonQuery(QStringLiteral("UPDATE QuizInfo SET %1 WHERE QuizID = 301").arg(QString::fromLatin1(c.set)));
        QuizRow row;
        QString why;
        EXPECT_EQ(ReadQuizRow(score, 301, row, &why), RowRead::Refused) << c.set;
        EXPECT_TRUE(why.startsWith(QString::fromLatin1(c.says))) << why.toStdString();
        // The sheet leaves the row out, and its totals hold the others only.
        const ScoreSheet sheet = ReadScoreSheet(basGlobal::QuizFileConnection);
        ASSERT_EQ(sheet.lines.size(), 8u);
        EXPECT_EQ(sheet.lines[6].quizId, 301);
        EXPECT_EQ(sheet.lines[6].refused, why) << c.set;
        // The refused row leaves the totals: 301 had 0 correct and 6 possible marks, so 2.8 / 21
        // becomes 2.8 / 15.
        EXPECT_EQ(sheet.finalScore, QStringLiteral("Final Score =  2.8 / 15")) << c.set;
        // Saving onto it is refused as well, and changes nothing.
        EXPECT_THROW(SaveAttempt(score, 301, Attempt{2, {1, 2, 0}, {3, 1, 2}, {3, 4, 0}}), lx::DatabaseError) << c.set;
    }
}

// What a quiz or an activity may hold at its limits is read.
TEST_F(QuizFileTest, RowsAtTheirLimitsAndActivitiesAreRead)
{
    // Values at their limits must be read: attempts used equal to the 3 allowed, a start equal to
    // the bank size 4, or a bank of exactly the 3 questions asked. Activities have no attempt
    // limit.
    const struct {
        int quiz;
        const char* set;
    } cases[] = {
        {301, "AttemptsUsed = 3, LastStart = 4, LastAttempted = 3, LastCorrect = 3"},
        {301, "BankSize = 3"},
        // Activities: no bank, no attempt limit, credited on every close.
        {212, "AttemptsUsed = 7, LastAttempted = 1, LastCorrect = 1"},
        {211, "AttemptsUsed = 2, LastAttempted = 1, LastCorrect = 0.5"},
    };
    for (const auto& c : cases) {
        world.openStudentFile();
        lx::Connection score;
        score.Open(basGlobal::QuizFileConnection);
        score.ExecuteNonQuery(
            QStringLiteral("UPDATE QuizInfo SET %1 WHERE QuizID = %2").arg(QString::fromLatin1(c.set)).arg(c.quiz));
        QuizRow row;
        QString why;
        EXPECT_EQ(ReadQuizRow(score, c.quiz, row, &why), RowRead::Read) << c.set << ": " << why.toStdString();
    }
}

// Rows the program's own rules write (a graded activity below 0 among them) are read by the
// score sheet and credited again; rows they cannot write are refused by both, the fault
// named. Whether a row is an activity is its number's, whatever the row holds.
TEST_F(QuizFileTest, RowsTheProgramWritesAreTakenAndOthersRefusedWithTheirFault)
{
    // Each case sets one row and checks the sheet's verdict, and for an activity number also
    // ActivityCredit's. Only quiz 211 allows a one-decimal grade from -1000000 to 10. Other rows
    // count whole answers from 0 to 10, quiz 100 included, even when it is shaped like an
    // activity.
    const struct {
        int quiz;
        const char* set;
        const char* fault;   // nullptr: accepted
        const char* correct; // the sheet's text, when accepted
    } cases[] = {
        // Six "Move on"s take the isotropic-consolidation grade below 0.
        {211, "AttemptsUsed = 6, LastAttempted = 1, LastCorrect = -0.4", nullptr, "-0.4"},
        {211, "AttemptsUsed = 1, LastAttempted = 1, LastCorrect = -12.3", nullptr, "-12.3"},
        {211, "AttemptsUsed = 1, LastAttempted = 1, LastCorrect = 1", nullptr, "1"},
        {212, "AttemptsUsed = 40, LastAttempted = 1, LastCorrect = 1", nullptr, "1"},
        {301, "AttemptsUsed = 3, LastStart = 4, LastAttempted = 3, LastCorrect = 2", nullptr, "2"},
        // Only the graded activity holds a grade; a quiz counts whole answers.
        {212, "LastAttempted = 1, LastCorrect = -0.4",
         "The number of correct answers is -0.4; a quiz allows whole numbers from 0 to 10.", nullptr},
        {301, "LastAttempted = 2, LastCorrect = 1.5",
         "The number of correct answers is 1.5; a quiz allows whole numbers from 0 to 10.", nullptr},
        {211, "LastAttempted = 1, LastCorrect = 0.55",
         "The number of correct answers is 0.55; a quiz allows numbers of one decimal from -1000000 to 10.", nullptr},
        {211, "LastAttempted = 1, LastCorrect = -2e6",
         "The number of correct answers is -2000000; a quiz allows numbers of one decimal from -1000000 to 10.", nullptr},
        // Quiz 100 in the shape of an activity (no attempt limit, no bank) is still a quiz.
        {100,
         "MaxAttempts = 0, BankSize = 0, AttemptsUsed = 7, QuestionsAsked = 10, LastAttempted = 10, LastCorrect = 10, "
         "MarksPerQuestion = 1000, LastStart = 0",
         "The number of questions asked is 10, more than the 0 questions in its bank.", nullptr},
        {100, "MaxAttempts = 0, BankSize = 0, QuestionsAsked = 0, AttemptsUsed = 7, LastStart = 0",
         "The number of attempts used is 7, more than the 0 attempts allowed.", nullptr},
        // Text and empty values are no numbers.
        {301, "LastCorrect = 'abc'", "The number of correct answers is the text 'abc'; a quiz allows whole numbers from 0 to 10.",
         nullptr},
        {211, "LastCorrect = 'NaN'", "The number of correct answers is the text 'NaN'; a quiz allows numbers of one decimal",
         nullptr},
        {212, "AttemptsUsed = NULL", "The number of attempts used is empty; a quiz allows whole numbers from 0 to 1000000000.",
         nullptr},
        {301, "MarksPerQuestion = '2 marks'", "The number of marks per question is the text '2 marks';", nullptr},
    };
    for (const auto& c : cases) {
        // The path is kept to compare the file's bytes after a refused credit.
        const QString path = world.openStudentFile();
        {
            lx::Connection score;
            score.Open(basGlobal::QuizFileConnection);
            score.ExecuteNonQuery(
                QStringLiteral("UPDATE QuizInfo SET %1 WHERE QuizID = %2").arg(QString::fromLatin1(c.set)).arg(c.quiz));
        }
        const ScoreSheet sheet = ReadScoreSheet(basGlobal::QuizFileConnection);
        const auto line =
            std::find_if(sheet.lines.begin(), sheet.lines.end(), [&](const ScoreLine& l) { return l.quizId == c.quiz; });
        ASSERT_NE(line, sheet.lines.end()) << c.set;
        if (c.fault) {
            EXPECT_TRUE(line->refused.startsWith(QString::fromLatin1(c.fault))) << c.set << ": " << line->refused.toStdString();
        } else {
            EXPECT_EQ(line->refused, QString()) << c.set;
            EXPECT_EQ(line->correct, QString::fromLatin1(c.correct)) << c.set;
        }
        // Only activity numbers go on to the credit check.
        if (!IsActivity(c.quiz))
            continue;
        // The credit takes the row it could have written itself, and names the fault of any other.
        scripted.messages->msgBoxCalls.clear();
        std::vector<int> pressed;
        basGlobal::Hooks().pressQuizButton = [&](int n) { pressed.push_back(n); };
        const QByteArray before = lx::testing::readAll(path);
        const lx::Activity activity{c.quiz, 202};
        // The graded activity is credited -0.6 and the other 1.0, so the sheet must then show
        // "-0.6" or "1".
        const lx::CreditResult result = lx::ActivityCredit(activity, c.quiz == GradedActivityId ? -0.6 : 1.0);
        basGlobal::Hooks().pressQuizButton = {};
        if (!c.fault) {
            EXPECT_EQ(result, lx::CreditResult::Credited) << c.set;
            EXPECT_TRUE(scripted.messages->msgBoxCalls.empty()) << c.set;
            EXPECT_EQ(pressed, std::vector<int>{202}) << c.set;
            EXPECT_EQ(ReadScoreSheet(basGlobal::QuizFileConnection).lines[c.quiz == 211 ? 4 : 5].correct,
                      c.quiz == GradedActivityId ? QStringLiteral("-0.6") : QStringLiteral("1"))
                << c.set;
            continue;
        }
        // A refused row must leave the result Failed, no button pressed and the file's bytes
        // unchanged. Exactly one message is shown, and it ends with the refusal text in
        // parentheses.
        EXPECT_EQ(result, lx::CreditResult::Failed) << c.set;
        EXPECT_TRUE(pressed.empty()) << c.set;
        EXPECT_EQ(lx::testing::readAll(path), before) << c.set;
        ASSERT_EQ(scripted.messages->msgBoxCalls.size(), 1u) << c.set;
        const QString shown = scripted.messages->msgBoxCalls.front().text;
        EXPECT_TRUE(shown.contains(QStringLiteral("Its row for this activity holds a value no quiz can have")))
            << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(u'(' + line->refused + u')')) << shown.toStdString();
        // The file itself is fine: nothing of read-only, moved or another kind of file.
        EXPECT_FALSE(shown.contains(QStringLiteral("read-only"))) << shown.toStdString();
    }
}

// The sheet must read 2.8 / 21 in every case. Only a writable file may take the totals and allow
// saving, and the folder must hold nothing but the file afterwards. The check runs as an ordinary
// user, whom the permission bits bind.
TEST_F(QuizFileTest, AFileThatCannotBeWrittenShowsItsSheetAndIsFoundOutAtOnce)
{
    const struct {
        const char* label;
        mode_t folder;
        mode_t file;
        bool fullDisk;
    } cases[] = {
        {"writable", 0777, 0666, false},
        {"read-only file", 0755, 0444, false},
        {"read-only folder", 0555, 0666, false},
        {"full disk", 0755, 0644, true},
    };
    const QString folder = world.student.filePath(QStringLiteral("term"));
    for (const auto& c : cases) {
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/mine.lxq");
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(world.openStudentFile(), path));
        const QString connection = QuizConnectionString(path);
        // The ordinary user who runs the check reaches the file through these folders.
        ::chmod(QFile::encodeName(world.student.path()).constData(), 0755);
        ::chmod(QFile::encodeName(path).constData(), c.file);
        ::chmod(QFile::encodeName(folder).constData(), c.folder);
        const QByteArray before = readAll(path);
        const QByteArray line = lx::testing::asOrdinaryUser([&] {
            QByteArray out;
            auto check = [&] {
                const ScoreSheet sheet = ReadScoreSheet(connection);
                QString why;
                const bool wrote = WriteScoreTotals(connection, sheet, &why);
                const bool canSave = CanSaveToQuizFile(connection);
                out = sheet.finalScore.toUtf8() + (wrote ? "|wrote" : "|kept") + (canSave ? "|can save" : "|cannot save");
            };
            // withSmallFileLimit stands in for a full disk by capping the size a write may reach.
            if (c.fullDisk)
                lx::testing::withSmallFileLimit(check);
            else
                check();
            return out;
        });
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        // These results mean the ordinary user could not reach the temp folder at all, so the
        // remaining cases are skipped.
        if (line == "!threw: 'unable to open database file'" || line.startsWith("!rights"))
            GTEST_SKIP() << "the temp folder is out of an ordinary user's reach: " << line.constData();
        const bool writable = QByteArray(c.label) == "writable";
        EXPECT_EQ(line.toStdString(),
                  std::string("Final Score =  2.8 / 21") + (writable ? "|wrote|can save" : "|kept|cannot save"))
            << c.label;
        if (!writable) {
            EXPECT_EQ(readAll(path), before) << c.label;
        }
        EXPECT_EQ(everythingIn(folder), QStringList{QStringLiteral("mine.lxq")}) << c.label;
        QFile::remove(path);
    }
}

TEST_F(QuizFileTest, ANewFileIsTheStudentsAloneAndAFailedOneLeavesNothing)
{
    const QString master = world.install.filePath(QStringLiteral("QuizTemplate.lxq"));
    const QString target = world.student.filePath(QStringLiteral("Quiz_SmithAnn.lxq"));
    // Built in the instance folder: a system temp folder that cannot be used changes nothing.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // Pointing TMPDIR at a folder that does not exist shows that creation does not depend on the
    // system temp folder.
    qputenv("TMPDIR", QFile::encodeName(world.student.filePath(QStringLiteral("no such folder"))));
    QString why;
    EXPECT_TRUE(CreateQuizFile(master, target, QStringLiteral("Smith"), QStringLiteral("Ann"), QStringLiteral("pw"), &why))
        << why.toStdString();
    qputenv("TMPDIR", oldTmp);
    // Only the owner may read or write the new file.
    EXPECT_EQ(modeOf(target) & 07777, 0600u);
    // Overwriting a file others could read closes it.
    ::chmod(QFile::encodeName(target).constData(), 0644);
    ASSERT_TRUE(CreateQuizFile(master, target, QStringLiteral("Smith"), QStringLiteral("Ann"), QStringLiteral("pw2"), &why));
    EXPECT_EQ(modeOf(target) & 07777, 0600u);

    // A disk that fills up part-way: the old file stays, and no copy is left anywhere.
    const QByteArray before = readAll(target);
    const QStringList student = everythingIn(world.student.path());
    const QStringList instance = everythingIn(basGlobal::TempPath);
    bool made = true;
    // The size cap makes the copy fail part-way. The old file must keep its bytes, and neither the
    // student folder nor the instance temp folder may gain an entry.
    lx::testing::withSmallFileLimit(
        [&] { made = CreateQuizFile(master, target, QStringLiteral("Lee"), QStringLiteral("Bo"), QStringLiteral("x"), &why); });
    EXPECT_FALSE(made);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(readAll(target), before);
    EXPECT_EQ(everythingIn(world.student.path()), student);
    EXPECT_EQ(everythingIn(basGlobal::TempPath), instance);
}

TEST_F(QuizFileTest, ADamagedFileIsNamedAsSuchAndNotAsAPasswordProblem)
{
    const QString path = world.openStudentFile();
    const QByteArray whole = readAll(path);
    const struct {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"garbage", QByteArray(whole.size(), 'x')},
        {"cut inside its header", whole.left(100)},
        {"cut inside its first page", whole.left(1000)},
        {"empty", QByteArray()},
    };
    // Each case overwrites the quiz file with garbage bytes, a cut-short copy or nothing at all.
    for (const auto& c : cases) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        QString text;
        try {
            const ScoreSheet sheet = ReadScoreSheet(basGlobal::QuizFileConnection);
            ADD_FAILURE() << c.label << ": read " << sheet.finalScore.toStdString();
        } catch (const lx::DatabaseError& e) {
            // The error text must name the file as damaged, not as a password problem.
            text = QuizFileErrorText(e, basGlobal::QuizFileConnection);
        }
        EXPECT_EQ(text.toStdString(), QStringLiteral("'%1' is damaged or is not a quiz file.").arg(path).toStdString())
            << c.label;
        // The save check must fail too, and its reason must not mention a password either.
        EXPECT_FALSE(CanSaveToQuizFile(basGlobal::QuizFileConnection, &text)) << c.label;
        EXPECT_FALSE(text.contains(QStringLiteral("password"))) << c.label;
    }
}

// Emptied by another program while this one holds it open: the quiz file is no quiz file now,
// whichever of its tables went.
TEST_F(QuizFileTest, AFileEmptiedWhileOpenIsNamedAsNoQuizFile)
{
    // A second connection drops one table while the first still holds the file open, after a good
    // read. The try stops at the first read that throws, and whichever read that is, its error
    // must be named as damaged or as no quiz file.
    for (const char* table : {"QuizInfo", "UserInfo", "QuestionSeq"}) {
        const QString path = world.openStudentFile();
        lx::Connection open;
        open.Open(basGlobal::QuizFileConnection);
        QuizRow row;
        ASSERT_EQ(ReadQuizRow(open, 301, row), RowRead::Read);
        {
            lx::Connection other;
            other.Open(basGlobal::QuizFileConnection);
            other.ExecuteNonQuery(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(table)));
        }
        QString text;
        try {
            ReadQuizRow(open, 301, row);
            ReadQuestionSeq(open, 301);
            ReadScoreSheet(basGlobal::QuizFileConnection);
            ADD_FAILURE() << table << ": read";
        } catch (const lx::DatabaseError& e) {
            text = QuizFileErrorText(e, basGlobal::QuizFileConnection);
        }
        EXPECT_EQ(text, QStringLiteral("'%1' is damaged or is not a quiz file.").arg(path)) << table;
    }
}

} // namespace
