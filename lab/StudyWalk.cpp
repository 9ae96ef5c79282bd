/*
 * Collects the values a study can offer from a recordset: distinct after rounding, the first row
 * winning, sorted by number.
 */
#include "lab/StudyWalk.h"

#include "platform/Database.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace lx {

std::vector<StudyValue> studyWalk(Recordset& rs, int cap, int column, int decimals)
{
    std::vector<StudyValue> values;
    for (rs.MoveFirst(); !rs.eof() && int(values.size()) < cap; rs.MoveNext()) {
        const Field& varied = rs.Fields(column);
        if (varied.isMissing())
            continue;
        // Rounding before comparing merges near values: with decimals 1, 2.04 and 1.96 round to
        // the same number and count once, keeping the TestID of the earlier row.
        const QString text = DoubleText(Round(varied.toDouble(), decimals));
        if (std::any_of(values.begin(), values.end(), [&](const StudyValue& v) { return v.text == text; }))
            continue; // a later duplicate: the first row's test stays
        values.push_back({text, rs.Fields(1).toText()});
    }
    std::stable_sort(values.begin(), values.end(),
                     [](const StudyValue& a, const StudyValue& b) { return Val(a.text) < Val(b.text); });
    return values;
}

} // namespace lx
