/*
 * Holds the window-free rules of the one-dimensional consolidation test: which kind a reference
 * number names, the soil list and set-up boxes per kind, which replayed rows are listed, and the
 * bookkeeping for hanger weights and load increments. The replay screen picks rows with IsListed
 * and passes each listed row's 1-based position to LoadWeights::next and IncrementSteps.
 * CurveVoidRatio serves both the animated increment chart and IncrementExportText, so the drawn
 * curve and the exported one carry the same numbers.
 */
#include "consolidation/ConsolidationRun.h"

#include "app/ExportText.h"
#include "lab/ChartAxis.h"

namespace consolidation {

QString KindText(Kind kind)
{
    switch (kind) {
    case Kind::IL: return QStringLiteral("IL");
    case Kind::CRS: return QStringLiteral("CRS");
    case Kind::None: break;
    }
    // Kind::None breaks out of the switch to an empty string, and so does any value outside the
    // enum.
    return QString();
}

Kind KindOfReference(float referenceNumber)
{
    // Examples: 1002.3 gives IL, 2004 gives CRS, and 999 or a negative number gives None; 2000
    // itself is already CRS because the IL range excludes it.
    if (referenceNumber >= 1000.0f && referenceNumber < 2000.0f)
        return Kind::IL;
    if (referenceNumber >= 2000.0f)
        return Kind::CRS;
    return Kind::None;
}

const std::vector<lx::SoilEntry>& Soils(Kind kind)
{
    static const std::vector<lx::SoilEntry> il = {
        {QStringLiteral("Singapore Clay"), 1001.0f},
        {QStringLiteral("Taipei lacustrine soft clay"), 1003.0f},
        {QStringLiteral("Artificially Made Clayey Silt"), 1006.0f},
        {QStringLiteral("Silt with 29% Kalinite Clay"), 1002.0f},
        {QStringLiteral("Ooty Silt"), 1002.2f},
        {QStringLiteral("Melleswaram Silt"), 1002.3f},
    };
    static const std::vector<lx::SoilEntry> crs = {
        {QStringLiteral("Singapore Marine Clay"), 2001.0f},
        {QStringLiteral("Marine Clay from Osaka Bay"), 2002.0f},
        {QStringLiteral("Boston Blue Clay"), 2003.0f},
        {QStringLiteral("Kaolin Clay"), 2004.0f},
    };
    static const std::vector<lx::SoilEntry> none;
    // Each list is built once, on the first call, and returned by reference, so callers may keep
    // the reference; None shares one empty list.
    return kind == Kind::IL ? il : kind == Kind::CRS ? crs : none;
}

const lx::SoilParameterTable& ParameterTable()
{
    // Built once by an immediately invoked lambda and returned by reference after that.
    static const lx::SoilParameterTable table = [] {
        lx::SoilParameterTable t;
        t.testInfoSql = QStringLiteral("SELECT * FROM TestInfo WHERE ReferenceNumber =");
        // Each slot pairs a box with a column of the query's row, and an optional third value
        // gives the decimals; box 3 (the strain rate) reads column 5. Both queries end at '=', so
        // the reference number must be appended after them.
        t.testInfoSlots = {{0, 2}, {1, 3}, {2, 4, 2}, {StrainRateBox, 5}};
        t.referenceSql = QStringLiteral("SELECT * FROM Reference WHERE ReferenceNumber =");
        t.referenceSlots = {{4, 4}, {5, 5}, {6, 6}};
        return t;
    }();
    return table;
}

const QStringList& ParameterCaptions()
{
    // The order is the box index, so index 3 is the strain-rate caption that is hidden for IL.
    static const QStringList captions = {
        QStringLiteral("Liquid Limit (%):"),    QStringLiteral("Plasticity Index (%):"), QStringLiteral("Initial Void Ratio:"),
        QStringLiteral("Strain Rate (%/min):"), QStringLiteral("Specimen Height (mm):"), QStringLiteral("Specimen Width (mm):"),
        QStringLiteral("Specimen Type:"),
    };
    return captions;
}

// Rows come sorted by point number, so a row index in the replay follows point order.
QString TestResultsSql() { return QStringLiteral("SELECT * from TestResults WHERE TestID = ?order by [Point Number]"); }

lx::ColumnMap ScreenColumns()
{
    using lx::ColumnRule;
    // The mapped curve's columns are 0 = stress, 1 = void ratio and 2 = log10 of stress, and the
    // screen, the report and the settlement chart index them that way.
    return {ColumnRule::field(3).rounded(3), ColumnRule::field(4).rounded(4), ColumnRule::log10Of(0).rounded(4)};
}

bool IsListed(Kind kind, int i, int count, float stress, float maxStress)
{
    // Example, IL with 7 rows: rows 0, 2, 4 and 6 are listed, and row 6 is also the last; rows 1,
    // 3 and 5 are listed only if their stress equals the maximum.
    return kind == Kind::CRS || i % 2 == 0 || stress == maxStress || i == count - 1;
}

std::vector<int> ListedRows(Kind kind, std::span<const float> stress)
{
    // The maximum is taken once, so every row is compared against the same float.
    const float top = lx::dataMax({stress});
    std::vector<int> rows;
    const int n = int(stress.size());
    for (int i = 0; i < n; ++i)
        if (IsListed(kind, i, n, stress[size_t(i)], top))
            rows.push_back(i);
    return rows;
}

LoadWeights::Change LoadWeights::next(int k, bool loading)
{
    // Trace, offset 1: loading at k = 2 shows weight 0, and at k = 16 weight 14 is out of range so
    // nothing is shown. Unloading at k = 6 gives m = 3 and hides 3 and 2, and the offset becomes
    // 4. At k = 7, m = 1 hides 1 and 0, and the offset becomes 7. At k = 8, m = -1 and nothing
    // changes.
    Change c;
    const auto inRange = [](int w) { return w >= 0 && w < Count; };
    if (k <= 1)
        return c;
    if (loading) {
        if (inRange(k - 2))
            c.show.push_back(k - 2);
        return c;
    }
    const int m = k - 2 - offset_;
    if (m <= 0)
        return c;
    for (int w : {m, m - 1})
        if (inRange(w))
            c.hide.push_back(w);
    // The offset grows only when something was hidden; an unloading step with m <= 0 returns
    // earlier and leaves it as it was.
    offset_ += 3;
    return c;
}

bool IncrementSteps::previous()
{
    // Together with canPrevious and canNext, this keeps k within 2 to listedCount once an
    // increment exists.
    if (!canPrevious())
        return false;
    --k_;
    return true;
}

bool IncrementSteps::next()
{
    if (!canNext())
        return false;
    ++k_;
    return true;
}

const std::array<TimeRow, TimeRows>& TimeTable()
{
    // Row 0 has no time and no change, and the last row reaches U = 1, so every curve starts at e1
    // and ends exactly at e2.
    static const std::array<TimeRow, TimeRows> table = {{
        {0.0f, 0.0f},
        {0.6f, 0.264f},
        {1.5f, 0.336f},
        {3.0f, 0.416f},
        {6.0f, 0.504f},
        {12.0f, 0.608f},
        {24.0f, 0.728f},
        {45.0f, 0.832f},
        {90.0f, 0.912f},
        {180.0f, 0.96f},
        {360.0f, 0.984f},
        {720.0f, 0.992f},
        {1440.0f, 1.0f},
    }};
    return table;
}

float CurveVoidRatio(float e1, float e2, int j)
{
    const float change = e2 - e1;
    // j must lie between 0 and 12, because the index is not checked. Example: e1 = 1.2, e2 = 1.0,
    // j = 3 gives change -0.2, part 0.416 × -0.2 = -0.0832, result 1.1168.
    const float part = TimeTable()[size_t(j)].U * change;
    return e1 + part;
}

QString IncrementExportText(const QString& title, float e1, float e2)
{
    ExportText text;
    text.begin(title, {QStringLiteral("No."), QStringLiteral("Time (min)"), QStringLiteral("Void ratio - e")});
    // Each line pairs a table time with the void ratio the animated chart draws for that row.
    for (int j = 0; j < TimeRows; ++j)
        text.addPoint({TimeTable()[size_t(j)].t, CurveVoidRatio(e1, e2, j)}, ExportText::LineEnd::NoTab);
    return text.text();
}

} // namespace consolidation
