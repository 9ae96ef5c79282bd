/*
 * Implements the graded pre-shear steps as window-free rules: calliper and pi-tape readings
 * derived from where the main scale is drawn, the attempt counting with its prompts and grade
 * penalties, Skempton's B and the consolidation checks. ConsolidationRecord computes ten rows from
 * the handed-over step values and one random constant. Each later column reads the earlier rounded
 * texts back, so every check agrees with what the record shows. Acceptance tests subtract
 * DecimalSlack from their tolerance so that decimal entries compare as typed.
 */
#include "PreShearSteps.h"
#include "TriaxialRun.h"

#include "lab/PictureLayout.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace preshear {

namespace M = lx::pictures::measurement;

namespace {

const QString CR = QStringLiteral("\r");

QString movingOnPrompt(const QString& attempts, const QString& percent)
{
    return QStringLiteral("Failed in last ") + attempts + QStringLiteral(" attempts. Do you wish to ...") + CR + CR
           + QStringLiteral("'Continue' entering the value, or") + CR + QStringLiteral("'Move on' to the next step and loose ")
           + percent + QStringLiteral(" grade from this segment");
}

// Button 2 is "Move on"; any other answer, including closing the box, continues. The penalty is
// only taken on "Move on".
AttemptRule::Outcome askToMoveOn(const QString& title, const QString& prompt, float& score, float penalty)
{
    const int answer = lx::messages().msgs(2, title, prompt, {QStringLiteral("Continue"), QStringLiteral("Move on"), {}, {}});
    if (answer != 2)
        return AttemptRule::Continue;
    score -= penalty;
    return AttemptRule::MoveOn;
}

void tellWrong(const QString& title, const QString& message)
{
    lx::messages().msgs(1, title, message, {QStringLiteral("OK"), {}, {}, {}});
}

} // namespace

double mainScaleLeft(float u, Phase phase)
{
    const double offset = phase == Phase::Height ? -8700 : -2600;
    // u is rounded to hundredths first, so the left edge is a multiple of 25 twips; for example u
    // = 0.37 in the height phase gives 925 - 8700 = -7775.
    return lx::Round(u, 2) * 2500 + offset;
}

// For example a left edge of -7775 reads 90 + 7775 / 88.5 ≈ 177.853 mm.
double scaleReading(double left) { return 90 - left / TwipsPerMm; }

// Entries are decimal texts: a difference of 0.2 as typed is a difference of 0.2, not the
// 0.19999999999998863 that 170.7 - 170.5 comes to in binary.
constexpr double DecimalSlack = 1e-9;

// Strict, so a typed 170.7 against a reading of 170.5 is refused even though the binary difference
// is a hair under 0.2.
bool readingAccepted(double reading, double entry) { return std::abs(reading - entry) < 0.2 - DecimalSlack; }

VernierReading vernierReading(double left)
{
    // Vernier line k stands k tenths short of a main-scale mark (lab/PictureLayout.h), so the
    // line nearest its mark is the one of the tenths past the zero's mark; at 0.95 and above
    // that is line 10, the zero itself then lying just short of the next mark.
    const double value = scaleReading(left);
    // The slack keeps a reading a binary hair short of a whole millimetre, such as 177.9999999999,
    // on the mark 178.
    const double mark = std::floor(value + DecimalSlack);
    // The tenths past the mark, scaled by the vernier's divisions and rounded to nearest: 177.853
    // gives mark 177 and the fraction 0.853.
    return {int(mark), int(std::lround((value - mark) * M::vernierDivisions))};
}

