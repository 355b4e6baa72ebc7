#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quandrel {

// The guarded parse of every input field: blanks around, an optional sign,
// digits with at most one decimal separator (`decimalSeparator`), an optional
// exponent (E or e, optional sign, digits). Empty text, any other character,
// another separator, or a value beyond the double range give no value.
std::optional<double> ParseNumber(std::string_view text, char decimalSeparator);

// What ParseNumber reads, with the typed digits kept: the value is
// (negative ? -1 : 1) * digits * 10^exponent exactly, `digits` without leading
// zeros (empty for zero); `value` is the double nearest to it.
struct TypedNumber {
    double value = 0;
    bool negative = false;
    std::string digits;
    long exponent = 0;
};
std::optional<TypedNumber> ParseTypedNumber(std::string_view text, char decimalSeparator);

// Fixed form: rounded (decimal ties away from zero) to at most `precision`
// significant digits and at most `digits` decimals, whichever keeps fewer, then
// written with exactly `digits` decimals; scientific d.ddd...E+XX with
// `precision` significant digits when the integer part needs more than
// `precision` digits. A value that rounds to zero has no minus sign.
// A non-finite value raises FloatingPointFault: no infinity or NaN is ever shown.
std::string FormatFixed(double value, int precision, int digits, char decimalSeparator);

// The shortest text that reads back to the same double, always with a full
// stop and in exponent form only where that is shorter (data files: CSV, json).
std::string RoundTripText(double value);

// General form: up to 15 significant digits, no trailing zeros, the separator
// only when needed (0 -> "0", 20 -> "20", 12.5 -> "12.5").
std::string FormatGeneral(double value, char decimalSeparator);

// A text as typed under one locale, written for another: the full stop and
// `decimalSeparator` trade places (nothing changes where the separator is the
// full stop). Done twice it gives the text back, so a text kept with a full
// stop for its separator reads the same under every locale, a character that
// was no separator where it was typed included.
std::string SwapFullStopWith(std::string text, char decimalSeparator);

}  // namespace quandrel
