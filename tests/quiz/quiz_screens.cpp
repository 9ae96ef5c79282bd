// Shows one quiz window on the small test files, for looking at it in a real window:
//   quiz_screens dialog|take|review|score|browser [QUIZ [INSTALL]]
// With an install folder, its quiz files are used instead (a copy of its master file).
#include "QuizFixture.h"
#include "platform/Keyboard.h"
#include "platform/testing/ScriptedServices.h"
#include "quiz/dlgAddQuizInfo.h"
#include "quiz/frmQuiz.h"
#include "quiz/frmQuizGoThrough.h"
#include "quiz/frmQuizScoreSummary.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

// Opens one quiz window on the fixture world, or on an install folder's files if given, and runs
// the event loop until it is closed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    basGlobal::InstallFontSubstitutions();
    // The keyboard as in the program.
    lx::installKeyboardRules();
    // Any word other than dialog, score or browser falls to the last branch, which opens the quiz
    // window as for take.
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("take");
    lx::testing::ScriptedServices scripted;
    quizfixture::QuizWorld world;
    // A non-numeric QUIZ argument turns into 0 through toInt.
    const int quizId = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 301;
    // The install folder replaces the world's install folder, resource copy and student file, so
    // its own databases are the ones shown.
    if (argc > 3) {
        const QString install = QString::fromLocal8Bit(argv[3]);
        lx::setInstallDir(install);
        // QFile::copy will not overwrite, so the fixture's resource copy is removed first.
        QFile::remove(world.temp.filePath(QStringLiteral("QuizResource.lxr")));
        QFile::copy(install + QStringLiteral("/Resources/QuizResource.lxr"),
                    world.temp.filePath(QStringLiteral("QuizResource.lxr")));
        const QString mine = world.student.filePath(QStringLiteral("mine.lxq"));
        QFile::copy(install + QStringLiteral("/QuizTemplate.lxq"), mine);
        QFile::setPermissions(mine, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        basGlobal::QuizFileConnection = quiz::QuizConnectionString(mine);
    } else {
        world.openStudentFile();
    }
    dlgAddQuizInfo dialog;
    frmQuizScoreSummary sheet;
    frmQuizGoThrough browser;
    scripted.random->values = {0.5f, 0.0f, 0.0f, 0.0f};
    if (what == QLatin1String("dialog")) {
        dialog.txtLastName->setText(QStringLiteral("Smith"));
        dialog.txtFirstName->setText(QStringLiteral("Ann"));
        dialog.txtPassword->setText(QStringLiteral("secret"));
        dialog.show();
    } else if (what == QLatin1String("score")) {
        sheet.Form_Load();
        sheet.show();
    } else if (what == QLatin1String("browser")) {
        browser.show();
    } else {
        // Pressing the quiz's entry opens its window; if none opened, the message boxes the
        // scripted services caught are printed and the program exits with 1.
        browser.press(quizId);
        frmQuiz* w = frmQuizGoThrough::window(quizId);
        if (!w) {
            for (const auto& call : scripted.messages->msgBoxCalls)
                qWarning("%s", qPrintable(call.text));
            return 1;
        }
        w->OptAns[2][0]->setChecked(true);
        if (what == QLatin1String("review")) {
            // The scripted reply 1 answers the box that lblDone_Click raises, moving the window on
            // to its review.
            scripted.messages->msgsAnswers = {1};
            w->lblDone_Click();
        }
    }
    return app.exec();
}
