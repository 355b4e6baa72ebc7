#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/fp_status.h"

namespace quandrel::unchecked {

// The bits of a double, so that keys tell -0 from +0 and match a NaN with
// itself.
inline std::uint64_t BitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// Per thread, the last value built from a key of N doubles' bits, for work
// that callers repeat with the same inputs (the ground's factors at fixed
// angles, say, for every length of a study or every press of a button). A
// value is kept only when no fault flag was up once it was built: building it
// again would then raise none either, so taking it from memory changes
// neither a value nor a flag. Otherwise it is handed out once and built again
// next time. The reference stays valid until the next Get in the same thread.
template <std::size_t N, class Value>
class LastBuilt {
  public:
    using Key = std::array<std::uint64_t, N>;

    template <class Build>
    const Value& Get(const Key& key, Build build) {
        if (kept_ && key_ == key) return *value_;
        value_.emplace(build());
        kept_ = fp_status::RaisedFaultFlags<fp_status::Units::DoubleOnly>() == 0;
        key_ = key;
        return *value_;
    }

  private:
    bool kept_ = false;
    Key key_{};
    std::optional<Value> value_;
};

}  // namespace quandrel::unchecked
