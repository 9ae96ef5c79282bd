// The kit's data-acquisition screen on a three-point test: Export and Report wait for the
// end of each run, every replayed point is exported, a second run starts on an empty list,
// a failed load leaves the run under way, closing the screen credits its activity once,
// only after a run, and a screen opened for a run that cannot start goes at once.
#include "lab/ReplayScreen.h"

#include "lab/OpenScreen.h"

#include "DataPacker.h"
#include "app/basGlobal.h"
#include "platform/Database.h"
#include "platform/FormRegistry.h"
#include "platform/ListView.h"
#include "app/ChildWindows.h"
#include "tests/common/FrameTest.h"
#include "tests/common/QuizFiles.h"
#include "tests/common/TestHelpers.h"

#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString Password = QStringLiteral("mobkel");

// The smallest screen a family could write: two columns, the list line per point.
class ThreePointScreen : public lx::ReplayScreen {
public:
    ThreePointScreen()
        : lx::ReplayScreen({.caption = QStringLiteral("Kit screen"),
                            .title = {120, 60, 4800, 330},
                            .list = {120, 480, 4800, 2000},
                            .commands = {.exportData = {5040, 480, 1200, 420},
                                         .report = {5040, 960, 1200, 420},
                                         .help = {5040, 1440, 1200, 420},
                                         .close = {5040, 1920, 1200, 420}},
                            .helpTopic = QStringLiteral("html/Kit.htm")})
    {
        setPointOutputs({.listLine = [this](int k) { listPoint(k, k + 1); }});
    }
    bool StartTest(const QString& connection)
    {
        const lx::PointColumn columns[] = {{QStringLiteral("No."), 600, lx::ListView::lvwColumnLeft, QStringLiteral("No.")},
                                           {QStringLiteral("a"), 1000, lx::ListView::lvwColumnCenter, QStringLiteral("a")},
                                           {QStringLiteral("b"), 1000, lx::ListView::lvwColumnCenter, QStringLiteral("b")}};
        const QString sql = QStringLiteral("SELECT * FROM TestResults WHERE TestID = ? ORDER BY [Point Number]");
        if (!loadRun({.title = QStringLiteral("Kit test"),
                      .list = columns,
                      .columns = {lx::ColumnRule::field(3).rounded(1), lx::ColumnRule::field(4).rounded(1)},
                      .test = {connection, sql, {QStringLiteral("T1")}, QStringLiteral("T1")},
                      .credit = lx::activities::DirectShear}))
            return false;
        beginRun();
        return true;
    }
    void runToTheEnd()
    {
        while (Timer1->isActive())
            Timer1_Timer();
    }
    void cmdReport_Click() override {}

    int runEnds = 0;

private:
    void showRunEnd() override
    {
        EXPECT_TRUE(cmdReport->isEnabled()) << "the family's end comes after the base's";
        ++runEnds;
    }
};

class ReplayScreenTest : public lx::testing::FrameTest {
public:
    static inline QTemporaryDir* packed = nullptr;
    static inline lx::testing::QuizFiles* quizzes = nullptr;
    static inline QString points;

    static void SetUpTestSuite()
    {
        packed = new QTemporaryDir;
        const QString source = packed->filePath(QStringLiteral("source"));
        lx::testing::writeFile(
            source + QStringLiteral("/schema.sql"),
            "CREATE TABLE TestResults (ReferenceNumber REAL, TestID TEXT, [Point Number] INTEGER, a REAL, b REAL);\n");
        lx::testing::writeFile(source + QStringLiteral("/TestResults.csv"),
                               "ReferenceNumber,TestID,Point Number,a,b\n1,T1,1,0,10\n1,T1,2,0.5,20\n1,T1,3,1,30\n");
        points = packed->filePath(QStringLiteral("points.db"));
        lx::pack::packDatabase(source, Password, points);
        quizzes = new lx::testing::QuizFiles;
    }
    static void TearDownTestSuite()
    {
        delete packed;
        packed = nullptr;
        delete quizzes;
        quizzes = nullptr;
    }

    QTemporaryDir dir;

    void SetUp() override
    {
        FrameTest::SetUp();
        basGlobal::QuizFileConnection = quizzes->fresh();
    }

    static QString connection() { return lx::ConnectionString::format(points, Password); }
};

