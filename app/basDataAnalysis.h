#pragma once
// Axis ranges for every chart: extremes of a curve and three ladders that widen a data
// range to round limits. All arithmetic and comparisons are single precision.
#include <cstdint>
#include <span>

namespace basDataAnalysis {

// The smallest and largest of values, the one search behind every chart's extremes (the
// frame's MinValue and MaxValue, the report controls' MinData and MaxData, the kit's axes).
// The smallest is never above 1E10 and the largest never below -1E10 (so a value beyond
// them counts as 1E10, or -1E10); a value that is not a number never counts, and values
// that are all not numbers give 1E10 and -1E10. 0 and 0 without values.
struct Extremes {
    float min = 0, max = 0;
};
Extremes MinMax(std::span<const float> values);
// The same over the first n of values: none for n < 1, never more than values holds.
Extremes MinMax(std::span<const float> values, int n);

// Largest (smallest) of values[0..n-1]; 0 when n < 1. Reads exactly n elements.
float MaxValue(const float* values, int16_t n);
float MinValue(const float* values, int16_t n);

// Stresses and strains: 5, 10, 20, 28, 40, ... 10000, then steps of 4000 up to 410000.
void NiceAxisRange(float& yMin, float& yMax);
// Void ratios: steps of 0.4 up to 4, then 5 and 10.
void NiceAxisRangeSmall(float& yMin, float& yMax);
// Displacements in mm: steps of 0.02 below 0.2, of 0.2 up to 1, then 2, 5 and 10.
void NiceAxisRangeFine(float& yMin, float& yMax);

} // namespace basDataAnalysis
