// Checks over the installed consolidation, direct shear, true triaxial, quiz and login databases,
// as built: every soil and option the windows offer finds its tests through the windows' own
// queries, the points keep the limits the readers rely on, and the curves behave as the soils do.
#include "DataTestSupport.h"
#include "platform/Database.h"
#include "platform/Numbers.h"
#include "quiz/QuizCatalogue.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace lx;

namespace {

using namespace datatest;

// The reference number as the windows write it into their SQL (default text of a single).
QString refText(double ref) { return SingleText(float(ref)); }

// Builds the SQL that reads one test's points in point-number order. blankBeforeOrder picks one of
// two spellings: with or without a blank between the closing quote of the id and "order by". The
// id is pasted between the quotes as it stands.
QString pointsQuery(const QString& id, bool blankBeforeOrder)
{
    return QStringLiteral("SELECT * from TestResults WHERE TestID = '") + id
           + (blankBeforeOrder ? QStringLiteral("' order by [Point Number]") : QStringLiteral("'order by [Point Number]"));
}

// Points of a test, checked against the limits every reader keeps: 2 to maxPoints rows in
// strictly ascending point numbers and no missing value in the columns read.
Rows points(Connection& db, const QString& id, int firstColumn, int lastColumn, int maxPoints)
{
    // Uses the spelling without a blank. The ORDER BY on [Point Number] is what lets the
    // strict-increase check below compare neighbouring rows, with column 2 read as the point
    // number.
    const Rows rows = query(db, pointsQuery(id, false));
    // These are EXPECTs, not ASSERTs, so a short test still reaches the loops and is returned.
    // Callers that index the rows put their own ASSERT on the size first.
    EXPECT_GE(rows.size(), 2u) << id.toStdString();
    EXPECT_LE(rows.size(), size_t(maxPoints)) << id.toStdString();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            // Strictly greater, so two rows with the same point number fail just as a descending
            // pair does.
            EXPECT_GT(rows[i][2].toDouble(), rows[i - 1][2].toDouble()) << id.toStdString();
        }
        // The column range is inclusive at both ends. For example, 3 to 4 checks both stress and
        // void ratio of a consolidation point.
        for (int c = firstColumn; c <= lastColumn; ++c)
            EXPECT_FALSE(rows[i][c].isMissing()) << id.toStdString() << " row " << i << " column " << c;
    }
    // The rows come back even when some checks failed, so the calling test can go on and report
    // more.
    return rows;
}

// TestIDs are unique within the file, and TestInfo and TestResults name the same tests.
void expectTestIdsMatch(Connection& db)
{
    // TestIDs are compared upper-cased. "ab1" and "AB1" therefore count as one id, and a second
    // one is reported as a duplicate.
    QSet<QString> info;
    for (const auto& r : query(db, QStringLiteral("SELECT * FROM TestInfo"))) {
        const QString id = r[1].toText().toUpper();
        // The duplicate check comes before the insert. Inserting first would make every id look
        // like a duplicate.
        EXPECT_FALSE(info.contains(id)) << "duplicate TestID " << id.toStdString();
        info.insert(id);
    }
    QSet<QString> results;
    // DISTINCT gives each test once, however many points it has. These ids are upper-cased like
    // those of TestInfo.
    for (const auto& r : query(db, QStringLiteral("SELECT DISTINCT TestID FROM TestResults")))
        results.insert(r[0].toText().toUpper());
    // QSet equality fails both ways: a TestInfo row with no points, or points whose TestID has no
    // TestInfo row.
    EXPECT_EQ(info, results);
}

// A fixture over one installed database, opened read-only.
class Db : public ::testing::Test {
protected:
    // Called from SetUp. A failed ASSERT here is a fatal failure in SetUp, so gtest skips the test
    // body instead of running queries on a closed connection. The default password serves every
    // fixture in this file.
    void open(const char* file, const char* password = "mobkel")
    {
        ASSERT_NO_THROW(db.Open(connectionString(installed(file), QString::fromLatin1(password))));
    }
    // Lets fixture tests pass an id alone. The fixture's own db is supplied.
    Rows points(const QString& id, int firstColumn, int lastColumn, int maxPoints)
    {
        // The global qualifier reaches the free function of the same name, which this member
        // hides.
        return ::points(db, id, firstColumn, lastColumn, maxPoints);
    }
    // Runs the id comparison on this fixture's database.
    void expectTestIdsMatch() { ::expectTestIdsMatch(db); }
    // Each TEST_F builds a new fixture, so every test opens its own connection and none is shared
    // between tests.
    Connection db;
};

// ---------------------------------------------------------------- one-dimensional consolidation

struct ConsolidationSoil {
    // "IL" or "CRS". Each consolidation test compares against these texts to choose which soils it
    // checks.
    const char* kind;
    // The ReferenceNumber. It is written into SQL through refText, so values such as 1002.2 and
    // 1002.3 must stay distinct in single precision.
    double ref;
    // Both bounds are inclusive and are compared with the steepest measured slope of the e-log
    // stress curve.
    double ccLow, ccHigh; // documented range of the compression index
};

// Ten soils: six incremental-loading and four constant-rate-of-strain. 1002, 1002.2 and 1002.3 are
// three separate references.
const ConsolidationSoil consolidationSoils[] = {
    {"IL", 1001, 0.6, 1.1},     {"IL", 1003, 0.25, 0.45},   {"IL", 1006, 0.10, 0.25}, {"IL", 1002, 0.08, 0.22},
    {"IL", 1002.2, 0.18, 0.38}, {"IL", 1002.3, 0.10, 0.22}, {"CRS", 2001, 0.6, 1.1},  {"CRS", 2002, 0.9, 1.6},
    {"CRS", 2003, 0.25, 0.50},  {"CRS", 2004, 0.35, 0.65},
};

// Every test of this fixture opens the consolidation database before it runs.
class ConsolidationData : public Db {
protected:
    void SetUp() override { open("Database/LX1DConsolidation.lxr"); }
};

// Listed rows of an incremental-loading test: the even rows, the row of the largest stress, the last.
std::vector<size_t> listedRows(const std::vector<float>& stress)
{
    // The row of the largest stress is listed even when its index is odd, so the peak of the load
    // is never dropped.
    const float largest = *std::max_element(stress.begin(), stress.end());
    std::vector<size_t> listed;
    // Each index is added at most once. Example: stresses {25, 50, 100, 200, 100, 25} give 0 and 2
    // (even), 3 (largest, 200), 4 (even) and 5 (last), so {0, 2, 3, 4, 5}.
    for (size_t i = 0; i < stress.size(); ++i)
        if (i % 2 == 0 || stress[i] == largest || i + 1 == stress.size())
            listed.push_back(i);
    // Returned in ascending order of row, which the step loops rely on when they compare a listed
    // row with the one listed before it.
    return listed;
}

