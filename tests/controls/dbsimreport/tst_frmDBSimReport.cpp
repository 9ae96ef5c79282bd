// The database-simulation report window: a plain white child window of a fixed size holding
// the control; ShowDBSimReport shows it filled, or a message and no window.
#include "controls/dbsimreport/LXDBSimReport.h"
#include "controls/dbsimreport/frmDBSimReport.h"

#include "app/basGlobal.h"
#include "app/frmMDI.h"
#include "platform/Geometry.h"
#include "platform/Paths.h"
#include "tests/common/RoadTest.h"
#include "TinyDatabase.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

// Each test gets a RoadTest set up with 900 by 800; installFamily below is the hook it overrides
// to prepare the database and the temporary folder.
class tst_frmDBSimReport : public lx::testing::RoadTest {
    Q_OBJECT
public:
    tst_frmDBSimReport() : RoadTest({900, 800}) {}

private:
    // Holds the packed tiny database; the missing-library row also points the install dir here,
    // which has no DLL folder.
    QTemporaryDir folder;
    // Becomes basGlobal::TempPath, so the simulation's result file is written here and not in a
    // shared temporary folder.
    QTemporaryDir temp;
    QString connection;
    // Eight specimen values. The tests copy them into a local array because the call takes a
    // mutable span, and the failure rows cut the copy down to seven values.
    static constexpr std::array<double, 8> sand45 = {0.6, 2.5, 1.2, 7, 15, 0.65, 200, 30};

    // No family: the window is what a caller of the library opens; the simulation's result
    // file goes to the private folder.
    void installFamily() override
    {
        // The guard packs the database on the first call only; any later call reuses the same
        // connection string.
        if (connection.isEmpty())
            connection = testreport::packTinyDatabase(folder.path());
        basGlobal::TempPath = temp.path();
    }

private slots:
    void windowIsAFixedWhiteFrameAroundTheControl()
    {
        lx::frmDBSimReport w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Simulation Report"));
        // The size is given in twips through lx::tw. Equal minimum and maximum sizes are what make
        // the window fixed.
        QCOMPARE(w.size(), QSize(lx::tw(8145), lx::tw(8580)));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(w.autoFillBackground());
        QVERIFY(!w.windowIcon().isNull());
        QCOMPARE(w.ctlLXDBSimReport->objectName(), QStringLiteral("ctlLXDBSimReport"));
        QCOMPARE(w.ctlLXDBSimReport->pos(), QPoint(lx::tw(60), 0));
        QVERIFY(w.rect().contains(w.ctlLXDBSimReport->geometry()));
        // No test type is set until a report is shown.
        QVERIFY(w.ctlLXDBSimReport->mTestType.isEmpty());
    }

    void reportOpensAsAChildWindowOfTheMainWindow()
    {
        // A local copy, so the shared constant is never handed out as a mutable span.
        std::array<double, 8> init = sand45;
        QString results = QStringLiteral("shown.txt");
        lx::frmDBSimReport* w =
            lx::ShowDBSimReport(QStringLiteral("DB CIDC "), results, QStringLiteral("10"), QStringLiteral("T-45"), init,
                                connection, QStringLiteral("Drained test T-45"));
        QVERIFY(w);
        // A successful report raises no message box.
        QVERIFY(s->messages->msgBoxCalls.empty());
        QCOMPARE(main->mdiArea->subWindowList().size(), 1);
        QCOMPARE(main->mdiArea->activeSubWindow()->widget(), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Simulation Report"));
        // The title comes from the database for reference 10 and test T-45, not from the last
        // argument.
        QCOMPARE(w->ctlLXDBSimReport->txtTitle->text(), QStringLiteral("Reference: Forty-five points, 2001"));
        main->mdiArea->closeAllSubWindows();
        // The closed subwindows are only deleted once the posted DeferredDelete events are
        // delivered. Until then the list below could still hold them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main->mdiArea->subWindowList().isEmpty());
    }

    void failureShowsAMessageAndLeavesNoWindow_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("testId");
        QTest::addColumn<int>("values");
        QTest::addColumn<bool>("library");
        // Four ways to fail: one value short, a reference that does not parse as a number, a test
        // id with no points, and no simulation library.
        QTest::newRow("seven values") << "10"
                                      << "T-45" << 7 << true;
        QTest::newRow("reference not a number") << "1x"
                                                << "T-45" << 8 << true;
        QTest::newRow("no points") << "10"
                                   << "NO-SUCH" << 8 << true;
        QTest::newRow("missing library") << "10"
                                         << "T-45" << 8 << false;
    }
    void failureShowsAMessageAndLeavesNoWindow()
    {
        QFETCH(QString, reference);
        QFETCH(QString, testId);
        QFETCH(int, values);
        QFETCH(bool, library);
        // Only the missing-library row moves the install dir.
        if (!library)
            lx::setInstallDir(folder.path()); // no DLL folder there
        std::array<double, 8> init = sand45;
        QString results = QStringLiteral("r.txt");
        // first(values) passes seven or eight of the copied values, as the row asks.
        QVERIFY(!lx::ShowDBSimReport(QStringLiteral("DB CIDC "), results, reference, testId,
                                     std::span<double>(init).first(size_t(values)), connection));
        QCOMPARE(s->messages->msgBoxCalls.size(), size_t(1));
        QCOMPARE(s->messages->msgBoxCalls[0].title, QStringLiteral("Simulation Report"));
        // The message has a fixed first sentence, then a carriage return and the reason.
        QVERIFY(s->messages->msgBoxCalls[0].text.startsWith(QStringLiteral("The report could not be created.\r")));
        QVERIFY(main->mdiArea->subWindowList().isEmpty());
        // Deferred deletes are delivered first, so a window built and then dropped on failure
        // would already be gone. The loop then proves that no report window is left as a top-level
        // window either.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<lx::frmDBSimReport*>(w));
    }
};

QTEST_MAIN(tst_frmDBSimReport)
#include "tst_frmDBSimReport.moc"
