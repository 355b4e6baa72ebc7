#pragma once

#include <string>
#include <vector>

namespace quandrel::fuzz {

// What the user does in the converter: which of its two fields they type
// into (the other keeps what the converter shows) and in which order.
struct ConverterTyping {
    bool frequency = true;
    bool metres = true;
    bool metresFirst = false;
};

// The converter as a user drives it: opened from the length (or the height,
// `fromHeight`) texts[0] at the frequency texts[1], texts[2] typed as the
// frequency and texts[3] as the metres as `typing` says, then OK. Its texts
// are numbers, its messages known, and OK writes back nothing the user did
// not edit: an untouched frequency is not written, untouched fields write
// nothing, a typed frequency comes back as typed and the length it was
// opened with as it was where the metres were left as shown (both to the 15
// significant digits of the general form).
void RunConverter(const std::vector<std::string>& texts, bool fromHeight,
                  const ConverterTyping& typing, char separator);

}  // namespace quandrel::fuzz