// For each soil: one TestInfo row and one Reference row with their needed fields, points within
// 301 rows, a start at the initial void ratio, and stresses within the chart window.
TEST_F(ConsolidationData, EverySoilOfBothListsHasItsTestReferenceAndPointsWithinTheScreensLimits)
{
    // Checked once for the whole database before the per-soil loop.
    expectTestIdsMatch();
    for (const ConsolidationSoil& s : consolidationSoils) {
        SCOPED_TRACE(s.ref);
        // The reference number is pasted right after "=" with no blank, in the single-precision
        // text of refText.
        const Rows info = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(s.ref));
        // Exactly one test per consolidation soil. A second row, or none, stops this test.
        ASSERT_EQ(info.size(), 1u);
        // Column 1 is the TestID used below and column 4 the initial void ratio. All four must be
        // filled.
        for (int c : {1, 2, 3, 4})
            EXPECT_FALSE(info[0][c].isMissing()) << c;
        // The strain rate is shown for CRS tests only; IL tests have none.
        EXPECT_EQ(info[0][5].isMissing(), QString::fromLatin1(s.kind) == u"IL");
        // Reference is keyed here by ReferenceNumber with no blank, unlike the direct-shear and
        // triaxial files.
        const Rows ref = query(db, QStringLiteral("SELECT * FROM Reference WHERE ReferenceNumber =") + refText(s.ref));
        ASSERT_EQ(ref.size(), 1u);
        // Columns 4 to 6 of Reference must be filled for every consolidation soil.
        for (int c : {4, 5, 6})
            EXPECT_FALSE(ref[0][c].isMissing()) << c;
        EXPECT_TRUE(ref[0][1].toText().startsWith(u"Synthetic")) << "the reference must say the test is generated";

        // Columns 3 and 4 are read as stress and void ratio. A test may have at most 301 points.
        const Rows pts = points(info[0][1].toText(), 3, 4, 301);
        // Guards the indexing of the first point.
        ASSERT_GE(pts.size(), 2u);
        // The test starts at the seating stress with the initial void ratio of TestInfo.
        EXPECT_DOUBLE_EQ(Round(pts[0][4].toDouble(), 2), Round(info[0][4].toDouble(), 2));

        // Every stress lies inside the three-decade log window the charts take from the largest stress.
        std::vector<float> stress;
        // Stresses are rounded to three decimals and narrowed to float before the window is taken.
        for (const auto& p : pts)
            stress.push_back(float(Round(p[3].toDouble(), 3)));
        const float largest = *std::max_element(stress.begin(), stress.end());
        // The window is chosen from the decade of the largest stress.
        const float m = float(std::log10(largest));
        // Limits the largest stress to 100000, the top of the highest window.
        ASSERT_LE(m, 5.0f);
        // Example: largest 800 gives m ≈ 2.90, so the window is 1 to 1000. Largest 1600 gives m ≈
        // 3.20, so 10 to 10000. Largest 20000 gives m ≈ 4.30, so 100 to 100000. A largest of
        // exactly 1000 gives m = 3, above 2.999, so its window is 10 to 10000.
        const float windowLow = m <= 2.999f ? 0.f : m <= 3.999f ? 1.f : 2.f;
        for (float v : stress) {
            // Must be positive before log10 is taken on the next lines.
            EXPECT_GT(v, 0.f);
            EXPECT_GE(std::log10(v), windowLow) << v;
            EXPECT_LE(std::log10(v), windowLow + 3.f) << v;
        }
    }
}

// For each incremental-loading soil, checks that loading steps double the stress and lower e, and
// that unloading only follows loading. It also checks the step counts fit the weight images, and
// that the compression index lies in range.
TEST_F(ConsolidationData, IncrementalLoadingDoublesTheLoadAtMostFourteenTimesAndUnloads)
{
    for (const ConsolidationSoil& s : consolidationSoils) {
        // Constant-rate-of-strain soils have their own test below.
        if (QString::fromLatin1(s.kind) != u"IL")
            continue;
        SCOPED_TRACE(s.ref);
        const Rows info = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(s.ref));
        // The same limits as the first test: columns 3 to 4 filled and at most 301 points.
        const Rows pts = points(info[0][1].toText(), 3, 4, 301);
        std::vector<float> stress, e;
        // Stress is rounded to three decimals and void ratio to four before any comparison.
        for (const auto& p : pts) {
            stress.push_back(float(Round(p[3].toDouble(), 3)));
            e.push_back(float(Round(p[4].toDouble(), 4)));
        }
        // Only the listed rows are stepped through, as the screen shows them.
        const std::vector<size_t> listed = listedRows(stress);
        // The weight images of the screen: a loading step shows imgLoad(k - 2), an unloading step hides two.
        int offset = 1, loadingSteps = 0, unloadingSteps = 0;
        // k counts listed rows from 1, starting at the second. i is the row of step k.
        for (size_t k = 2; k <= listed.size(); ++k) {
            const size_t i = listed[k - 1];
            // Loading or unloading is decided against the stored row just before i, not against
            // the previous listed row.
            if (stress[i] > stress[i - 1]) {
                ++loadingSteps;
                // k - 2 is the index of the load image. Indices past 13 have no image.
                EXPECT_LE(int(k) - 2, 13) << "no weight image for step " << k;
                // Once any unloading step has been seen, a further loading step fails.
                EXPECT_EQ(unloadingSteps, 0) << "loading after unloading";
                // Compared with the previous listed row: for example 50 then 100 gives 2.0. A
                // ratio off by more than 0.001 fails.
                EXPECT_NEAR(stress[i] / stress[listed[k - 2]], 2.0, 1e-3) << "load increment ratio 1";
                // Void ratio must fall on each loading step.
                EXPECT_LT(e[i], e[listed[k - 2]]);
            } else {
                ++unloadingSteps;
                // offset starts at 1 and grows by 3 each time m is positive. With the first
                // unloading at k = 10: m = 7, then offset becomes 4. At k = 11, m = 5 and offset
                // becomes 7. At k = 12, m = 3. At k = 13, m = 1. At k = 14, m = -1 and nothing is
                // checked.
                const int m = int(k) - 2 - offset;
                if (m > 0) {
                    EXPECT_LE(m, 13);
                    offset += 3;
                }
                // Void ratio must rise on each unloading step.
                EXPECT_GT(e[i], e[listed[k - 2]]) << "the clay swells on unloading";
            }
        }
        // Six to fourteen loading steps and at least two unloading steps are required.
        EXPECT_GE(loadingSteps, 6);
        EXPECT_LE(loadingSteps, 14);
        EXPECT_GE(unloadingSteps, 2);

        // Compression index: the steepest slope between load steps lies in the clay's range, and
        // the recompression below it is much flatter.
        double cc = 0, firstSlope = 0;
        // Slopes are taken between consecutive listed rows. The loop stops at the first step whose
        // stress does not rise, so only the loading branch counts.
        for (size_t k = 1; k < listed.size(); ++k) {
            const size_t a = listed[k - 1], b = listed[k];
            if (stress[b] <= stress[a])
                break;
            // Void ratio drop per decade of stress. For example, e going from 1.20 to 1.00 between
            // 100 and 200 gives 0.20 / 0.301 ≈ 0.66.
            const double slope = (e[a] - e[b]) / std::log10(double(stress[b]) / stress[a]);
            if (k == 1)
                firstSlope = slope;
            cc = std::max(cc, slope);
        }
        EXPECT_GE(cc, s.ccLow);
        EXPECT_LE(cc, s.ccHigh);
        // The first loading slope must be under 35 % of the steepest one, showing a flat
        // recompression before the bend.
        EXPECT_LT(firstSlope, 0.35 * cc) << "recompression before the preconsolidation stress";
    }
}

// For each constant-rate-of-strain soil, checks one continuous loading branch to the largest
// stress followed by an unloading branch, and that the steepest slope lies in the soil's range.
TEST_F(ConsolidationData, ConstantRateOfStrainIsOneContinuousLoadingAndUnloadingCurve)
{
    for (const ConsolidationSoil& s : consolidationSoils) {
        if (QString::fromLatin1(s.kind) != u"CRS")
            continue;
        SCOPED_TRACE(s.ref);
        const Rows info = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(s.ref));
        const Rows pts = points(info[0][1].toText(), 3, 4, 301);
        // At least 50 points are needed for the curve to count as continuous.
        ASSERT_GE(pts.size(), 50u) << "a continuous curve";
        // The strict comparison keeps the first row of the largest stress if it occurs twice.
        size_t top = 0;
        for (size_t i = 1; i < pts.size(); ++i)
            if (pts[i][3].toDouble() > pts[top][3].toDouble())
                top = i;
        double cc = 0;
        for (size_t i = 1; i < pts.size(); ++i) {
            const double s0 = pts[i - 1][3].toDouble(), s1 = pts[i][3].toDouble();
            const double e0 = pts[i - 1][4].toDouble(), e1 = pts[i][4].toDouble();
            // Up to and including top, every step must raise stress and lower void ratio.
            if (i <= top) {
                EXPECT_GT(s1, s0);
                EXPECT_LT(e1, e0);
                // The compression index is taken over spans of five points, from (i - 5) to i.
                // Both ends lie on the loading branch, since i is at most top.
                if (i >= 5) {
                    const double sa = pts[i - 5][3].toDouble(), ea = pts[i - 5][4].toDouble();
                    cc = std::max(cc, (ea - e1) / std::log10(s1 / sa));
                }
            } else {
                // After top, every step must lower stress and raise void ratio.
                EXPECT_LT(s1, s0);
                EXPECT_GT(e1, e0);
            }
        }
        // top must not be the last row, so at least one unloading point follows.
        EXPECT_LT(top + 1, pts.size()) << "an unloading branch";
        EXPECT_GE(cc, s.ccLow);
        EXPECT_LE(cc, s.ccHigh);
    }
}

// ---------------------------------------------------------------- soil group symbols

