/*
 * Turns data ranges into chart axes. niceAxis widens a range with one of three basDataAnalysis
 * ladders, the report axes take the first rung of a fixed ladder at or above the data maximum, and
 * logAxis and settlementAxis pick fixed windows. Each of these passes its result through
 * checkedAxis, so a caller gets a finite, non-empty range whichever path built it. dataExtremes
 * gathers the range over several columns first. The caption and thinning helpers turn a finished
 * axis or point count into texts and indices.
 */
#include "lab/ChartAxis.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lx {

namespace {

// The first rung not below v, or v itself past the last rung.
float firstAtLeast(const std::vector<float>& rungs, float v)
{
    for (float r : rungs)
        if (v <= r)
            return r;
    return v;
}

// The first rung not above v (rungs in falling order), or v itself past the last rung.
float firstAtMost(const std::vector<float>& rungs, float v)
{
    for (float r : rungs)
        if (v >= r)
            return r;
    return v;
}

// base followed by from + 4000 k for k = 1, 2, ... while within last (whole numbers, so
// the rungs are exact in single precision).
std::vector<float> ladder(std::initializer_list<float> base, long from, long last)
{
    std::vector<float> rungs(base);
    const long dir = last >= from ? 1 : -1;
    // dir lets one loop build rising and falling ladders: for from -10000 and last -30000, dir is
    // -1 and r runs -14000, -18000, ... -30000, where dir * r first exceeds dir * last.
    for (long r = from + dir * 4000; dir * r <= dir * last; r += dir * 4000)
        rungs.push_back(float(r));
    return rungs;
}

} // namespace

std::vector<float> Axis::ticks(int divisions) const
{
    std::vector<float> out;
    const float s = step(divisions);
    // There are divisions + 1 values, so both ends are included: min 0, max 8 and 4 divisions give
    // 0, 2, 4, 6, 8.
    for (int k = 0; k <= divisions; ++k)
        out.push_back(min + float(k) * s);
    return out;
}

Axis checkedAxis(float min, float max)
{
    if (!std::isfinite(min))
        min = 0;
    // The negated comparison also catches a NaN max. min is already finite here, so min + 4 is
    // finite too: min 3, max 3 gives 3 .. 7.
    if (!(max > min) || !std::isfinite(max))
        max = min + 4.0f;
    return {min, max};
}

basDataAnalysis::Extremes dataExtremes(std::span<const std::span<const float>> columns)
{
    // Each column's extremes by the frame's search, then theirs.
    std::optional<basDataAnalysis::Extremes> held;
    for (std::span<const float> c : columns) {
        if (c.empty())
            continue;
        const basDataAnalysis::Extremes e = basDataAnalysis::MinMax(c);
        // The first non-empty column seeds held, so no column is ever compared against a default
        // Extremes.
        held = held ? basDataAnalysis::Extremes{std::min(held->min, e.min), std::max(held->max, e.max)} : e;
    }
    return held.value_or(basDataAnalysis::Extremes{});
}

float dataMin(std::initializer_list<std::span<const float>> columns)
{
    // Each call scans every column, so asking for both dataMin and dataMax scans them twice.
    return dataExtremes({columns.begin(), columns.size()}).min;
}

float dataMax(std::initializer_list<std::span<const float>> columns)
{
    return dataExtremes({columns.begin(), columns.size()}).max;
}

Axis niceAxis(float min, float max, Ladder ladder)
{
    switch (ladder) {
    case Ladder::Standard: basDataAnalysis::NiceAxisRange(min, max); break;
    case Ladder::Small: basDataAnalysis::NiceAxisRangeSmall(min, max); break;
    case Ladder::Fine: basDataAnalysis::NiceAxisRangeFine(min, max); break;
    }
    // Whatever min and max hold after the ladder call goes through checkedAxis.
    return checkedAxis(min, max);
}

Axis niceAxis(std::initializer_list<std::span<const float>> columns, Ladder ladder)
{
    return niceAxis(dataMin(columns), dataMax(columns), ladder);
}

