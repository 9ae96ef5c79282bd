// The parametric study's load without windows: tests in normal-stress order, at most three
// whole tests within 301 points, what was left out, empty texts for missing values, and
// the sands of the installed database.
#include "directshear/DirectShearStudy.h"
#include "directshear/DirectShearSoils.h"

#include "DirectShearFixture.h"
#include "platform/Database.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using directshear::ParamStudy;
using Counts = std::vector<int16_t>;

// Each test gets a fresh connection and ParamStudy, but the small database is packed only once per
// suite, in a static. choose looks a sand up by name in StudySands and passes it to chooseSand.
// boxes joins the three normal-stress and void-ratio texts as "stress/ratio", so an empty slot
// reads "/".
class DSStudyTest : public ::testing::Test {
public:
    static inline std::unique_ptr<dsfixture::Packed> db;
    // Packed owns a QTemporaryDir, so resetting it in TearDownTestSuite removes the packed file
    // along with it.
    static void SetUpTestSuite() { db = std::make_unique<dsfixture::Packed>(); }
    static void TearDownTestSuite() { db.reset(); }

    lx::Connection connection;
    ParamStudy study;
    void SetUp() override { connection.Open(db->connection); }

    void choose(const char* name)
    {
        const auto sand = directshear::FindSand(directshear::StudySands(), QString::fromLatin1(name));
        // A failed ASSERT returns only from this helper, so the calling test carries on with the
        // study as it was last chosen.
        ASSERT_TRUE(sand) << name;
        study.chooseSand(connection, *sand);
    }
    QStringList boxes() const
    {
        QStringList t;
        // Only three slots are read, as the study keeps at most three tests.
        for (int k = 0; k < 3; ++k)
            t << study.normalStressText(k) + u'/' + study.voidRatioText(k);
        return t;
    }
};

TEST(DSStudySands, AreTheFourNorthRankinSandsOfTheSetupList)
{
    QStringList names;
    for (const lx::SoilEntry& s : directshear::StudySands())
        names << s.name + u'=' + directshear::ReferenceSql(s.referenceNumber).section(u'=', 1);
    EXPECT_EQ(names, (QStringList{"New North Rankin Dense Sand=103.51", "New North Rankin Loose Sand=103.52",
                                  "Coarse New North Rankin Sand=103.6", "Fine New North Rankin Sand=103.61"}));
    EXPECT_EQ(directshear::ReferenceSql(103.51f), "SELECT * FROM Reference WHERE [Reference Number] =103.51");
    EXPECT_EQ(directshear::StudyTestInfoSql(103.51f),
              "SELECT * FROM TestInfo WHERE ReferenceNumber =103.51 order by [Normal Stress (kPa)]");
}

