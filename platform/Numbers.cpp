/*
 * Turns numbers into text and text into numbers in the classic runtime's forms, with '.' as the
 * only decimal point. general formats through std::to_chars at a fixed count of significant digits
 * and trims the fraction. classic adds the sign blank and drops the leading zero on top of it. Val
 * scans characters by hand into an ASCII buffer for std::from_chars. Round, CInt and CLng set the
 * rounding mode to nearest before std::nearbyint, so halves go to the even neighbour.
 */
#include "Numbers.h"

#include <charconv>
#include <cfenv>
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <limits>
#include <stdexcept>

namespace lx {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Formats with printf's %G at the given precision, drops trailing zeros of the fraction
// and writes the exponent as the classic runtime does ("E+15", "E-05").
QString general(double value, int precision)
{
    // Zero, including -0.0 (which compares equal), is "0".
    if (value == 0.0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN") : (value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
    // to_chars, unlike printf, never writes the locale's decimal comma.
    char buf[64];
    // Under general, precision counts significant digits: 1e20 at 15 digits comes out as "1e+20",
    // and 1e-5 comes out as "1e-05".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    QString s = QString::fromLatin1(buf, res.ptr - buf).toUpper();
    qsizetype e = s.indexOf(u'E');
    QString mantissa = e < 0 ? s : s.left(e);
    QString exponent = e < 0 ? QString() : s.mid(e);
    // Zeros are trimmed only from a mantissa with a point, so the zeros of "100" stay.
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    return mantissa + exponent;
}

QString classic(double value, int precision)
{
    QString s = general(value, precision);
    // "0.5" becomes ".5" and "-0.25" becomes "-.25".
    if (s.startsWith(u"0."))
        s.remove(0, 1);
    else if (s.startsWith(u"-0."))
        s.remove(1, 1);
    // A non-negative value gets the blank: 3 gives " 3", 0 gives " 0", 0.5 gives " .5".
    if (!s.startsWith(u'-'))
        s.prepend(u' ');
    return s;
}

} // namespace

double Val(QStringView text) { return Val(text, nullptr); }

double Val(QStringView text, bool* overflow)
{
    // The flag is cleared first, so only the out-of-range branch can set it.
    if (overflow)
        *overflow = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
            ++i;
    };
    skipBlanks();
    // Only &H and &O switch base. Any other letter leaves base 0, and the decimal scan then stops
    // at '&' and gives 0.
    if (i + 1 < n && text[i] == u'&') {
        const QChar kind = text[i + 1].toUpper();
        int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base) {
            i += 2;
            double v = 0;
            while (i < n) {
                // Digits are read until one fails the base: "&H1F" gives 31, "&O178" stops at 8
                // and gives 15, and "&HFFFF" gives 65535, with no sign.
                const char c = char(text[i].toLower().unicode());
                int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
                if (d >= base)
                    break;
                // The value builds up in a double, so a long run of digits loses precision instead
                // of wrapping.
                v = v * base + d;
                ++i;
            }
            return v;
        }
    }
    // Collect the characters of a number (blanks inside a number are skipped, as of old).
    std::string digits;
    bool seenDigit = false, seenPoint = false, seenExp = false;
    // One sign is allowed, only at the start. Blanks after it or between digits are skipped, so "-
    // 1 2" reads as -12.
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        digits += char(text[i].unicode());
        ++i;
    }
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\t')
            continue;
        if (isDigit(c)) {
            digits += char(c.unicode());
            seenDigit = true;
        } else if (c == u'.' && !seenPoint && !seenExp) {
            digits += '.';
            seenPoint = true;
        } else if ((c == u'E' || c == u'e' || c == u'D' || c == u'd') && seenDigit && !seenExp) {
            // Only an exponent when digits follow (an optional sign first).
            qsizetype j = i + 1;
            if (j < n && (text[j] == u'+' || text[j] == u'-'))
                ++j;
            if (j < n && isDigit(text[j])) {
                digits += 'E';
                // A sign after the letter is copied and stepped over. A blank after the letter
                // ends the number, so "1E 5" reads as 1, while "1D3" reads as 1000.
                if (text[i + 1] == u'+' || text[i + 1] == u'-') {
                    digits += char(text[i + 1].unicode());
                    ++i;
                }
                seenExp = true;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    // Texts with no digit, such as "", "-", "." or "N/A", give 0.
    if (!seenDigit)
        return 0.0;
    double v = 0.0;
    const char* begin = digits.c_str();
    // from_chars accepts a leading '-' but not '+', so the '+' is dropped here.
    if (*begin == '+')
        ++begin;
    const auto res = std::from_chars(begin, digits.c_str() + digits.size(), v);
    if (res.ec == std::errc::result_out_of_range || !std::isfinite(v)) {
        // Beyond a double, read as 0: too large when its leading digit's decimal exponent is
        // above 0 (1e999), too small otherwise (1e-999), which is no overflow.
        if (overflow) {
            const std::string_view number(begin);
            const size_t e = std::min(number.find('E'), number.size());
            const std::string_view mantissa = number.substr(0, e);
            const long exponent = e < number.size() ? std::strtol(number.data() + e + 1, nullptr, 10) : 0;
            const size_t point = std::min(mantissa.find('.'), mantissa.size());
            const size_t lead = mantissa.find_first_of("123456789");
            // magnitude is the decimal exponent of the leading digit. For "123.4E5", point is 3
            // and lead is 0, giving 2, plus 5 makes 7: an overflow. For "0.001E-999", point is 1
            // and lead is 4, giving -3, plus -999 stays below 0: an underflow.
            const long magnitude = lead == std::string_view::npos ? 0
                                   : lead < point                 ? long(point - lead) - 1
                                                                  : -long(lead - point);
            *overflow = lead != std::string_view::npos && magnitude + exponent > 0;
        }
        return 0.0;
    }
    return v;
}

// Str(0.1) gives " .1" and StrSingle(-0.25f) gives "-.25".
QString Str(double value) { return classic(value, 15); }
QString StrSingle(float value) { return classic(double(value), 7); }
// At 7 digits, the float 0.1f, widened to 0.100000001490116, prints as "0.1".
QString SingleText(float value) { return general(double(value), 7); }
QString DoubleText(double value) { return general(value, 15); }

double Round(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // A negative decimals rounds to tens or hundreds: with -2, 1250 scales to 12.5, rounds to 12
    // and comes back as 1200.
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Beyond 9e15 the scaled value is near 2^53, where doubles hold no fraction left to round, so
    // the value is returned as it is.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.0e15)
        return value;
    // The scaled value is rounded from its own decimal text, so that 2.675 rounds as
    // written and not as its binary neighbour.
    char buf[64];
    // 2.675 * 100 is 267.49999999999997, which prints at 15 digits as "267.5". That rounds to the
    // even 268, giving 2.68.
    const auto res = std::to_chars(buf, buf + sizeof buf, scaled, std::chars_format::general, 15);
    double decimalScaled = scaled;
    std::from_chars(buf, res.ptr, decimalScaled);
    // The mode stays set for the thread after the call.
    std::fesetround(FE_TONEAREST);
    return std::nearbyint(decimalScaled) / scale;
}

int16_t CInt(double value)
{
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    // The negated test also rejects NaN, since every comparison with NaN is false. 32767.5 rounds
    // to 32768 and throws, while -32768.5 rounds to -32768 and passes.
    if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max()))
        throw std::overflow_error("Overflow");
    return int16_t(r);
}

int32_t CLng(double value)
{
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    // Both int32 limits are exact in a double, so 2147483647.5 rounding to 2147483648 throws.
    if (!(r >= double(std::numeric_limits<int32_t>::min()) && r <= double(std::numeric_limits<int32_t>::max())))
        throw std::overflow_error("Overflow");
    return int32_t(r);
}

} // namespace lx
