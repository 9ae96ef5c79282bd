#include "StoredPoints.h"

#include "platform/Database.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <type_traits>

namespace lx {

double ColumnRule::apply(double source) const
{
    switch (order) {
    case Order::RoundThenMultiply: return (decimals == NoRounding ? source : Round(source, decimals)) * factor;
    case Order::MultiplyThenRound: return decimals == NoRounding ? source * factor : Round(source * factor, decimals);
    case Order::MultiplyOnly: break;
    }
    return source * factor;
}

template <typename T>
BasicStoredCurve<T>::BasicStoredCurve(ColumnMap map, int cap, int testCap)
    : rules(std::move(map)), limit(cap < 0 ? Unlimited : cap), testLimit(testCap < 0 ? Unlimited : testCap)
{
    for (size_t c = 0; c < rules.size(); ++c) {
        const ColumnRule& r = rules[c];
        if (r.source == ColumnRule::Source::Log10 && (r.position < 0 || size_t(r.position) >= c))
            throw std::invalid_argument("a logarithm column must follow the column it is taken of");
        if (r.source == ColumnRule::Source::Computed && !r.formula)
            throw std::invalid_argument("a computed column needs a formula");
    }
    data.resize(rules.size());
}

template <typename T>
int BasicStoredCurve<T>::room() const
{
    int r = limit == Unlimited ? std::numeric_limits<int>::max() : std::max(0, limit - count);
    if (testLimit != Unlimited)
        r = std::min(r, testLimit);
    return r;
}

namespace {

// A stored value as a number. A text is one only when it is wholly a number ("12.5"); any
// other text ('abc', 'NaN' of a damaged row) is no number and is never read as 0: it is
// left out with the values that are not finite.
double storedNumber(const Field& f)
{
    if (f.Value.typeId() != QMetaType::QString)
        return f.toDouble();
    bool ok = false;
    const double v = f.Value.toString().trimmed().toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

template <typename T>
typename BasicStoredCurve<T>::RowValues BasicStoredCurve<T>::readRow(Recordset& rs, std::vector<double>& values) const
{
    // A value is judged by what was stored: one that is no finite number (an infinity, NaN,
    // a text that is none) makes the row not finite; a finite one whose column value passes
    // single precision, the precision the curves are drawn at (1e308, or -1e308 times 100,
    // in a double curve too), makes it too large. A missing value skips the row before both.
    bool notFinite = false, tooLarge = false;
    uint64_t large = 0; // the columns judged too large, whose logarithm is no news
    const auto judge = [&](size_t c, bool storedFinite, double v) {
        if (!storedFinite) {
            notFinite = true;
        } else if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
            tooLarge = true;
            if (c < 64)
                large |= uint64_t(1) << c;
            values[c] = 0; // the row is left out; no single holds the value
            return;
        }
        values[c] = T(v);
    };
    for (size_t c = 0; c < rules.size(); ++c) {
        const ColumnRule& rule = rules[c];
        switch (rule.source) {
        case ColumnRule::Source::Field: {
            const Field& f = rs.Fields(rule.position);
            if (f.isMissing())
                return RowValues::Missing;
            const double stored = storedNumber(f);
            judge(c, std::isfinite(stored), rule.apply(stored));
            break;
        }
        case ColumnRule::Source::Log10: {
            // The logarithm of the value as this curve stores it, as the screens take it.
            // No number (an infinity too) stays none; only a number of zero or less has no
            // logarithm.
            const size_t of = size_t(rule.position);
            const double base = values[of];
            if (of < 64 && (large >> of & 1)) {
                values[c] = 0;
                break;
            }
            if (std::isfinite(base) && base <= 0.0)
                return RowValues::Missing;
            judge(c, std::isfinite(base), rule.apply(std::log(base) / std::log(10.0)));
            break;
        }
        case ColumnRule::Source::Computed: {
            std::array<double, ColumnRule::MaxInputs> in{};
            bool finite = true;
            for (int k = 0; k < rule.inputCount; ++k) {
                const Field& f = rs.Fields(rule.inputs[size_t(k)]);
                if (f.isMissing())
                    return RowValues::Missing;
                in[size_t(k)] = storedNumber(f);
                finite = finite && std::isfinite(in[size_t(k)]);
            }
            const double v = rule.apply(rule.formula(std::span<const double>(in.data(), size_t(rule.inputCount))));
            // A formula of finite values that gives no number (0/0) is no number either.
            judge(c, finite && !std::isnan(v), v);
            break;
        }
        }
    }
    return notFinite ? RowValues::NotFinite : tooLarge ? RowValues::TooLarge : RowValues::Read;
}

namespace {

// The position of the point number among the fields the query reads, if it reads it.
int pointNumberFieldOf(const Recordset& rs)
{
    const QStringList names = rs.fieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(QStringLiteral("Point Number"), Qt::CaseInsensitive) == 0)
            return i;
    return StoredCurve::NoPointNumber;
}

} // namespace

template <typename T>
int BasicStoredCurve<T>::append(Recordset& rs, TestFit fit, int pointNumberField)
{
    if (pointNumberField == FindPointNumber)
        pointNumberField = pointNumberFieldOf(rs);
    // The test is read into its own rows first, so that an error or a refusal adds nothing.
    Appended a;
    const int fits = room();
    std::vector<std::vector<double>> taken;
    std::vector<double> values(rules.size());
    std::set<double> numbers;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        switch (readRow(rs, values)) {
        case RowValues::Missing: ++a.skipped; continue;
        case RowValues::NotFinite: ++a.notFinite; continue;
        case RowValues::TooLarge: ++a.tooLarge; continue;
        case RowValues::Read: break;
        }
        if (pointNumberField != NoPointNumber) {
            const Field& number = rs.Fields(pointNumberField);
            if (!number.isMissing() && !numbers.insert(number.toDouble()).second) {
                ++a.repeated;
                continue;
            }
        }
        if (int(taken.size()) >= fits) {
            a.cut = true;
            if (fit == TestFit::Cut)
                break;
            continue;
        }
        taken.push_back(values);
    }
    skipped += a.skipped;
    cut = cut || a.cut;
    if (a.cut && fit == TestFit::WholeOnly) {
        a.refused = true;
        last = a;
        return 0;
    }
    if (taken.empty() && fit == TestFit::WholeOnly) {
        last = a;
        return 0;
    }
    starts.push_back(count);
    for (const auto& row : taken)
        push(row);
    a.points = int(taken.size());
    last = a;
    return a.points;
}

