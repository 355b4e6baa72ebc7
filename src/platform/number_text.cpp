#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/fp_fault.h"

namespace quandrel {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSign(char c) {
    return c == '+' || c == '-';
}

// Only the space counts as a blank around a number; a tab or a line break is
// "any other character" and makes the text fail.
std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A non-zero magnitude in decimal: value = 0.d1 d2 d3 ... x 10^pointPosition,
// that is, `pointPosition` digits stand before the decimal point (zero or less
// for a value below 1). The digits carry no leading or trailing zeros; no
// digits at all stands for zero.
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;

    bool IsZero() const { return digits.empty(); }

    // The digit `position` places after the first significant one (negative:
    // a leading zero before it); '0' beyond either end.
    char DigitAt(int position) const {
        if (position < 0 || position >= static_cast<int>(digits.size())) return '0';
        return digits[static_cast<std::size_t>(position)];
    }
};

void StripTrailingZeros(std::string& digits) {
    const std::size_t last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
}

// The decimal expansion of a finite magnitude in scientific notation with
// `significantDigits` digits, rounded at the last one as std::to_chars rounds
// (which ignores the C locale, so the point it writes is always '.').
DecimalDigits RoundedExpansion(double magnitude, int significantDigits) {
    constexpr int MaxSignificantDigits = 767;
    char buffer[MaxSignificantDigits + 16];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, significantDigits - 1)
                          .ptr;
    char* const exponentMark = std::find(buffer, end, 'e');

    DecimalDigits number;
    number.digits.reserve(static_cast<std::size_t>(significantDigits));
    std::copy_if(buffer, exponentMark, std::back_inserter(number.digits), IsDigit);

    const char* exponentText = exponentMark + 1;
    if (*exponentText == '+') ++exponentText;  // from_chars reads a minus but no plus
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    number.pointPosition = exponent + 1;
    return number;
}

// The first `count` significant digits of the exact decimal expansion of a
// finite magnitude, cut there and not rounded (the expansion itself where it
// is shorter). Every double is a binary fraction whose expansion ends within
// 767 significant digits, so those written in full are exact; but most
// values need only a few more than `count`. Written with GuardDigits more and
// rounded at the last, the first `count` are the exact ones unless the
// rounding carried into them, which turns every guard digit into a zero: only
// then, or where the expansion ends within them, is it written in full.
DecimalDigits ExactDigits(double magnitude, int count) {
    constexpr int GuardDigits = 8;
    constexpr int MaxSignificantDigits = 767;
    if (count + GuardDigits < MaxSignificantDigits) {
        DecimalDigits number = RoundedExpansion(magnitude, count + GuardDigits);
        const std::size_t kept = static_cast<std::size_t>(count);
        if (number.digits.find_first_not_of('0', kept) != std::string::npos) {
            number.digits.resize(kept);
            StripTrailingZeros(number.digits);
            return number;
        }
    }
    DecimalDigits number = RoundedExpansion(magnitude, MaxSignificantDigits);
    StripTrailingZeros(number.digits);
    return number;
}

// Keeps the first `kept` digits of `number` (zero or fewer: the rounding place
// lies before the first digit). A decimal tie goes away from zero; since the
// digits are exact, that is simply "the first dropped digit is 5 or more", so
// the digits need to reach no further than that one.
DecimalDigits RoundToDigits(DecimalDigits number, int kept) {
    if (kept >= static_cast<int>(number.digits.size())) return number;
    if (kept < 0) return {};
    const bool roundUp = number.digits[static_cast<std::size_t>(kept)] >= '5';
    number.digits.resize(static_cast<std::size_t>(kept));
    if (roundUp) {
        // The carry turns trailing nines into zeros, which are dropped.
        while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
        if (number.digits.empty()) {
            number.digits = "1";
            ++number.pointPosition;
        } else {
            ++number.digits.back();
        }
    }
    StripTrailingZeros(number.digits);
    return number;
}

// Positional notation: the integer digits (at least one) and, when
// `fractionDigits` is positive, the separator and that many decimals.
void AppendPositional(std::string& text, const DecimalDigits& number, int fractionDigits,
                      char decimalSeparator) {
    const int integerDigits = number.IsZero() ? 0 : number.pointPosition;
    if (integerDigits <= 0) text += '0';
    for (int position = 0; position < integerDigits; ++position) text += number.DigitAt(position);
    if (fractionDigits <= 0) return;
    text += decimalSeparator;
    for (int decimal = 0; decimal < fractionDigits; ++decimal) {
        text += number.DigitAt(number.pointPosition + decimal);
    }
}

// The mantissa of scientific notation: one digit, then the separator and the
// other `significantDigits` - 1 digits when there are any.
void AppendMantissa(std::string& text, const DecimalDigits& number, int significantDigits,
                    char decimalSeparator) {
    text += number.DigitAt(0);
    if (significantDigits <= 1) return;
    text += decimalSeparator;
    for (int position = 1; position < significantDigits; ++position) {
        text += number.DigitAt(position);
    }
}

// No infinity or NaN is ever written: they are the faults they stand for.
void ThrowIfNotFinite(double value) {
    if (std::isnan(value)) throw FloatingPointFault(FloatingPointFaultKind::InvalidOperation);
    if (std::isinf(value)) throw FloatingPointFault(FloatingPointFaultKind::Overflow);
}

}  // namespace