// The group symbol Casagrande's plasticity chart gives the limits, by the two-band system the
// classification page teaches: a clay (C) on or above the A-line PI = 0.73 (LL - 20), a silt
// (M) below it; low plasticity (L) below a liquid limit of 50, high (H) from 50; the one
// double symbol CL-ML on or above the A-line with PI 4 to 7, and ML below PI 4.
std::string chartSymbol(double liquidLimit, double plasticityIndex)
{
    // A liquid limit of exactly 50 counts as high.
    const bool high = liquidLimit >= 50;
    const bool clay = plasticityIndex >= 0.73 * (liquidLimit - 20) - 1e-9; // 1e-9: decimals on the line
    // Only low-plasticity soils become ML here. A high soil with PI below 4 still falls through to
    // MH or CH.
    if (!high && plasticityIndex < 4)
        return "ML";
    // Needs a low soil on or above the A-line with PI from 4 to 7. Example: LL 25, PI 5 gives an
    // A-line of 3.65, so clay, and the result is CL-ML.
    if (!high && clay && plasticityIndex <= 7)
        return "CL-ML";
    // Example: LL 60, PI 29 gives an A-line of 29.2, so silt, high, and the result is MH.
    return std::string(clay ? "C" : "M") + (high ? "H" : "L");
}

TEST(SoilGroupSymbols, TheChartDecidesByTheALineTheFiftyPerCentLimitAndTheCLMLBand)
{
    // (50, 21.9) sits on the A-line: 0.73 × 30 is 21.9 in decimals. The 1e-9 allowance makes it CH
    // even if the product comes out a shade above 21.9 in binary.
    const struct {
        double liquidLimit, plasticityIndex;
        const char* symbol;
    } cases[] = {
        {36, 11, "ML"},   {60, 30, "CH"},   {58, 28, "CH"},   {60, 29, "MH"}, // close to the line
        {50, 21.9, "CH"}, {60, 29.2, "CH"},                                   // on the line: a clay
        {49.9, 22, "CL"}, {50, 22, "CH"},   {49.9, 20, "ML"}, {50, 20, "MH"}, // the 50 % limit
        {25, 5, "CL-ML"}, {28, 7, "CL-ML"}, {28, 7.1, "CL"},  {28, 5, "ML"},  // the CL-ML band
        {20, 3.9, "ML"},  {25, 4, "CL-ML"},
    };
    // Each case prints its limits on failure so the row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(chartSymbol(c.liquidLimit, c.plasticityIndex), c.symbol) << c.liquidLimit << "/" << c.plasticityIndex;
}

// Every clay and silt of every database gives in its soil description the one group symbol its
// stored limits plot as and the plasticity word of that symbol, "low plasticity" below a liquid
// limit of 50 and "high plasticity" from 50 (no intermediate band), each once; where the symbol
// follows "clay of" or "silt of" a plasticity, the noun is the symbol's own (C clay, M silt);
// its limits lie below the U-line PI = 0.9 (LL - 8), the upper limit of natural soils.
TEST(SoilGroupSymbols, EveryClayAndSiltGivesTheSymbolAndPlasticityWordOfItsStoredLimits)
{
    // The four databases whose soils are clays or silts. The direct-shear sands are not among
    // them.
    const char* const files[] = {"Database/LX1DConsolidation.lxr", "Database/LXClayCIUCnCIDCnUUC.lxr", "Database/LXClayTTT.lxr",
                                 "Database/LXClaynSandHCT.lxr"};
    // CL-ML is the first alternative, so it matches as one symbol instead of CL and ML.
    static const QRegularExpression symbol(QStringLiteral("\\b(?:CL-ML|[CMO][LH]|Pt)\\b"));
    // The clause before "plasticity" (from the last comma or bracket); its word follows the last "of".
    static const QRegularExpression plasticity(QStringLiteral("([^,()]*)plasticity\\b")), leadingOf(QStringLiteral("^of "));
    // Case-insensitive: "Clay of high plasticity (CH)" matches with noun "Clay" and letter C.
    static const QRegularExpression named(QStringLiteral("\\b(clay|silt) of (?:low|high) plasticity \\(([CM])[LH]\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // checked counts descriptions checked. nouns counts the matches where a soil is named with its
    // group's words.
    int checked = 0, nouns = 0;
    for (const char* file : files) {
        SCOPED_TRACE(file);
        Connection db;
        // Each file gets its own connection, closed when the loop turns.
        ASSERT_NO_THROW(db.Open(connectionString(installed(file), QStringLiteral("mobkel"))));
        // Column 0 is the reference number and column 3 the soil description.
        for (const auto& ref : query(db, QStringLiteral("SELECT * FROM Reference"))) {
            const QString description = ref[3].toText();
            SCOPED_TRACE(description.toStdString());
            // Only the first test of each reference gives the limits: column 2 liquid limit,
            // column 3 plasticity index.
            const Rows tests =
                query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber = ") + refText(ref[0].toDouble()));
            ASSERT_FALSE(tests.empty());
            const double liquidLimit = tests[0][2].toDouble(), plasticityIndex = tests[0][3].toDouble();
            SCOPED_TRACE(std::to_string(liquidLimit) + "/" + std::to_string(plasticityIndex));
            // Example: LL 60 gives a U-line of 46.8. The PI must be below that.
            EXPECT_LT(plasticityIndex, 0.9 * (liquidLimit - 8)) << "below the U-line";
            QStringList symbols, words;
            // Every symbol found is collected, so a description that gives two symbols fails the
            // next check.
            for (const QRegularExpressionMatch& m : symbol.globalMatch(description))
                symbols << m.captured();
            for (const QRegularExpressionMatch& m : plasticity.globalMatch(description)) {
                // A blank is put in front so that an "of" at the start of the clause is found too.
                // "grey clay of high plasticity" gives " grey clay of high", then "of high", then
                // "high". "low plasticity" has no " of " and gives "low".
                const QString clause = u' ' + m.captured(1).trimmed();
                words << clause.mid(clause.lastIndexOf(u" of ") + 1).remove(leadingOf).trimmed();
            }
            // Joined with " + ": two symbols read as "CL + CH" and no symbol as an empty text, and
            // both fail against the one expected symbol.
            EXPECT_EQ(symbols.join(u" + ").toStdString(), chartSymbol(liquidLimit, plasticityIndex)) << "one symbol";
            // The same is done for the plasticity words. LL 49.9 expects "low" and LL 50 expects
            // "high".
            EXPECT_EQ(words.join(u" + ").toStdString(), liquidLimit < 50 ? "low" : "high") << "one plasticity word";
            // The noun must agree with the symbol's first letter: C with clay, M with silt.
            for (const QRegularExpressionMatch& m : named.globalMatch(description)) {
                EXPECT_EQ(m.captured(1).toLower().toStdString(), m.captured(2) == u"C" ? "clay" : "silt")
                    << "a " << m.captured(2).toStdString() << " symbol is said in its own words";
                ++nouns;
            }
            ++checked;
        }
    }
    // Fixes the number of soils checked across the four files at 24.
    EXPECT_EQ(checked, 24) << "ten consolidation soils, ten triaxial clays, the cube's and three hollow-cylinder clays";
    // At least six descriptions must use the "clay of" or "silt of" form.
    EXPECT_GE(nouns, 6) << "the descriptions that name the soil by its group's words";
}

// ---------------------------------------------------------------- direct shear

const double directShearSands[] = {103, 103.1, 103.3, 103.5, 103.51, 103.52, 103.6, 103.61, 101, 101.1};
// The sands of the parametric study, a subset of the list above.
const double directShearStudySands[] = {103.51, 103.52, 103.6, 103.61};

// Every test of this fixture opens the direct-shear database before it runs.
class DirectShearData : public Db {
protected:
    void SetUp() override { open("Database/LXDirectShear.lxr"); }
};

// For each sand, checks its Reference row, and for each of its tests the filled fields and points
// that start at zero and keep within the displacement limits.
TEST_F(DirectShearData, EverySandHasItsParametersAndEveryTestItsPointsWithinTheReportsLimits)
{
    expectTestIdsMatch();
    for (double ref : directShearSands) {
        SCOPED_TRACE(ref);
        // A sand may have several tests, one per normal stress.
        const Rows info = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(ref));
        ASSERT_GE(info.size(), 1u);
        // Here Reference is keyed by [Reference Number] with a blank, unlike the TestInfo query
        // above.
        const Rows refRows = query(db, QStringLiteral("SELECT * FROM Reference WHERE [Reference Number] =") + refText(ref));
        ASSERT_EQ(refRows.size(), 1u);
        EXPECT_FALSE(refRows[0][4].isMissing());
        EXPECT_FALSE(refRows[0][5].isMissing());
        EXPECT_TRUE(refRows[0][1].toText().startsWith(u"Synthetic"));
        for (const auto& t : info) {
            // Column 6 is not required. The other tests read it as the sand's density.
            for (int c : {1, 2, 3, 7, 8, 9})
                EXPECT_FALSE(t[c].isMissing()) << c;
            // Columns 3 to 5 are read as horizontal displacement, shear stress and vertical
            // displacement.
            const Rows pts = points(t[1].toText(), 3, 5, 301);
            ASSERT_FALSE(pts.empty());
            // The first point must be exactly zero in all three columns.
            EXPECT_EQ(pts[0][3].toDouble(), 0.0);
            EXPECT_EQ(pts[0][4].toDouble(), 0.0);
            EXPECT_EQ(pts[0][5].toDouble(), 0.0);
            for (size_t i = 0; i < pts.size(); ++i) {
                // Vertical displacement may be negative (contraction) but no larger than 10 in
                // size.
                EXPECT_LE(std::abs(pts[i][5].toDouble()), 10.0) << "vertical displacement in mm";
                EXPECT_LE(pts[i][3].toDouble(), 15.0) << "horizontal displacement in mm";
                if (i > 0) {
                    // Horizontal displacement must rise at every point.
                    EXPECT_GT(pts[i][3].toDouble(), pts[i - 1][3].toDouble());
                }
            }
        }
    }
}

// For each study sand, checks two or three distinct normal stresses whose points together fit in
// 301 rows.
TEST_F(DirectShearData, EachStudySandHasTwoOrThreeNormalStressesWithinThreeHundredAndOnePoints)
{
    for (double ref : directShearStudySands) {
        SCOPED_TRACE(ref);
        // Ordering by normal stress is what lets the check below require each stress to exceed the
        // one before.
        const Rows info = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(ref)
                                        + QStringLiteral(" order by [Normal Stress (kPa)]"));
        ASSERT_GE(info.size(), 2u);
        ASSERT_LE(info.size(), 3u);
        size_t total = 0;
        for (size_t k = 0; k < info.size(); ++k) {
            if (k > 0) {
                // Column 8 is the normal stress. Two tests at the same stress fail.
                EXPECT_GT(info[k][8].toDouble(), info[k - 1][8].toDouble()) << "distinct normal stresses";
            }
            // This count uses the spelling with a blank before "order by". It adds up the points
            // of all the sand's tests.
            total += query(db, pointsQuery(info[k][1].toText(), true)).size();
        }
        EXPECT_LE(total, 301u);
    }
}

