/*
 * Converts between numbers and their text without using the locale. Reading checks the whole text
 * against the grammar before std::from_chars sees it, and ReadNumber adds the decimal comma on
 * top. Writing has separate forms for fixed decimals, input boxes, exact round trips and
 * significant digits. FormatFixed and NumberBoxText both start from 15 significant digits, which
 * hides binary noise such as the tail of 0.1 + 0.2.
 */
#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace fluvix {

namespace {

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}
bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// Moves I past the digits at I and returns how many there were.
std::size_t SkipDigits(std::string_view Text, std::size_t& I) {
    const std::size_t Start = I;
    while (I < Text.size() && IsDigit(Text[I])) {
        ++I;
    }
    return I - Start;
}

bool IsSignAt(std::string_view Text, std::size_t I) {
    return I < Text.size() && (Text[I] == '+' || Text[I] == '-');
}

// The grammar without the blanks around it.
bool IsPlainNumber(std::string_view Text) {
    std::size_t I = IsSignAt(Text, 0) ? 1 : 0;
    std::size_t MantissaDigits = SkipDigits(Text, I);
    if (I < Text.size() && Text[I] == '.') {
        ++I;
        MantissaDigits += SkipDigits(Text, I);
    }
    // Digits on both sides of the period are counted together, so "5." and ".5" pass while "." and
    // "-" fail.
    if (MantissaDigits == 0) {
        return false;
    }
    if (I < Text.size() && (Text[I] == 'e' || Text[I] == 'E')) {
        ++I;
        if (IsSignAt(Text, I)) {
            ++I;
        }
        // "1e" and "1e+" are refused as a whole and not read as 1.
        if (SkipDigits(Text, I) == 0) {
            return false;
        }
    }
    return I == Text.size();
}

// A decimal comma is a single comma between two digits in a text without a period.
bool HasDecimalComma(std::string_view Text) {
    const std::size_t Comma = Text.find(',');
    return Text.find('.') == std::string_view::npos && Comma != std::string_view::npos &&
           Text.find(',', Comma + 1) == std::string_view::npos && Comma > 0 &&
           IsDigit(Text[Comma - 1]) && Comma + 1 < Text.size() && IsDigit(Text[Comma + 1]);
}

// The value as d.dddddddddddddd x 10^Exponent, the 15 significant digits
// printf's "%.14e" gives, without its locale's decimal point.
struct DecimalDigits {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

// Value must be finite, because "inf" has no exponent to find; NumberBoxText tests this before it
// calls.
DecimalDigits FifteenDigits(double Value) {
    char Buffer[32];
    const auto Result =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific, 14);
    const std::string_view Text(Buffer, static_cast<std::size_t>(Result.ptr - Buffer));
    const std::size_t E = Text.find('e');
    DecimalDigits Parts;
    Parts.Negative = Text.front() == '-';
    for (const char C : Text.substr(0, E)) {
        if (IsDigit(C)) {
            Parts.Digits += C;
        }
    }
    // E + 2 steps over the 'e' and the sign, since std::from_chars takes no plus; the sign is
    // applied below.
    std::from_chars(Text.data() + E + 2, Text.data() + Text.size(), Parts.Exponent);
    if (Text[E + 1] == '-') {
        Parts.Exponent = -Parts.Exponent;
    }
    return Parts;
}

std::string ShortestText(double Value, std::chars_format Format) {
    char Buffer[64];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, Format);
    return std::string(Buffer, Result.ptr);
}

} // namespace

std::optional<double> ReadPlainNumber(std::string_view Text) {
    while (!Text.empty() && IsBlank(Text.front())) {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && IsBlank(Text.back())) {
        Text.remove_suffix(1);
    }
    // An empty text fails here, so front() below has a character to read.
    if (!IsPlainNumber(Text)) {
        return std::nullopt;
    }
    // std::from_chars takes a minus sign but no plus sign.
    if (Text.front() == '+') {
        Text.remove_prefix(1);
    }
    double Value = 0;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size()) {
        return std::nullopt;
    }
    return Value;
}

std::optional<double> ReadNumber(std::string_view Text) {
    // "1,5" reads as 1.5 and "1,234" as 1.234, not as a thousand. "1,234.5" keeps its comma and is
    // refused.
    if (HasDecimalComma(Text)) {
        std::string WithPeriod(Text);
        std::replace(WithPeriod.begin(), WithPeriod.end(), ',', '.');
        return ReadPlainNumber(WithPeriod);
    }
    return ReadPlainNumber(Text);
}