// The grammar is checked here, by hand, so that nothing but the given separator
// is accepted; the digits are then handed to std::from_chars, which rounds
// correctly and does not follow the C locale. A text whose value lies beyond
// the double range does not convert, and neither does one whose non-zero
// value would vanish to zero (below half the smallest subnormal): the user
// typed a number that cannot be held, and a silent zero would be a different
// input. A value in the subnormal range converts.
std::optional<TypedNumber> ParseTypedNumber(std::string_view text, char decimalSeparator) {
    text = TrimSpaces(text);
    std::size_t position = 0;
    const auto atEnd = [&] { return position == text.size(); };

    TypedNumber number;
    if (!atEnd() && IsSign(text[position])) number.negative = text[position++] == '-';

    std::string plain;  // the magnitude as from_chars reads it: '.' and 'e'
    bool mantissaHasDigit = false;
    bool separatorSeen = false;
    long fractionDigits = 0;
    for (; !atEnd(); ++position) {
        const char c = text[position];
        if (IsDigit(c)) {
            mantissaHasDigit = true;
            if (c != '0' || !number.digits.empty()) number.digits += c;
            if (separatorSeen) ++fractionDigits;
            plain += c;
        } else if (c == decimalSeparator && !separatorSeen) {
            separatorSeen = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (!mantissaHasDigit) return std::nullopt;

    long exponent = 0;
    if (!atEnd() && (text[position] == 'E' || text[position] == 'e')) {
        plain += 'e';
        ++position;
        bool exponentNegative = false;
        if (!atEnd() && IsSign(text[position])) {
            exponentNegative = text[position] == '-';
            plain += text[position++];
        }
        const std::size_t exponentStart = position;
        // Exponents this large leave the double range whatever the digits;
        // from_chars judges the text, the saturated count only has to stay large.
        constexpr long SaturatedExponent = 1000000000000000;
        while (!atEnd() && IsDigit(text[position])) {
            exponent = std::min(SaturatedExponent, exponent * 10 + (text[position] - '0'));
            plain += text[position++];
        }
        if (position == exponentStart) return std::nullopt;
        if (exponentNegative) exponent = -exponent;
    }
    if (!atEnd()) return std::nullopt;

    const char* const plainEnd = plain.data() + plain.size();
    const auto [parsedEnd, error] = std::from_chars(plain.data(), plainEnd, number.value);
    if (error != std::errc() || parsedEnd != plainEnd) return std::nullopt;
    if (std::isinf(number.value) || (number.value == 0.0 && !number.digits.empty())) {
        return std::nullopt;
    }
    if (number.negative) number.value = -number.value;
    // Trailing zeros of the digits go into the exponent.
    const std::size_t last = number.digits.find_last_not_of('0');
    const std::size_t kept = last == std::string::npos ? 0 : last + 1;
    // A zero has no digits and no exponent, whatever the text's exponent says.
    number.exponent =
        kept == 0 ? 0 : exponent - fractionDigits + static_cast<long>(number.digits.size() - kept);
    number.digits.erase(kept);
    return number;
}

std::optional<double> ParseNumber(std::string_view text, char decimalSeparator) {
    const std::optional<TypedNumber> number = ParseTypedNumber(text, decimalSeparator);
    if (!number) return std::nullopt;
    return number->value;
}

// Rounds to `precision` significant digits first only to learn how many integer
// digits the value needs; the decimals are then rounded again from the exact
// expansion, so no value is rounded twice.
std::string FormatFixed(double value, int precision, int digits, char decimalSeparator) {
    ThrowIfNotFinite(value);
    const bool negative = std::signbit(value);
    // Both roundings below keep at most `precision` digits: the next one decides.
    const DecimalDigits exact = ExactDigits(std::fabs(value), precision + 1);
    const DecimalDigits significant = RoundToDigits(exact, precision);

    std::string text;
    if (!significant.IsZero() && significant.pointPosition > precision) {
        if (negative) text += '-';
        AppendMantissa(text, significant, precision, decimalSeparator);
        const int exponent = significant.pointPosition - 1;
        const std::string exponentDigits = std::to_string(std::abs(exponent));
        text += 'E';
        text += exponent < 0 ? '-' : '+';
        if (exponentDigits.size() < 2) text += '0';
        text += exponentDigits;
        return text;
    }

    const int decimals = std::min(digits, precision - significant.pointPosition);
    const DecimalDigits rounded = RoundToDigits(exact, exact.pointPosition + decimals);
    if (negative && !rounded.IsZero()) text += '-';
    AppendPositional(text, rounded, digits, decimalSeparator);
    return text;
}

std::string FormatGeneral(double value, char decimalSeparator) {
    constexpr int SignificantDigits = 15;
    // Beyond these decimal exponents of the leading digit (after rounding) the
    // value is written in scientific notation: at least 1e15, or below 1e-5.
    constexpr int LargestPositionalExponent = SignificantDigits - 1;
    constexpr int SmallestPositionalExponent = -5;

    ThrowIfNotFinite(value);
    const DecimalDigits rounded =
        RoundToDigits(ExactDigits(std::fabs(value), SignificantDigits + 1), SignificantDigits);
    if (rounded.IsZero()) return "0";

    std::string text = std::signbit(value) ? "-" : "";
    const int digitCount = static_cast<int>(rounded.digits.size());
    const int exponent = rounded.pointPosition - 1;
    if (exponent > LargestPositionalExponent || exponent < SmallestPositionalExponent) {
        AppendMantissa(text, rounded, digitCount, decimalSeparator);
        text += 'E';
        text += std::to_string(exponent);
    } else {
        AppendPositional(text, rounded, digitCount - rounded.pointPosition, decimalSeparator);
    }
    return text;
}

std::string SwapFullStopWith(std::string text, char decimalSeparator) {
    for (char& character : text) {
        if (character == '.') {
            character = decimalSeparator;
        } else if (character == decimalSeparator) {
            character = '.';
        }
    }
    return text;
}

std::string RoundTripText(double value) {
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

}  // namespace quandrel