// For each test, checks a peak friction angle of 30 to 50 degrees, and the softening and volume
// change that go with dense or loose sand. Angles of one sand must agree within 5 degrees.
TEST_F(DirectShearData, PeaksGiveOneFrictionAngleDenseSandsDilateAndLooseOnesContract)
{
    for (double ref : directShearSands) {
        SCOPED_TRACE(ref);
        const Rows info = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(ref)
                                        + QStringLiteral(" order by [Normal Stress (kPa)]"));
        std::vector<double> angles;
        for (const auto& t : info) {
            // Column 8 is the normal stress and column 6 the density the dense and loose checks
            // read.
            const double sigma = t[8].toDouble(), density = t[6].toDouble();
            const Rows pts = points(t[1].toText(), 3, 5, 301);
            // These start values let the first point set both extremes of vertical displacement.
            double peak = 0, maxV = -1e9, minV = 1e9;
            for (const auto& p : pts) {
                peak = std::max(peak, p[4].toDouble());
                maxV = std::max(maxV, p[5].toDouble());
                minV = std::min(minV, p[5].toDouble());
            }
            const double last = pts.back()[4].toDouble();
            // Example: a peak of 84 at a normal stress of 100 gives atan 0.84 ≈ 40.0 degrees.
            const double angle = std::atan(peak / sigma) * 180 / M_PI;
            angles.push_back(angle);
            EXPECT_GE(angle, 30.0);
            EXPECT_LE(angle, 50.0);
            // Dense means a density of at least 70 and loose means below 40. Sands in between get
            // only the angle checks.
            if (density >= 70) {
                EXPECT_GT(peak, 1.04 * last) << "a dense sand softens after its peak";
                EXPECT_LT(minV, 0.0) << "initial contraction";
                // Dilation at the end is required only at normal stresses up to 100.
                if (sigma <= 100) {
                    EXPECT_GT(pts.back()[5].toDouble(), 0.1) << "a dense sand dilates";
                }
            }
            if (density < 40) {
                // The peak may exceed the last shear stress by at most 1 %.
                EXPECT_LE(peak, 1.01 * last) << "a loose sand shows no peak";
                EXPECT_LE(maxV, 0.0) << "a loose sand only contracts";
            }
        }
        // The spread between the largest and smallest angle of one sand must be at most 5 degrees.
        const auto [lo, hi] = std::minmax_element(angles.begin(), angles.end());
        EXPECT_LE(*hi - *lo, 5.0) << "one friction angle across the normal stresses";
    }
}

// A straight line through the peaks of a dense sand cuts the shear-stress axis above zero, as
// the simulation page says: 4 to 8 kPa for the least-squares line through the three peaks, 6 to
// 12 kPa for the line through those at 100 and 200 kPa; the loose sand's line passes through
// the origin.
TEST_F(DirectShearData, StraightLinesThroughTheDenseSandsPeaksCutTheAxisWhereThePageSays)
{
    // Intercepts of the dense sands, gathered across all sands for the range checks at the end.
    std::vector<double> leastSquares, twoPoint;
    for (double ref : directShearSands) {
        SCOPED_TRACE(ref);
        const Rows info = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(ref));
        // Keyed by normal stress. operator[] starts each peak at 0, which the max then raises.
        std::map<double, double> peaks; // normal stress, peak shear stress
        for (const auto& t : info) {
            const Rows pts = points(t[1].toText(), 3, 5, 301);
            double& peak = peaks[t[8].toDouble()];
            for (const auto& p : pts)
                peak = std::max(peak, p[4].toDouble());
        }
        // Exactly three normal stresses are needed, two of them 100 and 200.
        ASSERT_EQ(peaks.size(), 3u);
        ASSERT_TRUE(peaks.count(100) && peaks.count(200));
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const auto& [x, y] : peaks)
            sx += x, sy += y, sxx += x * x, sxy += x * y;
        // Least squares over the three points. Example: peaks 44, 85 and 160 at 50, 100 and 200
        // give slope (128100 − 101150) / 35000 = 0.77.
        const double slope = (3 * sxy - sx * sy) / (3 * sxx - sx * sx);
        // The same example gives an intercept of (289 − 269.5) / 3 = 6.5. The two-point line gives
        // 2 × 85 − 160 = 10, its stress axis cut found from the 100 and 200 kPa peaks.
        const double intercept = (sy - slope * sx) / 3, throughTwo = 2 * peaks[100] - peaks[200];
        // The density of the sand's first test decides loose or dense. A loose sand's lines must
        // pass within 0.5 of the origin.
        if (info[0][6].toDouble() < 40) {
            EXPECT_NEAR(intercept, 0, 0.5) << "a loose sand";
            EXPECT_NEAR(throughTwo, 0, 0.5) << "a loose sand";
            continue;
        }
        // In the example, 10 > 6.5 passes.
        EXPECT_GT(throughTwo, intercept) << "the higher the stresses, the higher the intercept";
        leastSquares.push_back(intercept);
        twoPoint.push_back(throughTwo);
    }
    // All but one of the ten sands must have been counted as dense.
    ASSERT_EQ(leastSquares.size(), std::size(directShearSands) - 1);
    const auto [lo, hi] = std::minmax_element(leastSquares.begin(), leastSquares.end());
    // Only the rounded smallest and largest intercepts are checked. They must round to 4 and 8,
    // and the two-point ones to 6 and 12.
    EXPECT_EQ(std::lround(*lo), 4);
    EXPECT_EQ(std::lround(*hi), 8);
    const auto [lo2, hi2] = std::minmax_element(twoPoint.begin(), twoPoint.end());
    EXPECT_EQ(std::lround(*lo2), 6);
    EXPECT_EQ(std::lround(*hi2), 12);
}

// ---------------------------------------------------------------- true triaxial and hollow cylinder

