#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/fp_status.h"

namespace quandrel::unchecked {

// The bits of a double, so that keys tell -0 from +0 and match a NaN with
// itself.
inline std::uint64_t BitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// The key of a cached value: one word per input, the bits of each double
// (never the double itself, whose == merges -0 and +0 and never matches a
// NaN), integers and flags as they are.
template <std::size_t Length>
using CacheKey = std::array<std::uint64_t, Length>;

template <class Input>
std::uint64_t KeyWord(Input input) {
    if constexpr (std::is_floating_point_v<Input>) {
        static_assert(std::is_same_v<Input, double>, "a key holds doubles by their bits");
        return BitsOf(input);
    } else {
        static_assert(std::is_integral_v<Input>, "a key holds doubles, integers and flags");
        return static_cast<std::uint64_t>(input);
    }
}

template <class... Inputs>
CacheKey<sizeof...(Inputs)> KeyOf(Inputs... inputs) {
    return {KeyWord(inputs)...};
}

// The words of one key followed by those of another.
template <std::size_t FirstLength, std::size_t SecondLength>
CacheKey<FirstLength + SecondLength> Joined(const CacheKey<FirstLength>& first,
                                            const CacheKey<SecondLength>& second) {
    CacheKey<FirstLength + SecondLength> joined{};
    for (std::size_t i = 0; i < FirstLength; ++i) joined[i] = first[i];
    for (std::size_t i = 0; i < SecondLength; ++i) joined[FirstLength + i] = second[i];
    return joined;
}

// Per thread (declare it thread_local), the last values built for up to
// `Count` keys, for work that callers repeat with the same inputs (the
// ground's factors at fixed angles for every length of a study, the terms of
// one length at every angle of a pattern; several for inputs that move among
// a few values, as a study's step count does from point to point). Get(key,
// fill) hands out a kept value when it was built for the very same key, else
// calls fill(value) to build it in place over the value used longest ago (it
// holds whatever was built before, so its storage is reused). A value is kept
// only when no fault flag was up once it was built: building it again would
// then raise none either, so taking it from memory changes neither a value
// nor a flag. Otherwise it is handed out once and built again next time. The
// reference stays valid until the next Get of the same cache.
template <class Value, std::size_t KeyLength, std::size_t Count = 1>
class PerThreadCache {
    static_assert(Count >= 1, "a cache keeps at least one value");

  public:
    template <class Fill>
    const Value& Get(const CacheKey<KeyLength>& key, Fill fill) {
        Entry* oldest = &entries_[0];
        for (Entry& entry : entries_) {
            // Taking the kept value is what a cache is for: laid out as the
            // straight path.
            if (__builtin_expect(entry.kept && entry.key == key, 1)) {
                entry.lastUse = ++uses_;
                return entry.value;
            }
            if (entry.lastUse < oldest->lastUse) oldest = &entry;
        }
        fill(oldest->value);
        oldest->kept = fp_status::RaisedFaultFlags<fp_status::Units::DoubleOnly>() == 0;
        oldest->key = key;
        oldest->lastUse = ++uses_;
        return oldest->value;
    }

  private:
    struct Entry {
        bool kept = false;
        std::uint64_t lastUse = 0;
        CacheKey<KeyLength> key{};
        Value value{};
    };
    std::uint64_t uses_ = 0;
    std::array<Entry, Count> entries_{};
};

}  // namespace quandrel::unchecked