template <typename T>
bool BasicStoredCurve<T>::addPoint(std::span<const double> values)
{
    if (full()) {
        cut = true;
        return false;
    }
    if (starts.empty())
        starts.push_back(0);
    std::vector<double> row(rules.size(), 0.0);
    for (size_t c = 0; c < row.size() && c < values.size(); ++c)
        row[c] = T(values[c]);
    push(row);
    return true;
}

template <typename T>
void BasicStoredCurve<T>::push(const std::vector<double>& values)
{
    for (size_t c = 0; c < data.size(); ++c)
        data[c].push_back(T(values[c]));
    ++count;
}

template <typename T>
void BasicStoredCurve<T>::clear()
{
    for (auto& column : data)
        column.clear();
    starts.clear();
    last = {};
    count = 0;
    skipped = 0;
    cut = false;
}

template <typename T>
std::span<const T> BasicStoredCurve<T>::column(int c, int test) const
{
    const std::span<const T> all = data[size_t(c)];
    if (test == AllTests)
        return all;
    return all.subspan(size_t(testStart(test)), size_t(testPoints(test)));
}

template <typename T>
std::vector<float> BasicStoredCurve<T>::singles(int c, int test) const
{
    const std::span<const T> values = column(c, test);
    return std::vector<float>(values.begin(), values.end());
}

template <typename T>
int BasicStoredCurve<T>::peakRow(int c, int test) const
{
    const std::span<const T> values = column(c, test);
    int best = -1;
    float peak = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const float v = float(values[i]);
        if (std::isnan(v))
            continue;
        if (best < 0 || v > peak) {
            best = int(i);
            peak = v;
        }
    }
    if (best < 0)
        return -1;
    return best + (test == AllTests ? 0 : testStart(test));
}

template <typename T>
std::vector<T> BasicStoredCurve<T>::row(int point, int n) const
{
    const size_t width = n < 0 ? data.size() : std::min(size_t(n), data.size());
    std::vector<T> values(width);
    for (size_t c = 0; c < width; ++c)
        values[c] = data[c][size_t(point)];
    return values;
}

template <typename T>
QStringList BasicStoredCurve<T>::rowTexts(int point, int n) const
{
    QStringList texts;
    for (T v : row(point, n)) {
        if constexpr (std::is_same_v<T, float>)
            texts << SingleText(v);
        else
            texts << DoubleText(v);
    }
    return texts;
}

template <typename T>
int BasicStoredCurve<T>::testPoints(int t) const
{
    const int end = size_t(t) + 1 < starts.size() ? starts[size_t(t) + 1] : count;
    return end - starts[size_t(t)];
}

template class BasicStoredCurve<float>;
template class BasicStoredCurve<double>;

} // namespace lx
