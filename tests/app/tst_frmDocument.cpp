// Document windows and the main window's document commands: numbering, layout, files,
// the clipboard and printing.
#include "basGlobal.h"
#include "frmDocument.h"
#include "frmMDI.h"

#include "platform/Geometry.h"
#include "platform/Paths.h"
#include "platform/rtf/Rtf.h"
#include "platform/testing/FileLimit.h"
#include "platform/testing/ScriptedServices.h"
#include "platform/testing/SpecialFiles.h"
#include "tests/common/TestHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <deque>
#include <memory>

using lx::testing::readAll;
using lx::testing::writeFile;

using namespace basGlobal;

namespace {

const QColor Red(200, 0, 0);

// "plain bold red italic": "bold" bold, "red italic" italic and red.
void writeFormatted(QTextEdit* box)
{
    // Appends at the end of whatever the box already holds, so the three runs follow any earlier
    // text; the empty format for the space keeps bold from carrying on into it.
    QTextCursor c(box->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("plain "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("bold"), bold);
    c.insertText(QStringLiteral(" "), QTextCharFormat());
    QTextCharFormat red;
    red.setFontItalic(true);
    red.setForeground(Red);
    c.insertText(QStringLiteral("red italic"), red);
}

using lx::testing::formatAt;

// The text "plain bold red italic" with its formats, starting at position at.
void checkFormatted(const QTextDocument& doc, int at = 0)
{
    // Positions 0, 6, 9, 11 and 20 fall in "plain", the first and last letter of "bold", and the
    // first and last letter of "red italic"; this lets the same check run on a pasted copy shifted
    // by at.
    QCOMPARE(doc.toPlainText().mid(at, 21), QStringLiteral("plain bold red italic"));
    QVERIFY(formatAt(doc, at + 0).fontWeight() < QFont::Bold);
    QCOMPARE(formatAt(doc, at + 6).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(doc, at + 9).fontWeight(), int(QFont::Bold));
    QVERIFY(!formatAt(doc, at + 6).fontItalic());
    QVERIFY(formatAt(doc, at + 11).fontItalic());
    QVERIFY(formatAt(doc, at + 20).fontItalic());
    QCOMPARE(formatAt(doc, at + 11).foreground().color(), Red);
    QVERIFY(formatAt(doc, at + 11).fontWeight() < QFont::Bold);
}

// The pages of a PDF that Qt wrote (its page objects are not compressed).
int pdfPages(const QString& pdf)
{
    // The negative lookahead keeps "/Type /Pages" (the page tree) out of the count, so only single
    // page objects are counted.
    return int(QString::fromLatin1(readAll(pdf)).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))));
}

// Runs pdftotext with "-" as the output, so the text comes back on standard output; a run that
// takes more than 30 seconds gives an empty string, which then fails the caller's contains check.
QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Stands in for the desktop's session manager asking before a logout.
struct StandInLogout final : LogoutRequest {
    // Answer given to allowsInteraction; false lets a test check that nothing asks the student.
    bool interaction = true;
    // Counts release calls, so a test can check it happened exactly once rather than merely at
    // all.
    int released = 0;
    bool cancelled = false;
    bool allowsInteraction() override { return interaction; }
    void release() override { ++released; }
    void cancel() override { cancelled = true; }
};

} // namespace

// Each test slot gets a fresh set of scripted services, a new main window and a new temporary
// folder from init, and cleanup tears them down again, so no document numbering, clipboard content
// or file carries over from one test to the next.
class tst_frmDocument : public QObject {
    Q_OBJECT

