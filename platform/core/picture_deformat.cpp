/*
 * Turns text typed into a field back into a value, according to the picture's kind, and tells
 * whether a partly typed text may still be accepted. deformat trims spaces for numbers, dates and
 * patterns and hands the text to one reader per kind. Each reader answers nullopt when the text
 * does not fit, and reads blank input as zero. typeable judges one character at a time, so it is
 * looser than deformat.
 */
#include <algorithm>
#include <string>

#include "platform/core/dates.h"
#include "platform/core/picture.h"
#include "platform/core/text.h"

namespace vx {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A typed number: blanks anywhere, an optional sign in front, a point or a comma.
std::optional<Value> numberFrom(std::string_view text) {
    std::string plain;
    for (char c : text) {
        if (c == ' ') continue;
        // A comma becomes a point, so "  15,3 " reads as 15.3 and "1 000" as 1000; "1,2.3" becomes
        // "1.2.3", which is refused.
        plain += c == ',' ? '.' : c;
    }
    // Empty or all-blank input reads as zero, not as a failure.
    if (plain.empty()) return Value(0);
    const auto d = Decimal::parse(plain);
    if (!d) return std::nullopt;
    return Value(*d);
}

// One or two digits of a day or month, four of a year, then the separator or the end.
bool readPart(std::string_view text, std::size_t& i, std::size_t minDigits, std::size_t maxDigits, int& out) {
    const std::size_t start = i;
    out = 0;
    while (i < text.size() && isDigit(text[i]) && i - start < maxDigits) out = out * 10 + (text[i++] - '0');
    return i - start >= minDigits && (i == text.size() || !isDigit(text[i]));
}

std::optional<Value> dateFrom(std::string_view text, char separator) {
    if (text.empty()) return Value(0);
    std::size_t i = 0;
    int day = 0, month = 0, year = 0;
    if (!readPart(text, i, 1, 2, day) || i >= text.size() || text[i++] != separator) return std::nullopt;
    if (!readPart(text, i, 1, 2, month) || i >= text.size() || text[i++] != separator) return std::nullopt;
    if (!readPart(text, i, 4, 4, year) || i != text.size()) return std::nullopt;
    const int32_t number = makeDate(month, day, year);
    // makeDate takes month, day, year; a zero from it means no such day, as for 29.02.2023.
    if (number == 0) return std::nullopt;
    return Value(static_cast<long>(number));
}

// The digits typed into a pattern; its literals and blanks are skipped.
std::optional<Value> patternFrom(std::string_view text, std::string_view pattern) {
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) digits += c;
        else if (c == '-' && digits.empty()) digits += c;
        else if (c != ' ' && pattern.find(c) == std::string_view::npos) return std::nullopt;
    }
    return numberFrom(digits);
}

}  // namespace

std::optional<Value> Picture::deformat(std::string_view text) const {
    switch (kind_) {
    case Kind::None: return Value(text);
    case Kind::Text: return Value(firstChars(text, width_));
    case Kind::Number: return numberFrom(trimmed(text));
    // The pattern's first character separates day, month and year.
    case Kind::Date: return dateFrom(trimmed(text), pattern_[0]);
    case Kind::Pattern: return patternFrom(trimmed(text), pattern_);
    }
    return std::nullopt;
}

bool Picture::typeable(std::string_view text) const {
    // Empty text is always typeable, since all_of over nothing is true.
    const auto all = [&](auto takes) { return std::all_of(text.begin(), text.end(), takes); };
    switch (kind_) {
    case Kind::Number:
        // "1.2.3" passes here, though deformat refuses it later.
        return all([](char c) { return isDigit(c) || c == ' ' || c == '.' || c == ',' || c == '-' || c == '+'; });
    case Kind::Pattern:
        return all([&](char c) {
            return isDigit(c) || c == ' ' || c == '-' || pattern_.find(c) != std::string::npos;
        });
    default: return true;
    }
}

}  // namespace vx
