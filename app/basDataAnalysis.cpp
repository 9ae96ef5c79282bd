/*
 * Finds the extremes of a curve and widens a data range to round axis limits. MinMax leaves out
 * values that are not numbers and clamps what it finds against the 1E10 start value; the pointer
 * and count forms first cut the values to n. Each ladder raises yMax to the first step at or above
 * it and lowers yMin to a step at or below it, then sameEnds keeps the axis from having zero
 * height. The steps of the small and fine ladders come from step, so a data value meets the same
 * single-precision step wherever it is compared.
 */
#include "basDataAnalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

namespace basDataAnalysis {

namespace {

// The single value of a step written as a product (0.4 x 3 is 1.2000000477).
float step(double base, int i) { return static_cast<float>(base * i); }

// A range whose ends are equal after snapping gets its top 4 above its bottom, so the axis keeps a
// height.
void sameEnds(float& yMin, float& yMax)
{
    if (yMin == yMax)
        yMax = yMin + 4.0f;
}

} // namespace

Extremes MinMax(std::span<const float> values)
{
    // No values gives the default Extremes, 0 and 0.
    if (values.empty())
        return {};
    constexpr float Start = 1.0e10f;
    // minmax_element would keep a value that is not a number met first: nothing compares
    // beyond it.
    auto numbers = values | std::views::filter([](float v) { return !std::isnan(v); });
    const auto [low, high] = std::ranges::minmax_element(numbers);
    if (low == numbers.end())
        return {Start, -Start};
    // The clamps work one way each: the values {-2E10} give a minimum of min(-2E10, 1E10) = -2E10
    // and a maximum of max(-2E10, -1E10) = -1E10.
    return {std::min(*low, Start), std::max(*high, -Start)};
}

Extremes MinMax(std::span<const float> values, int n)
{
    // A negative n counts as 0 and gives 0 and 0; an n past the end takes all the values.
    return MinMax(values.first(std::min(values.size(), size_t(std::max(n, 0)))));
}

// The caller holds n values: the span is as long as n says.
float MaxValue(const float* values, int16_t n) { return MinMax({values, size_t(std::max<int16_t>(n, 0))}, n).max; }

float MinValue(const float* values, int16_t n) { return MinMax({values, size_t(std::max<int16_t>(n, 0))}, n).min; }

void NiceAxisRange(float& yMin, float& yMax)
{
    static constexpr std::array<float, 21> maxima = {5,   10,  20,  28,   40,   60,   80,   120,  160,  200,  240,
                                                     320, 400, 800, 1200, 1600, 2000, 4000, 6000, 8000, 10000};
    bool placed = false;
    for (float s : maxima) {
        // The first step at or above yMax is taken: 25 becomes 28.
        if (yMax <= s) {
            yMax = s;
            placed = true;
            break;
        }
    }
    // Past 10000 the steps go up by 4000: 15000 becomes 18000. A yMax above 410000 is left as it
    // is.
    for (int i = 1; !placed && i <= 100; ++i) {
        const float s = 10000.0f + 4000.0f * float(i);
        if (yMax <= s) {
            yMax = s;
            placed = true;
        }
    }

    static constexpr std::array<float, 20> minima = {-10,   -20,   -40,   -80,   -100,   -200,   -400,   -800,   -1200,  -1600,
                                                     -2000, -4000, -6000, -8000, -10000, -14000, -18000, -22000, -26000, -30000};
    if (yMin >= 0.0f) {
        yMin = 0.0f;
    } else if (yMin > -5.0f) {
        yMin = -5.0f;
    } else {
        // Below the last step the data minimum itself is the axis minimum.
        for (float s : minima) {
            // The first step at or below yMin is taken: -150 becomes -200.
            if (yMin >= s) {
                yMin = s;
                break;
            }
        }
    }
    sameEnds(yMin, yMax);
}

void NiceAxisRangeSmall(float& yMin, float& yMax)
{
    bool placed = false;
    // yMax 1.0 becomes step(0.4, 3), the first step not below it; anything above 10 is left as it
    // is.
    for (int i = 1; i <= 10; ++i) {
        const float s = step(0.4, i);
        if (yMax <= s) {
            yMax = s;
            placed = true;
            break;
        }
    }
    if (!placed) {
        if (yMax <= 5.0f)
            yMax = 5.0f;
        else if (yMax <= 10.0f)
            yMax = 10.0f;
    }

    const float lowStep = step(0.4, 1);
    // A positive yMin becomes 0.4 when above it (0.5 gives 0.4) and 0 otherwise (0.3 gives 0); a
    // yMin below -10 is left as it is.
    if (yMin > 0.0f)
        yMin = yMin > lowStep ? lowStep : 0.0f;
    else if (yMin > -5.0f)
        yMin = -5.0f;
    else if (yMin >= -10.0f)
        yMin = -10.0f;
    sameEnds(yMin, yMax);
}

void NiceAxisRangeFine(float& yMin, float& yMax)
{
    const float fifth = step(0.2, 1);
    if (yMax < fifth) {
        // A yMax of 0.05 becomes step(0.02, 3), and a negative yMax becomes 0 at i = 0.
        for (int i = 0; i <= 10; ++i) {
            const float s = step(0.02, i);
            if (yMax <= s) {
                yMax = s;
                break;
            }
        }
    } else if (yMax <= 1.0f) {
        for (int i = 1; i <= 5; ++i) {
            const float s = step(0.2, i);
            if (yMax <= s) {
                yMax = s;
                break;
            }
        }
    } else if (yMax <= 2.0f) {
        yMax = 2.0f;
    } else if (yMax <= 5.0f) {
        yMax = 5.0f;
    } else {
        yMax = 10.0f;
    }

    const float tenth = step(0.1, 1);
    if (yMin >= 0.0f) {
        yMin = yMin > tenth ? tenth : 0.0f;
    } else if (yMin > -1.0f) {
        for (int i = 1; i <= 5; ++i) {
            const float s = -step(0.2, i);
            // The comparison is strict, so a yMin exactly on a step passes it: -0.2 becomes -0.4,
            // as -0.3 does.
            if (s < yMin) {
                yMin = s;
                break;
            }
        }
    } else if (yMin >= -2.0f) {
        yMin = -2.0f;
    } else if (yMin >= -5.0f) {
        yMin = -5.0f;
    } else {
        yMin = -10.0f;
    }
    sameEnds(yMin, yMax);
}

} // namespace basDataAnalysis