// Dense: the tests are stored at 200, 50, 400 and 100 kPa; sorted, they become 50, 100, 200, 400,
// and the fourth is dropped. Loose: L-null has no stress and comes first; 10 + 140 = 150 points,
// and adding 152 would give 302 > 301. Coarse: C-050 has no points, so C-100 takes the first slot.
// The first entry of counts is the number of tests, followed by the points of each.
TEST_F(DSStudyTest, TakesAtMostThreeTestsInNormalStressOrderAndSaysWhatWasLeftOut)
{
    struct Case {
        const char* sand;
        QStringList boxes;
        Counts counts;
        QStringList ids;
        const char* leftOut; // a line of the message; "" for none
    } const cases[] = {
        {"New North Rankin Dense Sand",
         {"50/0.911", "100/0.909", "200/0.907"},
         {3, 20, 20, 20, 0, 0, 0, 0, 0, 0, 0},
         {"D-050", "D-100", "D-200"},
         "test D-400 (400 kPa): a report holds at most three tests"},
        {"New North Rankin Loose Sand",
         {"/", "50/1.255", "/"},
         {2, 10, 140, 0, 0, 0, 0, 0, 0, 0, 0},
         {"L-null", "L-050"},
         "test L-100 (100 kPa): its points would take the report past 301 points"},
        {"Coarse New North Rankin Sand",
         {"100/0.91", "/", "/"},
         {1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {"C-100"},
         "test C-050 (50 kPa): no stored points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sand);
        choose(c.sand);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(study.curveCounts(), c.counts);
        EXPECT_EQ(study.testIDs(), c.ids);
        EXPECT_TRUE(study.canReport());
        // The message holds one line per test left out, separated by '\r', so each expected line
        // is looked for as a whole line.
        EXPECT_TRUE(study.message().split(u'\r').contains(QString::fromLatin1(c.leftOut))) << study.message().toStdString();
        // The kept tests must sit back to back in one curve: each starts where the last one ended,
        // and together they stay within ScreenCap.
        int total = 0;
        for (int t = 0; t < study.tests(); ++t) {
            EXPECT_EQ(study.points().testStart(t), total);
            total += study.points().testPoints(t);
        }
        EXPECT_EQ(study.points().points(), total);
        EXPECT_LE(total, lx::ScreenCap);
    }
}

// texts holds the particle size, uniformity and deformation rate of the first test, then the
// specimen height and diameter from Reference, then a stress and void ratio per kept test, padded
// with empty strings to 21.
TEST_F(DSStudyTest, ParameterTextsFollowTheReportLayoutAndReselectionClearsThem)
{
    choose("New North Rankin Dense Sand");
    EXPECT_EQ(study.texts(), (QStringList{"0.25", "2.2", "0.5", "25.4", "63.5", "50", "0.911", "100", "0.909", "200", "0.907",
                                          "",     "",    "",    "",     "",     "",   "",      "",    "",      ""}));
    // A point is rounded as the screen rounds it: displacement 0.1 * 3 to 3 decimals.
    EXPECT_EQ(study.points()(3, 0), 0.3f);
    // Column 2 is the vertical displacement: -0.001 * 3 on row 3, rounded so that it equals the
    // float literal exactly.
    EXPECT_EQ(study.points()(3, 2), -0.003f);

    // Choosing another sand must clear the dense sand's three pairs: only Coarse's single pair
    // remains, followed by 14 empty texts.
    choose("Coarse New North Rankin Sand");
    EXPECT_EQ(study.texts().mid(5), QStringList({"100", "0.91"}) + QStringList(14));
    EXPECT_EQ(study.points().points(), 5);
    EXPECT_EQ(study.sand(), "Coarse New North Rankin Sand");
}

// Fine has tests but no Reference row, so everything is empty: 21 empty texts and 11 zero counts.
TEST_F(DSStudyTest, ASandWithoutReferenceOrTestsHasNothingToReport)
{
    choose("Fine New North Rankin Sand"); // no Reference row
    EXPECT_FALSE(study.canReport());
    EXPECT_EQ(study.texts(), QStringList(21));
    EXPECT_EQ(study.curveCounts(), Counts(11, 0));
    EXPECT_TRUE(study.message().startsWith("The database holds no specimen data of Fine New North Rankin Sand."));

    // A sand whose every test is empty: nothing kept of it.
    dsfixture::Packed empty({{"103.6", "C-050", "0.6,1.8,1.3,0.78,75,0.91,50,0.5", 0}});
    lx::Connection c;
    c.Open(empty.connection);
    // StudySands()[2] is the coarse sand, following the list order checked above; its only test
    // has no points, so no test is kept.
    study.chooseSand(c, directshear::StudySands()[2]);
    EXPECT_FALSE(study.canReport());
    EXPECT_EQ(study.texts(), QStringList(21));
    EXPECT_TRUE(study.message().contains("test C-050 (50 kPa): no stored points"));
    EXPECT_TRUE(study.message().startsWith("No stored test of Coarse New North Rankin Sand can be reported"));
}

// The installed data must fit without loss for every study sand: three tests of 91 points, 3 * 91
// = 273 within 301, from 50 to 200 kPa, with no message.
TEST(DSStudyInstalled, EachSandGivesThreeWholeTestsOf91Points)
{
    lx::Connection c;
    c.Open(dsfixture::installed());
    ParamStudy study;
    for (const lx::SoilEntry& s : directshear::StudySands()) {
        SCOPED_TRACE(s.name.toStdString());
        study.chooseSand(c, s);
        EXPECT_EQ(study.curveCounts(), (Counts{3, 91, 91, 91, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(study.normalStressText(0), "50");
        EXPECT_EQ(study.normalStressText(2), "200");
        EXPECT_EQ(study.message(), "");
    }
}

} // namespace
