/*
 * Checks how text is read as a number and how numbers are written in three formats: fixed
 * decimals, number box text and round-trip text. Tables give the exact results for chosen values.
 * Two further tests send 20000 doubles through a writer and back through ReadNumber and compare
 * the bits, so a change to a writer's format must stay within what ReadNumber accepts.
 */
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct ReadCase {
    const char* Text;
    double Expected;
};

// Blanks and tabs around the number are dropped, and a comma may stand for the decimal point:
// "-1,5e3" is -1500. A zero with a huge exponent is still 0 and not out of range.
TEST(ReadNumber, AcceptsTheNumberGrammar) {
    const ReadCase Cases[] = {
        {"3", 3},
        {"0", 0},
        {"007", 7},
        {" 3 ", 3},
        {"\t-2.5\t", -2.5},
        {"+3", 3},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"+.25", 0.25},
        {"1e3", 1000},
        {"1E-3", 0.001},
        {"2.5e+2", 250},
        {"-4.5E-1", -0.45},
        {"1,25", 1.25},
        {"-1,5e3", -1500},
        {" 0,5 ", 0.5},
        {"0.1", 0.1},
        {"101.55", 101.55},
        {"4.9e-324", 4.9e-324},
        {"1.7976931348623157e308", DBL_MAX},
        {"0e99999", 0},
    };
    for (const ReadCase& Case : Cases) {
        const std::optional<double> Value = fluvix::ReadNumber(Case.Text);
        // ASSERT stops the test here, because reading the value of an empty optional is undefined.
        ASSERT_TRUE(Value.has_value()) << '"' << Case.Text << '"';
        EXPECT_EQ(*Value, Case.Expected) << '"' << Case.Text << '"';
    }
    // 0 and -0 compare equal, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(*fluvix::ReadNumber("-0")));
}

// A comma is held to stricter rules than a point: ".5" and "5." are numbers, ",5" and "5," are
// not, and it may not meet a point or a second comma. Values beyond the range of a double, such as
// 1e999 and 1e-400, are refused and not turned into infinity or 0.
TEST(ReadNumber, RejectsEverythingElse) {
    const char* const Cases[] = {
        "",       "   ",          "\t",   "1,234.5", "1.234,5", "1,2,3",
        "1,,5",   ",5",           "5,",   "1, 5",    "a,5",     "1e3,5",
        "5 m",    "5m",           "1 2",  "1.2.3",   "inf",     "-inf",
        "nan",    "Infinity",     "0x1A", "0x1p3",   "1e999",   "-1e999",
        "1e-400", "1e",           "1e+",  "e5",      ".",       "-",
        "+",      "+-1",          "--1",  "1\n",     "\n1",     "1.e",
        "1d5",    "\xef\xbc\x91",
    };
    for (const char* Text : Cases) {
        EXPECT_FALSE(fluvix::ReadNumber(Text).has_value()) << '"' << Text << '"';
    }
    // The length is given because the zero byte would otherwise end the text after "1", which is a
    // valid number.
    EXPECT_FALSE(fluvix::ReadNumber(std::string("1\0", 2)).has_value());
}

struct FixedCase {
    double Value;
    int Decimals;
    const char* Expected;
};

// Rounding starts from the decimal text with fifteen digits, not from the binary value. The double
// for 1.005 lies slightly below it, yet its text is 1.005 and gives 1.01. Digits after the
// fifteenth become zeros, and a result of zero loses its minus sign.
TEST(FormatFixed, RoundsTheFifteenDigitTextHalfAwayFromZero) {
    const FixedCase Cases[] = {
        {1.005, 2, "1.01"},
        {2.125, 2, "2.13"},
        {-2.675, 2, "-2.68"},
        {0.0049, 2, "0.00"},
        {0.005, 2, "0.01"},
        {-0.005, 2, "-0.01"},
        {-1.5, 0, "-2"},
        {2.5, 0, "3"},
        {0.45, 0, "0"},
        {0.5, 0, "1"},
        {0.5, 2, "0.50"},
        {0.05, 1, "0.1"},
        {-0.001, 2, "0.00"},
        {-0.0, 3, "0.000"},
        {0, 0, "0"},
        {9.9996, 3, "10.000"},
        {999.5, 0, "1000"},
        {-99.95, 1, "-100.0"},
        {0.1 + 0.2, 2, "0.30"},
        {1.0000000000000002, 6, "1.000000"},
        {1.23456789012345678, 6, "1.234568"},
        {123456.789, 6, "123456.789000"},
        {1234.5678, 1, "1234.6"},
        {1.25e-3, 3, "0.001"},
        {5e-7, 6, "0.000001"},
        {4.9999999e-7, 6, "0.000000"},
        {1e-300, 6, "0.000000"},
        {1e20, 2, "100000000000000000000.00"},
        {123456789012345678.0, 0, "123456789012346000"},
    };
    for (const FixedCase& Case : Cases) {
        EXPECT_EQ(fluvix::FormatFixed(Case.Value, Case.Decimals), Case.Expected)
            << Case.Value << " with " << Case.Decimals;
    }
    EXPECT_EQ(fluvix::FormatFixed(1e300, 0), "1" + std::string(300, '0'));
}

