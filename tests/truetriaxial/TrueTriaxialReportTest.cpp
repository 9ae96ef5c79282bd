// The report's texts in the clay and sand layouts, its points and its failure values, on a
// small hollow-cylinder database with a clay and a sand, and on the installed cube tests.
#include "truetriaxial/TrueTriaxialReport.h"

#include "DataPacker.h"
#include "lab/ParamBoxes.h"
#include "platform/Database.h"
#include "platform/Numbers.h"
#include "tests/common/TestHelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace truetriaxial;

namespace {

// The hollow-cylinder layout with the three particle columns a sand row fills (TestInfo
// positions 9 to 11: D50, coefficients of uniformity and curvature).
class HollowFixture : public ::testing::Test {
protected:
    // Builds the database once for the whole suite. It writes a schema and three CSV tables into a
    // "src" folder, then packs them into hct.lxr. Every test in the fixture reads this one file,
    // and none writes to it.
    static void SetUpTestSuite()
    {
        // The directory is created on the heap so it outlives the individual tests.
        // TearDownTestSuite deletes it, and a QTemporaryDir removes its files when it is
        // destroyed.
        dir = new QTemporaryDir;
        const QString source = dir->filePath(QStringLiteral("src"));
        // TestID is declared COLLATE NOCASE in TestInfo and TestResults, so lookups by id ignore
        // letter case. D50, Cu and Cc are the last three TestInfo columns, which are the positions
        // a sand row fills.
        lx::testing::writeFile(
            source + QStringLiteral("/schema.sql"),
            "CREATE TABLE TestInfo (ReferenceNumber REAL, TestID TEXT COLLATE NOCASE, LL REAL, PI REAL, Rate REAL, w REAL,"
            " \"b-value\" REAL, \"Beta angle\" REAL, \"Sigma_c (kPa)\" REAL, D50 REAL, Cu REAL, Cc REAL);\n"
            "CREATE TABLE Reference (\"Reference Number\" REAL, Reference TEXT, Date TEXT, \"Soil Description\" TEXT,"
            " Outer REAL, Inner REAL, Height REAL, \"Specimen Type\" TEXT);\n"
            "CREATE TABLE TestResults (ReferenceNumber REAL, TestID TEXT COLLATE NOCASE, \"Point Number\" INTEGER,"
            " ea REAL, es REAL, dSa REAL, tau REAL, u REAL);\n");
        // A1 has the text Null as its PI, empty particle columns and a Sigma_c of 275.25. The
        // report rounds that value to "275.2", while the set-up box keeps "275.25". AS1 leaves LL
        // and PI empty.
        lx::testing::writeFile(source + QStringLiteral("/TestInfo.csv"),
                               "ReferenceNumber,TestID,LL,PI,Rate,w,b-value,Beta angle,Sigma_c (kPa),D50,Cu,Cc\n"
                               "1000.5,A1,58,Null,0.05,39,0.25,30,275.25,,,\n"
                               "2000,AS1,,,0.1,12,0,0,100,0.21,1.8,1.1\n");
        // The reference number 1000.5 is not a whole number, so A1 only finds its soil if the
        // number is kept as stored. AS1's empty Height becomes N/A in the report.
        lx::testing::writeFile(source + QStringLiteral("/Reference.csv"),
                               "Reference Number,Reference,Date,Soil Description,Outer,Inner,Height,Specimen Type\n"
                               "1000.5,x,2026,Clay,100,60,200,Slurry\n"
                               "2000,x,2026,Sand,100,60,,Pluviated\n");
        // A1 rises to a peak that it holds for two points, then softens; AS1 has a missing value.
        lx::testing::writeFile(source + QStringLiteral("/TestResults.csv"),
                               "ReferenceNumber,TestID,Point Number,ea,es,dSa,tau,u\n"
                               "1000.5,A1,1,0,0,0,0,0\n"
                               "1000.5,A1,2,1,1,30,20,10.25\n"
                               "1000.5,A1,3,2,2,45,30,20.5\n"
                               "1000.5,A1,4,3,3,45,30,21.75\n"
                               "1000.5,A1,5,4,4,42,28,22\n"
                               "2000,AS1,1,0,0,0,0,0\n"
                               "2000,AS1,2,1,,10,5,1\n"
                               "2000,AS1,3,2,0,20,0,2\n");
        // The password packed here must be the one SetUp passes, or no test can open the file.
        path = dir->filePath(QStringLiteral("hct.lxr"));
        lx::pack::packDatabase(source, QStringLiteral("mobkel"), path);
    }
    static void TearDownTestSuite()
    {
        // Resetting the pointer means a second suite set-up starts again from null.
        delete dir;
        dir = nullptr;
    }
    // Each test opens its own connection to the shared file.
    void SetUp() override { db.Open(lx::ConnectionString::format(path, QStringLiteral("mobkel"), true)); }

