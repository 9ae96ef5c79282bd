/*
 * Builds a fixed-size score sheet with one row per catalogue quiz and four count columns, then
 * fills it from the quiz file. The constructor keeps each column's labels in an array whose index
 * 0 is the heading and whose indexes 1 to Rows follow the catalogue's order. Until loading, the
 * count cells show design placeholder texts. Form_Load must run after construction: it reads the
 * sheet, writes the totals back, blanks every count cell, fills the rows whose quiz id the sheet
 * holds, and lists the lines the file refused. It returns false, after a message, when the file
 * cannot be read.
 */
#include "frmQuizScoreSummary.h"

#include "ScoreSheet.h"
#include "app/QuizRow.h"
#include "app/FrameAssets.h"
#include "app/ChildWindows.h"
#include "app/basGlobal.h"
#include "quiz/QuizCatalogue.h"
#include "platform/Database.h"
#include "platform/Geometry.h"
#include "platform/Services.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using lx::twRect;

namespace {

// The label arrays hold Rows + 1 entries and are indexed by catalogue position, so a catalogue of
// any other size stops the build instead of leaving rows unfilled or overrunning.
static_assert(quiz::Catalogue.size() == frmQuizScoreSummary::Rows);

// Row i (counted from 1) has its top at FirstRowTop + (i - 1) * RowStep; for example, row 3 is at
// 1900 + 2 * 285 = 2470.
constexpr int HeadTop = 1380;
constexpr int FirstRowTop = 1900;
constexpr int RowStep = 285;

} // namespace

frmQuizScoreSummary::frmQuizScoreSummary(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Quiz Score"));
    lx::setLoamixIcon(this);
    // Closing the window frees it, so no pointer to the form may be used after it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(lx::clientSizeForOuter(8900, 9750));
    lblHeading = new QLabel(QStringLiteral("Loamix Quiz Score Sheet"), this);
    lblHeading->setGeometry(twRect(1800, 240, 5400, 480));
    QFont big = lblHeading->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblHeading->setFont(big);
    lblHeading->setAlignment(Qt::AlignCenter);
    picIcon = new QLabel(this);
    picIcon->setGeometry(twRect(210, 120, 1200, 900));
    picIcon->setPixmap(
        lx::FitPicture(lx::MaskedResourcePicture(QStringLiteral(":/forms/frmQuizScoreSummary/picIcon.png")), picIcon->size()));
    picIcon->setAccessibleName(lx::LogoName);
    lblHeadingName = new QLabel(QStringLiteral("User's Name"), this);
    lblHeadingName->setGeometry(twRect(1800, 840, 5400, 330));
    lblHeadingName->setAlignment(Qt::AlignCenter);
    // Draws a thin horizontal rule across the sheet at the given top. It is used above and below
    // the headings and after the last row.
    auto divider = [this](int top) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setGeometry(twRect(210, top, 8415, 30));
    };
    divider(1260);
    divider(1800);
    struct Column {
        // Points at one of the form's own label arrays, so building a column fills the member
        // fields directly.
        std::array<QLabel*, Rows + 1>* labels;
        const char* heading;
        int left, width;
        // The placeholder each count cell shows before loading. A null value marks the two text
        // columns, which show catalogue data instead and get left-aligned headings.
        const char* design;
    };
    Column columns[] = {
        {&lblQuizID, "Quiz ID", 210, 840, nullptr},        {&lblQuizDescription, "Quiz Description", 1050, 3585, nullptr},
        {&lblAsked, "Asked Questions", 4620, 1065, "5"},   {&lblAttempted, "Attempted Questions", 5670, 1065, "5"},
        {&lblCorrect, "Correct Answers", 6720, 1065, "0"}, {&lblScore, "Quiz Score", 7770, 855, "0"},
    };
    for (Column& c : columns) {
        auto* head = new QLabel(QString::fromLatin1(c.heading), this);
        head->setGeometry(twRect(c.left, HeadTop, c.width, 420));
        head->setWordWrap(true);
        head->setAlignment(c.design ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        (*c.labels)[0] = head;
        for (int i = 1; i <= Rows; ++i) {
            // The catalogue index is i - 1 because index 0 of every array is the heading. The ID
            // column shows the quiz number, and the description column shows the catalogue text.
            QString text = c.design                 ? QString::fromLatin1(c.design)
                           : c.labels == &lblQuizID ? QString::number(quiz::Catalogue[i - 1].quizId)
                                                    : QString::fromLatin1(quiz::Catalogue[i - 1].description);
            auto* l = new QLabel(text, this);
            l->setGeometry(twRect(c.left, FirstRowTop + (i - 1) * RowStep, c.width, RowStep));
            if (c.design)
                l->setAlignment(Qt::AlignCenter);
            (*c.labels)[size_t(i)] = l;
        }
    }
    // A screen reader reads the sheet in the order of its labels: row by row, as a student
    // reads it, not column by column as it is built.
    for (int i = 0; i <= Rows; ++i)
        for (const Column& c : columns)
            (*c.labels)[size_t(i)]->raise();
    // Placed 60 units below the bottom of the last row, so it moves if Rows or RowStep change.
    divider(FirstRowTop + Rows * RowStep + 60);
    lblFinalScore = new QLabel(QStringLiteral("Final Score = 1000 / 1000"), this);
    lblFinalScore->setGeometry(twRect(4620, 8835, 2900, 330));
    QFont bold = lblFinalScore->font();
    bold.setBold(true);
    lblFinalScore->setFont(bold);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setGeometry(twRect(7600, 8835, 1065, 330));
    connect(cmdClose, &QPushButton::clicked, this, &frmQuizScoreSummary::cmdClose_Click);
}

