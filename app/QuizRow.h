#pragma once
// One progress row (QuizInfo) of a quiz score file, read by position and checked against what
// a quiz can hold, so that no number is wrapped when it is shown and no score or total can
// overflow; and what a failure of the file means for the student. Header-only, in the frame
// beside the quiz file's connection: the quiz windows, the score sheet and the laboratory
// kit's activity credit read rows alike.
#include "app/QuizActivities.h"
#include "platform/Database.h"
#include "platform/Numbers.h"

#include <QDir>
#include <QString>
#include <array>
#include <cmath>

namespace quiz {

// QuizInfo positions.
namespace info {
inline constexpr int QuizID = 0, AttemptsUsed = 2, MaxAttempts = 3, BankSize = 4, QuestionsAsked = 5, LastAttempted = 6,
                     LastCorrect = 7, LastStart = 8, MarksPerQuestion = 9;
}

// The ten slots of the quiz window: no quiz asks more questions.
inline constexpr int MaxSlots = 10;

// What a row may hold: far more than any quiz or student needs, and little enough that a
// row's maximum (questions x marks) and the sum of any number of rows stay exact.
namespace limits {
inline constexpr double QuizId = 1e9;
inline constexpr double Attempts = 1e9;
inline constexpr double BankSize = 100000;
inline constexpr double Marks = 1000;
// The graded activity's grade has no lower bound of its own; a million "Move on"s is
// beyond any student, and the score stays a number the sheet can add.
inline constexpr double LowestGrade = -1e6;
} // namespace limits

struct QuizRow {
    int quizId = 0;
    int attemptsUsed = 0;
    int maxAttempts = 0;
    int bankSize = 0;
    int questionsAsked = 0;
    int lastAttempted = 0;
    double lastCorrect = 0; // the graded activity holds its grade, which may be below 0
    int lastStart = 0;
    int marksPerQuestion = 0;