QString panelDescription(PanelState state, double scaleLeft)
{
    switch (state) {
    case PanelState::HeightWaiting:
        return QStringLiteral("The specimen lies between the jaws of a vernier calliper, its height to be measured.");
    case PanelState::DiameterWaiting:
        return QStringLiteral("A pi tape is wrapped round the specimen, its diameter to be measured.");
    case PanelState::DiameterSliding: return QStringLiteral("The pi tape's vernier is sliding into place.");
    case PanelState::Measured:
        return QStringLiteral("The specimen is measured: its height with the vernier calliper, its diameter with the pi tape.");
    case PanelState::HeightReading:
    case PanelState::DiameterReading: break;
    }
    // Only the two reading states reach here; the others have returned their fixed text above.
    const VernierReading r = vernierReading(scaleLeft);
    return (state == PanelState::HeightReading ? QStringLiteral("The vernier calliper on the specimen's height")
                                               : QStringLiteral("The pi tape round the specimen"))
           + QStringLiteral(": a main scale marked in millimetres, and below it the vernier, whose %1 divisions read 0.1 mm "
                            "each. The vernier's zero stands between the main scale's %2 mm and %3 mm marks; vernier line %4 "
                            "lines up with a main-scale mark.")
                 .arg(M::vernierDivisions)
                 .arg(r.markMm)
                 .arg(r.markMm + 1)
                 .arg(r.line);
}

double specimenVolume(double heightMm, double diameterMm)
{
    // π/4 is taken as 0.7854, and mm³ / 1000 gives cm³: a 50 mm diameter and 100 mm height give
    // 196.35, rounded to 196.
    return lx::Round(diameterMm * diameterMm * 0.7854 * heightMm / 1000, 0);
}

QString specimenRangeMessage(double heightMm, double diameterMm)
{
    // The height is checked first, so only one message shows even when both are out of range.
    if (heightMm < 50 || heightMm > 700)
        return QStringLiteral("The range of specimen height commonly used: 50 mm < H < 700 mm. Please check. ");
    if (diameterMm < 50 || diameterMm > 300)
        return QStringLiteral("The range of specimen diameter commonly used: 50 mm < H < 300 mm. Please check. ");
    return {};
}

AttemptRule::Outcome AttemptRule::failOfThree(const QString& title, const QString& message, float& score)
{
    // The first and second failures show the message and count; the third shows only the prompt
    // and resets the count, so the next failure starts a fresh round of three.
    if (nFailures != 2) {
        tellWrong(title, message);
        ++nFailures;
        return TryAgain;
    }
    nFailures = 0;
    return askToMoveOn(title, movingOnPrompt(QStringLiteral("three"), QStringLiteral("10%")), score, 0.1f);
}

AttemptRule::Outcome AttemptRule::failOfFour(const QString& title, const QString& message, float& score)
{
    tellWrong(title, message);
    // The counter is reset before prompting, so after "Continue" four more failures are needed to
    // bring the prompt back.
    if (++nFailures != 4)
        return TryAgain;
    nFailures = 0;
    return askToMoveOn(title, movingOnPrompt(QStringLiteral("four"), QStringLiteral("20%")), score, 0.2f);
}

int saturationStressShown(int barValue) { return std::clamp(barValue, SaturationStressMin, SaturationStressMax); }

double BValue(double backPressure, double r) { return 1 - (1 + r) * std::exp(-backPressure / (40 * r + 30) - (1 + r)); }

QString BValueText(double backPressure, double r) { return lx::DoubleText(lx::Round(BValue(backPressure, r), 3)); }

// Judged on the text shown, so a B of 0.9496, shown as "0.95", passes.
bool saturated(const QString& shownB) { return lx::Val(shownB) >= 0.95; }

double requiredIncrease(double target, double saturationStress) { return target - saturationStress; }

bool increaseAccepted(double target, double saturationStress, double increase)
{
    // With a target of 100 kPa and saturation stress of 20 kPa the required increase is 80: 78.5
    // is right, and 78 is wrong.
    return std::abs(requiredIncrease(target, saturationStress) - increase) < 2.0 - DecimalSlack;
}

// Both conditions keep log(target / saturation stress) in the record defined and positive.
bool targetReachable(double target, double saturationStress) { return saturationStress > 0 && target > saturationStress; }

