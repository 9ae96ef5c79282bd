// The frame's small windows drawn offscreen with the installed pictures and fonts: every
// logo is shown whole inside its picture box, and nothing is clipped.
#include "basGlobal.h"
#include "dlgMesseges.h"
#include "frmAbout.h"
#include "frmLogin.h"
#include "frmMDI.h"
#include "frmMessege.h"
#include "frmOptions.h"
#include "frmSplash.h"
#include "frmSplashMessege.h"

#include "platform/FormRegistry.h"
#include "platform/Geometry.h"
#include "platform/Paths.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/common/TestHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using lx::testing::checkLabelsFit;
using lx::testing::saveShot;

namespace {

// The picture a label shows lies whole inside it: scaled to fit, never cut.
void checkPictureFits(const QLabel* box, QSize expected)
{
    // Fails when the label has no picture, when the picture is not the expected size, or when it
    // is larger than the label in either direction.
    const QPixmap p = box->pixmap();
    QVERIFY2(!p.isNull(), "no picture");
    QCOMPARE(p.size(), expected);
    QVERIFY(p.width() <= box->width() && p.height() <= box->height());
}

} // namespace

class tst_dialogPictures : public QObject {
    Q_OBJECT
    std::unique_ptr<lx::testing::ScriptedServices> scripted;

private slots:
    void initTestCase()
    {
        // The real install tree built beside the tests, so the pictures and fonts are the
        // installed ones.
        lx::setInstallDir(QStringLiteral(LOAMIX_INSTALL_DIR));
        basGlobal::InstallFontSubstitutions();
        // The path is given with backslashes, as the program writes it; the message tells the
        // runner that the tree has not been built yet.
        QVERIFY2(QFileInfo::exists(lx::installPath(QStringLiteral("\\pictures\\icons\\LXicon.gif"))),
                 "build the whole tree first");
        // The logo is 32 x 32 pixels; the expected sizes below are worked out from this.
        QCOMPARE(QPixmap(lx::installPath(QStringLiteral("\\pictures\\icons\\LXicon.gif"))).size(), QSize(32, 32));
    }
    // Each test gets fresh scripted services, which cleanup drops again.
    void init() { scripted = std::make_unique<lx::testing::ScriptedServices>(); }
    void cleanup() { scripted.reset(); }

    void messageBox_data()
    {
        // The longest messages the program puts in the box, by button count.
        const QString quiz =
            QStringLiteral("Open your Quiz Score file to enable the Quiz\r\r-'Open' the [ *.lxq ] file previously saved by you\r"
                           "-'Create' new file and save it for future use\r-'Disable' the quiz to remove quiz option.");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // One row for each button count, each with the longest message the program shows with that
        // many buttons.
        QTest::newRow("1 start-up") << 1 << QStringLiteral("Loa-mix")
                                    << QStringLiteral("You may proceed to Simulations by selecting the relevent module from "
                                                      "Simulation Menu at the top.\r\rAlternatively, you may use the Short "
                                                      "Cuts for various Simulation Modules. (Icons below the Menu Bar)");
        QTest::newRow("2 export") << 2 << QStringLiteral("Export Data")
                                  << QStringLiteral("\r    Selected file already exits.\r    Do you wish to overwrire the "
                                                    "file or open a new file?");
        QTest::newRow("2 attempts") << 2 << QStringLiteral("Specimen Dimensions")
                                    << QStringLiteral("Failed in last three attempts. Do you wish to ...\r\r'Continue' "
                                                      "entering the value, or\r'Move on' to the next step and loose 10% "
                                                      "grade from this segment");
        QTest::newRow("3 quiz") << 3 << QStringLiteral("Quiz Option") << quiz;
        QTest::newRow("4 quiz") << 4 << QStringLiteral("Quiz Option") << quiz;
    }
    void messageBox()
    {
        QFETCH(int, count);
        QFETCH(QString, title);
        QFETCH(QString, message);
        // Drops the scripted services, so msgs is called with none installed.
        scripted.reset();
        bool checked = false;
        // A zero-delay timer runs once msgs is waiting for an answer; the guard clicks the first
        // button even if a check fails, so msgs always returns.
        QTimer::singleShot(0, qApp, [&] {
            dlgMesseges* box = dlgMesseges::shown();
            QVERIFY(box);
            const auto finish = qScopeGuard([box] { box->cmdResponse_Click(0); });
            // 350 x 400 twips: the 32-pixel logo is scaled down to the box's width.
            checkPictureFits(box->Picture1, QSize(lx::tw(350), lx::tw(350)));
            checkLabelsFit(box);
            saveShot(box, QStringLiteral("pictures-dlgMesseges-%1").arg(QTest::currentDataTag()).replace(u' ', u'_'));
            checked = true;
        });
        dlgMesseges::msgs(int16_t(count), title, message, QStringLiteral("Continue"), QStringLiteral("Move on"),
                          QStringLiteral("Disable"), QStringLiteral("New File"));
        // Shows that the timer body ran before msgs returned.
        QVERIFY(checked);
    }

    void waitBox()
    {
        frmSplashMessege::showAndPaint();
        frmSplashMessege* box = frmSplashMessege::instance();
        QVERIFY(box);
        // 540 twips is 36 pixels: the 32-pixel logo is shown at its own size.
        checkPictureFits(box->Picture1, QSize(32, 32));
        // The widest dots text, so the label fit is checked in the worst case.
        box->lblDots->setText(QStringLiteral("...."));
        checkLabelsFit(box);
        saveShot(box, QStringLiteral("pictures-frmSplashMessege"));
        frmSplashMessege::unloadBox();
    }