    double score() const { return lastCorrect * marksPerQuestion; }
    int maximum() const { return questionsAsked * marksPerQuestion; }
};

// Fills row from the current row of a "SELECT * FROM QuizInfo" recordset. True for a row the
// program's own rules can write, false, with the reason, for any other: a value that is no
// number (text, or empty), a number outside what a quiz can hold (the number as stored,
// unwrapped) or numbers that contradict each other: more attempted or correct than asked,
// more correct than attempted, and for a quiz more asked than its bank holds, a last start
// beyond the bank (no question order can be drawn from it) or more attempts used than
// allowed. Whether the row is a quiz or an activity is its number's (IsActivity): a quiz
// saves whole counts of correct answers, an activity's credit 1, and the graded activity
// its grade to one decimal, which may be below 0. row is left as it was on a refusal.
inline bool QuizRowFrom(lx::Recordset& rs, QuizRow& row, QString* why = nullptr)
{
    struct Column {
        int position;
        const char* name;
        double highest;
        bool whole;
    };
    // The values read, by name (v[Correct]), in the order they are read; info gives where
    // each stands in the row.
    enum Item : size_t { Id, Used, Allowed, Bank, Asked, Attempted, Correct, Start, Marks, Count };
    static constexpr std::array<Column, Count> columns{{
        {info::QuizID, "The quiz number", limits::QuizId, true},
        {info::AttemptsUsed, "The number of attempts used", limits::Attempts, true},
        {info::MaxAttempts, "The number of attempts allowed", limits::Attempts, true},
        {info::BankSize, "The number of questions in its bank", limits::BankSize, true},
        {info::QuestionsAsked, "The number of questions asked", MaxSlots, true},
        {info::LastAttempted, "The number of questions attempted", MaxSlots, true},
        {info::LastCorrect, "The number of correct answers", MaxSlots, true},
        {info::LastStart, "The first question of the last attempt", limits::BankSize, true},
        {info::MarksPerQuestion, "The number of marks per question", limits::Marks, true},
    }};
    if (rs.fieldCount() <= info::MarksPerQuestion) {
        if (why)
            *why =
                QStringLiteral("The row has %1 columns; a quiz row has %2.").arg(rs.fieldCount()).arg(info::MarksPerQuestion + 1);
        return false;
    }
    const auto refuse = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    // The number first: whether the row is an activity decides what its other columns may hold.
    std::array<double, Count> v{};
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const QVariant& stored = rs.Fields(c.position).Value;
        const bool graded = i == Correct && int(v[Id]) == GradedActivityId;
        const double lowest = graded ? limits::LowestGrade : 0;
        const QString allowed = QStringLiteral("; a quiz allows %1 from %2 to %3.")
                                    .arg(graded ? QStringLiteral("numbers of one decimal") : QStringLiteral("whole numbers"),
                                         lx::DoubleText(lowest), lx::DoubleText(c.highest));
        // The program writes numbers only: a text or an empty value is no count.
        if (stored.isNull())
            return refuse(QString::fromLatin1(c.name) + QStringLiteral(" is empty") + allowed);
        if (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray)
            return refuse(QString::fromLatin1(c.name) + QStringLiteral(" is the text '%1'").arg(stored.toString()) + allowed);
        v[i] = stored.toDouble();
        // Written so that NaN fails too.
        const bool inRange = v[i] >= lowest && v[i] <= c.highest;
        if (!inRange || (graded ? lx::Round(v[i], 1) != v[i] : v[i] != std::floor(v[i])))
            return refuse(QString::fromLatin1(c.name) + QStringLiteral(" is ") + lx::DoubleText(v[i]) + allowed);
    }
    // A quiz cannot have more questions attempted or answered correctly than it asked; such
    // a score would pass the row's maximum and the sheet's total.
    for (const Item i : {Attempted, Correct}) {
        if (v[i] > v[Asked])
            return refuse(QStringLiteral("%1 is %2, more than the %3 questions asked.")
                              .arg(QString::fromLatin1(columns[i].name), lx::DoubleText(v[i]), lx::DoubleText(v[Asked])));
    }
    auto contradicts = [&](Item i, Item other, const char* what) {
        return refuse(QStringLiteral("%1 is %2, more than the %3 %4.")
                          .arg(QString::fromLatin1(columns[i].name), lx::DoubleText(v[i]), lx::DoubleText(v[other]),
                               QString::fromLatin1(what)));
    };
    if (v[Correct] > v[Attempted])
        return contradicts(Correct, Attempted, "questions attempted");
    // An activity has no bank and no attempt limit: it is credited on every close.
    if (!IsActivity(int(v[Id]))) {
        if (v[Asked] > v[Bank])
            return contradicts(Asked, Bank, "questions in its bank");
        if (v[Start] > v[Bank])
            return contradicts(Start, Bank, "questions in its bank");
        if (v[Used] > v[Allowed])
            return contradicts(Used, Allowed, "attempts allowed");
    }
    row.quizId = int(v[Id]);
    row.attemptsUsed = int(v[Used]);
    row.maxAttempts = int(v[Allowed]);
    row.bankSize = int(v[Bank]);
    row.questionsAsked = int(v[Asked]);
    row.lastAttempted = int(v[Attempted]);
    row.lastCorrect = v[Correct];
    row.lastStart = int(v[Start]);
    row.marksPerQuestion = int(v[Marks]);
    return true;
}

// True when the file lacks one of the three tables of a quiz file: it opens without one, or
// it now opens as no database or one without tables (emptied while it was open); false when
// it holds them or cannot be asked (moved, locked). Never throws.
inline bool LacksQuizTables(const QString& connection)
{
    try {
        lx::Connection c;
        c.Open(connection);
        const auto tables = c.Execute(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('UserInfo', 'QuizInfo', 'QuestionSeq')"));
        return tables->eof() || tables->Fields(0).toDouble() < 3;
    } catch (const lx::DatabaseError& e) {
        return e.damaged();
    } catch (...) {
        return false;
    }
}

// A failure of the quiz file for the student: a file that is damaged or of another kind is
// named as such, since its password is the program's, never the student's, and so is one
// that has lost its tables; so is a file moved or deleted while it was open (SQLite calls it
// a read-only database).
inline QString QuizFileErrorText(const lx::DatabaseError& e, const QString& connection)
{
    const QString path = QDir::toNativeSeparators(lx::ConnectionString::parse(connection).path);
    if (e.damaged() || (!e.moved() && LacksQuizTables(connection)))
        return QStringLiteral("'%1' is damaged or is not a quiz file.").arg(path);
    if (e.moved())
        return QStringLiteral(
                   "'%1' was moved or deleted, or its folder was, while it was open. Open the quiz file again from where it is now.")
            .arg(path);
    return e.message();
}

} // namespace quiz