QString appliedCellPressureText(QStringView increase, double saturationStress, double backPressure)
{
    QStringView word = increase.trimmed();
    // One sign is stripped so that "-nan" and "+inf" are caught by the word checks as well.
    if (word.startsWith(u'-') || word.startsWith(u'+'))
        word = word.mid(1);
    if (!triaxial::PressureTextAllowed(increase) || word.startsWith(u"nan", Qt::CaseInsensitive)
        || word.startsWith(u"inf", Qt::CaseInsensitive))
        return {};
    // For example an increase of "30" with saturation stress 20 and back pressure 200 gives "250".
    return lx::DoubleText(lx::Val(increase) + saturationStress + backPressure);
}

ConsolidationRecord::ConsolidationRecord(const HandOver& values, float random) : in(values), r(random)
{
    using lx::DoubleText;
    using lx::Round;
    using lx::Val;
    const double A = Val(in.target), B = Val(in.saturationStress);
    // An unreachable target leaves isValid false and every row empty.
    if (!targetReachable(A, B))
        return;
    isValid = true;
    const double rr = r;
    E = (rr + 1.5) * std::log(A / B);
    // With r = 0.5, target 100 and saturation stress 20, E = 2·ln 5 ≈ 3.219, and (3.219 + 2.1) / 4
    // ≈ 1.33 rounds to 1, giving an axis maximum of 4.
    ymax = float(Round(float((E + 2.1) / 4), 0)) * 4.0f;
    if (ymax <= 0)
        ymax = 4;

    // Row 0 is the start: no time or strain, with the whole cell-pressure increase carried as
    // excess pore pressure.
    rows[0] = {QStringLiteral("0"), in.cellPressure,     in.increase,        QStringLiteral("0"),
               QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const double P0 = Val(in.increase), V = Val(in.volume), H = Val(in.height);
    for (int i = 1; i < Rows; ++i) {
        const RecordRow& before = rows[std::size_t(i - 1)];
        RecordRow& row = rows[std::size_t(i)];
        // Times accumulate, and each column is rounded and stored as text before the next column
        // reads it back. With r = 0.5 and an increase of 80 kPa, row 1 has time 10 s, pore
        // pressure 80 / 1.25 = 64 and volumetric strain 3.219 / 2 → 1.61 %.
        row.time = DoubleText(Round(Val(before.time) + 10 * std::pow(i, 1.6 + rr / 10), 0));
        row.cellPressure = before.cellPressure;
        row.porePressure = DoubleText(Round(P0 / (std::pow(i, 4) * (rr / 10 + 0.2) + 1), 0));
        row.volumetricStrain = DoubleText(Round(E / (1 + 1 / std::pow(i, rr / 4 + 1.4)), 2));
        row.expelled = DoubleText(Round(V * Val(row.volumetricStrain) / 100, 1));
        row.axialStrain = DoubleText(Round(Val(row.volumetricStrain) / (rr / 2 + 2.8), 2));
        row.displacement = DoubleText(Round(H * Val(row.axialStrain) / 100, 2));
    }
}

double ConsolidationRecord::expectedEndStress() const
{
    const RecordRow& last = rows[Rows - 1];
    // Reads row 9's rounded texts, so the expected value matches the numbers the student sees.
    return lx::Val(last.cellPressure) - lx::Val(last.porePressure) - lx::Val(in.backPressure);
}

bool ConsolidationRecord::endStressAccepted(double entry) const
{
    return std::abs(expectedEndStress() - entry) < 2.0 - DecimalSlack;
}

double ConsolidationRecord::heightAfter() const { return lx::Val(in.height) - lx::Val(rows[Rows - 1].displacement); }

double ConsolidationRecord::volumeAfter() const { return lx::Val(in.volume) - lx::Val(rows[Rows - 1].expelled); }

// Inverts specimenVolume's formula on the consolidated volume (cm³ back to mm³) and height.
double ConsolidationRecord::diameterAfter() const { return std::sqrt(volumeAfter() * 1000 / heightAfter() / 0.7854); }

bool ConsolidationRecord::dimensionAccepted(double entry, double expected)
{
    // Relative tolerance: for an expected 50 mm, entries from 49.75 to 50.25 pass. An expected
    // value of 0 refuses every entry rather than divide by it.
    return expected != 0 && std::abs(1 - entry / expected) <= 0.005 + DecimalSlack;
}

} // namespace preshear