    std::unique_ptr<lx::testing::ScriptedServices> s;
    // Created after the scripted services and destroyed before them in cleanup, so the main window
    // never outlives the services it was built with.
    std::unique_ptr<frmMDI> main;
    // Every file a test saves or opens lives in this folder, so folder listings in the tests see
    // only what that test wrote.
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString& name) const { return dir->filePath(name); }
    // Null when the active child is not a document window, as in the tests that add a plain widget
    // or text box as a child.
    frmDocument* active() const { return qobject_cast<frmDocument*>(main->ActiveChild()); }
    int windows() const { return int(main->mdiArea->subWindowList().size()); }
    QStringList captions() const
    {
        QStringList list;
        // Creation order, not stacking order, so the captions come out in the order the windows
        // were made whichever one is active.
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList(QMdiArea::CreationOrder))
            list << sub->widget()->windowTitle();
        return list;
    }
    frmDocument* newDocument()
    {
        // The new window becomes the active child, which is why active() can return it straight
        // away.
        main->mnuFileNew->trigger();
        return active();
    }
    void closeChild(QWidget* child)
    {
        QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
        QVERIFY(sub);
        sub->close();
        // Closing schedules the widget for deletion; delivering the deferred deletes here makes it
        // gone at once, so QPointers to it read as null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const std::vector<lx::testing::MsgBoxCall>& messages() const { return s->messages->msgBoxCalls; }

private slots:
    // Runs once before all the tests, not before each.
    void initTestCase() { InstallFontSubstitutions(); }

    void init()
    {
        // Made before the main window so the window is built against these services and not
        // earlier ones.
        s = std::make_unique<lx::testing::ScriptedServices>();
        // Past a whole second's half: the closing pause ends after one pass.
        s->clock->ms = 400;
        dir = std::make_unique<QTemporaryDir>();
        // A clipboard left over from an earlier test would change what the paste tests see.
        QApplication::clipboard()->clear();
        // A main window closed by the test before left the frame ending.
        ShuttingDown = false;
        main = std::make_unique<frmMDI>();
    }
    void cleanup()
    {
        // The window goes first so nothing it closes still reaches the folder or the services; the
        // install folder is set back because one test points it at a temporary folder that no
        // longer exists.
        main.reset();
        dir.reset();
        lx::setInstallDir(QString());
        s.reset();
    }

    // Numbers come from a counter that only goes up: closing "Document 2" does not free 2, so the
    // next one is "Document 3".
    void newDocumentsCountUpAndNeverReuseANumber()
    {
        main->mnuFileNew->trigger();
        // Window > New Window also makes a new document, taking the next number.
        main->mnuWindowNewWindow->trigger();
        QCOMPARE(captions(), (QStringList{"Document 1", "Document 2"}));
        QPointer<frmDocument> closed = active();
        closeChild(closed);
        QVERIFY(closed.isNull());
        QCOMPARE(windows(), 1);
        main->ToolbarButton(QStringLiteral("New"))->trigger();
        QCOMPARE(captions(), (QStringList{"Document 1", "Document 3"}));
        QCOMPARE(active()->windowTitle(), QStringLiteral("Document 3"));
        // The File items follow the new active window.
        QVERIFY(main->mnuFileSave->isEnabled());
        QVERIFY(main->mnuFilePrintDoc->isEnabled());
    }

    void windowHasItsIconSizeAndBox()
    {
        QTemporaryDir install;
        QDir(install.path()).mkpath(QStringLiteral("Pictures/Icons"));
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::darkGreen);
        // The window icon is read from Pictures/Icons/loamix.ico under the install folder; the
        // write fails, and so does the test, if Qt has no plugin that writes .ico.
        QVERIFY(QImageWriter(install.filePath(QStringLiteral("Pictures/Icons/loamix.ico")), "ico").write(icon));
        lx::setInstallDir(install.path());

        frmDocument* doc = newDocument();
        QVERIFY(!doc->windowIcon().isNull());
        // The first size is given in twips: 4680 x 3195 twips, which at 15 twips a pixel is 312 x
        // 213 pixels.
        QCOMPARE(doc->size(), QSize(lx::tw(4680), lx::tw(3195)));
        // The box sits 100 twips in from the left and top and is 200 twips narrower and shorter
        // than the window, leaving 100 twips on each side.
        QCOMPARE(doc->rtfText->geometry(),
                 lx::twRect(100, 100, lx::toTwips(doc->width()) - 200, lx::toTwips(doc->height()) - 200));
        QCOMPARE(doc->rtfText->lineWrapMode(), QTextEdit::FixedPixelWidth);
        // Lines wrap 400 twips short of the box width, at a fixed pixel width rather than the
        // widget's own width.
        QCOMPARE(doc->rtfText->lineWrapColumnOrWidth(), lx::tw(doc->BoxWidthTw() - 400));
    }

    void layoutFollowsEveryResize_data()
    {
        QTest::addColumn<int>("widthPx");
        QTest::addColumn<int>("heightPx");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("wrapMode");
        QTest::addColumn<int>("wrapWidth");
        // 15 twips a pixel: 100 twips in from each side; lines wrap 400 twips short of the box.
        QTest::newRow("large") << 600 << 400 << lx::twRect(100, 100, 8800, 5800) << int(QTextEdit::FixedPixelWidth)
                               << lx::tw(8400);
        // 40 pixels is 600 twips, so the box is 400 wide; 400 - 400 leaves a wrap width of zero,
        // and wrapping falls back to the widget's width; the fetched -1 skips the width check.
        QTest::newRow("margin zero: wraps at the box")
            << 40 << 100 << lx::twRect(100, 100, 400, 1300) << int(QTextEdit::WidgetWidth) << -1;
        // Narrower than the margin: the box moves, the wrap width stays.
        QTest::newRow("box narrower than the margin")
            << 30 << 100 << lx::twRect(100, 100, 250, 1300) << int(QTextEdit::FixedPixelWidth) << lx::tw(2920 - 400);
        // Smaller than the margins: the last good layout stays.
        QTest::newRow("too small") << 10 << 10 << QRect() << int(QTextEdit::FixedPixelWidth) << lx::tw(2920 - 400);
    }
    void layoutFollowsEveryResize()
    {
        QFETCH(int, widthPx);
        QFETCH(int, heightPx);
        QFETCH(QRect, box);
        QFETCH(int, wrapMode);
        QFETCH(int, wrapWidth);
        QWidget host;
        host.resize(800, 600);
        // A plain host widget rather than the main window, so the test alone decides the document
        // window's size.
        auto* doc = new frmDocument(&host);
        host.show();
        doc->show();
        // 208 x 150 pixels is 3120 x 2250 twips, less the 200-twip margins, which gives the 2920 x
        // 2050 box that every row starts from.
        doc->resize(208, 150); // a known good layout first: box 2920 x 2050 twips
        QCOMPARE(doc->BoxWidthTw(), 2920.0);
        const QRect before = doc->rtfText->geometry();
        doc->resize(widthPx, heightPx);
        QCOMPARE(doc->size(), QSize(widthPx, heightPx));
        // A null expected box means "unchanged": the geometry must equal what the 208 x 150 layout
        // gave.
        QCOMPARE(doc->rtfText->geometry(), box.isNull() ? before : box);
        QCOMPARE(int(doc->rtfText->lineWrapMode()), wrapMode);
        if (wrapWidth >= 0)
            QCOMPARE(doc->rtfText->lineWrapColumnOrWidth(), wrapWidth);
    }

    void saveAsWritesTheFileAndLaterSaveWritesWithoutAsking()
    {
        frmDocument* doc = newDocument();
        writeFormatted(doc->rtfText);
        const QString file = path("notes.rtf");
        // Each save dialog the main window opens takes the next answer from this list in turn.
        s->files->answers = {file};
        main->mnuFileSaveAs->trigger();
        // Exactly one dialog was shown, with this title and filter; the filter keeps the
        // "description|pattern" form the program passes.
        QCOMPARE(s->files->saveCalls.size(), size_t(1));
        QCOMPARE(s->files->saveCalls[0].title, QStringLiteral("Save As"));
        QCOMPARE(s->files->saveCalls[0].filter, QStringLiteral("All Files (*.*)|*.*"));
        // After Save As the caption becomes the full path, which is what later makes File > Save
        // write without asking.
        QCOMPARE(doc->windowTitle(), file);
        QVERIFY(messages().empty());
        {
            QTextDocument back;
            // Reading the file back through the RTF reader checks that the formatting itself, not
            // only the text, reached the disk.
            lx::readRtf(back, readAll(file));
            checkFormatted(back);
        }

        // A cursor made on the document starts at position 0, so "more " goes in front and shifts
        // the formatted text by five.
        QTextCursor(doc->rtfText->document()).insertText(QStringLiteral("more "));
        main->mnuFileSave->trigger();
        main->ToolbarButton(QStringLiteral("Save"))->trigger();
        // Still one dialog: the menu Save and the toolbar Save both wrote to the caption's path
        // without asking.
        QCOMPARE(s->files->saveCalls.size(), size_t(1));
        QTextDocument back;
        lx::readRtf(back, readAll(file));
        QCOMPARE(back.toPlainText(), QStringLiteral("more plain bold red italic"));
        checkFormatted(back, 5);
        QVERIFY(messages().empty());
    }

    void saveOfAnUntitledDocumentAsksEachTimeAndKeepsItsCaption()
    {
        frmDocument* doc = newDocument();
        doc->rtfText->setPlainText(QStringLiteral("first"));
        // The empty answer stands for a cancelled dialog: the second Save writes nothing.
        s->files->answers = {path("a.rtf"), QString(), path("b.rtf")};
        main->mnuFileSave->trigger();
        main->mnuFileSave->trigger(); // cancelled: nothing written
        doc->rtfText->setPlainText(QStringLiteral("second"));
        main->mnuFileSave->trigger();
        QCOMPARE(s->files->saveCalls.size(), size_t(3));
        QCOMPARE(s->files->saveCalls[0].title, QStringLiteral("Save"));
        // Saving an untitled document does not rename the window, so every Save asks again.
        QCOMPARE(doc->windowTitle(), QStringLiteral("Document 1"));
        // Only the two answered names exist; the cancelled save left no file behind.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), (QStringList{"a.rtf", "b.rtf"}));
        QTextDocument a, b;
        lx::readRtf(a, readAll(path("a.rtf")));
        lx::readRtf(b, readAll(path("b.rtf")));
        QCOMPARE(a.toPlainText(), QStringLiteral("first"));
        QCOMPARE(b.toPlainText(), QStringLiteral("second"));
    }

    // A logout asks about each changed document as closing it does, where the desktop lets
    // the program ask: Cancel (or a save that did not happen) asks the desktop not to log
    // out and asks no further; a document answered for closes without a word as the logout
    // ends the program.
    void aLogoutAsksAboutEachChangedDocument_data()
    {
        QTest::addColumn<bool>("interaction");
        QTest::addColumn<QList<int>>("answers"); // to the first changed document, then the second
        QTest::addColumn<QString>("saveAs");     // the save dialog's answers, "-" for none
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("cancelled");
        // Cancel at the first question: one question, and the logout is asked to stop.
        QTest::newRow("Cancel") << true << QList<int>{lx::vbCancel} << "-" << 1 << true;
        // Yes, then an empty answer to the save dialog: nothing saved, so the logout is asked to
        // stop after one question.
        QTest::newRow("Yes, its save cancelled") << true << QList<int>{lx::vbYes} << "" << 1 << true;
        // No discards the first, Yes saves the second under second.rtf; both are asked about and
        // the logout goes on.
        QTest::newRow("No, then Yes") << true << QList<int>{lx::vbNo, lx::vbYes} << "second.rtf" << 2 << false;
        // The desktop allows no questions: none are shown, nothing is released and nothing is
        // cancelled.
        QTest::newRow("no asking allowed") << false << QList<int>{} << "-" << 0 << false;
    }
    void aLogoutAsksAboutEachChangedDocument()
    {
        QFETCH(bool, interaction);
        QFETCH(QList<int>, answers);
        QFETCH(QString, saveAs);
        QFETCH(int, asked);
        QFETCH(bool, cancelled);
        main->show();
        const QPointer<frmDocument> first = newDocument();
        // The middle document stays unchanged and must not be asked about; three windows, two
        // questions at most.
        newDocument(); // unchanged: not asked about
        const QPointer<frmDocument> second = newDocument();
        QTextCursor(first->rtfText->document()).insertText(QStringLiteral("first notes"));
        QTextCursor(second->rtfText->document()).insertText(QStringLiteral("second notes"));
        // The message boxes take these answers in order.
        s->messages->msgBoxAnswers = std::deque<int>(answers.begin(), answers.end());
        if (saveAs != u"-")
            s->files->answers = {saveAs.isEmpty() ? saveAs : path(saveAs)};

        StandInLogout logout;
        logout.interaction = interaction;
        main->CommitData(logout);
        QCOMPARE(int(messages().size()), asked);
        for (const auto& m : messages())
            QVERIFY(m.text.contains(u"has changed"));
        QCOMPARE(logout.cancelled, cancelled);
        // Release is called once whenever questions were allowed, whatever the answers were.
        QCOMPARE(logout.released, interaction ? 1 : 0);
        // The commit step only asks and saves; no window closes during it, not even the one
        // answered No.
        QCOMPARE(windows(), 3);
        if (cancelled) {
            // The student keeps working: the notes are still there and still unsaved.
            QVERIFY(first->Changed());
            return;
        }
        if (!interaction)
            return;
        QTextDocument back;
        // Only the "No, then Yes" row gets here with questions allowed, so saveAs names the file
        // written for the second document.
        lx::readRtf(back, readAll(path(saveAs)));
        QCOMPARE(back.toPlainText(), QStringLiteral("second notes"));
        // The logout goes on and closes the program: nothing asks again.
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both answered documents are gone, the first one too, though it still holds unsaved
        // changes.
        QVERIFY(!first && !second);
        // Closing after the commit adds no question for documents already answered.
        QCOMPARE(int(messages().size()), asked);
    }

    // text asks; Yes saves as File > Save, No discards, Cancel keeps the window (and the program).
    void aChangedDocumentAsksBeforeItCloses_data()
    {
        // How the window is closed: its close button, the Close item of its system menu, or File >
        // Exit.
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << QStringLiteral("button");
        QTest::newRow("window menu") << QStringLiteral("menu");
        QTest::newRow("exit") << QStringLiteral("exit");
    }
    void aChangedDocumentAsksBeforeItCloses()
    {
        QFETCH(QString, how);
        main->show();
        // Closes one document the way the row says and then delivers pending deletions, so
        // windows() counts only what is really left.
        auto closeIt = [&](frmDocument* doc) {
            QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
            if (how == u"button") {
                sub->close();
            } else if (how == u"menu") {
                QAction* close = nullptr;
                // The item is found by its text with the accelerator ampersands taken out, and the
                // last match is kept.
                for (QAction* a : sub->systemMenu()->actions())
                    if (a->text().remove(u'&').startsWith(QStringLiteral("Close")))
                        close = a;
                QVERIFY(close);
                close->trigger();
            } else {
                // Exit closes every window and the main window with them, which is why the Exit
                // row reopens the main window before the next step.
                main->mnuFileExit->trigger();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        // The program would have ended with its window; the test starts it again.
        auto reopen = [&] {
            ShuttingDown = false;
            main->show();
        };

        // Unchanged (a new one, and one whose change was saved): no question.
        frmDocument* doc = newDocument();
        closeIt(doc);
        // A new, unchanged document closes with no question.
        QCOMPARE(windows(), 0);
        QVERIFY(messages().empty());
        if (how == u"exit")
            reopen();

        doc = newDocument();
        QTextCursor(doc->rtfText->document()).insertText(QStringLiteral("my notes"));
        QVERIFY(doc->Changed());
        const QString caption = doc->windowTitle();

        s->messages->msgBoxAnswers = {lx::vbCancel};
        closeIt(doc);
        // Cancel keeps the document open, and with Exit it also keeps the main window open.
        QCOMPARE(windows(), 1);
        QVERIFY(main->isVisible());
        QCOMPARE(messages().size(), size_t(1));
        // The text uses carriage returns, two of them, to put a blank line between the sentences.
        QCOMPARE(messages()[0].text,
                 QStringLiteral("The text in %1 has changed.\r\rDo you want to save the changes?").arg(caption));
        QCOMPARE(messages()[0].style, int(lx::vbYesNoCancel | lx::vbExclamation));
        // Asking changes nothing about the window, its caption included.
        QCOMPARE(doc->windowTitle(), caption);

        // Yes, and the save dialog cancelled: nothing saved, so nothing closes.
        s->messages->msgBoxAnswers = {lx::vbYes};
        s->files->answers = {QString()};
        closeIt(doc);
        // A Yes whose save dialog is cancelled counts as not saved, so the window stays.
        QCOMPARE(windows(), 1);

        // Yes: saved as File > Save saves an untitled document, then closed.
        const QString file = path("kept.rtf");
        s->messages->msgBoxAnswers = {lx::vbYes};
        s->files->answers = {file};
        closeIt(doc);
        // A Yes that saves closes the window; File > Save of an untitled document asks for a name,
        // which kept.rtf answers.
        QCOMPARE(windows(), 0);
        QTextDocument back;
        lx::readRtf(back, readAll(file));
        QCOMPARE(back.toPlainText(), QStringLiteral("my notes"));

        // No: discarded.
        if (how == u"exit")
            reopen();
        doc = newDocument();
        QTextCursor(doc->rtfText->document()).insertText(QStringLiteral("scrap"));
        s->messages->msgBoxAnswers = {lx::vbNo};
        closeIt(doc);
        QCOMPARE(windows(), 0);
        // No closes without writing: kept.rtf from the earlier Yes is still the only file.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.rtf")});
        // Four questions so far: Cancel, Yes with a cancelled save, Yes with a save, and No.
        QCOMPARE(messages().size(), size_t(4));

        // A document saved since its change closes without a word.
        if (how == u"exit")
            reopen();
        doc = newDocument();
        QTextCursor(doc->rtfText->document()).insertText(QStringLiteral("saved"));
        s->files->answers = {path("saved.rtf")};
        main->mnuFileSaveAs->trigger();
        // Save As clears the changed mark, so the close that follows asks nothing and the count
        // stays at four.
        QVERIFY(!doc->Changed());
        closeIt(doc);
        QCOMPARE(windows(), 0);
        QCOMPARE(messages().size(), size_t(4));
    }

    void savingATextFileAsksBeforeRichTextReplacesIt()
    {
        const QString file = path("notes.txt");
        const QByteArray text = "Void ratio 0.65\nDry unit weight 16 kN/m3\n";
        QVERIFY(lx::testing::writeFile(file, text));
        s->files->answers = {file};
        // Opening a file that is not RTF loads it as plain text, and the caption becomes its path.
        main->mnuFileOpen->trigger();
        frmDocument* doc = active();
        QVERIFY(doc);
        QTextCursor(doc->rtfText->document()).insertText(QStringLiteral("Sample 3: "));

        s->messages->msgBoxAnswers = {lx::vbNo};
        // Saving over a file that is not rich text asks first; No leaves its bytes exactly as they
        // were.
        main->mnuFileSave->trigger();
        QCOMPARE(readAll(file), text);
        QCOMPARE(messages().size(), size_t(1));
        QVERIFY(messages()[0].text.startsWith(QStringLiteral("%1 is not a rich-text file.").arg(file)));
        QCOMPARE(messages()[0].style, int(lx::vbYesNo | lx::vbExclamation));
        // A refused save leaves the document marked as changed.
        QVERIFY(doc->Changed());

        s->messages->msgBoxAnswers = {lx::vbYes};
        main->mnuFileSave->trigger();
        // Yes replaces the text file with RTF, and the document counts as saved.
        QVERIFY(lx::isRtf(readAll(file)));
        QCOMPARE(doc->windowTitle(), file);
        QVERIFY(!doc->Changed());
        // Rich text now: later saves ask nothing.
        QTextCursor(doc->rtfText->document()).insertText(QStringLiteral("x"));
        // The file is RTF now, so this save writes without a question; the count stays at two.
        main->mnuFileSave->trigger();
        QCOMPARE(messages().size(), size_t(2));

        // Save As onto another text file asks too; an RTF file or a new name does not.
        const QString other = path("other.txt");
        QVERIFY(lx::testing::writeFile(other, "plain"));
        // The first Save As picks other.txt and is refused with No; the second picks a new name
        // and asks nothing.
        s->files->answers = {other, path("new.rtf")};
        s->messages->msgBoxAnswers = {lx::vbNo};
        main->mnuFileSaveAs->trigger();
        QCOMPARE(readAll(other), QByteArray("plain"));
        // The refused Save As keeps the earlier caption, not other.txt's.
        QCOMPARE(doc->windowTitle(), file);
        main->mnuFileSaveAs->trigger();
        QCOMPARE(doc->windowTitle(), path("new.rtf"));
        QCOMPARE(messages().size(), size_t(3));
    }

    void aFailedSaveAsSaysSoAndKeepsTheCaption_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("sizeLimit");
        // Each target must fail: a folder that is not there, a path that is a folder, and a write
        // cut short by a small file size limit.
        QTest::newRow("missing folder") << QStringLiteral("missing/notes.rtf") << false;
        QTest::newRow("folder in place of the file") << QStringLiteral("adir") << false;
        QTest::newRow("disk full part-way") << QStringLiteral("big.rtf") << true;
    }
    void aFailedSaveAsSaysSoAndKeepsTheCaption()
    {
        QFETCH(QString, target);
        QFETCH(bool, sizeLimit);
        // Made for the second row, where the target path names this folder.
        QDir(dir->path()).mkdir(QStringLiteral("adir"));
        // A document already saved under a name keeps that name and that file.
        frmDocument* doc = newDocument();
        doc->rtfText->setPlainText(QStringLiteral("kept"));
        const QString old = path("old.rtf");
        s->files->answers = {old};
        main->mnuFileSaveAs->trigger();
        const QByteArray oldBytes = readAll(old);
        QVERIFY(!oldBytes.isEmpty());

        // 4096 characters, so the refused write has real content behind it.
        doc->rtfText->setPlainText(QString(4096, u'x'));
        const QString bad = path(target);
        s->files->answers = {bad};
        if (sizeLimit)
            lx::testing::withSmallFileLimit([&] { main->mnuFileSaveAs->trigger(); });
        else
            main->mnuFileSaveAs->trigger();
        // A failed Save As keeps the old caption and leaves the old file's bytes untouched.
        QCOMPARE(doc->windowTitle(), old);
        QCOMPARE(readAll(old), oldBytes);
        QCOMPARE(messages().size(), size_t(1));
        // The message names the path that failed, and its title names the command.
        QVERIFY2(messages()[0].text.contains(bad), qPrintable(messages()[0].text));
        QCOMPARE(messages()[0].title, QStringLiteral("Save As"));
        // No usable file is left under the failing name: either none at all or an empty one.
        QVERIFY(!QFileInfo(bad).isFile() || QFileInfo(bad).size() == 0);
        // No other regular file was left in the folder next to old.rtf.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"old.rtf"});
    }

    void saveOntoAFifoOrADeviceReplacesNothing_data()
    {
        QTest::addColumn<int>("kind_");
        QTest::newRow("FIFO") << int(lx::testing::SpecialFile::Fifo);
        QTest::newRow("device") << int(lx::testing::SpecialFile::Device);
    }
    void saveOntoAFifoOrADeviceReplacesNothing()
    {
        QFETCH(int, kind_);
        const auto kind = lx::testing::SpecialFile(kind_);
        // Makes the special file in the temporary folder and returns its path, or an empty string
        // if it could not be made.
        const QString target = lx::testing::makeSpecialFile(kind, dir->path());
        QVERIFY(!target.isEmpty());
        frmDocument* doc = newDocument();
        doc->rtfText->setPlainText(QStringLiteral("notes"));
        s->files->answers = {target};
        main->mnuFileSaveAs->trigger();
        // The target is still a FIFO or device after the save: nothing replaced it with an
        // ordinary file.
        QVERIFY(lx::testing::isStillSpecial(kind, target));
        QCOMPARE(messages().size(), size_t(1));
        QVERIFY2(messages()[0].text.contains(target), qPrintable(messages()[0].text));
        QCOMPARE(messages()[0].title, QStringLiteral("Save As"));
        // The caption stays "Document 1", so Save asks for a name: refused the same way.
        s->files->answers = {target};
        main->mnuFileSave->trigger();
        QVERIFY(lx::testing::isStillSpecial(kind, target));
        QCOMPARE(messages().size(), size_t(2));
        QCOMPARE(messages()[1].title, QStringLiteral("Save"));
        // Listing hidden files too checks that no regular file of any kind was left in the folder.
        QVERIFY(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void aFailedSaveSaysSoWithThePath()
    {
        QDir(dir->path()).mkdir(QStringLiteral("sub"));
        frmDocument* doc = newDocument();
        const QString file = path("sub/notes.rtf");
        s->files->answers = {file};
        // A first save that works, so the caption becomes the path inside sub.
        main->mnuFileSaveAs->trigger();
        // The folder is removed under the window, so the later Save to the caption's path has
        // nowhere to write.
        QVERIFY(QDir(path("sub")).removeRecursively());
        main->mnuFileSave->trigger();
        // The failed Save keeps the caption it had.
        QCOMPARE(doc->windowTitle(), file);
        QCOMPARE(messages().size(), size_t(1));
        QVERIFY2(messages()[0].text.contains(file), qPrintable(messages()[0].text));
        QCOMPARE(messages()[0].title, QStringLiteral("Save"));
        // An untitled document that cannot be written keeps its caption too.
        newDocument();
        s->files->answers = {path("missing/x.rtf")};
        main->mnuFileSave->trigger();
        // The second new document keeps its untitled caption after a Save into a missing folder.
        QCOMPARE(active()->windowTitle(), QStringLiteral("Document 2"));
        QCOMPARE(messages().size(), size_t(2));
    }

    void openReadsRtfAndPlainText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        // Real RTF: read as rich text, so "Bold" comes out bold and the markup does not appear.
        QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi {\\b Bold} words\\par}") << QStringLiteral("Bold words") << true;
        // Braces and backslashes without an RTF header are kept as the literal text they are.
        QTest::newRow("plain text") << QByteArray("{not rtf} \\b x\nline 2") << QStringLiteral("{not rtf} \\b x\nline 2")
                                    << false;
        // Bytes that are not valid as UTF-8 are read by code page 1252, as the expected text
        // shows.
        QTest::newRow("plain text in code page 1252")
            << QByteArray("caf\xe9 \x80") << QStringLiteral("caf\u00e9 \u20ac") << false;
        // An empty file still opens a window, with no text and no message.
        QTest::newRow("empty file") << QByteArray() << QString() << false;
    }
    void openReadsRtfAndPlainText()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        const QString file = path("doc.txt");
        QVERIFY(writeFile(file, content));
        s->files->answers = {file};
        // The toolbar's Open runs the same path as the menu item: one open dialog with this title
        // and filter.
        main->ToolbarButton(QStringLiteral("Open"))->trigger();
        QCOMPARE(s->files->openCalls.size(), size_t(1));
        QCOMPARE(s->files->openCalls[0].title, QStringLiteral("Open"));
        QCOMPARE(s->files->openCalls[0].filter, QStringLiteral("All Files (*.*)|*.*"));
        QVERIFY(messages().empty());
        frmDocument* doc = active();
        QVERIFY(doc);
        QCOMPARE(doc->windowTitle(), file);
        QCOMPARE(doc->rtfText->toPlainText(), text);
        // An empty document has no character at position 0 to check.
        if (!text.isEmpty())
            QCOMPARE(formatAt(*doc->rtfText->document(), 0).fontWeight() == QFont::Bold, bold);
        // What was read is where undo starts.
        QVERIFY(!doc->rtfText->document()->isUndoAvailable());
    }

    void aFileOfOneEndlessWordWrapsAnywhereOthersAtWords()
    {
        // A run without a space longer than a line allows is laid out in linear time only
        // when lines may break anywhere (the document benchmark shows the time).
        frmDocument doc;
        const QString file = path("zeros.bin");
        // One NUL byte more than the longest run allowed; the NULs are all kept as characters, as
        // the length check shows.
        QVERIFY(writeFile(file, QByteArray(frmDocument::MaxUnbrokenRun + 1, '\0')));
        QVERIFY(doc.LoadFile(file));
        QCOMPARE(doc.rtfText->toPlainText().size(), frmDocument::MaxUnbrokenRun + 1);
        QCOMPARE(doc.rtfText->wordWrapMode(), QTextOption::WrapAnywhere);
        // A run exactly at the limit, then spaces and a newline: this is not over the limit, so
        // wrapping goes back to word boundaries.
        QVERIFY(writeFile(file, QByteArray(frmDocument::MaxUnbrokenRun, 'x') + " words\n" + QByteArray(100, 'y')));
        // Loading into the same window sets the wrap mode again, so it does not stay at
        // WrapAnywhere from the earlier file.
        QVERIFY(doc.LoadFile(file));
        QCOMPARE(doc.rtfText->wordWrapMode(), QTextOption::WordWrap);
    }

    void openOfAFileThatCannotBeReadMakesNoWindow_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing") << QStringLiteral("missing.rtf");
        QTest::newRow("folder") << QStringLiteral("adir");
        // An absolute path is used as it stands, not placed in the temporary folder.
        QTest::newRow("device") << QStringLiteral("/dev/zero");
        QTest::newRow("over the size limit") << QStringLiteral("big.txt");
        QTest::newRow("over the text limit") << QStringLiteral("long.txt");
        QTest::newRow("over the paragraph limit") << QStringLiteral("lines.txt");
    }
    void openOfAFileThatCannotBeReadMakesNoWindow()
    {
        QFETCH(QString, target);
        QDir(dir->path()).mkdir(QStringLiteral("adir"));
        newDocument();
        const QString file = target.startsWith(u'/') ? target : path(target);
        if (target == u"big.txt") {
            // One byte too many, and unreadable where the process obeys permissions: refused
            // by its size, before any of it is read.
            QFile big(file);
            // Resizing makes the file MaxFileBytes + 1 bytes long without writing any content.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(frmDocument::MaxFileBytes + 1));
            big.close();
            big.setPermissions(QFileDevice::WriteOwner);
        }
        if (target == u"long.txt") // one character too many
            QVERIFY(writeFile(file, QByteArray(frmDocument::MaxCharacters - 1, 'x') + "\ny"));
        if (target == u"lines.txt") // one paragraph too many
            QVERIFY(writeFile(file, QByteArray(frmDocument::MaxParagraphs, '\n')));
        // The first Open gets the failing file, the second an empty answer that cancels it.
        s->files->answers = {file, QString()};
        main->mnuFileOpen->trigger();
        main->mnuFileOpen->trigger(); // cancelled: nothing at all
        // Only the window made at the start: neither the failed Open nor the cancelled one made a
        // window.
        QCOMPARE(windows(), 1);
        // One message only: the failed Open reports, and the cancelled one says nothing.
        QCOMPARE(messages().size(), size_t(1));
        QVERIFY2(messages()[0].text.contains(file), qPrintable(messages()[0].text));
        QCOMPARE(messages()[0].title, QStringLiteral("Open"));
        if (target == u"big.txt")
            QVERIFY2(messages()[0].text.contains(QStringLiteral("larger than 32 MB")), qPrintable(messages()[0].text));
        if (target == u"long.txt")
            QVERIFY2(messages()[0].text.contains(QStringLiteral("longer than 2097152 characters")),
                     qPrintable(messages()[0].text));
        if (target == u"lines.txt")
            QVERIFY2(messages()[0].text.contains(QStringLiteral("more than 262144 paragraphs")), qPrintable(messages()[0].text));
        // The counter is untouched by Open.
        newDocument();
        QCOMPARE(active()->windowTitle(), QStringLiteral("Document 2"));
    }

    // What a window holds it saves, and what it saves it opens: a window full to both of its
    // limits, of the characters that cost most in a file (control characters and DEL as \'hh,
    // characters outside code page 1252 as \uN?, paragraphs, empty ones too), is saved and
    // opened again as it was, and a window that is full takes no more.
    void aFullWindowIsSavedAndOpensAgain()
    {
        QString pool;
        // Control characters 1 to 31 without newline and carriage return, 29 in all, then DEL and
        // three characters outside code page 1252.
        for (char16_t c = 0x01; c <= 0x1F; ++c)
            if (c != u'\n' && c != u'\r')
                pool += QChar(c);
        pool += QChar(0x7F) + QStringLiteral("\u9000\u4E2D\u20AC notes");
        QString text;
        text.reserve(frmDocument::MaxCharacters);
        qsizetype next = 0;
        // Appends n characters from the pool, cycling through it, so each kind of costly character
        // repeats all through the text.
        const auto take = [&](int n) {
            for (int k = 0; k < n; ++k)
                text += pool[next++ % pool.size()];
        };
        // Eight characters a paragraph on average: the two limits are reached together.
        static_assert(frmDocument::MaxCharacters == 8 * frmDocument::MaxParagraphs);
        // Each pass adds 14 characters and two newlines, 16 in all; at 262144 paragraphs that is
        // 131071 passes, 2097136 characters and 262142 newlines.
        for (int k = 0; k < frmDocument::MaxParagraphs / 2 - 1; ++k) {
            take(14);
            text += QStringLiteral("\n\n");
        }
        // A third newline makes 262143, so the text has 262144 paragraphs; then take tops up the
        // 2097137 characters so far by 15, to exactly 2097152.
        text += u'\n';
        take(frmDocument::MaxCharacters - int(text.size()));
        frmDocument* full = newDocument();
        full->rtfText->setPlainText(text);
        // characterCount includes one closing paragraph separator, which the - 1 takes off.
        QCOMPARE(full->rtfText->document()->characterCount() - 1, frmDocument::MaxCharacters);
        QCOMPARE(full->rtfText->document()->blockCount(), frmDocument::MaxParagraphs);

        // Typing and pasting add nothing to a full window, and say so: a character more, or a
        // paragraph more in place of characters. Replacing is allowed.
        QTest::keyClick(full->rtfText, Qt::Key_A);
        QTest::keyClick(full->rtfText, Qt::Key_Return);
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        main->mnuEditPaste->trigger();
        QTextCursor last(full->rtfText->document());
        last.movePosition(QTextCursor::End);
        // Anchor at the end and position three characters back: the last three characters are
        // selected.
        last.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 3);
        full->rtfText->setTextCursor(last);
        // Three characters for three keeps the character count at 2097152, but the newline adds a
        // paragraph, 262145, so this too is refused.
        QApplication::clipboard()->setText(QStringLiteral("x\ny"));
        main->mnuEditPaste->trigger();
        QCOMPARE(messages().size(), size_t(4));
        for (const auto& m : messages())
            QVERIFY2(m.text.contains(QStringLiteral("holds at most 2097152 characters in 262144 paragraphs")),
                     qPrintable(m.text));
        // The fourth message gives the counts the text would have had.
        QVERIFY2(messages()[3].text.contains(QStringLiteral("would have 2097152 characters in 262145 paragraphs")),
                 qPrintable(messages()[3].text));
        QCOMPARE(full->rtfText->toPlainText(), text);
        QApplication::clipboard()->setText(QStringLiteral("{\\rtf1 {\\b x}}"));
        // The anchor stays at the end and the position moves to one before it, so only the last
        // character is selected.
        last.setPosition(last.selectionEnd() - 1, QTextCursor::KeepAnchor);
        full->rtfText->setTextCursor(last);
        // Clipboard text that is RTF markup is pasted as rich text: one "x" over one character, so
        // the counts stay the same and no message appears.
        main->mnuEditPaste->trigger();
        QCOMPARE(messages().size(), size_t(4));
        text.back() = u'x';
        QCOMPARE(full->rtfText->toPlainText(), text);

        const QString file = path("full.rtf");
        // The first answer is for Save As, the second for the Open that reads the same file back.
        s->files->answers = {file, file};
        main->mnuFileSaveAs->trigger();
        QCOMPARE(messages().size(), size_t(4));
        // The saved file fits in the size that Open accepts, so a full window can always be opened
        // again.
        QVERIFY2(QFileInfo(file).size() <= frmDocument::MaxFileBytes, qPrintable(QString::number(QFileInfo(file).size())));
        main->mnuFileOpen->trigger();
        QCOMPARE(messages().size(), size_t(4));
        // The reopened file comes up in a second window, not in place of the first.
        QCOMPARE(windows(), 2);
        QVERIFY(active() != full);
        // Every control, DEL, non-1252 character and empty paragraph survived writing and reading.
        QCOMPARE(active()->rtfText->toPlainText(), text);
    }

    // Dense formatting can make the rich text of a window larger than a window opens: it is
    // not saved, the message says why, and the text stays.
    void aTextWhoseFileWouldNotOpenIsNotSaved()
    {
        QByteArray rtf = "{\\rtf1\\ansi{\\colortbl ;\\red200\\green0\\blue0;}";
        // 15000 paragraphs of 25 heavily formatted "x" runs each followed by "y": 50 characters a
        // paragraph, far under the character limit, while the markup per character is large.
        for (int paragraph = 0; paragraph < 15000; ++paragraph) {
            for (int k = 0; k < 25; ++k)
                rtf += "{\\b\\i\\ul\\strike\\caps\\super\\fs72\\cf1\\highlight1 x}y";
            rtf += "\\par\n";
        }
        rtf += '}';
        frmDocument* doc = newDocument();
        lx::readRtf(*doc->rtfText->document(), rtf);
        // The text itself fits in a window; only its RTF is too large.
        QVERIFY(doc->rtfText->document()->characterCount() - 1 <= frmDocument::MaxCharacters);
        QVERIFY(doc->TextRTF().size() > frmDocument::MaxFileBytes);
        const QString file = path("dense.rtf");
        s->files->answers = {file};
        main->mnuFileSaveAs->trigger();
        // Refused before anything is written: no file, caption unchanged.
        QVERIFY(!QFile::exists(file));
        QCOMPARE(doc->windowTitle(), QStringLiteral("Document 1"));
        QCOMPARE(messages().size(), size_t(1));
        QVERIFY2(messages()[0].text.contains(QStringLiteral("more than the 32 MB a document window opens")),
                 qPrintable(messages()[0].text));
        // The document is still marked as changed, so closing it will still ask.
        QVERIFY(doc->Changed());
    }

    void copyAndPasteBetweenDocumentsKeepFormatting()
    {
        frmDocument* from = newDocument();
        writeFormatted(from->rtfText);
        QTextCursor all(from->rtfText->document());
        all.select(QTextCursor::Document);
        from->rtfText->setTextCursor(all);
        main->mnuEditCopy->trigger();

        // Other programs get the formatting as RTF and the text as text, never the markup.
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), QStringLiteral("plain bold red italic"));
        QVERIFY(lx::isRtf(data->data(QStringLiteral("text/rtf"))));
        // Both RTF clipboard types carry the same bytes.
        QCOMPARE(data->data(QStringLiteral("application/rtf")), data->data(QStringLiteral("text/rtf")));

        frmDocument* to = newDocument();
        to->rtfText->setPlainText(QStringLiteral("[]"));
        QTextCursor at(to->rtfText->document());
        // Between the brackets, so the pasted text lands inside them.
        at.setPosition(1);
        to->rtfText->setTextCursor(at);
        main->ToolbarButton(QStringLiteral("Paste"))->trigger();
        QCOMPARE(to->rtfText->toPlainText(), QStringLiteral("[plain bold red italic]"));
        // The formatting is checked at offset 1, just after "[".
        checkFormatted(*to->rtfText->document(), 1);
        // The cursor ends after the pasted text: 1 + 21 = 22.
        QCOMPARE(to->rtfText->textCursor().position(), 22);
    }

    void cutTakesTheSelectionToTheClipboard()
    {
        frmDocument* doc = newDocument();
        writeFormatted(doc->rtfText);
        QTextCursor c(doc->rtfText->document());
        // Positions 6 to 10 select "bold", leaving the two spaces around it in "plain  red
        // italic".
        c.setPosition(6);
        c.setPosition(10, QTextCursor::KeepAnchor);
        doc->rtfText->setTextCursor(c);
        main->mnuEditCut->trigger();
        QCOMPARE(doc->rtfText->toPlainText(), QStringLiteral("plain  red italic"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("bold"));
        QTextDocument back;
        lx::readRtf(back, QApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")));
        QCOMPARE(back.toPlainText(), QStringLiteral("bold"));
        // The cut text went to the clipboard as RTF too, bold included.
        QCOMPARE(formatAt(back, 0).fontWeight(), int(QFont::Bold));
    }

    void pasteOfClipboardText_data()
    {
        QTest::addColumn<QString>("clipboard"); // set as plain text; null: an empty clipboard
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        // Plain clipboard text that is RTF markup is read as RTF: "Bold" replaces "sel" and is
        // bold.
        QTest::newRow("RTF markup as plain text") << QStringLiteral("{\\rtf1 {\\b Bold}}") << QStringLiteral("a[Bold]b") << true;
        QTest::newRow("other text unchanged") << QStringLiteral("{\\b x} y") << QStringLiteral("a[{\\b x} y]b") << false;
        // Nothing to paste, in both rows: the selected "sel" stays as it was.
        QTest::newRow("empty clipboard") << QString() << QStringLiteral("a[sel]b") << false;
        QTest::newRow("empty text") << QStringLiteral("") << QStringLiteral("a[sel]b") << false;
    }
    void pasteOfClipboardText()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        // A null value leaves the clipboard as init cleared it.
        if (!clipboard.isNull())
            QApplication::clipboard()->setText(clipboard);
        frmDocument* doc = newDocument();
        doc->rtfText->setPlainText(QStringLiteral("a[sel]b"));
        QTextCursor c(doc->rtfText->document());
        // Positions 2 to 5 select "sel" in "a[sel]b".
        c.setPosition(2);
        c.setPosition(5, QTextCursor::KeepAnchor);
        doc->rtfText->setTextCursor(c);
        main->mnuEditPaste->trigger();
        QCOMPARE(doc->rtfText->toPlainText(), text);
        // Position 2 is the first pasted character, or the "s" of "sel" where nothing was pasted.
        QCOMPARE(formatAt(*doc->rtfText->document(), 2).fontWeight() == QFont::Bold, bold);
    }

    void pasteOfAPictureChangesNothing()
    {
        auto* picture = new QMimeData;
        picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(picture);
        frmDocument* doc = newDocument();
        // All the text is selected, so any paste at all would replace "kept".
        doc->rtfText->setPlainText(QStringLiteral("kept"));
        doc->rtfText->selectAll();
        main->mnuEditPaste->trigger();
        QCOMPARE(doc->rtfText->toPlainText(), QStringLiteral("kept"));
    }

    void clipboardCommandsIgnoreOtherWindows()
    {
        // The clipboard holds RTF markup, so a paste into any window would have been visible.
        QApplication::clipboard()->setText(QStringLiteral("{\\rtf1 x}"));
        auto* other = new QTextEdit;
        other->setPlainText(QStringLiteral("other"));
        other->selectAll();
        other->resize(200, 100);
        QMdiSubWindow* sub = main->AddChild(other);
        sub->show();
        main->mdiArea->setActiveSubWindow(sub);
        // Every edit and save command is tried while the active child is not a document window.
        for (QAction* a : {main->mnuEditCut, main->mnuEditCopy, main->mnuEditPaste, main->mnuFileSave, main->mnuFileSaveAs})
            a->trigger();
        QCOMPARE(other->toPlainText(), QStringLiteral("other"));
        // Neither Cut nor Copy took the other window's selection.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("{\\rtf1 x}"));
        // No save dialog was shown and no message appeared: the commands do nothing for a window
        // of another kind.
        QVERIFY(s->files->saveCalls.empty());
        QVERIFY(messages().empty());
    }

    void printDocumentPrintsTheWholeTextOrTheSelection_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<int>("chosen"); // the range the student leaves chosen in the dialog
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("notPrinted");
        // Without a selection the dialog offers no Selection choice, and All or the proposed page
        // range both print everything.
        QTest::newRow("no selection") << false << int(QPrinter::AllPages) << false << "Beta"
                                      << "";
        QTest::newRow("no selection, the proposed pages kept") << false << int(QPrinter::PageRange) << false << "Beta"
                                                               << "";
        // Only the selected "Beta" prints.
        QTest::newRow("selection chosen") << true << int(QPrinter::Selection) << true << "Beta"
                                          << "Alpha";
        // A selection exists, but All is chosen, so "Alpha" prints too.
        QTest::newRow("selection, all chosen") << true << int(QPrinter::AllPages) << true << "Alpha"
                                               << "";
    }
    void printDocumentPrintsTheWholeTextOrTheSelection()
    {
        QFETCH(bool, select);
        QFETCH(int, chosen);
        QFETCH(bool, offered);
        QFETCH(QString, printed);
        QFETCH(QString, notPrinted);
        frmDocument* doc = newDocument();
        doc->rtfText->setPlainText(QStringLiteral("Alpha line\nBeta line"));
        if (select) {
            QTextCursor c(doc->rtfText->document());
            // "Alpha line" is ten characters and the newline is at 10, so 11 to 15 selects "Beta".
            c.setPosition(11);
            c.setPosition(15, QTextCursor::KeepAnchor);
            doc->rtfText->setTextCursor(c);
        }
        s->printers->pdfPath = path("doc.pdf");
        s->printers->range = QPrinter::PrintRange(chosen);
        main->ToolbarButton(QStringLiteral("PrintDoc"))->trigger();
        // The toolbar's PrintDoc opens the print dialog once.
        QCOMPARE(s->printers->calls, 1);
        QCOMPARE(s->printers->offeredSelection, offered);
        QCOMPARE(s->printers->lastRequest.title, QStringLiteral("Print Document"));
        QVERIFY(s->printers->lastRequest.allowPageRange);
        // With a selection the dialog opens with "Selection" chosen, else with the range of
        // pages, all of them.
        QCOMPARE(s->printers->rangeShown, select ? QPrinter::Selection : QPrinter::PageRange);
        if (!select) {
            // One short paragraph is one page, so the proposed range is 1 to 1.
            QCOMPARE(s->printers->fromShown, 1);
            QCOMPARE(s->printers->toShown, 1);
        }
        QVERIFY(messages().empty());
        QVERIFY(QFileInfo(path("doc.pdf")).size() > 0);
        // pdftotext is optional: without it only the PDF's existence and size are checked.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return;
        const QString text = pdfText(path("doc.pdf"));
        QVERIFY2(text.contains(printed), qPrintable(text));
        if (!notPrinted.isEmpty())
            QVERIFY2(!text.contains(notPrinted), qPrintable(text));
    }

    void printDocumentPrintsThePagesChosen()
    {
        frmDocument* doc = newDocument();
        QStringList lines;
        // 400 lines make a document of three or more pages.
        for (int i = 1; i <= 400; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        doc->rtfText->setPlainText(lines.join(u'\n'));
        s->printers->pdfPath = path("all.pdf");
        main->mnuFilePrintDoc->trigger();
        const int pages = pdfPages(path("all.pdf"));
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

        // The range proposed is every page; left as it is, every page prints.
        s->printers->range = QPrinter::PageRange;
        s->printers->pdfPath = path("proposed.pdf");
        main->mnuFilePrintDoc->trigger();
        QCOMPARE(s->printers->rangeShown, QPrinter::PageRange);
        QCOMPARE(s->printers->fromShown, 1);
        // The range proposed runs from 1 to the last page.
        QCOMPARE(s->printers->toShown, pages);
        QCOMPARE(pdfPages(path("proposed.pdf")), pages);

        // The second page alone.
        s->printers->fromPage = s->printers->toPage = 2;
        s->printers->pdfPath = path("second.pdf");
        main->mnuFilePrintDoc->trigger();
        QCOMPARE(pdfPages(path("second.pdf")), 1);
    }

    void printingProposesAFileThatCanBeWritten()
    {
        // A document of a file: beside it, under its own name.
        const QString file = path("notes.rtf");
        QVERIFY(writeFile(file, "{\\rtf1 Notes}"));
        s->files->answers = {file};
        main->mnuFileOpen->trigger();
        QCOMPARE(main->ActiveChild()->windowTitle(), file);
        // The dialog is cancelled; only the request it got is checked.
        s->printers->accept = false;
        main->mnuFilePrintDoc->trigger();
        QCOMPARE(s->printers->lastRequest.outputFile, path("notes.pdf"));
        // Print Window proposes the same file as Print Document.
        main->mnuFilePrintWin->trigger();
        QCOMPARE(s->printers->lastRequest.outputFile, path("notes.pdf"));
        // The folder of the proposed file can be written to.
        QVERIFY(QFileInfo(QFileInfo(s->printers->lastRequest.outputFile).path()).isWritable());

        // A new document: the home folder and its caption.
        newDocument();
        main->mnuFilePrintDoc->trigger();
        QCOMPARE(s->printers->lastRequest.outputFile, QDir::home().filePath(QStringLiteral("Document 1.pdf")));
    }

    void printDocumentCancelsQuietlyAndReportsFailure()
    {
        // No child window: nothing at all.
        main->mnuFilePrintDoc_Click();
        QCOMPARE(s->printers->calls, 0);
        QVERIFY(messages().empty());

        frmDocument* doc = newDocument();
        doc->rtfText->setPlainText(QStringLiteral("text"));
        s->printers->accept = false;
        // A cancelled dialog counts as a call but gives no message.
        main->mnuFilePrintDoc->trigger();
        QCOMPARE(s->printers->calls, 1);
        QVERIFY(messages().empty());

        s->printers->accept = true;
        // A PDF in a folder that is not there cannot be written, which gives the failure message.
        s->printers->pdfPath = path("missing/doc.pdf");
        main->mnuFilePrintDoc->trigger();
        QCOMPARE(messages().size(), size_t(1));
        QVERIFY(messages()[0].text.startsWith(
            QStringLiteral("The document could not be printed to %1.\r").arg(path("missing/doc.pdf"))));

        // Another kind of window (the menu item is greyed, the button is not): the message,
        // and no printer dialog.
        auto* other = new QWidget;
        other->resize(100, 100);
        QMdiSubWindow* sub = main->AddChild(other);
        sub->show();
        main->mdiArea->setActiveSubWindow(sub);
        QVERIFY(!main->mnuFilePrintDoc->isEnabled());
        main->ToolbarButton(QStringLiteral("PrintDoc"))->trigger();
        // Still two calls, the cancelled print and the failed one: no dialog was opened for this
        // window.
        QCOMPARE(s->printers->calls, 2);
        QCOMPARE(messages().size(), size_t(2));
        QCOMPARE(messages()[1].text, QStringLiteral("No document can be printed in this window."));
        QCOMPARE(messages()[1].style, int(lx::vbOKOnly));
        QCOMPARE(messages()[1].title, AppTitle);
    }

    void offscreenPictureOfADocument()
    {
        main->show();
        // The main window must be on screen before grab can capture its children.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        frmDocument* doc = newDocument();
        // Typed before the formatted text so the window shows plain and formatted text side by
        // side.
        doc->rtfText->insertPlainText(QStringLiteral("Notes on the drained test of the dense sand. "));
        writeFormatted(doc->rtfText);
        QTextCursor c(doc->rtfText->document());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("  The friction angle rose with density; the long line wraps before the box's edge."));
        QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
        const QImage shot = sub->grab().toImage();
        // The picture and the RTF file are left next to the test program for viewing by hand;
        // nothing here checks their content.
        shot.save(QCoreApplication::applicationDirPath() + QStringLiteral("/frmDocument-offscreen.png"));
        // The same text as a file, for opening in a word processor by hand.
        QVERIFY(doc->SaveFile(QCoreApplication::applicationDirPath() + QStringLiteral("/frmDocument-offscreen.rtf")));
        QVERIFY(!shot.isNull());
        // The text wraps into several lines inside the wrap width.
        QVERIFY(doc->rtfText->document()->documentLayout()->documentSize().height() > 3 * doc->rtfText->fontMetrics().height());
        // No line goes past the right margin; one pixel over it is accepted.
        QVERIFY(doc->rtfText->document()->documentLayout()->documentSize().width() <= lx::tw(doc->RightMarginTw()) + 1);
    }
};

// Makes the QApplication and runs every private slot in turn, with init before each and cleanup
// after each.
QTEST_MAIN(tst_frmDocument)
#include "tst_frmDocument.moc"
