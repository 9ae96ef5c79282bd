// The rules of the steps before shearing: readings, the attempt rule, the B-value, the
// consolidation target and the record computed from its formulas.
#include "triaxial/PreShearSteps.h"

#include "lab/PictureLayout.h"
#include "platform/testing/ScriptedServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace preshear;

namespace {

// This message is shown for each failure before the prompt, and the tests compare it with what
// each call sends.
const QString OneDecimal = QStringLiteral("Please enter the correct value with one digit after the decimal.");
// The three-failure prompt, with \r line breaks; its Continue and Move on buttons are checked
// separately.
const QString ThreePrompt = QStringLiteral(
    "Failed in last three attempts. Do you wish to ...\r\r'Continue' entering the value, or\r'Move on' to the next step and "
    "loose 10% grade from this segment");

// mainScaleLeft rounds u to two decimals and maps it linearly at 2500 per unit: height runs from
// -8700 to -6200 and diameter from -2600 to -100. For example, 0.125 rounds to 0.12, and -8700 +
// 0.12 × 2500 gives -8400.
TEST(Measurement, RandomPlaceGivesTheReading)
{
    struct Case {
        float u;
        Phase phase;
        double left;
    } cases[] = {
        {0.0f, Phase::Height, -8700},   {0.999f, Phase::Height, -6200}, // u rounds to 1.00
        {0.125f, Phase::Height, -8400},                                 // 0.125 rounds to the even 0.12
        {0.5f, Phase::Diameter, -1350}, {0.0f, Phase::Diameter, -2600}, {0.996f, Phase::Diameter, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_DOUBLE_EQ(mainScaleLeft(c.u, c.phase), c.left);
        // scaleReading converts a position to millimetres as 90 - left / 88.5. For example, -8700
        // gives 90 + 98.305, about 188.31 mm.
        EXPECT_DOUBLE_EQ(scaleReading(c.left), 90 - c.left / 88.5);
    }
    // The ends of both ranges.
    EXPECT_NEAR(scaleReading(-8700), 188.31, 0.005);
    EXPECT_NEAR(scaleReading(-6200), 160.06, 0.005);
    EXPECT_NEAR(scaleReading(-2600), 119.38, 0.005);
    EXPECT_NEAR(scaleReading(-100), 91.13, 0.005);
    // ParkedScaleLeft reads 90 - 4000 / 88.5, about 44.80 mm, which is why the vernier table below
    // expects mark 44.
    EXPECT_DOUBLE_EQ(scaleReading(ParkedScaleLeft), 90 - 4000 / 88.5);
}

// An entry passes only when it lies strictly within 0.2 of the reading. For 170.5, entries from
// 170.31 to 170.69 pass, while 170.3, 170.7 and 0 fail.
TEST(Measurement, ThresholdIsStrictlyBelowATenthsPair)
{
    struct Case {
        double reading, entry;
        bool accepted;
    } cases[] = {{170.5, 170.69, true},  {170.5, 170.31, true},   {170.5, 170.7, false},   {170.5, 170.3, false},
                 {184.915, 185.1, true}, {184.915, 184.72, true}, {184.915, 185.2, false}, {170.5, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(readingAccepted(c.reading, c.entry), c.accepted) << c.reading << " " << c.entry;
}

// What the scales show at a place of the main scale: the mark before the vernier's zero and
// the vernier line that meets a main-scale mark, as the drawing puts them.
TEST(Measurement, VernierReadingIsWhatTheScalesShow)
{
    // markMm is the whole millimetre before the vernier's zero, and line is the vernier division,
    // 0 to 10, that meets a main-scale mark.
    struct Case {
        double left;
        int markMm, line;
    } cases[] = {
        {-8700, 188, 3},  {-6200, 160, 1},          {-7500, 174, 7}, {-2600, 119, 4},
        {-100, 91, 1},    {ParkedScaleLeft, 44, 8}, {-7525, 175, 0}, // 175.03: just past the mark, line 0 (line 10 meets a mark as nearly)
        {-1325, 104, 10},                                            // 104.97: just short of the next mark, line 10
        {-6550, 164, 0},                                             // 164.01
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        const VernierReading r = vernierReading(c.left);
        EXPECT_EQ(r.markMm, c.markMm);
        EXPECT_EQ(r.line, c.line);
    }
    // Every place a reading can put the scale: the zero stands past the mark and short of the
    // next; the line named meets its main-scale mark no worse than any other line meets one;
    // and the two, read as a student reads them, are accepted.
    for (const Phase phase : {Phase::Height, Phase::Diameter})
        for (int k = 0; k <= 100; ++k) {
            // Sweeps u in steps of 0.01 over both ranges, 202 positions in all.
            const double left = mainScaleLeft(k / 100.0f, phase);
            SCOPED_TRACE(left);
            const double value = scaleReading(left);
            const VernierReading r = vernierReading(left);
            EXPECT_LE(r.markMm, value);
            // Together these two checks make markMm the floor of the reading.
            EXPECT_LT(value, r.markMm + 1);
            // gap measures how far a line's position, the value plus that many vernier divisions,
            // lies from the nearest whole millimetre.
            const auto gap = [value](int line) {
                const double at = value + line * lx::pictures::measurement::vernierDivisionMm;
                return std::abs(at - std::round(at));
            };
            for (int other = 0; other <= 10; ++other)
                EXPECT_LE(gap(r.line), gap(other) + 1e-9) << other;
            // The reading a student takes, the mark plus the line in tenths, must pass the same
            // 0.2 check as a typed entry.
            EXPECT_TRUE(readingAccepted(value, r.markMm + r.line / 10.0));
        }
}

// The picture told in words: what a sighted student reads off the scales, never the reading.
TEST(Measurement, PanelDescriptionTellsTheScalesNotTheReading)
{
    const QString height = panelDescription(PanelState::HeightReading, -7500); // 174.75 mm
    EXPECT_TRUE(height.startsWith(QStringLiteral("The vernier calliper on the specimen's height"))) << height.toStdString();
    EXPECT_TRUE(height.contains(QStringLiteral("The vernier's zero stands between the main scale's 174 mm and 175 mm marks; "
                                               "vernier line 7 lines up with a main-scale mark.")))
        << height.toStdString();
    const QString diameter = panelDescription(PanelState::DiameterReading, -1325); // 104.97 mm
    EXPECT_TRUE(diameter.startsWith(QStringLiteral("The pi tape round the specimen"))) << diameter.toStdString();
    EXPECT_TRUE(diameter.contains(QStringLiteral("between the main scale's 104 mm and 105 mm marks; vernier line 10")));
    // None of the readings either value could be written as may appear in either text.
    for (const QString& text : {height, diameter})
        for (const char* reading : {"174.7", "174.8", "104.9", "105.0"})
            EXPECT_FALSE(text.contains(QLatin1String(reading))) << text.toStdString();
    // Before and after a reading the scales are not in view: no numbers at all.
    for (const PanelState state :
         {PanelState::HeightWaiting, PanelState::DiameterWaiting, PanelState::DiameterSliding, PanelState::Measured}) {
        // The position passed here is the parked one. Each of these states must still give some
        // text, and that text must contain no digit at all.
        const QString text = panelDescription(state, ParkedScaleLeft);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) << text.toStdString();
    }
}

TEST(Measurement, VolumeAndRanges)
{
    // Volume is π/4 × 100² × 160.1, about 1,257,422 mm³, which is 1257 after dividing by 1000. A
    // zero diameter gives 0.
    EXPECT_EQ(specimenVolume(160.1, 100.0), 1257);
    EXPECT_EQ(specimenVolume(160.1, 0), 0);
    // Both bounds are inclusive: a height of 50 or 700 and a diameter of 300 give no message.
    EXPECT_TRUE(specimenRangeMessage(50, 50).isEmpty());
    EXPECT_TRUE(specimenRangeMessage(700, 300).isEmpty());
    EXPECT_EQ(specimenRangeMessage(49.9, 100),
              QStringLiteral("The range of specimen height commonly used: 50 mm < H < 700 mm. Please check. "));
    // A height below or above the range gives the same message.
    EXPECT_EQ(specimenRangeMessage(700.1, 100), specimenRangeMessage(49.9, 100));
    EXPECT_EQ(specimenRangeMessage(100, 300.1),
              QStringLiteral("The range of specimen diameter commonly used: 50 mm < H < 300 mm. Please check. "));
}

// Answer 1 is OK for a plain message and Continue for the prompt; answer 2 is Move on. Each third
// failure raises the prompt. Continue restarts the count, so failures four and five lead to the
// second prompt, where Move on takes 0.1 off the score.
TEST(AttemptRule, TwoMessagesThenThePromptAndItsGrade)
{
    lx::testing::ScriptedServices s;
    AttemptRule rule;
    float score = 1.0f;
    // OK, OK, Continue, OK, OK, Move on.
    s.messages->msgsAnswers = {1, 1, 1, 1, 1, 2};
    const AttemptRule::Outcome expected[] = {AttemptRule::TryAgain, AttemptRule::TryAgain, AttemptRule::Continue,
                                             AttemptRule::TryAgain, AttemptRule::TryAgain, AttemptRule::MoveOn};
    for (AttemptRule::Outcome e : expected)
        EXPECT_EQ(rule.failOfThree(QStringLiteral("Specimen Dimensions"), OneDecimal, score), e);
    ASSERT_EQ(s.messages->msgsCalls.size(), 6u);
    for (int i : {0, 1, 3, 4}) {
        EXPECT_EQ(s.messages->msgsCalls[i].count, 1);
        EXPECT_EQ(s.messages->msgsCalls[i].message, OneDecimal);
        EXPECT_EQ(s.messages->msgsCalls[i].captions.value(0), QStringLiteral("OK"));
    }
    // Only the prompt carries the step's title, and it offers two buttons.
    for (int i : {2, 5}) {
        EXPECT_EQ(s.messages->msgsCalls[i].count, 2);
        EXPECT_EQ(s.messages->msgsCalls[i].title, QStringLiteral("Specimen Dimensions"));
        EXPECT_EQ(s.messages->msgsCalls[i].message, ThreePrompt);
        EXPECT_EQ(s.messages->msgsCalls[i].captions.mid(0, 2),
                  (QStringList{QStringLiteral("Continue"), QStringLiteral("Move on")}));
    }
    // After a Move on the count is back to 0, as it is after a Continue.
    EXPECT_EQ(rule.failures(), 0);
    EXPECT_FLOAT_EQ(score, 0.9f);

    // A second move on, for the other dimension: 0.8, with no lower limit after it.
    s.messages->msgsAnswers = {1, 1, 2};
    for (int i = 0; i < 3; ++i)
        rule.failOfThree(QStringLiteral("Specimen Dimensions"), OneDecimal, score);
    // A second Move on takes off another 0.1, and the result is compared exactly as the same float
    // arithmetic.
    EXPECT_EQ(score, 1.0f - 0.1f - 0.1f);
}

// failOfFour shows its own message on each of the first four failures, the fourth included. The
// fourth call then also raises the four-attempt prompt, which makes five boxes from four calls.
// Its Move on costs 0.2, so 0.9 becomes 0.7.
TEST(AttemptRule, DimensionsPromptAfterTheFourthWithItsMessage)
{
    lx::testing::ScriptedServices s;
    AttemptRule rule;
    float score = 0.9f;
    s.messages->msgsAnswers = {1, 1, 1, 1, 2};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rule.failOfFour(QStringLiteral("Isotropic Consolidation"), QStringLiteral("wrong"), score),
                  AttemptRule::TryAgain);
    EXPECT_EQ(rule.failOfFour(QStringLiteral("Isotropic Consolidation"), QStringLiteral("wrong"), score), AttemptRule::MoveOn);
    ASSERT_EQ(s.messages->msgsCalls.size(), 5u);
    EXPECT_EQ(s.messages->msgsCalls[3].message, QStringLiteral("wrong"));
    EXPECT_EQ(s.messages->msgsCalls[4].message,
              QStringLiteral(
                  "Failed in last four attempts. Do you wish to ...\r\r'Continue' entering the value, or\r'Move on' to "
                  "the next step and loose 20% grade from this segment"));
    EXPECT_FLOAT_EQ(score, 0.7f);
}

TEST(Saturation, BValueFormula)
{
    struct Case {
        double r, bp;
        const char* shown;
        bool passes;
    } cases[] = {{0, 20, "0.811", false},   {0, 50, "0.931", false},   {0, 60, "0.95", true},   {0, 70, "0.964", true},
                 {0.5, 90, "0.945", false}, {0.5, 100, "0.955", true}, {0.5, 0, "0.665", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bp);
        // The B-value is 1 - (1 + r)·e^(-BP/(40r + 30) - (1 + r)). With r = 0 and BP = 60 this is
        // 1 - e^-3 ≈ 0.9502, shown as "0.95". BValueText keeps at most three decimals and drops
        // trailing zeros.
        const double B = 1 - (1 + c.r) * std::exp(-c.bp / (40 * c.r + 30) - (1 + c.r));
        EXPECT_DOUBLE_EQ(BValue(c.bp, c.r), B);
        EXPECT_EQ(BValueText(c.bp, c.r), QString::fromLatin1(c.shown));
        // saturated judges the shown text, so the rounded value decides: 0.945 and 0.931 fail,
        // while 0.95 and above pass.
        EXPECT_EQ(saturated(BValueText(c.bp, c.r)), c.passes);
    }
}

TEST(Saturation, StressShownStaysWithinItsLimits)
{
    // The shown stress is the bar value clamped to the range 1 to 40.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {10, 10}, {39, 39}, {40, 40}, {41, 40}, {1000, 40}};
    for (auto [bar, shown] : cases)
        EXPECT_EQ(saturationStressShown(bar), shown) << bar;
}

// An increase passes when it lies strictly within 2 of the target minus the saturation stress. For
// 200 - 10 = 190, values from 188.1 to 191.9 pass, while 188 and 192 fail.
TEST(ConsolidationTarget, IncreaseCheck)
{
    struct Case {
        double target, saturation, increase;
        bool accepted;
    } cases[] = {{200, 10, 188.1, true}, {200, 10, 191.9, true}, {200, 10, 188, false}, {200, 10, 192, false},
                 {200, 40, 160, true},   {300, 10, 290, true},   {300, 10, 190, false}};
    for (const Case& c : cases)
        EXPECT_EQ(increaseAccepted(c.target, c.saturation, c.increase), c.accepted) << c.target << " " << c.increase;
    EXPECT_EQ(requiredIncrease(200, 10), 190);
    // A target must lie strictly above a positive saturation stress: 10 over 10 fails, and so does
    // 200 over 0.
    EXPECT_TRUE(targetReachable(11, 10));
    EXPECT_FALSE(targetReachable(10, 10));
    EXPECT_FALSE(targetReachable(5, 10));
    EXPECT_FALSE(targetReachable(200, 0));
}

// The applied cell pressure of an increase of 190 kPa, sigma'sat 10 and BP 60 is 260 kPa; an
// increase that is no finite pressure shows none, rather than a total built on a 0 or a
// number no box takes. A text without a number is 0, as every pressure box reads it.
TEST(ConsolidationTarget, AppliedCellPressureIsShownOnlyForAFinitePressure)
{
    // The applied pressure is the increase plus the saturation stress plus the back pressure: 190
    // + 10 + 60 = 260. Text with no number reads as 0 and gives 70, and " -20.5" gives 49.5.
    // Overflowing, non-finite, hex-prefixed or too-large texts show nothing.
    const struct {
        QString increase;
        QString shown;
    } cases[] = {
        {QStringLiteral("190"), QStringLiteral("260")},
        {QStringLiteral(" -20.5"), QStringLiteral("49.5")},
        {QString(), QStringLiteral("70")},
        {QStringLiteral("abc"), QStringLiteral("70")},
        {QStringLiteral("1e999"), QString()},
        {QString(400, u'9'), QString()},
        {QStringLiteral("NaN"), QString()},
        {QStringLiteral("-Infinity"), QString()},
        {QStringLiteral("inf"), QString()},
        {QStringLiteral("&HFFFFFFFF"), QString()},
        {QStringLiteral("2e9"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(appliedCellPressureText(c.increase, 10, 60), c.shown) << c.increase.left(20).toStdString();
}

// ---- the record, computed again here from its formulas ------------------------------

double roundEven(double x, int n)
{
    // nearbyint uses the current rounding mode, which by default sends halves to the even
    // neighbour, so 0.5 rounds to 0.
    const double k = std::pow(10.0, n);
    return std::nearbyint(x * k) / k;
}
// Formats with 15 significant digits, so the expected texts drop the binary noise of the
// arithmetic.
QString text(double x) { return QString::number(x, 'g', 15); }

// A hand-over with target 200, saturation stress 10, back pressure 60, height 170.3 mm and volume
// 1341, which the formulas below repeat.
HandOver sample()
{
    HandOver h;
    h.target = QStringLiteral("200");
    h.increase = QStringLiteral("190");
    h.cellPressure = QStringLiteral("260");
    h.saturationStress = QStringLiteral("10");
    h.backPressure = QStringLiteral("60");
    h.height = QStringLiteral("170.3");
    h.volume = QStringLiteral("1341");
    h.diameter = QStringLiteral("100.1");
    h.score = 0.9f;
    return h;
}

TEST(ConsolidationRecord, RowsFollowTheFormulasForAFixedConstant)
{
    // 0.3125 is exact in binary, so its float and double forms agree.
    for (const float r : {0.0f, 0.3125f, 0.9f}) {
        SCOPED_TRACE(r);
        const ConsolidationRecord record(sample(), r);
        ASSERT_TRUE(record.valid());
        const double rr = r;
        // The end volumetric strain is (r + 1.5)·ln(target / saturation). For r = 0 this is 1.5 ×
        // ln 20, about 4.49.
        const double E = (rr + 1.5) * std::log(200.0 / 10.0);
        EXPECT_DOUBLE_EQ(record.endVolumetricStrain(), E);
        // The axis maximum rounds (E + 2.1) / 4 in float and multiplies by 4. For E ≈ 4.49, 6.59 /
        // 4 ≈ 1.65 rounds to 2, giving 8.
        EXPECT_EQ(record.strainAxisMax(), float(std::nearbyint(float((E + 2.1) / 4))) * 4);

        const RecordRow& first = record.row(0);
        EXPECT_EQ(first.time, QStringLiteral("0"));
        EXPECT_EQ(first.cellPressure, QStringLiteral("260"));
        EXPECT_EQ(first.porePressure, QStringLiteral("190"));
        // Time accumulates from row to row. The last row's pore pressure, expelled volume and
        // displacement feed the end checks after the loop.
        double time = 0, vol = 0, disp = 0, expelled = 0, pore = 0;
        for (int i = 1; i <= 9; ++i) {
            SCOPED_TRACE(i);
            // Each row adds 10·i^(1.6 + r/10) seconds, rounded to whole seconds. Pore pressure
            // falls as 190 / (i⁴(r/10 + 0.2) + 1); for r = 0, row 1 is 10 s with 190 / 1.2, which
            // rounds to 158.
            time = roundEven(time + 10 * std::pow(i, 1.6 + rr / 10), 0);
            pore = roundEven(190 / (std::pow(i, 4) * (rr / 10 + 0.2) + 1), 0);
            // The strain approaches E as i grows. Expelled water is that percentage of 1341; axial
            // strain is the volumetric strain divided by (r/2 + 2.8); and displacement is that
            // percentage of 170.3. Each value is rounded before the next one uses it.
            vol = roundEven(E / (1 + 1 / std::pow(i, rr / 4 + 1.4)), 2);
            expelled = roundEven(1341 * vol / 100, 1);
            const double axial = roundEven(vol / (rr / 2 + 2.8), 2);
            disp = roundEven(170.3 * axial / 100, 2);
            const RecordRow& row = record.row(i);
            EXPECT_EQ(row.time, text(time));
            EXPECT_EQ(row.cellPressure, QStringLiteral("260"));
            EXPECT_EQ(row.porePressure, text(pore));
            EXPECT_EQ(row.volumetricStrain, text(vol));
            EXPECT_EQ(row.expelled, text(expelled));
            EXPECT_EQ(row.axialStrain, text(axial));
            EXPECT_EQ(row.displacement, text(disp));
        }
        // The end stress is the cell pressure less the last pore pressure and the back pressure.
        EXPECT_DOUBLE_EQ(record.expectedEndStress(), 260 - pore - 60);
        EXPECT_DOUBLE_EQ(record.heightAfter(), 170.3 - disp);
        EXPECT_DOUBLE_EQ(record.volumeAfter(), 1341 - expelled);
        // The diameter comes from volume and height as a cylinder's, with 0.7854 ≈ π/4 and the
        // factor 1000 matching the volume's units.
        EXPECT_DOUBLE_EQ(record.diameterAfter(), std::sqrt((1341 - expelled) * 1000 / (170.3 - disp) / 0.7854));
    }
}

TEST(ConsolidationRecord, ChecksOfTheAnswers)
{
    const ConsolidationRecord record(sample(), 0.5f);
    const double stress = record.expectedEndStress();
    // The end stress passes only when it lies strictly within 2 of the expected value.
    EXPECT_TRUE(record.endStressAccepted(stress + 1.9));
    EXPECT_FALSE(record.endStressAccepted(stress + 2.0));
    EXPECT_FALSE(record.endStressAccepted(stress - 2.0));
    // A dimension passes within 1 of the expected value, inclusive, and a 0 against an expected 0
    // is refused.
    EXPECT_TRUE(ConsolidationRecord::dimensionAccepted(201, 200));
    EXPECT_TRUE(ConsolidationRecord::dimensionAccepted(199, 200));
    EXPECT_FALSE(ConsolidationRecord::dimensionAccepted(201.1, 200));
    EXPECT_FALSE(ConsolidationRecord::dimensionAccepted(0, 0));
}

TEST(ConsolidationRecord, NoRecordWhereTheFormulasAreUndefined)
{
    // Each pair leaves ln(target / saturation) undefined, zero or negative: a saturation of 0, a
    // target equal to or below the saturation, or two empty texts.
    for (const auto& [target, saturation] : {std::pair{"200", "0"}, {"10", "10"}, {"5", "10"}, {"", ""}}) {
        HandOver h = sample();
        h.target = QString::fromLatin1(target);
        h.saturationStress = QString::fromLatin1(saturation);
        const ConsolidationRecord record(h, 0.5f);
        EXPECT_FALSE(record.valid()) << target << " " << saturation;
        // Even an invalid record keeps a positive axis maximum.
        EXPECT_GT(record.strainAxisMax(), 0);
    }
}

} // namespace
