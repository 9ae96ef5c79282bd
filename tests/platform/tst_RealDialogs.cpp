// The real file dialog and message box, clicked offscreen: the dialog is Qt's own, takes
// the converted filter, and never asks its own overwrite question.
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <utility>
#include <QTest>
#include <QTimer>

namespace {
// An empty file for a dialog to choose.
bool makeEmptyFile(const QString& path)
{
    // Opening write-only creates the file with no content; the QFile closes it when it goes out of
    // scope.
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}
} // namespace

// Each slot opens a modal dialog through the lx services. Before the blocking call, it queues a
// zero-delay timer whose lambda runs inside the dialog's event loop, finds the dialog as the
// active modal widget and answers it. Queuing the timer after the call would leave the dialog
// waiting forever.
class tst_RealDialogs : public QObject {
    Q_OBJECT
private slots:
    void saveDialogReturnsTheTypedPathWithoutAnOverwriteQuestion()
    {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("points.txt"));
        QVERIFY(makeEmptyFile(existing));
        QStringList filtersSeen;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Without the Qt widget dialog, none of the child widgets used below could be found.
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            filtersSeen = dialog->nameFilters();
            // Accepting an existing file must return it unchanged. An overwrite question would be
            // a second modal box that nothing here answers.
            dialog->selectFile(existing);
            static_cast<QDialog*>(dialog)->accept();
        });
        lx::FileDialogRequest r;
        r.title = QStringLiteral("Save Data As");
        r.filter = QStringLiteral("Excel files (*.xls)|*.xls|Text Files (*.txt)|*.txt");
        r.filterIndex = 2;
        const QString chosen = lx::fileDialogs().saveFile(r);
        QCOMPARE(chosen, existing);
        // The pipe filter reaches the dialog as two Qt filters, in the same order.
        QCOMPARE(filtersSeen, (QStringList{QStringLiteral("Excel files (*.xls)"), QStringLiteral("Text Files (*.txt)")}));
    }

    void aNameTypedWithoutExtensionGetsTheChosenFiltersOne()
    {
        QTemporaryDir dir;
        // "tri-walk" has no extension and gets ".xls" from the first filter, while "walk.txt"
        // keeps its own. The init-capture copies the binding into the lambda.
        for (const auto& [typed, saved] : {std::pair{"tri-walk", "tri-walk.xls"}, std::pair{"walk.txt", "walk.txt"}}) {
            QTimer::singleShot(0, [&, typed = typed] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(dir.filePath(QString::fromLatin1(typed)));
                // Return in the name field accepts through the dialog's own path for a typed name,
                // unlike selectFile followed by accept.
                QTest::keyClick(name, Qt::Key_Return);
            });
            lx::FileDialogRequest r;
            r.title = QStringLiteral("Export Data");
            r.filter = QStringLiteral("Excel (*.xls)|*.xls|Text Files (*.txt)|*.txt");
            QCOMPARE(lx::fileDialogs().saveFile(r), dir.filePath(QString::fromLatin1(saved)));
        }
    }

    void dialogsStartInTheFolderLastChosenElseHomeKeepingTheProposedName()
    {
        QCOMPARE(lx::fileDialogFolder(), QDir::homePath());
        QTemporaryDir dir;
        const QString opened = dir.filePath(QStringLiteral("notes.rtf"));
        QVERIFY(makeEmptyFile(opened));
        QStringList started;
        QString nameShown;
        // Queues one reply that records the folder the dialog started in and the name it showed.
        // An empty file means the reply cancels.
        auto answer = [&](const QString& file) {
            QTimer::singleShot(0, [&, file] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                started << dialog->directory().absolutePath();
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    nameShown = name->text();
                if (file.isEmpty()) {
                    dialog->reject();
                    return;
                }
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept();
            });
        };
        answer(opened);
        // The cancelled save below must leave the folder at the one this open chose.
        QCOMPARE(lx::fileDialogs().openFile({QStringLiteral("Open"), QStringLiteral("All Files (*.*)|*.*"), {}, 1}), opened);
        // A cancelled dialog leaves the folder as it was.
        answer(QString());
        QVERIFY(
            lx::fileDialogs()
                .saveFile({QStringLiteral("Save"), QStringLiteral("All Files (*.lxq)|*.lxq"), QStringLiteral("Smith_Ann.lxq"), 1})
                .isEmpty());
        // The third request value is the proposed name, and it must appear in the name field.
        QCOMPARE(nameShown, QStringLiteral("Smith_Ann.lxq"));
        answer(dir.filePath(QStringLiteral("Smith_Ann.lxq")));
        QCOMPARE(lx::fileDialogs().saveFile(
                     {QStringLiteral("Save"), QStringLiteral("All Files (*.lxq)|*.lxq"), QStringLiteral("Smith_Ann.lxq"), 1}),
                 dir.filePath(QStringLiteral("Smith_Ann.lxq")));
        // The first dialog starts at home. Both saves start in the folder of the opened file,
        // because the cancel in between did not change it.
        QCOMPARE(started, (QStringList{QDir::homePath(), dir.path(), dir.path()}));
    }

    void cancellingGivesAnEmptyPath()
    {
        // The if keeps a missing dialog from crashing the lambda; the empty result is what is
        // checked.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        QVERIFY(lx::fileDialogs()
                    .openFile({QStringLiteral("Open Quiz"), QStringLiteral("Database files (*.lxq)|*.lxq"), {}, 1})
                    .isEmpty());
    }

    void messageBoxAnswersYesNo()
    {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // The carriage return passed below must reach the box as a line feed.
            QCOMPARE(box->text(), QStringLiteral("line one\nline two"));
            box->button(QMessageBox::No)->click();
        });
        // The style flags are combined with '|'. Clicking No must return the vbNo value as an int.
        QCOMPARE(lx::messages().msgBox(QStringLiteral("line one\rline two"), lx::vbYesNo | lx::vbQuestion,
                                       QStringLiteral("Loa-mix")),
                 int(lx::vbNo));
    }

    void printDialogShowsTheProposedFileAndRange()
    {
        QTemporaryDir dir;
        const QString proposal = dir.filePath(QStringLiteral("notes.pdf"));
        QString fileShown;
        bool rangeChosen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // A child that is not found leaves the recorded values empty or false, so the checks
            // below fail rather than crash.
            if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                fileShown = file->text();
            if (auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange")))
                rangeChosen = range->isChecked();
            dialog->reject();
        });
        QPrinter printer;
        printer.setDocName(dir.filePath(QStringLiteral("notes.rtf")));
        // The page range 1 to 3 must show as the checked range button.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(1, 3);
        lx::PrintDialogRequest request;
        request.title = QStringLiteral("Print Document");
        request.outputFile = proposal;
        // Rejecting the print dialog makes choosePrinter return false.
        QVERIFY(!lx::printers().choosePrinter(printer, request));
        QCOMPARE(fileShown, proposal);
        QVERIFY(rangeChosen);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(tst_RealDialogs)
#include "tst_RealDialogs.moc"