struct TrueTriaxialSoil {
    // The database holding this soil. The hollow-cylinder soils share one file.
    const char* file;
    // True for the cube and false for the hollow cylinder. It chooses the columns read, the TestID
    // prefix and the series compared.
    bool cube;
    // ReferenceNumber in TestInfo and [Reference Number] in Reference.
    double ref;
    // Sigma_c must lie within tolerance of centre for the study query, and within half of it for
    // the window check.
    double centre, tolerance; // study window of the consolidation pressure
};

// One cube soil and three hollow-cylinder soils, two of the latter with the same window.
const TrueTriaxialSoil trueTriaxialSoils[] = {
    {"Database/LXClayTTT.lxr", true, 1000, 122, 2},
    {"Database/LXClaynSandHCT.lxr", false, 1000, 275, 1},
    {"Database/LXClaynSandHCT.lxr", false, 1001, 70, 1},
    {"Database/LXClaynSandHCT.lxr", false, 1005, 70, 1},
};

// The distinct values of a column as the set-up form lists them: rounded, written as text, in row order.
QStringList listed(const Rows& rows, int column, int decimals)
{
    QStringList out;
    for (const auto& r : rows) {
        const QString text = DoubleText(Round(r[column].toDouble(), decimals));
        if (!out.contains(text))
            out << text;
    }
    return out;
}

// No shared connection here: the soils live in two files, so each test opens what it needs.
class TrueTriaxialData : public ::testing::Test {};

TEST_F(TrueTriaxialData, EveryAngleAndBValueTheListsOfferFindsOneTestWithItsParametersAndPoints)
{
    // The id comparison runs once per file before the per-soil checks.
    for (const char* file : {"Database/LXClayTTT.lxr", "Database/LXClaynSandHCT.lxr"}) {
        Connection db;
        ASSERT_NO_THROW(db.Open(connectionString(installed(file), QStringLiteral("mobkel"))));
        expectTestIdsMatch(db);
    }
    for (const TrueTriaxialSoil& s : trueTriaxialSoils) {
        SCOPED_TRACE(s.ref);
        Connection db;
        ASSERT_NO_THROW(db.Open(connectionString(installed(s.file), QStringLiteral("mobkel"))));
        const QString ref = refText(s.ref);
        // Ordering by [Beta angle] makes the angles listed in ascending order.
        const Rows all = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + ref
                                       + QStringLiteral(" order by [Beta angle]"));
        // Column 7 is the beta angle, listed in whole degrees.
        const QStringList betas = listed(all, 7, 0);
        ASSERT_GE(betas.size(), 2);
        for (const auto& r : all) {
            // Stored values must already be whole degrees for beta and two decimals for the
            // b-value. Otherwise the text pasted into the next queries could miss them.
            EXPECT_EQ(r[7].toDouble(), Round(r[7].toDouble(), 0)) << "whole degrees";
            EXPECT_EQ(r[6].toDouble(), Round(r[6].toDouble(), 2)) << "two decimals";
        }
        // The listed text of each angle is pasted into the query, so the stored value must equal
        // it exactly.
        for (const QString& beta : betas) {
            const Rows withBeta =
                query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + ref
                              + QStringLiteral(" AND [Beta angle] =") + beta + QStringLiteral(" order by [b-value]"));
            ASSERT_FALSE(withBeta.empty()) << beta.toStdString();
            // A hollow cylinder has one test per angle. A cube may have several, one per b-value.
            if (!s.cube) {
                EXPECT_EQ(withBeta.size(), 1u) << "one hollow-cylinder test per soil and angle";
            }
            // Column 6 is the b-value, listed to two decimals.
            for (const QString& b : listed(withBeta, 6, 2)) {
                QString sql = QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + ref
                              + QStringLiteral(" AND [Beta angle] =") + beta;
                // Only the cube query narrows by b-value. The cylinder query finds its test by
                // angle alone.
                if (s.cube)
                    sql += QStringLiteral(" AND [b-value] =") + b;
                const Rows test = query(db, sql);
                ASSERT_FALSE(test.empty()) << beta.toStdString() << " " << b.toStdString();
                if (s.cube) {
                    EXPECT_EQ(test.size(), 1u);
                }
                const QString id = test[0][1].toText();
                // Cube TestIDs start with T and hollow-cylinder ones with A.
                EXPECT_TRUE(id.startsWith(s.cube ? u'T' : u'A')) << id.toStdString();
                for (int c : {2, 3, 4, 5, 8})
                    EXPECT_FALSE(test[0][c].isMissing()) << c;
                // Columns 3 to 9 are required for a cube and 3 to 7 for a cylinder, with at most
                // 101 points.
                const Rows pts = points(db, id, 3, s.cube ? 9 : 7, 101);
                ASSERT_FALSE(pts.empty());
                // Cube strains are in columns 3 to 5 and cylinder strains in 3 to 4. Pore pressure
                // is in column 9 or 7.
                for (int c = 3; c <= (s.cube ? 5 : 4); ++c)
                    EXPECT_EQ(pts[0][c].toDouble(), 0.0) << "shearing starts unstrained";
                EXPECT_EQ(pts[0][s.cube ? 9 : 7].toDouble(), 0.0) << "and with no excess pore pressure";
            }
        }
        // Reference columns 4 to 7 must be filled for each soil.
        const Rows refRows = query(db, QStringLiteral("SELECT * FROM Reference WHERE [Reference Number] =") + ref);
        ASSERT_EQ(refRows.size(), 1u);
        for (int c : {4, 5, 6, 7})
            EXPECT_FALSE(refRows[0][c].isMissing()) << c;
        EXPECT_TRUE(refRows[0][1].toText().startsWith(u"Synthetic"));
    }
}

// The parametric study's loop: the first seven distinct values in stored order.
TEST_F(TrueTriaxialData, EachStudyWindowListsSeveralValuesWithinTheReportsLimits)
{
    // For each soil, checks that the tests within its consolidation window offer at least two
    // values spanning the full range, with their points within 501.
    for (const TrueTriaxialSoil& s : trueTriaxialSoils) {
        SCOPED_TRACE(s.ref);
        Connection db;
        ASSERT_NO_THROW(db.Open(connectionString(installed(s.file), QStringLiteral("mobkel"))));
        // The bounds are computed in float. Example: 122 ± 2 gives 120 to 124, written by
        // SingleText.
        const float lo = float(s.centre) - float(s.tolerance), hi = float(s.centre) + float(s.tolerance);
        const Rows rows = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber = ") + refText(s.ref)
                                        + QStringLiteral(" And [Sigma_c (kPa)] BETWEEN ") + SingleText(lo)
                                        + QStringLiteral(" And ") + SingleText(hi));
        // The cube studies b-value (column 6, two decimals) and the cylinder studies beta (column
        // 7, whole degrees).
        const int column = s.cube ? 6 : 7, decimals = s.cube ? 2 : 0;
        QStringList values, ids;
        for (const auto& r : rows) {
            // Stops once seven values are held. Rows after that are not window-checked.
            if (values.size() > 6)
                break;
            const QString v = DoubleText(Round(r[column].toDouble(), decimals));
            // Only the first test of each value is kept for the point count.
            if (!values.contains(v)) {
                values << v;
                ids << r[1].toText();
            }
            // Column 8 is Sigma_c. For the cube it must lie within 1 of 122, well inside the 2 of
            // the query.
            EXPECT_LT(std::abs(r[8].toDouble() - s.centre), 0.5 * s.tolerance) << "well inside the window";
        }
        EXPECT_GE(values.size(), 2) << "a study needs at least two values";
        size_t total = 0;
        for (const QString& id : ids)
            total += query(db, pointsQuery(id, false)).size();
        // The points of every chosen test are summed and must be at most 501.
        EXPECT_LE(total, 501u) << "points of one study report";
        std::vector<double> v;
        for (const QString& t : values)
            v.push_back(Val(t));
        // Values are read back from their text. The smallest must be 0 and the largest at least 1
        // (cube b) or 90 (cylinder beta).
        EXPECT_EQ(*std::min_element(v.begin(), v.end()), 0.0);
        EXPECT_GE(*std::max_element(v.begin(), v.end()), s.cube ? 1.0 : 90.0) << "the study spans the whole range";
    }
}

// Peak octahedral shear stress of a stored test, and at that peak the effective friction angle,
// the excess pore pressure and the undrained strength (sigma1 - sigma3)/2.
struct Failure {
    // All fields are zero when no point beats zero. The tests below multiply tauOct values to
    // detect missing tests this way.
    double tauOct = 0, frictionAngle = 0, porePressure = 0, undrainedStrength = 0;
};

