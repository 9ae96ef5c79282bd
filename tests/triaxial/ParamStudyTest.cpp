// The parametric study's logic against a fixture database and the installed ones: the
// soils, windows and queries, the distinct values with their tests, and the study arrays.
#include "triaxial/ParamStudy.h"
#include "triaxial/TriaxialSoils.h"

#include "StudyFixture.h"
#include "platform/Database.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

namespace {

using paramstudy::ParamStudy;
using paramstudy::Varies;

// Copies the study's value-box texts into a vector, so that a whole list of boxes compares in one
// EXPECT_EQ.
std::vector<QString> boxes(const ParamStudy& s) { return {s.values().begin(), s.values().end()}; }
// Skips text()[0], which holds the study's title (checked in the first fixture test), so the
// result has one test identifier per value box.
std::vector<QString> ids(const ParamStudy& s) { return {s.text().begin() + 1, s.text().end()}; }

// Packs the fixture database once for the whole suite and opens a new connection to it in SetUp
// before each test. The static member outlives the tests and is released in TearDownTestSuite,
// where its QTemporaryDir removes the packed file.
class ParamStudyFixture : public ::testing::Test {
public:
    static inline std::unique_ptr<studyfixture::Packed> sand;
    static void SetUpTestSuite() { sand = std::make_unique<studyfixture::Packed>("sand.lxr", studyfixture::sandTests()); }
    static void TearDownTestSuite() { sand.reset(); }
    lx::Connection c;
    // The connection must be open before a test calls chooseSoil, because chooseSoil reads the
    // soil's tests through it.
    void SetUp() override { c.Open(sand->connection); }
};

// soils() depends on all three arguments. The UUC code keeps its four-character width with a
// trailing space, and a kind with no study soils for a code gives an empty list.
TEST(ParamStudySoils, ListsAndWindowsFollowTestTypeKindAndParameter)
{
    // "Sacramento river sand" and "Sacramento river sand." with a period are separate entries, and
    // the cases below give them different windows.
    EXPECT_EQ(paramstudy::soils("CIDC", "Sand", Varies::VoidRatio),
              (QStringList{"Ottawa sand", "Chattahoochee river sand", "Sacramento river sand", "Sacramento river sand."}));
    EXPECT_EQ(paramstudy::soils("UUC ", "Clay", Varies::ConfiningPressure),
              (QStringList{"Soft Bothkennar Clay", "Lagunillas Clay"}));
    EXPECT_TRUE(paramstudy::soils("CIDC", "Clay", Varies::VoidRatio).isEmpty());
    EXPECT_TRUE(paramstudy::soils("CIUC", "Gravel", Varies::ConfiningPressure).isEmpty());

    // Each case pairs a soil's window with the full SQL it yields. A confining-pressure window
    // bounds e for sands and WaterContent(%) for clays; a void-ratio window bounds Sigma3. For
    // example, Ottawa sand's 0.84 to 0.86 centres on the 0.85 that the fixture test shows as
    // fixedText.
    struct Case {
        const char *soil, *code;
        Varies varies;
        const char* sql;
    } const cases[] = {
        {"Ottawa sand", "CIDC", Varies::ConfiningPressure,
         "SELECT * FROM TestInfo WHERE ReferenceNumber = 7 And e BETWEEN 0.84 And 0.86"},
        {"Dune Sand", "CIUC", Varies::ConfiningPressure,
         "SELECT * FROM TestInfo WHERE ReferenceNumber = 10 And e BETWEEN 0.735 And 0.795"},
        {"Quebec Sand", "CIUC", Varies::ConfiningPressure,
         "SELECT * FROM TestInfo WHERE ReferenceNumber = 12.1 And e BETWEEN 0.695 And 0.735"},
        {"Soft Bangkok Clay", "CIUC", Varies::ConfiningPressure,
         "SELECT * FROM TestInfo WHERE ReferenceNumber = 5.1 And [WaterContent(%)] BETWEEN 111 And 113"},
        {"Soft Bangkok Clay", "CIDC", Varies::ConfiningPressure,
         "SELECT * FROM TestInfo WHERE ReferenceNumber = 5 And [WaterContent(%)] BETWEEN 111 And 113"},
        {"Kaolin Clay", "CIDC", Varies::ConfiningPressure,
         "SELECT * FROM TestInfo WHERE ReferenceNumber = 15 And [WaterContent(%)] BETWEEN -1 And 1"},
        {"Sacramento river sand.", "CIDC", Varies::VoidRatio,
         "SELECT * FROM TestInfo WHERE ReferenceNumber = 20 And [Sigma3 (kPa)] BETWEEN 94 And 96"},
        {"Sacramento river sand", "CIDC", Varies::VoidRatio,
         "SELECT * FROM TestInfo WHERE ReferenceNumber = 20 And [Sigma3 (kPa)] BETWEEN 3804 And 3806"},
    };
    for (const Case& k : cases) {
        const auto w = paramstudy::soilWindow(k.soil, k.code, k.varies);
        ASSERT_TRUE(w) << k.soil;
        // studySql's second argument is derived from the expected text: it is true when the SQL
        // names the water-content column, which is how the clay rows select that column instead of
        // e.
        EXPECT_EQ(paramstudy::studySql(*w, QString(k.sql).contains("Water"), k.varies), QString(k.sql)) << k.soil;
    }
    // A soil without a window for the parameter.
    EXPECT_FALSE(paramstudy::soilWindow("Toyoura sand", "CIDC", Varies::VoidRatio));
    // The dotted Sacramento name has only a void-ratio window, so a soil can be listed for one
    // parameter and have no window for the other.
    EXPECT_FALSE(paramstudy::soilWindow("Sacramento river sand.", "CIDC", Varies::ConfiningPressure));
}

// The study's lists name soils of the shared soil table: each of its kind, in the database
// the study reads, offered for the test type or as a study name, and with a window.
TEST(ParamStudySoils, EveryListedSoilIsARowOfTheSoilTableInTheStudysDatabase)
{
    // Counts every soil listed over all 18 combinations of code, kind and parameter, and checks
    // the count against the expected total at the end.
    int listed = 0;
    for (const char* code : {"CIDC", "CIUC", "UUC "})
        for (const char* kind : {"Clay", "Gravel", "Sand"})
            for (const Varies varies : {Varies::ConfiningPressure, Varies::VoidRatio})
                for (const QString& soil : paramstudy::soils(code, kind, varies)) {
                    ++listed;
                    // Among rows with the soil's name, the first is kept unless a later row is
                    // offered for this code, which then replaces it. A name repeated in the table
                    // therefore resolves to a row of the current test type where one exists.
                    const triaxial::Soil* row = nullptr;
                    for (const triaxial::Soil& s : triaxial::SoilTable())
                        if (s.name == soil && (!row || s.offeredFor.contains(QString(code))))
                            row = &s;
                    ASSERT_TRUE(row) << soil.toStdString();
                    EXPECT_EQ(row->kind, QString(kind)) << soil.toStdString();
                    // The row's file must be the tests file of its kind and code, which is the
                    // database the study reads.
                    EXPECT_EQ(row->file, triaxial::TestsFile(QString(kind), QString(code))) << soil.toStdString();
                    // A soil can be listed under a code it is not offered for, provided its row is
                    // offered as a "Study" soil.
                    EXPECT_TRUE(row->offeredFor.contains(QString(code)) || row->offeredFor.contains("Study"))
                        << soil.toStdString() << code;
                    const auto w = paramstudy::soilWindow(soil, code, varies);
                    ASSERT_TRUE(w) << soil.toStdString() << code;
                    // The window's reference number must equal the row's, so that the study's
                    // "ReferenceNumber =" clause selects this soil's tests.
                    EXPECT_EQ(w->referenceNumber, row->referenceNumber) << soil.toStdString() << code;
                }
    // The expected total, 28, is written as the sum of the list sizes.
    EXPECT_EQ(listed, 2 + 4 + 4 + 3 + 4 + 2 + 4 + 4 + 1);
}

TEST_F(ParamStudyFixture, DistinctRoundedValuesAscendWithTheFirstTestOfEach)
{
    // The study is built from the kind and the 21-character study simType. chooseVaries comes
    // before chooseSoil here and in the other tests, because a later chooseVaries empties the soil
    // choice (see the void-ratio test).
    ParamStudy s("Sand", "CIDC Parametric Study");
    s.chooseVaries(Varies::ConfiningPressure);
    ASSERT_TRUE(s.chooseSoil("Ottawa sand", c));
    // Stored 300, 100, 200, 100.4, 400: 100.4 adds nothing, the loose test lies outside.
    EXPECT_EQ(boxes(s), (std::vector<QString>{"100", "200", "300", "400", ""}));
    // Each identifier is the first stored test of its rounded value, in stored order. That is why
    // OT-100 is shown rather than OT-100b, whose 100.4 also rounds to 100.
    EXPECT_EQ(ids(s), (std::vector<QString>{"OT-100", "OT-200", "OT-300", "OT-400", ""}));
    // The fixed value is the centre of the soil's void-ratio window, 0.84 to 0.86.
    EXPECT_EQ(s.fixedText(), "0.85");
    EXPECT_EQ(s.text()[0], "Effect of Confining Pressure on Shear Behavior of Ottawa sand");
    // The layout of StudyData: kind, the first test's five specimen values, c, the boxes.
    const ParamStudy::Data d = s.reportData();
    // Position 0 is 0 here and 1 in the void-ratio study. Positions 1 to 5 are OT-100's 0.4, 1.7,
    // 1.1, 5 and 15. Position 6 is the fixed value, held as a float and so compared as
    // double(0.85f). Positions 7 to 11 are the boxes, with 0 for the empty fifth box. The loop
    // reads want at each of d's positions, so d may hold at most these 12.
    const ParamStudy::Data want = {0, 0.4, 1.7, 1.1, 5, 15, double(0.85f), 100, 200, 300, 400, 0};
    for (size_t i = 0; i < d.size(); ++i)
        EXPECT_EQ(d[i], want[i]) << "position " << i;
    // testName joins "Get", the code taken from the simType, and the kind.
    EXPECT_EQ(s.testName(), "Get CIDC Sand");
    EXPECT_TRUE(s.canReport());
}

TEST_F(ParamStudyFixture, AtMostFiveValuesAndNoValueOfAnEarlierSoil)
{
    ParamStudy s("Gravel", "CIDC Parametric Study");
    s.chooseVaries(Varies::ConfiningPressure);
    // The Ottawa tests are not gravel: a soil of another list is refused.
    EXPECT_FALSE(s.chooseSoil("Ottawa sand", c));
    // The fixture holds six basalt tests at 700 to 1200 kPa, but only the first five distinct
    // values fill the boxes, so 1200 is left out.
    ASSERT_TRUE(s.chooseSoil("Napa Basalt # 1", c));
    EXPECT_EQ(boxes(s), (std::vector<QString>{"700", "800", "900", "1000", "1100"}));
    EXPECT_EQ(ids(s).back(), "NB-1100");
    // The basalt's first test has no average diameter: 0, not a value of another soil.
    EXPECT_EQ(s.data()[1], 0);
    // Position 2 is NB-700's second specimen value, 5.8, which follows the Null stored before it.
    EXPECT_EQ(s.data()[2], 5.8);

    // A second study on the Sand list sets up a choice that replaces one that already had values.
    ParamStudy sand("Sand", "CIDC Parametric Study");
    sand.chooseVaries(Varies::ConfiningPressure);
    ASSERT_TRUE(sand.chooseSoil("Ottawa sand", c));
    ASSERT_EQ(sand.data()[1], 0.4);
    // A soil with no stored test in its window: empty boxes, no identifiers, no specimen
    // values left from the Ottawa sand, and nothing to report.
    ASSERT_TRUE(sand.chooseSoil("Toyoura sand", c));
    // Toyoura sand has a confining-pressure window that matches no fixture test, so chooseSoil
    // succeeds but gives no values.
    EXPECT_EQ(sand.valueCount(), 0);
    EXPECT_EQ(ids(sand), std::vector<QString>(5));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(sand.data()[size_t(i)], 0) << i;
    // Position 6 still takes the window's fixed value, held as a float, even though there are no
    // tests.
    EXPECT_EQ(sand.data()[6], double(0.61f));
    // With no value there is nothing to report, yet testName still follows the code and the kind.
    EXPECT_FALSE(sand.canReport());
    EXPECT_EQ(sand.testName(), "Get CIDC Sand");
}

TEST_F(ParamStudyFixture, VoidRatiosRoundToTwoDecimalsAndAnotherParameterEmptiesTheChoice)
{
    ParamStudy s("Sand", "CIDC Parametric Study");
    s.chooseVaries(Varies::VoidRatio);
    ASSERT_TRUE(s.chooseSoil("Ottawa sand", c));
    // In a void-ratio study the window bounds Sigma3 at 233 ± 1. This admits only OT-233a at 233
    // and OT-233b at 232.5.
    EXPECT_EQ(s.sql(), "SELECT * FROM TestInfo WHERE ReferenceNumber = 7 And [Sigma3 (kPa)] BETWEEN 232 And 234");
    // Void ratios round to two decimals and ascend. OT-233b's 0.6549 becomes 0.65 and comes before
    // OT-233a's 0.7012, which becomes 0.70 and shows as "0.7".
    EXPECT_EQ(boxes(s), (std::vector<QString>{"0.65", "0.7", "", "", ""}));
    EXPECT_EQ(ids(s), (std::vector<QString>{"OT-233b", "OT-233a", "", "", ""}));
    // Position 0 is 1 for a void-ratio study.
    EXPECT_EQ(s.data()[0], 1);
    EXPECT_EQ(s.fixedText(), "233");
    // Position 7, the first box, holds the rounded 0.65 rather than the stored 0.6549.
    EXPECT_EQ(s.reportData()[7], 0.65);

    // Switching the parameter clears the soil, the values and the fixed text, so the earlier
    // window no longer applies.
    s.chooseVaries(Varies::ConfiningPressure);
    EXPECT_EQ(s.valueCount(), 0);
    EXPECT_TRUE(s.soil().isEmpty());
    EXPECT_TRUE(s.fixedText().isEmpty());
    EXPECT_FALSE(s.canReport());
}

// The installed databases: a soil of each study kind lists its stored values, ascending and distinct.
TEST(ParamStudyInstalled, InstalledSoilsListAscendingDistinctValues)
{
    // Each case opens an installed database by file name with a kind and a study simType. The
    // field fixed is the expected fixedText, which is "N/A" for the UUC clay.
    struct Case {
        const char *file, *specimen, *simType, *soil;
        Varies varies;
        const char* fixed;
    } const cases[] = {
        {"LXSandCIDC.lxr", "Sand", "CIDC Parametric Study", "Ottawa sand", Varies::ConfiningPressure, "0.85"},
        {"LXClayCIUCnCIDCnUUC.lxr", "Clay", "CIUC Parametric Study", "Vicksburg Buckshot Clay", Varies::ConfiningPressure, "32"},
        {"LXClayCIUCnCIDCnUUC.lxr", "Clay", "CIUC Parametric Study", "East Atchafalaya Clay", Varies::ConfiningPressure, "48"},
        {"LXClayCIUCnCIDCnUUC.lxr", "Clay", "UUC  Parametric Study", "Soft Bothkennar Clay", Varies::ConfiningPressure, "N/A"},
        {"LXSandCIUC.lxr", "Sand", "CIUC Parametric Study", "Dune Sand", Varies::VoidRatio, "2800"},
        {"LXSandCIDC.lxr", "Gravel", "CIDC Parametric Study", "Napa Basalt # 1", Varies::ConfiningPressure, "0.66"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.soil);
        lx::Connection c;
        c.Open(lx::testing::installedConnection(QString::fromLatin1(k.file), true));
        ParamStudy s(k.specimen, k.simType);
        s.chooseVaries(k.varies);
        ASSERT_TRUE(s.chooseSoil(k.soil, c));
        EXPECT_EQ(s.fixedText(), k.fixed);
        // At least two values are required, so the ascending check below compares at least one
        // pair.
        ASSERT_GE(s.valueCount(), 2);
        // Values compare as numbers through lx::Val. Requiring each to be strictly greater than
        // the one before proves the list both ascending and distinct.
        for (int i = 1; i < s.valueCount(); ++i)
            EXPECT_LT(lx::Val(s.values()[size_t(i - 1)]), lx::Val(s.values()[size_t(i)]));
        // text() is offset by one for the title, so box i's identifier is text()[i + 1].
        for (int i = 0; i < s.valueCount(); ++i)
            EXPECT_FALSE(s.text()[size_t(i) + 1].isEmpty());
        EXPECT_TRUE(s.canReport());
    }
}

} // namespace