struct BoxCase {
    double Value;
    const char* Expected;
};

// 1e14 is still written plainly and 1e15 takes an exponent; at the small end 0.00001 is plain and
// 1e-7 is not.
TEST(NumberBoxText, WritesUpToFifteenDigitsWithoutLeadingZero) {
    const BoxCase Cases[] = {
        {0, ""},
        {-0.0, ""},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {12.5, " 12.5"},
        {100, " 100"},
        {-3, "-3"},
        {1e14, " 100000000000000"},
        {123456789012345.0, " 123456789012345"},
        {-1234.5678, "-1234.5678"},
        {0.1 + 0.2, " .3"},
        {2.0 / 3, " .666666666666667"},
        {0.9999999999999999, " 1"},
        {0.00001234, " .00001234"},
        {-0.00001, "-.00001"},
        {1.5e20, " 1.5E+20"},
        {1e-7, " 1E-07"},
        {-2.5e-8, "-2.5E-08"},
        {1e15, " 1E+15"},
        {-1e100, "-1E+100"},
    };
    for (const BoxCase& Case : Cases) {
        EXPECT_EQ(fluvix::NumberBoxText(Case.Value), Case.Expected) << Case.Value;
    }
}

// Includes the direct neighbours of 1e15, 1e-6 and 1e-5, close to where plain text gives way to an
// exponent, and both ends of the double range down to the smallest denormal.
std::vector<double> AwkwardValues() {
    return {0.1 + 0.2,
            1e-7,
            123456.789e10,
            1.0 / 3 * 1e-10,
            6.02214076e23,
            std::nextafter(1e15, 2e15),
            std::nextafter(1e-6, 0.0),
            -9.876543210123456e-100,
            1.5e20,
            DBL_MAX,
            -DBL_MAX,
            DBL_MIN,
            std::numeric_limits<double>::denorm_min(),
            -2.2250738585072009e-308,
            0.0005,
            101.55,
            9007199254740993.0,
            std::nextafter(1.0, 2.0),
            std::nextafter(1e-5, 0.0),
            1e-5,
            -999999999999999.9};
}

// Awkward values plus random bit patterns, each exponent range included.
std::vector<double> RoundTripValues() {
    std::vector<double> Values = AwkwardValues();
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 Random(20240611);
    while (Values.size() < 20000) {
        const double Value = std::bit_cast<double>(Random());
        // Random bits can also form infinities and NaNs, which ReadNumber does not accept, and
        // zero, which has an empty box text.
        if (std::isfinite(Value) && Value != 0) {
            Values.push_back(Value);
        }
    }
    return Values;
}

TEST(NumberBoxText, ExponentFormReadsBackExactly) {
    int ExponentForms = 0;
    for (const double Value : RoundTripValues()) {
        const std::string Text = fluvix::NumberBoxText(Value);
        // Plain box text may lose digits, as 0.1 + 0.2 becomes " .3", so only the exponent form is
        // held to an exact return.
        if (Text.find('E') == std::string::npos) {
            continue;
        }
        ++ExponentForms;
        EXPECT_EQ(Text.front(), Value < 0 ? '-' : ' ') << Text;
        const std::optional<double> Back = fluvix::ReadNumber(Text);
        ASSERT_TRUE(Back.has_value()) << Text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*Back), std::bit_cast<std::uint64_t>(Value)) << Text;
    }
    // Keeps the test from passing by skipping nearly everything. Random bits spread evenly over
    // the exponents, so most values lie far outside the plain range.
    EXPECT_GT(ExponentForms, 10000);
}

// Takes as many digits as the value needs: 0.1 + 0.2 needs seventeen, while one is enough for the
// smallest denormal.
TEST(RoundTripText, WritesShortestPlainOrExponentText) {
    const BoxCase Cases[] = {
        {0.0005, "0.0005"},
        {3, "3"},
        {101.55, "101.55"},
        {-0.0, "0"},
        {0, "0"},
        {-2.5, "-2.5"},
        {1e-5, "0.00001"},
        {1e-7, "1e-07"},
        {1e15, "1e+15"},
        {1e14, "100000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456.789e10, "1.23456789e+15"},
        {-4.9e-324, "-5e-324"},
    };
    for (const BoxCase& Case : Cases) {
        EXPECT_EQ(fluvix::RoundTripText(Case.Value), Case.Expected) << Case.Value;
    }
}

// Minus zero is written as "0" and would lose its sign bit, but RoundTripValues contains no zeros.
TEST(RoundTripText, ReadsBackBitExactly) {
    for (const double Value : RoundTripValues()) {
        const std::string Text = fluvix::RoundTripText(Value);
        const std::optional<double> Back = fluvix::ReadNumber(Text);
        ASSERT_TRUE(Back.has_value()) << Text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*Back), std::bit_cast<std::uint64_t>(Value)) << Text;
    }
}

} // namespace