// Reads a test's points in point order and keeps the values at the first point of the largest
// octahedral shear stress.
Failure failureOf(Connection& db, const QString& id, bool cube, double sigmaC)
{
    Failure f;
    for (const auto& p : query(db, pointsQuery(id, false))) {
        double tau, s1, s3, u;
        if (cube) {
            // Cube columns 6 to 8 are taken as the three principal stresses, 6 as major and 8 as
            // minor. Example: 300, 200, 100 gives sqrt(60000 / 9) ≈ 81.6.
            const double a = p[6].toDouble(), b = p[7].toDouble(), c = p[8].toDouble();
            tau = std::sqrt(((a - b) * (a - b) + (b - c) * (b - c) + (c - a) * (c - a)) / 9);
            s1 = a, s3 = c, u = p[9].toDouble();
        } else {
            // Column 5 is read as the stress difference and 6 as the torsional shear. Example: ds
            // 0 and t 30 give tau = sqrt(600) ≈ 24.5, and radius 30 puts s1 and s3 at sigmaC ± 30.
            const double ds = p[5].toDouble(), t = p[6].toDouble();
            tau = std::sqrt(2.0 / 9 * ds * ds + 2.0 / 3 * t * t);
            const double r = std::sqrt(ds * ds / 4 + t * t);
            s1 = sigmaC + ds / 2 + r, s3 = sigmaC + ds / 2 - r, u = p[7].toDouble();
        }
        // The strict comparison keeps the first of equal peaks.
        if (tau > f.tauOct) {
            f.tauOct = tau;
            f.porePressure = u;
            f.undrainedStrength = (s1 - s3) / 2;
            // Example: s1 200, s3 100 and u 50 give asin(100 / 200), which is 30 degrees.
            f.frictionAngle = std::asin(((s1 - u) - (s3 - u)) / ((s1 - u) + (s3 - u))) * 180 / M_PI;
        }
    }
    return f;
}

TEST_F(TrueTriaxialData, StrengthFollowsTheBValueAndPrincipalStressAngleTrends)
{
    {
        // Cube, sigma1 vertical: the effective friction angle rises from b = 0 to b = 0.5 and stays
        // above its compression value at b = 1; sigma1 horizontal is weaker than vertical.
        Connection db;
        ASSERT_NO_THROW(db.Open(connectionString(installed("Database/LXClayTTT.lxr"), QStringLiteral("mobkel"))));
        // Keyed by whole-degree beta and b-value times 100. For example, b 0.5 becomes 50.
        std::map<std::pair<int, int>, Failure> f;
        for (const auto& r : query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =1000")))
            f[{int(r[7].toDouble()), int(std::lround(r[6].toDouble() * 100))}] =
                failureOf(db, r[1].toText(), true, r[8].toDouble());
        // operator[] inserts a zero Failure for any missing key. The product check on the next
        // line then fails.
        const Failure compression = f[{0, 0}], intermediate = f[{0, 50}], extension = f[{0, 100}], horizontal = f[{90, 0}];
        ASSERT_GT(compression.tauOct * intermediate.tauOct * extension.tauOct * horizontal.tauOct, 0) << "tests missing";
        // The friction angle at b = 0.5 must exceed that at b = 0 by more than 3 degrees.
        EXPECT_GT(intermediate.frictionAngle, compression.frictionAngle + 3);
        EXPECT_GT(extension.frictionAngle, compression.frictionAngle);
        EXPECT_NEAR(compression.frictionAngle, 33, 3) << "Bay Mud in triaxial compression";
        EXPECT_LT(horizontal.tauOct, compression.tauOct);
        // The anisotropy alone, at one b-value: 0.85 of the strength with sigma1 vertical, as the pages say.
        for (int b : {0, 50, 100}) {
            const Failure vertical = f[{0, b}], across = f[{90, b}];
            ASSERT_GT(vertical.tauOct * across.tauOct, 0) << "tests missing at b " << b;
            EXPECT_NEAR(across.tauOct / vertical.tauOct, 0.85, 0.005) << "b " << b;
        }
        // Only the b = 0, vertical test is required to show positive pore pressure at its peak.
        EXPECT_GT(compression.porePressure, 0) << "a normally consolidated clay builds pore pressure";
    }
    // Hollow cylinder: the peak octahedral shear stress falls as sigma1 turns from vertical to
    // horizontal; the undrained strength is highest with sigma1 at or near the vertical (to 30
    // degrees) and lowest with it horizontal, as quiz 500 says.
    for (double ref : {1000.0, 1001.0, 1005.0}) {
        SCOPED_TRACE(ref);
        Connection db;
        ASSERT_NO_THROW(db.Open(connectionString(installed("Database/LXClaynSandHCT.lxr"), QStringLiteral("mobkel"))));
        const Rows rows = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(ref)
                                        + QStringLiteral(" order by [Beta angle]"));
        // Starts high so the first test passes the falling check.
        double previous = 1e9;
        std::vector<double> strength;
        for (const auto& r : rows) {
            // Example: beta 45 gives b = 0.5, beta 30 gives 0.25 and beta 90 gives 1.
            EXPECT_NEAR(r[6].toDouble(), Round(std::pow(std::sin(r[7].toDouble() * M_PI / 180), 2), 2), 1e-12)
                << "equal inner and outer pressures: b = sin^2(beta)";
            const Failure f = failureOf(db, r[1].toText(), false, r[8].toDouble());
            // A rise of up to 0.1 from the previous angle is tolerated.
            EXPECT_LE(f.tauOct, previous + 0.1);
            // previous ends as the tauOct of the last test, which is 90 degrees by the check
            // below.
            previous = f.tauOct;
            strength.push_back(f.undrainedStrength);
            EXPECT_GT(f.porePressure, 0);
        }
        // The last angle must be 90.
        ASSERT_EQ(rows.back()[7].toDouble(), 90.0);
        // min_element gives the first minimum. An earlier angle with the same strength as 90
        // degrees therefore also fails.
        EXPECT_EQ(std::min_element(strength.begin(), strength.end()), strength.end() - 1) << "lowest at 90 degrees";
        const size_t strongest = size_t(std::max_element(strength.begin(), strength.end()) - strength.begin());
        // The strongest test's angle must be at most 30 degrees.
        EXPECT_LE(rows[strongest][7].toDouble(), 30.0) << "highest at or near the vertical";
        const Failure first = failureOf(db, rows.front()[1].toText(), false, rows.front()[8].toDouble());
        // The peak at 90 degrees must be less than 90 % of the peak at the first angle.
        EXPECT_LT(previous, 0.9 * first.tauOct) << "b = sin^2(beta) and the anisotropy together";
    }
}

// The octahedral curve of a stored test as the report draws it: a definite peak with a
// small softening after it, so that the strain at failure is no accident of rounding.
struct OctCurve {
    // Parallel vectors, one entry per point in point order.
    std::vector<double> strain, stress;
    // The first index of the largest stress. Since stress is rounded to 0.1, a flat top gives its
    // first point.
    size_t peak() const { return size_t(std::max_element(stress.begin(), stress.end()) - stress.begin()); }
};

OctCurve octCurveOf(Connection& db, const QString& id, bool cube)
{
    OctCurve c;
    // The octahedral formula used for both stresses and strains of the cube.
    const auto spread = [](double a, double b, double d) {
        return std::sqrt(((a - b) * (a - b) + (b - d) * (b - d) + (d - a) * (d - a)) / 9);
    };
    for (const auto& p : query(db, pointsQuery(id, false))) {
        const auto v = [&](int i) { return p[i].toDouble(); };
        // A cube uses the spread of strain columns 3 to 5. A cylinder uses columns 3 and 4 as
        // sqrt(e3²/2 + e4²/6).
        c.strain.push_back(cube ? spread(v(3), v(4), v(5)) : std::sqrt(v(3) * v(3) / 2 + v(4) * v(4) / 6));
        // Stresses are rounded to one decimal, as the report lists them.
        c.stress.push_back(Round(cube ? spread(v(6), v(7), v(8)) : std::sqrt(2.0 / 9 * v(5) * v(5) + 2.0 / 3 * v(6) * v(6)), 1));
    }
    return c;
}