TEST_F(ReplayScreenTest, ExportAndReportWaitForTheEndOfEveryRun)
{
    auto screen = std::make_unique<ThreePointScreen>();
    const auto commandsOn = [&] { return screen->cmdExportData->isEnabled() && screen->cmdReport->isEnabled(); };
    const auto commandsOff = [&] { return !screen->cmdExportData->isEnabled() && !screen->cmdReport->isEnabled(); };
    EXPECT_TRUE(commandsOff());

    ASSERT_TRUE(screen->StartTest(connection()));
    EXPECT_EQ(screen->lblTitle->text(), "Kit test");
    EXPECT_TRUE(screen->Timer1->isActive());
    for (int k = 0; k < 3; ++k) {
        screen->Timer1_Timer();
        EXPECT_TRUE(commandsOff()) << "after point " << k;
    }
    ASSERT_EQ(screen->lvwData->lineCount(), 3);
    EXPECT_EQ(screen->lvwData->cellText(2, 0), "3");
    EXPECT_EQ(screen->lvwData->cellText(2, 1), "1");
    EXPECT_EQ(screen->lvwData->cellText(2, 2), "30");
    // Without an export line of its own the screen exports every point whole.
    EXPECT_EQ(screen->exportText.text().split(u'\n').mid(2),
              (QStringList{"No.\ta\tb\t", "1\t0\t10\t", "2\t0.5\t20\t", "3\t1\t30\t"}));
    EXPECT_EQ(screen->runEnds, 0);
    screen->Timer1_Timer();
    EXPECT_FALSE(screen->Timer1->isActive());
    EXPECT_TRUE(commandsOn());
    EXPECT_EQ(screen->runEnds, 1);

    // A second run on the same screen starts on an empty list and waits again.
    ASSERT_TRUE(screen->StartTest(connection()));
    EXPECT_EQ(screen->lvwData->lineCount(), 0);
    EXPECT_TRUE(commandsOff());
    EXPECT_TRUE(screen->Timer1->isActive());
    screen->runToTheEnd();
    EXPECT_EQ(screen->lvwData->lineCount(), 3);
    EXPECT_EQ(screen->exportText.points(), 3);
    EXPECT_TRUE(commandsOn());
    EXPECT_EQ(screen->runEnds, 2);

    screen->cmdHelp->click();
    ASSERT_EQ(scripted.help->shown.size(), 1u);
    EXPECT_EQ(scripted.help->shown[0].topic, "html/Kit.htm");
    EXPECT_TRUE(pressed.empty()) << "no credit before the screen closes";
}

// A test that cannot be had leaves the run under way as it was.
TEST_F(ReplayScreenTest, AFailedLoadKeepsTheRunUnderWay)
{
    ThreePointScreen screen;
    ASSERT_TRUE(screen.StartTest(connection()));
    screen.Timer1_Timer();
    EXPECT_FALSE(screen.StartTest(lx::ConnectionString::format(dir.filePath(QStringLiteral("missing.db")), Password)));
    EXPECT_TRUE(screen.Timer1->isActive());
    EXPECT_EQ(screen.lvwData->lineCount(), 1);
    screen.runToTheEnd();
    EXPECT_EQ(screen.lvwData->lineCount(), 3);
}

// Every road that closes a screen gives the credit as the window closes, once, after the
// window (and its child window) is hidden; the destructor that follows gives none.
TEST_F(ReplayScreenTest, ClosingGivesTheCreditOnceAndTheDestructorNone)
{
    QPointer<QWidget> closing;
    std::vector<bool> shownAtPress;
    basGlobal::Hooks().pressQuizButton = [&](int n) {
        pressed.push_back(n);
        QWidget* frame = closing ? lx::ChildFrame(closing) : nullptr;
        shownAtPress.push_back((closing && closing->isVisible()) || (frame && frame->isVisible()));
    };
    struct Road {
        const char* what;
        std::function<void(ThreePointScreen&, QMdiArea&)> close;
    } const roads[] = {
        {"close()",
         [](ThreePointScreen& s, QMdiArea&) {
             s.show();
             s.close();
         }},
        {"Close",
         [](ThreePointScreen& s, QMdiArea&) {
             s.show();
             s.cmdClose->click();
         }},
        {"Close in a child window",
         [](ThreePointScreen& s, QMdiArea& area) {
             lx::showChildWindow(&area, &s);
             s.cmdClose->click();
         }},
        {"the child window's close (Ctrl+F4)",
         [](ThreePointScreen& s, QMdiArea& area) {
             lx::showChildWindow(&area, &s);
             area.closeActiveSubWindow();
         }},
    };
    for (const Road& road : roads) {
        pressed.clear();
        QMdiArea area;
        area.show();
        shownAtPress.clear();
        QPointer<ThreePointScreen> screen = new ThreePointScreen;
        closing = screen.data();
        ASSERT_TRUE(screen->StartTest(connection())) << road.what;
        screen->Timer1_Timer();
        road.close(*screen, area);
        ASSERT_FALSE(screen.isNull()) << road.what;
        EXPECT_FALSE(screen->Timer1->isActive()) << road.what;
        EXPECT_EQ(pressed, std::vector<int>{lx::activities::DirectShear.quizButton}) << road.what;
        EXPECT_EQ(shownAtPress, std::vector<bool>{false}) << road.what << ": hidden before its quiz opens";
        screen->close();
        lx::testing::settle();
        delete screen.data();
        EXPECT_EQ(pressed, std::vector<int>{lx::activities::DirectShear.quizButton}) << road.what;
    }
}