std::string FormatFixed(double Value, int Decimals) {
    // The fixed positions used below exist only in the text of a finite number.
    if (!std::isfinite(Value)) {
        return RoundTripText(Value);
    }
    Decimals = std::clamp(Decimals, 0, 6);
    // d.dddddddddddddde+XX: the 15 significant digits printf's "%.14e" gives.
    char Scientific[32];
    const char* End = std::to_chars(Scientific, Scientific + sizeof Scientific, Value,
                                    std::chars_format::scientific, 14)
                          .ptr;
    const bool Negative = Scientific[0] == '-';
    const char* Mantissa = Scientific + (Negative ? 1 : 0);
    char Digits[15];
    Digits[0] = Mantissa[0];
    // Mantissa[1] is the period, 2 to 15 are the other digits, 16 is the 'e', 17 the sign, and the
    // exponent starts at 18.
    std::copy(Mantissa + 2, Mantissa + 16, Digits + 1);
    int Exponent = 0;
    std::from_chars(Mantissa + 18, End, Exponent);
    if (Mantissa[17] == '-') {
        Exponent = -Exponent;
    }

    // Units holds round(|Value| * 10^Decimals) in decimal, computed on the
    // digits, behind a place for the carry that rounding may add in front.
    // The largest double has 309 digits before the point.
    char Buffer[320];
    char* Units = Buffer + 1;
    // Keep is how many digits remain after rounding. For 12.345 with 2 decimals it is 1 + 1 + 2 =
    // 4: "1234" is kept, the next digit 5 rounds it up to "1235", and the result is "12.35".
    const int Keep = Exponent + 1 + Decimals;
    int Count = 0;
    if (Keep >= 15) {
        std::copy(Digits, Digits + 15, Units);
        std::fill(Units + 15, Units + Keep, '0');
        Count = Keep;
    } else if (Keep >= 0) {
        std::copy(Digits, Digits + Keep, Units);
        Count = Keep;
        if (Digits[Keep] >= '5') {
            int I = Count - 1;
            for (; I >= 0 && Units[I] == '9'; --I) {
                Units[I] = '0';
            }
            // If every kept digit was 9, the carry takes the spare place in front: 9.996 with 2
            // decimals goes from "999" to "1000" and prints as "10.00".
            if (I >= 0) {
                ++Units[I];
            } else {
                *--Units = '1';
                ++Count;
            }
        }
    }

    // At least one digit before the point; a value that rounds to zero has no sign.
    const bool IsZero = std::all_of(Units, Units + Count, [](char C) { return C == '0'; });
    // Zeros in front fill small values: 0.05 with 2 decimals has Units "5" and Padding 2, so "005"
    // becomes "0.05".
    const int Padding = std::max(0, Decimals + 1 - Count);
    const int Whole = Padding + Count - Decimals;
    char Text[sizeof Buffer + 2];
    char* Out = Text;
    if (Negative && !IsZero) {
        *Out++ = '-';
    }
    for (int I = 0; I < Padding + Count; ++I) {
        if (I == Whole) {
            *Out++ = '.';
        }
        *Out++ = I < Padding ? '0' : Units[I - Padding];
    }
    return std::string(Text, Out);
}

std::string NumberBoxText(double Value) {
    if (Value == 0) {
        return "";
    }
    // A positive number gets a blank in place of the sign, which ReadPlainNumber strips again.
    const std::string Sign = std::signbit(Value) ? "-" : " ";
    if (std::isfinite(Value)) {
        DecimalDigits Parts = FifteenDigits(Value);
        if (Parts.Exponent >= -5 && Parts.Exponent < 15) {
            std::string& Digits = Parts.Digits;
            // Trailing zeros go first and those before the point come back below: 1200 is cut to
            // "12" and padded to " 1200". 0.05 gives " .05", without a leading zero.
            Digits.erase(Digits.find_last_not_of('0') + 1);
            if (Parts.Exponent < 0) {
                return Sign + "." +
                       std::string(static_cast<std::size_t>(-Parts.Exponent - 1), '0') + Digits;
            }
            const std::size_t Whole = static_cast<std::size_t>(Parts.Exponent) + 1;
            if (Digits.size() <= Whole) {
                return Sign + Digits + std::string(Whole - Digits.size(), '0');
            }
            return Sign + Digits.substr(0, Whole) + "." + Digits.substr(Whole);
        }
    }
    // Very large and very small values take this form, so 1e20 shows as " 1E+20".
    std::string Text = ShortestText(std::fabs(Value), std::chars_format::scientific);
    std::replace(Text.begin(), Text.end(), 'e', 'E');
    return Sign + Text;
}

void AppendRoundTripText(std::string& Out, double Value) {
    // Negative zero also gives "0", so its sign is not kept.
    if (Value == 0) {
        Out += '0';
        return;
    }
    const double Magnitude = std::fabs(Value);
    const bool Plain = Magnitude >= 1e-5 && Magnitude < 1e15;
    char Buffer[64];
    // Without a precision, std::to_chars writes the fewest digits that read back to the same
    // double.
    const auto Result =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value,
                      Plain ? std::chars_format::fixed : std::chars_format::scientific);
    Out.append(Buffer, Result.ptr);
}

std::string RoundTripText(double Value) {
    std::string Text;
    AppendRoundTripText(Text, Value);
    return Text;
}

std::string SignificantText(double Value, int Digits) {
    char Buffer[64];
    // The general format follows printf's "%g": 1234.5 with 3 digits gives "1.23e+03", and
    // trailing zeros are dropped.
    const auto Result =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::general, Digits);
    return std::string(Buffer, Result.ptr);
}

} // namespace fluvix
