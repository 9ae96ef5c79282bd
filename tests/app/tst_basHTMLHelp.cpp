// Help topics in the program's own help window, and the "Please Wait" box around them.
#include "basHTMLHelp.h"
#include "frmSplashMessege.h"

#include "platform/Colors.h"
#include "platform/Geometry.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "tests/common/TestHelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using lx::testing::saveShot;
using lx::testing::writeFile;

namespace {

// Builds a UTF-8 page whose title and first heading are both the given title, with the body after
// the heading, so a test can tell which page is shown by the start of the browser's plain text.
QByteArray page(const QString& title, const QString& body)
{
    return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>%2</body></html>").arg(title, body).toUtf8();
}

// Returns the browser named helpBrowser inside the first visible top-level widget named
// HelpWindow, or null when none is visible; tests use a null result to show that the help window
// has been closed.
QTextBrowser* helpBrowser()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"HelpWindow" && w->isVisible())
            return w->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    return nullptr;
}

// The local file behind the shown page, or empty when the browser's source is not a local file, so
// callers can compare it against files on disk.
QString shownPath(QTextBrowser* b) { return b->source().isLocalFile() ? b->source().toLocalFile() : QString(); }

// Calls a function from inside the viewer's showTopic, then records the topic.
class ProbeHelp final : public lx::HelpViewer {
public:
    // Runs before the topic is recorded, so a test can look at the wait box while a topic is being
    // opened, send it a key, or throw to act as a failing viewer; a throw leaves that topic out of
    // topics.
    std::function<void()> during;
    // Topics in call order, exactly as they were passed in, backslashes included.
    QStringList topics;
    void showTopic(const QString&, const QString& topic) override
    {
        if (during)
            during();
        topics << topic;
    }
    // Does nothing, so the CloseHelp calls in cleanup have no viewer window to close while this
    // probe is installed.
    void closeAll() override {}
};

} // namespace