TEST_F(TrueTriaxialData, EachTestPeaksAndSoftensAndItsFailureStrainFollowsItsNeighbours)
{
    for (const TrueTriaxialSoil& s : trueTriaxialSoils) {
        SCOPED_TRACE(s.ref);
        Connection db;
        ASSERT_NO_THROW(db.Open(connectionString(installed(s.file), QStringLiteral("mobkel"))));
        // -1 marks that no earlier test has been seen yet.
        double previous = -1, previousBeta = -1;
        // Ordering by angle then b-value puts each cube series together and in ascending b.
        for (const auto& r : query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(s.ref)
                                           + QStringLiteral(" order by [Beta angle], [b-value]"))) {
            const QString id = r[1].toText();
            SCOPED_TRACE(id.toStdString());
            const OctCurve c = octCurveOf(db, id, s.cube);
            // More than 20 points are needed for the peak and softening checks.
            ASSERT_GT(c.stress.size(), 20u);
            const size_t peak = c.peak();
            EXPECT_GT(peak, 5u);
            // At least ten points must follow the peak.
            EXPECT_LT(peak, c.stress.size() - 10) << "the peak comes well before the end";
            // Example: a peak of 50.0 and a last point of 48.0 give 0.04, inside the 2 to 10 %
            // band.
            const double drop = (c.stress[peak] - c.stress.back()) / c.stress[peak];
            EXPECT_GT(drop, 0.02) << "a softening after the peak";
            EXPECT_LT(drop, 0.10) << "a small one";
            // Along one series (b-values of a cube angle, angles of a cylinder) the failure
            // strain moves by small steps.
            const double failure = c.strain[peak];
            // For a cube, a series is one beta angle. For a cylinder, all tests of the soil form
            // one series.
            const bool sameSeries = !s.cube || r[7].toDouble() == previousBeta;
            if (previous >= 0 && sameSeries) {
                // Neighbouring failure strains may differ by less than 0.6.
                EXPECT_LT(std::abs(failure - previous), 0.6) << failure << " after " << previous;
                if (s.cube) {
                    // Within a cube series, the strain may rise by at most 0.01 from one b-value
                    // to the next.
                    EXPECT_LE(failure, previous + 0.01) << "smaller strains towards extension";
                }
            }
            previous = failure;
            previousBeta = r[7].toDouble();
        }
    }
}

// q/p' at failure by the Lade-Duncan criterion fitted to the friction angle in triaxial
// compression, at a b-value.
double ladeDuncanStressRatio(double phiDegrees, double b)
{
    // n is the principal stress ratio at failure in compression. With sigma3 = 1, sigma1 = n and
    // sigma2 = 1, the invariant ratio I1³/I3 is (n + 2)³ / n. For 30 degrees, n = 3 and eta1 ≈
    // 41.67.
    const double sine = std::sin(phiDegrees * M_PI / 180), n = (1 + sine) / (1 - sine);
    const double eta1 = std::pow(n + 2, 3) / n;
    // hi stays just below the d at which s3 reaches zero, so the product of the three stresses
    // stays positive.
    double lo = 0, hi = 3 / (1 + b) * (1 - 1e-9);
    for (int i = 0; i < 100; ++i) {
        // Each step halves the bracket. 27 is I1³ at unit mean stress, so a ratio below eta1 means
        // d has not yet reached failure.
        const double d = (lo + hi) / 2; // sigma1 - sigma3 at unit mean stress
        const double s3 = 1 - d * (1 + b) / 3, s1 = s3 + d, s2 = s3 + b * d;
        (27 / (s1 * s2 * s3) < eta1 ? lo : hi) = d;
    }
    // Scaled to q over unit mean stress. Example: 30 degrees and b = 0 converge to d = 1.2, since
    // 1.8 × 0.6 × 0.6 = 0.648 and 27 / 0.648 ≈ 41.67, so 1.2 is returned.
    return (lo + hi) / 2 * std::sqrt(1 - b + b * b);
}

// With equal inner and outer pressures b = sin^2(beta), so a study's fall of strength from
// beta = 0 to 90 is the b-value effect times the clay's anisotropy. The page tabulates, per
// soil: the peak octahedral shear stress at 0 and 90 and their ratio, the b-value effect
// (Lade-Duncan fitted to the friction angle of the beta = 0 test), the anisotropy, and the
// octahedral shear strain at the first point of each peak, as the report lists them.
TEST_F(TrueTriaxialData, HollowCylinderStudiesShowWhatTheSimulationPageTabulates)
{
    // Rows are keyed by soil name with seven numbers each. An empty map means the page or its
    // table is missing.
    const std::map<QString, std::vector<double>> page = pageTable("Simulations/SimTTT.htm", "hollow-cylinder-peaks");
    // Each name on the page is paired with its reference number in the hollow-cylinder file.
    const std::pair<const char*, double> soils[] = {{"Kaolin Clay", 1000},
                                                    {"McGill Clay (Hydrite 121)", 1001},
                                                    {"Edgar Plastic Kaolin", 1005}};
    ASSERT_EQ(page.size(), std::size(soils)) << "the page's table has a row per soil";
    Connection db;
    ASSERT_NO_THROW(db.Open(connectionString(installed("Database/LXClaynSandHCT.lxr"), QStringLiteral("mobkel"))));
    for (const auto& [soil, ref] : soils) {
        SCOPED_TRACE(soil);
        ASSERT_TRUE(page.count(QString::fromLatin1(soil)));
        // In order: peak at 0, peak at 90, their ratio, b-value effect, anisotropy, strain at the
        // peak at 0 and strain at the peak at 90.
        const std::vector<double>& says = page.at(QString::fromLatin1(soil));
        ASSERT_EQ(says.size(), 7u);
        const Rows tests = query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(ref)
                                         + QStringLiteral(" order by [Beta angle]"));
        // Seven tests from 0 to 90 degrees.
        ASSERT_EQ(tests.size(), 7u);
        ASSERT_EQ(tests.front()[7].toDouble(), 0.0);
        ASSERT_EQ(tests.back()[7].toDouble(), 90.0);
        std::vector<double> peakStress, peakStrain;
        for (const auto& t : tests) {
            const OctCurve c = octCurveOf(db, t[1].toText(), false);
            // Taken from the rounded curve, so a tolerance of 0.05 is half a rounding step.
            peakStress.push_back(c.stress[c.peak()]);
            peakStrain.push_back(c.strain[c.peak()]);
            // The strain at the peak must be between 2.0 and 2.6 for every angle.
            EXPECT_GE(peakStrain.back(), 2.0) << t[1].toText().toStdString();
            EXPECT_LE(peakStrain.back(), 2.6) << t[1].toText().toStdString();
        }
        const double ratio = peakStress.back() / peakStress.front();
        // The friction angle comes from the beta = 0 test only.
        const double phi = failureOf(db, tests.front()[1].toText(), false, tests.front()[8].toDouble()).frictionAngle;
        // The ratio of q/p at b = 1 to that at b = 0, both fitted to the same friction angle.
        const double bValueEffect = ladeDuncanStressRatio(phi, 1) / ladeDuncanStressRatio(phi, 0);
        EXPECT_NEAR(peakStress.front(), says[0], 0.05);
        EXPECT_NEAR(peakStress.back(), says[1], 0.05);
        EXPECT_NEAR(ratio, says[2], 0.005);
        EXPECT_NEAR(bValueEffect, says[3], 0.005);
        // The fall left after the b-value effect is taken out is the anisotropy.
        EXPECT_NEAR(ratio / bValueEffect, says[4], 0.005);
        EXPECT_LT(says[4], 1) << "an anisotropic clay";
        EXPECT_LT(says[3], says[4]) << "the b-value effect is the larger part of the fall";
        EXPECT_NEAR(peakStrain.front(), says[5], 0.0005);
        EXPECT_NEAR(peakStrain.back(), says[6], 0.0005);
        EXPECT_LT(peakStrain.back(), peakStrain.front()) << "the peak comes sooner at 90 degrees";
    }
}