    // Reads the test's TestInfo row by id and uses its first field, ReferenceNumber, to find the
    // Reference row. If no row exists for the id, it asks for reference 0, which matches nothing
    // in this database.
    ReportConditions conditionsOf(const QString& id)
    {
        lx::Recordset info, reference;
        info.Open(testInfoByIdSql(), db, lx::adOpenDynamic, lx::adLockUnspecified, {id});
        reference.Open(referenceSql(info.eof() ? 0 : info.Fields(0).toDouble()), db);
        return reportConditions(Kind::HollowCylinder, info, reference);
    }

    // These are inline statics, so every fixture instance sees the directory and path set in
    // SetUpTestSuite.
    static inline QTemporaryDir* dir = nullptr;
    static inline QString path;
    lx::Connection db;
};

// In the clay layout, captions 4 and 5 name the hollow cylinder's two diameters, and value 7 is
// the specimen type taken from Reference.
TEST_F(HollowFixture, ClayLayoutShowsTheClayRowsAndNullsAsNotAvailable)
{
    const ReportConditions c = conditionsOf(QStringLiteral("A1"));
    EXPECT_FALSE(c.sand) << "1000.5 is a clay: the reference number is kept as stored";
    EXPECT_EQ(c.captions[0], u"Liquid Limit (%): ");
    EXPECT_EQ(c.captions[4], u"Outer Diameter (mm):");
    EXPECT_EQ(c.captions[5], u"Inner Diameter (mm):");
    EXPECT_EQ(c.captions[9], u"Confining pressure (kPa)::");
    EXPECT_EQ(c.values[0], u"58");
    EXPECT_EQ(c.values[1], lx::NotAvailable) << "the text Null";
    EXPECT_EQ(c.values[8], lx::NotAvailable) << "no particle size for a clay";
    EXPECT_EQ(c.values[9], u"275.2") << "one decimal, halves to even";
    EXPECT_EQ(c.values[7], u"Slurry");
}

// The set-up form's boxes: a Null field (or the text "Null") leaves "N/A"; box 9 is always "N/A".
TEST_F(HollowFixture, SetupBoxesShowNotAvailableForMissingValues)
{
    lx::Recordset info, reference;
    // The hollow-cylinder query drops the b-value condition, so passing 0 still finds A1, whose
    // stored b-value is 0.25.
    info.Open(testSql(Kind::HollowCylinder, 1000.5, 30, 0), db);
    reference.Open(referenceSql(1000.5), db);
    // The boxes come out in this order: LL, PI, w, Rate, Height, Outer, Inner, Specimen Type,
    // Sigma_c, then box 9.
    const QStringList boxes = setupBoxes(info, reference);
    EXPECT_EQ(boxes, QStringList({"58", "N/A", "39", "0.05", "200", "100", "60", "Slurry", "275.25", "N/A"}));
    // paramTexts keeps boxes 0 to 6 and box 9, and puts the chosen beta and b-value texts in
    // places 7 and 8.
    EXPECT_EQ(paramTexts(boxes, QStringLiteral("30"), QStringLiteral("0.25")),
              QStringList({"58", "N/A", "39", "0.05", "200", "100", "60", "30", "0.25", "N/A"}));
}

// A sand row moves uniformity and curvature into the first two captions and puts D50 in value 8.
// The strain rate 0.1 still shows in place 2.
TEST_F(HollowFixture, SandLayoutShowsTheParticleRows)
{
    const ReportConditions c = conditionsOf(QStringLiteral("AS1"));
    EXPECT_TRUE(c.sand);
    EXPECT_EQ(c.captions[0], u"Coef. of uniformity");
    EXPECT_EQ(c.captions[1], u"Coef. of curvature");
    EXPECT_EQ(c.values[0], u"1.8");
    EXPECT_EQ(c.values[1], u"1.1");
    EXPECT_EQ(c.values[8], u"0.21");
    EXPECT_EQ(c.values[2], u"0.1");
    EXPECT_EQ(c.values[6], lx::NotAvailable) << "a null height";
    EXPECT_EQ(c.values[9], u"100");
}

TEST_F(HollowFixture, FailureValuesComeFromTheFirstPeakPoint)
{
    // The list starts with the report title, followed by the ids. The padded " A1 " must still
    // find its test, because the next assertion requires no error.
    const ReportData data =
        readReport(Kind::HollowCylinder, 2,
                   {QStringLiteral("Axial-Torsional Test: x"), QStringLiteral(" A1 "), QStringLiteral("AS1")}, db);
    ASSERT_TRUE(data.error.isEmpty()) << data.error.toStdString();
    ASSERT_EQ(data.tests.size(), 2u);
    EXPECT_EQ(data.tests[0].bValue, u"0.25");
    EXPECT_EQ(data.tests[0].betaAngle, u"30");
    EXPECT_EQ(data.points.testPoints(0), 5);
    // AS1 point 2 has an empty es, so only points 1 and 3 remain.
    EXPECT_EQ(data.points.testPoints(1), 2) << "the row with a missing value is passed over";
    // and told as the screen tells it
    EXPECT_EQ(data.leftOut.notes(),
              QStringList{QStringLiteral("1 stored point(s) without a value in every column are left out.")});
    // Points 3 and 4 share the peak (45, 30): the strain and pore pressure of point 3.
    EXPECT_EQ(data.failureTexts(0), QStringList({lx::SingleText(hollowOctStress(45, 30)), lx::SingleText(hollowOctStrain(2, 2)),
                                                 QStringLiteral("20.5")}));
    // A hollow cylinder's pore pressure as stored, with every digit of its single.
    EXPECT_EQ(data.points.value(1, PorePressure), 10.25f);
    EXPECT_EQ(data.conditions.values[0], u"58") << "the conditions of the first test";
}

TEST_F(HollowFixture, MissingTestsAndTooManyTestsGiveNoReport)
{
    const QString title = QStringLiteral("Axial-Torsional Test: x");
    // A9 is in neither table, and the error text must name it.
    EXPECT_TRUE(
        readReport(Kind::HollowCylinder, 2, {title, QStringLiteral("A1"), QStringLiteral("A9")}, db).error.contains(u"A9"));
    // The test's name calls this the too-many-tests case: nine copies of A1 with a count of 8.
    EXPECT_FALSE(readReport(Kind::HollowCylinder, 8, QStringList(9, QStringLiteral("A1")), db).error.isEmpty());
    // Neither opens a database.
    const auto noDatabase = [](Kind) { return QString(); };
    // This overload gets its connection from a function of the kind, and an empty string means no
    // database. With a count of 0 and only a title, the result has no error, no tests, and N/A
    // conditions.
    const ReportData none = readReport(0, {title}, noDatabase);
    EXPECT_TRUE(none.error.isEmpty());
    EXPECT_TRUE(none.tests.empty());
    EXPECT_EQ(none.conditions.values[0], lx::NotAvailable);
    // The title "Report" matches no kind, so the call fails before any connection is asked for.
    EXPECT_FALSE(readReport(1, {QStringLiteral("Report"), QStringLiteral("A1")}, noDatabase).error.isEmpty())
        << "a title of no kind";
    EXPECT_EQ(testColor(1), 1);
    // Test 7 is given colour 8 instead of 7, which keeps it apart from the grid colour.
    EXPECT_EQ(testColor(7), 8) << "not the light grey of the vertical grid";
}

TEST(CubeReport, PorePressureHasOneDecimalAndStrainsFollowTheCube)
{
    lx::Connection db;
    // Reads the cube database installed with the program instead of the fixture's file.
    db.Open(lx::ConnectionString::format(QStringLiteral(LOAMIX_INSTALL_DIR "/Database/LXClayTTT.lxr"), QStringLiteral("mobkel"),
                                         true));
    const ReportData data =
        readReport(Kind::Cube, 1, {QStringLiteral("True Triaxial Test: x"), QStringLiteral("TSF-B00-b000")}, db);
    ASSERT_TRUE(data.error.isEmpty());
    EXPECT_EQ(data.conditions.captions[4], u"Specimen Length (mm):");
    lx::Recordset rs;
    rs.Open(testResultsSql(), db, lx::adOpenDynamic, lx::adLockUnspecified, {QStringLiteral("TSF-B00-b000")});
    // Row i of the stored results is compared with point i. This holds only if the report keeps
    // every row of this test and keeps them in query order. Fields 3 to 5 are strains, 6 to 8 are
    // stresses, and 9 is pore pressure.
    for (int i = 0; !rs.eof(); rs.MoveNext(), ++i) {
        const auto v = [&](int p) { return rs.Fields(p).toDouble(); };
        ASSERT_EQ(data.points.value(i, OctStrain), cubeOctStrain(v(3), v(4), v(5)));
        ASSERT_EQ(data.points.value(i, OctStress), cubeOctStress(v(6), v(7), v(8)));
        // Unlike the hollow cylinder's value stored with every digit, a cube's pore pressure is
        // rounded to one decimal before it becomes a float.
        ASSERT_EQ(data.points.value(i, PorePressure), float(lx::Round(v(9), 1)));
    }
}

} // namespace