bool frmQuizScoreSummary::Form_Load()
{
    // A default sheet, which is replaced only if the read succeeds.
    quiz::ScoreSheet sheet;
    try {
        sheet = quiz::ReadScoreSheet(basGlobal::QuizFileConnection);
    } catch (const lx::DatabaseError& e) {
        lx::messages().msgBox(QStringLiteral("The score sheet could not read your quiz file.\r\r")
                                  + quiz::QuizFileErrorText(e, basGlobal::QuizFileConnection),
                              lx::vbOKOnly | lx::vbExclamation, windowTitle());
        // Nothing has been written or changed yet, so the labels still show their design texts.
        return false;
    }
    // The totals are a copy for the file's own sake: a file that cannot be written (read-only,
    // a full disk) keeps its old ones, and the sheet shows all the same.
    quiz::WriteScoreTotals(basGlobal::QuizFileConnection, sheet);
    // Rows are matched by number; a row the file lacks, or one it holds wrongly, shows no
    // counts rather than the design's.
    for (int i = 1; i <= Rows; ++i)
        for (auto* column : {&lblAsked, &lblAttempted, &lblCorrect, &lblScore})
            (*column)[size_t(i)]->setText(QStringLiteral("-"));
    // Each entry is "Quiz n: reason" for a line that the sheet marks refused. Such a line fills no
    // row.
    QStringList refused;
    for (const quiz::ScoreLine& line : sheet.lines) {
        if (!line.refused.isEmpty()) {
            refused << QStringLiteral("Quiz %1: ").arg(line.quizId) + line.refused;
            continue;
        }
        // The whole catalogue is scanned, so a line fills the row whose catalogue id matches,
        // wherever it sits. If the sheet repeats an id, the later line's counts overwrite the
        // earlier ones.
        for (int i = 1; i <= Rows; ++i) {
            if (quiz::Catalogue[i - 1].quizId != line.quizId)
                continue;
            lblAsked[size_t(i)]->setText(line.asked);
            lblAttempted[size_t(i)]->setText(line.attempted);
            lblCorrect[size_t(i)]->setText(line.correct);
            lblScore[size_t(i)]->setText(line.score);
        }
    }
    // An empty name keeps the "User's Name" heading.
    if (!sheet.userName.isEmpty())
        lblHeadingName->setText(sheet.userName);
    // This is set even when the sheet's text is empty, replacing the design's "1000 / 1000".
    lblFinalScore->setText(sheet.finalScore);
    // The message comes after all labels are filled, so the sheet behind it is already complete.
    if (!refused.isEmpty())
        lx::messages().msgBox(
            QStringLiteral("These rows of your quiz file each hold a value no quiz can have; they are left out of the score:\r\r")
                + refused.join(u'\r'),
            lx::vbOKOnly | lx::vbExclamation, windowTitle());
    return true;
}

void frmQuizScoreSummary::cmdClose_Click() { lx::UnloadLater(this); }

void frmQuizScoreSummary::showModeless() { lx::ShowAsChild(this, true); }