// A screen that never ran earns nothing; nor does one deleted without a close (the
// program's end closes its windows first), which shows no box either.
TEST_F(ReplayScreenTest, NoCreditWithoutARunOrWithoutAClose)
{
    const QString unreadable = lx::ConnectionString::format(dir.filePath(QStringLiteral("missing.db")), Password);
    {
        ThreePointScreen neverStarted;
    }
    {
        ThreePointScreen failed;
        EXPECT_FALSE(failed.StartTest(unreadable));
        EXPECT_FALSE(failed.Timer1->isActive());
        EXPECT_FALSE(failed.cmdReport->isEnabled());
    }
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(scripted.messages->msgBoxCalls.size(), 1u) << "the unreadable database is told once";
    {
        ThreePointScreen midRun;
        ASSERT_TRUE(midRun.StartTest(connection()));
        midRun.Timer1_Timer();
    }
    EXPECT_TRUE(pressed.empty()) << "deleted in mid-replay without a close";
    EXPECT_EQ(lx::testing::QuizFiles::attempts(basGlobal::QuizFileConnection, lx::activities::DirectShear.id), 0);
    EXPECT_EQ(scripted.messages->msgBoxCalls.size(), 1u);
}

// A screen made for a run that cannot start goes at once, unseen and without credit; one
// that starts comes to the front, numbering its lines and tips from 1.
TEST_F(ReplayScreenTest, OpeningAScreenShowsItOrDiscardsItAtOnce)
{
    const QString unreadable = lx::ConnectionString::format(dir.filePath(QStringLiteral("missing.db")), Password);
    QPointer<ThreePointScreen> made;
    EXPECT_EQ(lx::openScreen<ThreePointScreen>([&](ThreePointScreen& s) {
                  made = &s;
                  return s.StartTest(unreadable);
              }),
              nullptr);
    EXPECT_TRUE(made.isNull());

    QPointer<ThreePointScreen> opened =
        lx::openScreen<ThreePointScreen>([&](ThreePointScreen& s) { return s.StartTest(connection()); });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    opened->runToTheEnd();
    EXPECT_EQ(opened->lvwData->cellText(0, 0), "1");
    EXPECT_EQ(opened->lvwData->topLevelItem(2)->toolTip(0), "Point Number: 3");
    EXPECT_TRUE(pressed.empty());
    opened->close();
    delete opened.data();
}

// The one screen of its kind: a first run that cannot start leaves none; a later one that
// cannot start leaves the open screen with the run it had.
TEST_F(ReplayScreenTest, ASharedScreenKeepsItsRunWhenTheNextCannotStart)
{
    using Shared = lx::SingleInstance<ThreePointScreen>;
    const QString unreadable = lx::ConnectionString::format(dir.filePath(QStringLiteral("missing.db")), Password);
    const auto open = [](const QString& c) {
        return lx::openSharedScreen<ThreePointScreen>([&](ThreePointScreen& s) { return s.StartTest(c); });
    };
    EXPECT_EQ(open(unreadable), nullptr);
    EXPECT_FALSE(Shared::exists());

    ThreePointScreen* screen = open(connection());
    ASSERT_TRUE(screen);
    EXPECT_EQ(Shared::peek(), screen);
    screen->Timer1_Timer();
    EXPECT_EQ(open(unreadable), nullptr);
    ASSERT_EQ(Shared::peek(), screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->Timer1->isActive());
    EXPECT_EQ(screen->lvwData->lineCount(), 1);
    EXPECT_EQ(open(connection()), screen) << "the next run starts on the same screen";
    EXPECT_EQ(screen->lvwData->lineCount(), 0);
    Shared::unload();
}

} // namespace