// Undrained strength in compression (b = 0, the major stress vertical or horizontal) over the
// consolidation pressure: su / sigma'c of a normally consolidated clay, about 0.25 to 0.35.
TEST_F(TrueTriaxialData, CompressionStrengthsAreThoseOfNormallyConsolidatedClays)
{
    for (const TrueTriaxialSoil& s : trueTriaxialSoils) {
        SCOPED_TRACE(s.ref);
        Connection db;
        ASSERT_NO_THROW(db.Open(connectionString(installed(s.file), QStringLiteral("mobkel"))));
        int checked = 0;
        for (const auto& r : query(db, QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =") + refText(s.ref))) {
            // Only b = 0 tests are used: compression with sigma1 vertical or horizontal.
            if (r[6].toDouble() != 0)
                continue;
            double su = 0;
            for (const auto& p : query(db, pointsQuery(r[1].toText(), false))) {
                // A cube uses half the difference of columns 6 and 8. A cylinder uses the Mohr
                // radius of ds / 2 and t.
                const double halfDifference =
                    s.cube ? (p[6].toDouble() - p[8].toDouble()) / 2 : std::hypot(p[5].toDouble() / 2, p[6].toDouble());
                su = std::max(su, halfDifference);
            }
            // Example: a Sigma_c of 122 needs a peak between 30.5 and 42.7.
            EXPECT_GE(su / r[8].toDouble(), 0.25) << r[1].toText().toStdString();
            EXPECT_LE(su / r[8].toDouble(), 0.35) << r[1].toText().toStdString();
            ++checked;
        }
        // Each soil must have at least one b = 0 test.
        EXPECT_GE(checked, 1);
    }
}

TEST_F(TrueTriaxialData, TheCubeIsTheTenCentimetreCubeTheSetUpShows)
{
    Connection db;
    ASSERT_NO_THROW(db.Open(connectionString(installed("Database/LXClayTTT.lxr"), QStringLiteral("mobkel"))));
    // The cube file holds exactly one Reference row.
    const Rows rows = query(db, QStringLiteral("SELECT * FROM Reference"));
    ASSERT_EQ(rows.size(), 1u);
    // Columns 4 to 6 must each be exactly 100.
    for (int c : {4, 5, 6})
        EXPECT_EQ(rows[0][c].toDouble(), 100.0) << "length, width and height: about 10 x 10 x 10 cm";
}

// ---------------------------------------------------------------- quiz and login files

bool isActivity(int id) { return id % 100 > 10; }

TEST(QuizFiles, TemplateHasTheTwentyThreeRowsOneBlankUserAndSlotsForEveryQuiz)
{
    Connection quiz;
    // The template and the resource file open with different passwords.
    ASSERT_NO_THROW(quiz.Open(connectionString(installed("QuizTemplate.lxq"), QStringLiteral("tarvinduso"))));
    Connection resource;
    ASSERT_NO_THROW(resource.Open(connectionString(installed("Resources/QuizResource.lxr"), QStringLiteral("mobkel"))));

    // One user row of five fields. The first two may hold blanks; the third must be empty as
    // stored.
    const Rows users = query(quiz, QStringLiteral("SELECT * FROM UserInfo"));
    ASSERT_EQ(users.size(), 1u);
    ASSERT_EQ(users[0].size(), 5u);
    EXPECT_TRUE(users[0][0].toText().trimmed().isEmpty());
    EXPECT_TRUE(users[0][1].toText().trimmed().isEmpty());
    EXPECT_TRUE(users[0][2].toText().isEmpty());

    // One read sorted by QuizID and one in stored order. Both are matched to the catalogue by
    // position.
    const Rows ordered = query(quiz, QStringLiteral("SELECT * FROM QuizInfo order by QuizID"));
    const Rows stored = query(quiz, QStringLiteral("SELECT * FROM QuizInfo"));
    ASSERT_EQ(ordered.size(), quiz::Catalogue.size());
    ASSERT_EQ(stored.size(), quiz::Catalogue.size());
    for (size_t i = 0; i < ordered.size(); ++i) {
        // The catalogue is taken to be in QuizID order, since its i-th entry is compared with the
        // i-th sorted row.
        const int id = quiz::Catalogue[i].quizId;
        SCOPED_TRACE(id);
        ASSERT_EQ(ordered[i].size(), 10u);
        EXPECT_EQ(ordered[i][0].toDouble(), id);
        EXPECT_EQ(ordered[i][1].toText(), QString::fromLatin1(quiz::Catalogue[i].description))
            << "the installed file was written from the catalogue the score sheet shows";
        // The stored order must equal QuizID order.
        EXPECT_EQ(stored[i][0].toDouble(), id) << "stored in QuizID order";
        for (int c = 0; c < 10; ++c)
            EXPECT_FALSE(ordered[i][c].isMissing()) << c;
        EXPECT_EQ(ordered[i][2].toDouble(), 0) << "no attempts in a fresh copy";
        EXPECT_EQ(ordered[i][6].toDouble(), 0);
        EXPECT_EQ(ordered[i][7].toDouble(), 0);
        // Column 4 is the size of the question bank and column 5 the number asked, which must be 1
        // to 10.
        const int bank = int(ordered[i][4].toDouble()), asked = int(ordered[i][5].toDouble());
        EXPECT_GE(asked, 1);
        EXPECT_LE(asked, 10);
        EXPECT_GT(ordered[i][9].toDouble(), 0) << "marks per question";
        // The QuizID must occur exactly once.
        const int rowsOfQuiz =
            int(query(quiz, QStringLiteral("SELECT * FROM QuizInfo WHERE QuizID = ") + QString::number(id)).size());
        EXPECT_EQ(rowsOfQuiz, 1);
        // Example: 512 gives 12, an activity; 505 gives 5, a quiz. Activities skip the bank and
        // key checks.
        if (isActivity(id)) {
            EXPECT_EQ(asked, 1) << "an activity is worth one question";
            continue;
        }
        // Column 3, the attempts allowed, must be at least 1.
        EXPECT_GE(ordered[i][3].toDouble(), 1) << "attempts allowed";
        EXPECT_GE(bank, asked);
        EXPECT_GE(bank, 2) << "a block never starts at the last question, so a bank needs two";
        const Rows seq = query(quiz, QStringLiteral("SELECT * FROM QuestionSeq WHERE QuizID = ") + QString::number(id));
        // The sequence must hold at least as many rows as questions asked.
        EXPECT_GE(int(seq.size()), asked);
        const Rows keys = query(resource, QStringLiteral("SELECT * FROM AnswerKey WHERE QuizID = ") + QString::number(id));
        // The answer key must have exactly one row per question in the bank.
        EXPECT_EQ(int(keys.size()), bank);
        for (const auto& k : keys) {
            // Column 2 of each key row must lie between 1 and 4.
            EXPECT_GE(k[2].toDouble(), 1);
            EXPECT_LE(k[2].toDouble(), 4);
        }
    }
}

// Pairs each installed file with a password other than its own.
TEST(QuizFiles, AWrongPasswordFailsToOpenEveryInstalledFile)
{
    struct Case {
        const char* file;
        const char* wrong;
    };
    for (const Case& c :
         {Case{"QuizTemplate.lxq", "mobkel"}, Case{"Resources/QuizResource.lxr", "tarvinduso"}, Case{"Users.lxu", "x"},
          Case{"Database/LX1DConsolidation.lxr", "tarvinduso"}, Case{"Database/LXDirectShear.lxr", ""},
          Case{"Database/LXClayTTT.lxr", "Mobkel"}, Case{"Database/LXClaynSandHCT.lxr", "mobke"}}) {
        Connection db;
        // Only DatabaseError is accepted. Any other exception, or none, fails for that file.
        EXPECT_THROW(db.Open(connectionString(installed(c.file), QString::fromLatin1(c.wrong))), DatabaseError) << c.file;
    }
}

TEST(QuizFiles, LoginDatabaseHoldsOnlyTheDemonstrationUser)
{
    Connection db;
    ASSERT_NO_THROW(db.Open(connectionString(installed("Users.lxu"), QStringLiteral("mobkel"))));
    // Counts the MemberInfo rows matching both the name and the password, read from the one row
    // COUNT returns.
    auto count = [&](const QString& user, const QString& password) {
        return query(db, QStringLiteral("SELECT COUNT (*) FROM MemberInfo WHERE UserName='") + user
                             + QStringLiteral("' AND Password='") + password + QStringLiteral("'"))[0][0]
            .toDouble();
    };
    // The guest user is stored with an empty password.
    EXPECT_EQ(count(QStringLiteral("guest"), QString()), 1);
    EXPECT_EQ(count(QStringLiteral("guest"), QStringLiteral("guest")), 0);
    // Login.htm: the name is found whatever the case of its letters.
    EXPECT_EQ(count(QStringLiteral("GUEST"), QString()), 1);
    // The table holds one row in all, so no other user is present.
    EXPECT_EQ(query(db, QStringLiteral("SELECT * FROM MemberInfo")).size(), 1u);
}

} // namespace