// Each test runs against a help tree written into a temporary install folder, and cleanup closes
// every help window and wait box between tests.
class tst_basHTMLHelp : public QObject {
    Q_OBJECT
    QTemporaryDir install;
    // Made the current directory while ShowHelpTopic runs, and holds a decoy html/Login.htm, so
    // any lookup that uses the current directory instead of the install folder would show the
    // decoy.
    QTemporaryDir elsewhere;
    // The Help folder under the temporary install, where GetHelpFile and the topic pages are
    // expected to live.
    QString help;

private slots:
    void initTestCase()
    {
        // Maps the dialog faces to installed fonts so that sizes and screenshots do not depend on
        // the fonts a machine happens to have.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        // The widest face Tahoma may be mapped to: the wait box must still fit its text.
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
        QVERIFY(install.isValid() && elsewhere.isValid());
        // Set before any help call, because the help paths checked below are all derived from this
        // folder.
        lx::setInstallDir(install.path());
        help = install.filePath(QStringLiteral("Help"));
        QString filler;
        // Two hundred paragraphs push the "part" anchor far below the first screen, so the anchor
        // test can see the scroll bar move off zero.
        for (int i = 0; i < 200; ++i)
            filler += QStringLiteral("<p>Paragraph %1 of the overview.</p>").arg(i);
        // The overview carries the "part" anchor and a link to Gone.htm, which is never written;
        // the back/forward, Tab and broken-link tests rely on both.
        QVERIFY(
            writeFile(help + QStringLiteral("/html/LoamixOverview.htm"),
                      page(QStringLiteral("Overview"),
                           filler + QStringLiteral("<a name=\"part\"></a><h2>Second part</h2><a href=\"Gone.htm\">gone</a>"))));
        QVERIFY(
            writeFile(help + QStringLiteral("/html/Login.htm"), page(QStringLiteral("Login"), QStringLiteral("<p>Log in.</p>"))));
        // Folder and file are stored in upper and mixed case, while the "other case" row asks for
        // html/Simulations/SimTTT.htm, so that row passes only if names are matched regardless of
        // case.
        QVERIFY(writeFile(help + QStringLiteral("/html/SIMULATIONS/simTTT.htm"),
                          page(QStringLiteral("True triaxial"), QStringLiteral("<p>Cube.</p>"))));
        // A decoy beside the current directory: a topic must never be read from there.
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("html/Login.htm")), page(QStringLiteral("Decoy"), QString())));
    }

    // Closes the help window, resets the frame state and flushes deferred deletes, so no window or
    // wait box is carried into the next test; resetServices drops any probe viewer a test
    // installed.
    void cleanup()
    {
        CloseHelp();
        basGlobal::ResetFrameState();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lx::resetServices();
    }

    // Kinds 1 and 2 both give the same Loamix.chm path under Help; every other kind tried,
    // including 0, negatives and 32767, gives an empty string.
    void helpFileByKind()
    {
        for (int kind : {1, 2})
            QCOMPARE(GetHelpFile(kind), help + QStringLiteral("/Loamix.chm"));
        for (int kind : {0, 3, -1, 32767})
            QVERIFY(GetHelpFile(kind).isEmpty());
    }

    void topicsShowTheirPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("topic");
        // An empty file means the not-found page is expected, so the row's heading is then "Topic
        // not found".
        QTest::addColumn<QString>("file"); // relative to Help, empty: not found
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("heading");
        // Backslashes in a topic are taken as path separators.
        QTest::newRow("backslash") << 1 << "html\\LoamixOverview.htm"
                                   << "html/LoamixOverview.htm"
                                   << ""
                                   << "Overview";
        // A leading slash is accepted, and kind 2 reads from the same Help folder as kind 1.
        QTest::newRow("leading slash, kind 2") << 2 << "/html/Login.htm"
                                               << "html/Login.htm"
                                               << ""
                                               << "Login";
        QTest::newRow("other case") << 1 << "html/Simulations/SimTTT.htm"
                                    << "html/SIMULATIONS/simTTT.htm"
                                    << ""
                                    << "True triaxial";
        QTest::newRow("anchor") << 1 << "html\\LoamixOverview.htm#part"
                                << "html/LoamixOverview.htm"
                                << "part"
                                << "Overview";
        QTest::newRow("missing topic") << 1 << "html\\NoSuchPage.htm"
                                       << ""
                                       << ""
                                       << "Topic not found";
        // Both the folder and the file are missing, and the leading backslash is handled like a
        // leading slash.
        QTest::newRow("missing folder") << 1 << "\\nothing\\here.htm"
                                        << ""
                                        << ""
                                        << "Topic not found";
        // Kind 3 has no help file, so even a page that exists on disk is reported as not found.
        QTest::newRow("kind without a file") << 3 << "/html/Login.htm"
                                             << ""
                                             << ""
                                             << "Topic not found";
        // An empty topic gives the not-found page rather than an error.
        QTest::newRow("empty topic") << 1 << ""
                                     << ""
                                     << ""
                                     << "Topic not found";
    }

    void topicsShowTheirPage()
    {
        QFETCH(int, kind);
        QFETCH(QString, topic);
        QFETCH(QString, file);
        QFETCH(QString, anchor);
        QFETCH(QString, heading);
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        ShowHelpTopic(kind, topic);
        // Compared as canonical paths, because currentPath can give the resolved form of the
        // temporary folder's path.
        QCOMPARE(QDir::currentPath(), QDir(elsewhere.path()).canonicalPath());
        QVERIFY(QDir::setCurrent(before));

        QTextBrowser* b = helpBrowser();
        QVERIFY2(b, "no help window shown");
        // The page puts its heading first, so the start of the plain text is enough to tell which
        // page is shown.
        QVERIFY(b->toPlainText().startsWith(heading));
        QVERIFY(!b->toPlainText().contains(u"Decoy"));
        if (!file.isEmpty())
            QCOMPARE(QFileInfo(shownPath(b)).canonicalFilePath(), QFileInfo(help + u'/' + file).canonicalFilePath());
        // The anchor reaches the shown URL as its fragment; it is empty when the topic has none.
        QCOMPARE(b->source().fragment(), anchor);
        if (!anchor.isEmpty()) {
            // Scrolled down to the anchor, far below the top of the page.
            b->window()->resize(600, 400);
            QApplication::processEvents();
            b->scrollToAnchor(anchor);
            QVERIFY(b->verticalScrollBar()->value() > 0);
        }
        // ShowHelpTopic must have removed its wait box once the page is shown.
        QVERIFY(!frmSplashMessege::instance());
        // Spaces in the data tag become underscores so the tag can be used as a file name.
        saveShot(b->window(), QStringLiteral("help-%1").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    void backForwardAndABrokenLink()
    {
        // Two quiet calls build a history of two pages, so Back is enabled.
        ShowHelpTopicQuiet(1, QStringLiteral("html\\LoamixOverview.htm"));
        ShowHelpTopicQuiet(2, QStringLiteral("/html/Login.htm"));
        QTextBrowser* b = helpBrowser();
        QVERIFY(b);
        // Takes the first tool button found in the window as Back.
        auto* back = b->window()->findChildren<QToolButton*>().value(0);
        QVERIFY(back && back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(b->toPlainText().startsWith(u"Overview"));
        QVERIFY(b->isForwardAvailable());
        // A link inside a page to a page that is not installed: the not-found page, and Back.
        b->setSource(b->source().resolved(QUrl(QStringLiteral("Gone.htm"))));
        QVERIFY(b->toPlainText().startsWith(u"Topic not found"));
        // The not-found page names the file that was asked for.
        QVERIFY(b->toPlainText().contains(u"Gone.htm"));
        b->backward();
        QVERIFY(b->toPlainText().startsWith(u"Overview"));
        // One help window, reused.
        ShowHelpTopicQuiet(1, QStringLiteral("html\\LoamixOverview.htm"));
        int windows = 0;
        // Counts every top-level widget named HelpWindow, shown or hidden, so a second window left
        // hidden would also fail the test.
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += w->objectName() == u"HelpWindow";
        QCOMPARE(windows, 1);
    }

    // The window opens whole on the screen, its size where there is room, smaller where not.
    void theWindowOpensWholeOnTheScreen_data()
    {
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QRect>("expected");
        // 1280 x 1024 with a 30-pixel panel at the top; a low screen; a narrow and low one.
        QTest::newRow("1280 x 1024") << QRect(0, 30, 1280, 994) << QRect(226, 189, 820, 640);
        // 676 does not fit in a height of 600, so the height shrinks to 600 - 36 = 564 at y 0,
        // while x = (1024 - 828) / 2 = 98.
        QTest::newRow("1024 x 600") << QRect(0, 0, 1024, 600) << QRect(98, 0, 820, 564);
        // Neither side fits, so the window takes the whole free area less the frame: 640 - 8 = 632
        // by 480 - 36 = 444.
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << QRect(0, 0, 632, 444);
    }
    void theWindowOpensWholeOnTheScreen()
    {
        QFETCH(QRect, free);
        QFETCH(QRect, expected);
        const QSize frame(8, 36);
        const QRect place = lx::placeWhole(free, QSize(820, 640), frame);
        QCOMPARE(place, expected);
        // The frame is added back to the placed rectangle, because it is the outer window that
        // must lie wholly inside the free area.
        QVERIFY(free.contains(QRect(place.topLeft(), place.size() + frame)));
        // The help window itself, on the test's screen.
        CloseHelp();
        ShowHelpTopicQuiet(1, QStringLiteral("html\\LoamixOverview.htm"));
        QVERIFY(helpBrowser());
        // The same rule checked on the real window, using its frame geometry against the primary
        // screen's available area.
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(helpBrowser()->window()->frameGeometry()));
        CloseHelp();
    }

    // The window takes the keyboard on opening, is a window with its title to a screen
    // reader, and closes by Escape or Ctrl+W; it opens again on the next topic.
    void theWindowTakesTheKeyboardAndClosesByKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void theWindowTakesTheKeyboardAndClosesByKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // Another window is active first, so the help window has to take activation away from it
        // when it opens.
        QWidget other;
        other.show();
        other.activateWindow();
        // A second round shows that a window closed by the key opens again, with focus, on the
        // next topic.
        for (int round = 0; round < 2; ++round) {
            ShowHelpTopicQuiet(1, QStringLiteral("html\\LoamixOverview.htm"));
            QTextBrowser* b = helpBrowser();
            QVERIFY(b);
            QWidget* window = b->window();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QCOMPARE(QApplication::focusWidget(), b);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window);
            QVERIFY(reader->role() == QAccessible::Dialog || reader->role() == QAccessible::Window);
            // The window's accessible name is built from the shown page's title.
            QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Loamix Help - Overview"));
            QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), QStringLiteral("Overview"));
            QTest::keyClick(b, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // A single key press hides the window; helpBrowser would then return null.
            QVERIFY(!window->isVisible());
        }
    }

    // Tab reaches a link inside the page: a screen reader is told which, and not once the
    // next page has opened.
    void tabToALinkTellsTheLink()
    {
        ShowHelpTopicQuiet(1, QStringLiteral("html\\LoamixOverview.htm"));
        QTextBrowser* b = helpBrowser();
        QVERIFY(b);
        QVERIFY(QTest::qWaitForWindowActive(b->window()));
        // No description before any link has been reached.
        QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Description), QString());
        // Tab moves the text cursor onto the page's only link, so its text "gone" becomes the
        // selection.
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(b->textCursor().selectedText(), QStringLiteral("gone"));
        QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Description), QStringLiteral("Link: gone"));
        // Return follows the link to the missing Gone.htm, and the description is cleared once the
        // new page opens.
        QTest::keyClick(b, Qt::Key_Return);
        QVERIFY(b->toPlainText().startsWith(u"Topic not found"));
        QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Description), QString());
    }

    void closeHelpClosesTheWindow()
    {
        InitHelp();
        // InitHelp gives a nonzero cookie; CloseHelp sets it back to 0 while closing the window.
        QVERIFY(HelpCookie != 0);
        ShowHelpTopicQuiet(1, QStringLiteral("html\\LoamixOverview.htm"));
        QVERIFY(helpBrowser());
        CloseHelp();
        QVERIFY(!helpBrowser());
        QCOMPARE(HelpCookie, 0);
        // A second call with nothing open must pass without failing.
        CloseHelp(); // again: nothing to close
    }

    void waitBoxIsUpOnlyWhileTheTopicOpens()
    {
        auto* probe = new ProbeHelp;
        // The probe is put in the services' help slot, so topics reach it instead of the real help
        // window; resetServices in cleanup removes it.
        lx::services().help.reset(probe);
        bool upDuring = false;
        probe->during = [&] { upDuring = frmSplashMessege::instance() && frmSplashMessege::instance()->isVisible(); };
        // The probe never reads files, so the topic does not need to exist; it is recorded exactly
        // as given.
        ShowHelpTopic(1, QStringLiteral("html\\SensorsPressure.htm"));
        QVERIFY(upDuring);
        QVERIFY(!frmSplashMessege::instance());
        QCOMPARE(probe->topics, QStringList{QStringLiteral("html\\SensorsPressure.htm")});

        // The quiet form shows no box.
        probe->during = [&] { upDuring = frmSplashMessege::instance() != nullptr; };
        ShowHelpTopicQuiet(2, QStringLiteral("/html/Login.htm"));
        QVERIFY(!upDuring);

        // A key pressed on the box removes it early; the topic still opens and the later
        // unload does nothing.
        probe->during = [] { QTest::keyClick(frmSplashMessege::instance(), Qt::Key_A); };
        ShowHelpTopic(1, QStringLiteral("html\\ErrorsSeating.htm"));
        QCOMPARE(probe->topics.size(), 3);
        QVERIFY(!frmSplashMessege::instance());

        // A viewer that fails still takes the box away.
        probe->during = [] { throw std::runtime_error("viewer failed"); };
        // The exception passes out of ShowHelpTopic, and the box is still removed; the failing
        // topic is not recorded, because during throws before the append.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ShowHelpTopic(1, QStringLiteral("html\\ErrorsSeating.htm")));
        QVERIFY(!frmSplashMessege::instance());
    }

    void waitBoxDotsCycle()
    {
        // Shows the box and sets it up; instance then returns that box until it is unloaded.
        frmSplashMessege::showAndPaint();
        frmSplashMessege* box = frmSplashMessege::instance();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->lblMessege->text(), QStringLiteral("Please Wait"));
        QCOMPARE(box->lblDots->text(), QStringLiteral("."));
        QVERIFY(box->Timer1->isActive());
        QCOMPARE(box->Timer1->interval(), 500);
        // Sizes are in twips converted by lx::tw; the frame and its three children are placed
        // inside the 3615 x 1305 box.
        QCOMPARE(box->size(), QSize(lx::tw(3615), lx::tw(1305)));
        QCOMPARE(box->Frame1->geometry(), lx::twRect(150, 60, 3300, 1110));
        QCOMPARE(box->Picture1->geometry(), lx::twRect(210, 315, 540, 540));
        QCOMPARE(box->lblMessege->geometry(), lx::twRect(945, 420, 1485, 330));
        QCOMPARE(box->lblDots->geometry(), lx::twRect(2475, 420, 615, 330));
        // The message label ends at 945 + 1485 = 2430 twips, 45 twips before the dots label at
        // 2475, so right alignment puts "Please Wait" next to the dots.
        QVERIFY(box->lblMessege->alignment() & Qt::AlignRight);
        for (QLabel* l : {box->lblMessege, box->lblDots}) {
            QCOMPARE(l->font().family(), QStringLiteral("Tahoma"));
            QVERIFY(l->font().bold());
            // All three channels are equal, so the colour is the same grey whatever the byte
            // order.
            QCOMPARE(lx::toBgr(l->palette().color(QPalette::WindowText)), 0x404040u);
        }
        // The message and the dots read as one line and fit their labels.
        for (QLabel* l : {box->lblMessege, box->lblDots}) {
            // Four dots is the longest text the timer produces, so both labels are measured in
            // their widest state.
            l->setText(l == box->lblDots ? QStringLiteral("....") : l->text());
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
            QVERIFY(l->fontMetrics().height() <= l->height());
        }
        saveShot(box, QStringLiteral("frmSplashMessege"));
        box->lblDots->setText(QStringLiteral("."));
        QStringList seen;
        for (int i = 0; i < 5; ++i) {
            // Each tick adds one dot, and after four dots it goes back to one: starting from "."
            // this gives "..", "...", "....", ".", "..".
            box->Timer1_Timer();
            seen << box->lblDots->text();
        }
        QCOMPARE(seen, (QStringList{"..", "...", "....", ".", ".."}));
        // Any text the cycle does not expect is reset to a single dot.
        box->lblDots->setText(QStringLiteral("x"));
        box->Timer1_Timer();
        QCOMPARE(box->lblDots->text(), QStringLiteral("."));

        // Showing it again reuses the one box.
        frmSplashMessege::showAndPaint();
        QCOMPARE(frmSplashMessege::instance(), box);
    }

    void waitBoxGoesOnAClickOnItsFrame()
    {
        frmSplashMessege::showAndPaint();
        QPointer<frmSplashMessege> box = frmSplashMessege::instance();
        // A click inside the frame, 5 pixels from its corner, removes the box at once.
        QTest::mouseClick(box->Frame1, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!frmSplashMessege::instance());
        // The QPointer shows the box is only hidden so far; it is deleted later, by a deferred
        // delete.
        QVERIFY(box && !box->isVisible());
        frmSplashMessege::unloadBox(); // nothing left to unload
        // Flushing deferred deletes destroys the hidden box, which nulls the QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
        // A new box after an early removal is a fresh one.
        frmSplashMessege::showAndPaint();
        QVERIFY(frmSplashMessege::instance() && frmSplashMessege::instance()->isVisible());
        frmSplashMessege::unloadBox();
        QVERIFY(!frmSplashMessege::instance());
    }
};

QTEST_MAIN(tst_basHTMLHelp)
#include "tst_basHTMLHelp.moc"