Axis logAxis(float min, float max)
{
    float low = min;
    // Only the largest value picks the window. Above 5, low stays the data minimum: min 2.4, max 6
    // gives 2.4 .. 5.4.
    if (max <= 2.999f)
        low = 0;
    else if (max <= 3.999f)
        low = 1;
    else if (max <= 5.0f)
        low = 2;
    return checkedAxis(low, low + float(LogDecades));
}

Axis reportXAxis(float max, int lastRung)
{
    // Built once for the default lastRung; any other lastRung builds its ladder on every call.
    static const std::vector<float> standard =
        ladder({10, 20, 30, 40, 80, 100, 200, 400, 800, 1200, 1600, 2000, 4000, 6000, 8000, 10000}, 10000, 30000);
    const std::vector<float> rungs =
        lastRung == 30000
            ? standard
            : ladder({10, 20, 30, 40, 80, 100, 200, 400, 800, 1200, 1600, 2000, 4000, 6000, 8000, 10000}, 10000, lastRung);
    // For example, max 35 gives 0 .. 40 and max 9000 gives 0 .. 10000.
    return checkedAxis(0, firstAtLeast(rungs, max));
}

Axis reportStressAxis(float max)
{
    static const std::vector<float> rungs =
        ladder({10, 20, 40, 80, 100, 200, 400, 800, 1200, 1600, 2000, 4000, 6000, 8000, 10000}, 10000, 410000);
    return checkedAxis(0, firstAtLeast(rungs, max));
}

Axis reportSecondAxis(float min, float max, int lastRung)
{
    static const std::vector<float> maxima =
        ladder({5, 10, 20, 40, 80, 100, 200, 400, 800, 1200, 1600, 2000, 4000, 6000, 8000, 10000}, 10000, 410000);
    const std::vector<float> minima =
        ladder({-10, -20, -40, -80, -100, -200, -400, -800, -1200, -1600, -2000, -4000, -6000, -8000, -10000}, -10000, lastRung);
    float low;
    // Exactly 0 keeps the floor at 0. Anything above -5, positive values included, gets -5. With
    // the default lastRung, min -45 falls to -80.
    if (min == 0)
        low = 0;
    else if (min > -5)
        low = -5;
    else
        low = firstAtMost(minima, min);
    return checkedAxis(low, firstAtLeast(maxima, max));
}

Axis settlementAxis(float e1, float e2)
{
    // e1 0.83 and e2 0.71 give low floor(14.2) / 20 = 0.7, and d 0.12 picks height 0.2, so the
    // axis is 0.7 .. 0.9.
    const float low = std::floor(std::min(e1, e2) * 20.0f) / 20.0f;
    const float d = std::fabs(e1 - e2);
    float height;
    if (d < 0.07f)
        height = 0.12f;
    else if (d < 0.15f)
        height = 0.2f;
    else if (d < 0.25f)
        height = 0.3f;
    else if (d < 0.35f)
        height = 0.4f;
    else
        height = 0.8f;
    return checkedAxis(low, low + height);
}

QStringList tickCaptions(const Axis& axis, int decimals, int divisions)
{
    QStringList out;
    for (float v : axis.ticks(divisions))
        out << (decimals < 0 ? SingleText(v) : SingleText(float(Round(v, decimals))));
    return out;
}

QStringList logTickCaptions(const Axis& axis, int count)
{
    QStringList out;
    for (int k = 0; k < count; ++k)
        out << SingleText(float(std::pow(10.0, double(axis.min + float(k)))));
    return out;
}

std::vector<int> thinnedPoints(int n)
{
    std::vector<int> out;
    if (n < 1)
        return out;
    // For n 100, s is CLng(3.33) = 3. The triangular run keeps 1 and 3 (6 is above 3), then m
    // gives 6, 9, ... 99. For n up to 30, s is 1 and every point is kept.
    const int s = n <= 30 ? 1 : int(CLng(n / 30.0));
    out.push_back(0);
    for (int k = 1;; ++k) {
        const int t = k * (k + 1) / 2;
        if (t > s || t > n - 1)
            break;
        out.push_back(t);
    }
    for (int m = 2 * s; m <= n - 1; m += s)
        if (m > out.back())
            out.push_back(m);
    return out;
}

} // namespace lx
