/*
 * Checks the text-to-number and number-to-text conversions, the even-neighbour rounding and the
 * overflow-checked integer casts, mostly through case tables that print the failing input. A
 * fixture takes the locale from the environment once per suite, and the expectations keep the
 * point as the decimal mark whatever that locale is. Val is checked both on how far it reads and
 * on the overflow flag it reports. The texts made by DoubleText and SingleText are also read back
 * through Val.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>
#include <stdexcept>

using namespace lx;

namespace {

// Honours LC_ALL, so that the suite can run under a comma-decimal locale.
class Numbers : public ::testing::Test {
protected:
    // Runs once before the suite; setlocale with an empty name takes the locale from LC_ALL and
    // friends, and QLocale follows it, so a comma-decimal run would show any dependence on locale.
    static void SetUpTestSuite()
    {
        std::setlocale(LC_ALL, "");
        QLocale::setDefault(QLocale::system());
    }
};

struct ValCase {
    const char* text;
    double expected;
};

TEST_F(Numbers, ValStopsAtTheFirstCharacterThatCannotContinueANumber)
{
    // Traced from the table: spaces inside a number are skipped ("1 2 3" is 123), a second point
    // or a comma ends it, an E with no digits after it keeps what came before, &H and &O read hex
    // and octal, and "1e999" gives 0.
    const ValCase cases[] = {
        {"", 0},     {"N/A", 0},     {"  12.5kPa", 12.5}, {"-3", -3},    {"+4.5", 4.5},
        {".5", 0.5}, {"1 2 3", 123}, {"1.5.6", 1.5},      {"2E3", 2000}, {"2e-2x", 0.02},
        {"3E", 3},   {"3Ex", 3},     {"1,5", 1},          {"&H1F", 31},  {"&O17", 15},
        {"abc", 0},  {"-", 0},       {"1e999", 0},        {"  \t7", 7},
    };
    for (const ValCase& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST_F(Numbers, ValTellsANumberTooLargeForADouble)
{
    // "1000e306" overflows though its exponent alone would fit, since the value is 1e309; a tiny
    // value such as "1e-999" and "0e999" do not count as overflow.
    const struct {
        const char* text;
        bool overflow;
    } cases[] = {
        {"1e999", true},   {"-1E+309", true}, {"1000e306", true},     {"0.1e310", true},
        {"1E+308", false}, {"1e-999", false}, {"0.0001e-330", false}, {"12345678901234567890e-350", false},
        {"abc", false},    {"0e999", false},
    };
    for (const auto& c : cases) {
        // Starts the flag at the opposite of the expected answer, so a pass shows that Val wrote
        // it, not that it left it alone.
        bool overflow = !c.overflow;
        Val(QString::fromLatin1(c.text), &overflow);
        EXPECT_EQ(overflow, c.overflow) << c.text;
    }
}

struct TextCase {
    double value;
    const char* str;
    const char* doubleText;
};

TEST_F(Numbers, StrAndShortestTextOfADouble)
{
    // Str puts a space before non-negative values and drops the zero before the point; both give
    // at most 15 significant digits and switch to E form at 1e15 and at 1e-5, while 0.0001 stays
    // fixed.
    const TextCase cases[] = {
        {0, " 0", "0"},
        {5, " 5", "5"},
        {0.5, " .5", "0.5"},
        {-0.5, "-.5", "-0.5"},
        {-12.25, "-12.25", "-12.25"},
        {1.0 / 3.0, " .333333333333333", "0.333333333333333"},
        {1e15, " 1E+15", "1E+15"},
        {1e-5, " 1E-05", "1E-05"},
        {0.0001, " .0001", "0.0001"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {5.1, " 5.1", "5.1"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(Str(c.value), QString::fromLatin1(c.str)) << c.value;
        EXPECT_EQ(DoubleText(c.value), QString::fromLatin1(c.doubleText)) << c.value;
    }
}

TEST_F(Numbers, ShortestTextOfASingleHasSevenDigits)
{
    struct C {
        float value;
        const char* text;
        const char* str;
    };
    // Seven significant digits: 1.2000000477f prints as 1.2, and 1/3 as seven threes.
    const C cases[] = {
        {0.1f, "0.1", " .1"},
        {1.2000000477f, "1.2", " 1.2"},
        {1.0f / 3.0f, "0.3333333", " .3333333"},
        {-2.5f, "-2.5", "-2.5"},
        {123456.7f, "123456.7", " 123456.7"},
        {1e-5f, "1E-05", " 1E-05"},
        {0.0f, "0", " 0"},
        {1e7f, "1E+07", " 1E+07"},
    };
    for (const C& c : cases) {
        EXPECT_EQ(SingleText(c.value), QString::fromLatin1(c.text)) << c.value;
        EXPECT_EQ(StrSingle(c.value), QString::fromLatin1(c.str)) << c.value;
    }
}

TEST_F(Numbers, TextsReadBackThroughVal)
{
    // Doubles must come back exact; floats are compared after casting the parsed double back to
    // float.
    for (double v : {0.125, -3.75, 1234.5678, 1e-7, 2.5e12})
        EXPECT_DOUBLE_EQ(Val(DoubleText(v)), v);
    for (float v : {0.1f, 3.6f, -0.02f})
        EXPECT_EQ(float(Val(SingleText(v))), v);
}

TEST_F(Numbers, RoundingTakesHalvesToTheEvenNeighbour)
{
    struct C {
        double value;
        int decimals;
        double expected;
    };
    // Halves go to the even digit: 2.5 gives 2, 3.5 gives 4, and 0.125 to two places gives 0.12.
    const C cases[] = {
        {2.5, 0, 2},    {3.5, 0, 4},    {-2.5, 0, -2},  {0.125, 2, 0.12},           {0.135, 2, 0.14},
        {1.05, 1, 1.0}, {1.15, 1, 1.2}, {0.96, 1, 1.0}, {12345.6789, 3, 12345.679}, {-0.25, 1, -0.2},
    };
    for (const C& c : cases)
        EXPECT_DOUBLE_EQ(Round(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST_F(Numbers, IntegerConversionsRoundHalvesToEvenAndRefuseOverflow)
{
    // 32767.4 fits, but 32767.5 rounds to the even 32768, past the top, so it throws; NaN throws
    // too.
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-1.5), -2);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_THROW(CInt(32767.5), std::overflow_error);
    EXPECT_THROW(CInt(-32769), std::overflow_error);
    EXPECT_THROW(CInt(std::nan("")), std::overflow_error);
    EXPECT_EQ(CLng(100000.5), 100000);
    EXPECT_THROW(CLng(3e9), std::overflow_error);
}

} // namespace