    void splash()
    {
        frmSplash::ShowSplash();
        // The splash exists as a single instance, which is taken here and unloaded at the end so
        // later tests start without it.
        frmSplash& s = lx::SingleInstance<frmSplash>::get();
        QVERIFY(!s.windowIcon().isNull());
        QVERIFY(!s.picLogo->pixmap().isNull());
        QVERIFY(s.picLogo->pixmap().width() <= s.picLogo->width() && s.picLogo->pixmap().height() <= s.picLogo->height());
        checkLabelsFit(&s);
        saveShot(&s, QStringLiteral("pictures-frmSplash"));
        lx::SingleInstance<frmSplash>::unload();
    }

    void about()
    {
        frmAbout a;
        a.show();
        QVERIFY(!a.windowIcon().isNull());
        checkPictureFits(a.picIcon, QSize(32, 32));
        checkLabelsFit(&a);
        saveShot(&a, QStringLiteral("pictures-frmAbout"));
    }

    void login()
    {
        // The login window is built with TempPath pointing at the install folder, followed by a
        // slash, and must report itself loaded.
        basGlobal::TempPath = QStringLiteral(LOAMIX_INSTALL_DIR) + u'/';
        frmLogin w;
        QVERIFY(w.isLoaded());
        w.show();
        QTest::keyClicks(w.txtUserName, QStringLiteral("student"));
        QTest::keyClicks(w.txtPassword, QStringLiteral("soil"));
        checkLabelsFit(&w);
        saveShot(&w, QStringLiteral("pictures-frmLogin"));
    }

    void options()
    {
        frmOptions d;
        d.show();
        QVERIFY(!d.windowIcon().isNull());
        checkLabelsFit(&d);
        saveShot(&d, QStringLiteral("pictures-frmOptions"));
    }

    void logoStrip()
    {
        frmMDI main;
        main.show();
        // The strip is looked up as a child of the main window.
        frmMessege* strip = main.findChild<frmMessege*>();
        QVERIFY(strip);
        checkPictureFits(strip->imgLogo, QSize(32, 32));
        // The banner is drawn from the strip's left edge at its own size, and carried on
        // to the strip's end.
        QCOMPARE(strip->height(), 40);
        QCOMPARE(strip->Picture1->geometry(), strip->rect());
        const QImage banner(QStringLiteral(":/forms/frmMessege/Picture1.png"));
        QCOMPARE(banner.size(), QSize(640, 40));
        // At 500 pixels the strip is narrower than the 640-pixel banner, so the picture stays 640
        // wide; at 900 it grows to 900.
        for (int width : {500, 900}) {
            main.resize(width, main.height());
            // Retried until the strip has followed the main window's new width, which may take
            // more than one event pass.
            QTRY_COMPARE(strip->width(), strip->parentWidget()->width());
            const QImage shown = strip->Picture1->pixmap().toImage().convertToFormat(banner.format());
            QCOMPARE(shown.size(), QSize(qMax(640, strip->width()), 40));
            // The first 640 columns are the banner itself, unscaled.
            QCOMPARE(shown.copy(0, 0, 640, 40), banner);
            // At 900, the last column at row 35 repeats the banner's last column at that row, so
            // the banner is carried on to the strip's end.
            QCOMPARE(shown.pixelColor(shown.width() - 1, 35), banner.pixelColor(639, 35));
        }
        saveShot(&main, QStringLiteral("pictures-frmMDI"));
        saveShot(strip, QStringLiteral("pictures-frmMessege"));
    }

    // An install folder without pictures: every window still comes up, its boxes empty.
    void withoutInstalledPictures()
    {
        QTemporaryDir empty;
        // An empty folder as the install; the guard puts the real install back even if a check
        // fails, so later tests still find the pictures.
        lx::setInstallDir(empty.path());
        const auto restore = qScopeGuard([] { lx::setInstallDir(QStringLiteral(LOAMIX_INSTALL_DIR)); });

        bool checked = false;
        QTimer::singleShot(0, qApp, [&] {
            dlgMesseges* box = dlgMesseges::shown();
            QVERIFY(box);
            const auto finish = qScopeGuard([box] { box->cmdResponse_Click(0); });
            QVERIFY(box->Picture1->pixmap().isNull());
            checked = true;
        });
        // The guard clicks the first button, and msgs answers 1: answers count from 1.
        QCOMPARE(dlgMesseges::msgs(1, QStringLiteral("Loa-mix"), QStringLiteral("Go on."), QStringLiteral("OK"), QString(),
                                   QString(), QString()),
                 int16_t(1));
        QVERIFY(checked);

        frmSplashMessege::showAndPaint();
        QVERIFY(frmSplashMessege::instance()->Picture1->pixmap().isNull());
        QCOMPARE(frmSplashMessege::instance()->lblMessege->text(), QStringLiteral("Please Wait"));
        frmSplashMessege::unloadBox();

        frmAbout a;
        QVERIFY(a.windowIcon().isNull());
        frmOptions d;
        QVERIFY(d.windowIcon().isNull());
        frmMDI main;
        main.show();
        frmMessege* strip = main.findChild<frmMessege*>();
        QVERIFY(strip && strip->imgLogo->pixmap().isNull());
    }
};

QTEST_MAIN(tst_dialogPictures)
#include "tst_dialogPictures.moc"
