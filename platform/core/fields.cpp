/*
 * Defines the text assignment and padding of Str and CStr, and the checks that a Decimal fits a
 * DECIMAL, LONG or BYTE field as it is.
 */
#include "platform/core/fields.h"

#include <limits>

#include "platform/core/text.h"

namespace vx {

// Into the text's own room: a record read again and again allocates nothing.
void Str::assign(std::string_view s) { v_.assign(clippedPrefix(s, n_)); }

std::string Str::padded() const { return padTo(v_, n_); }

bool operator==(const Str& a, std::string_view b) { return equalText(a.v_, b); }

CStr& CStr::operator=(std::string_view s) {
    // CStr(5) keeps at most 4 characters; when n is 0, nothing is kept.
    v_ = n_ == 0 ? std::string() : firstChars(s, n_ - 1u);
    return *this;
}

bool decimalHolds(const Decimal& n, int digits, int places) {
    Decimal limit(1);
    // limit becomes 10^(digits-places). For DECIMAL(5,2) that is 1000, so 999.99 holds and 1000
    // does not.
    for (int i = places; i < digits; ++i) limit = limit * Decimal(10);
    return n.rounded(places).abs() < limit;
}

bool Dec::holds(const Decimal& n) const { return decimalHolds(n, d_, p_); }

bool longHolds(const Decimal& n) {
    // The value must be whole and lie within the int32 range.
    return n.rounded(0) == n && n >= Decimal(std::numeric_limits<Long>::min()) &&
           n <= Decimal(std::numeric_limits<Long>::max());
}

bool byteHolds(const Decimal& n) { return n.rounded(0) == n && n >= Decimal(0) && n <= Decimal(255); }

}  // namespace vx
