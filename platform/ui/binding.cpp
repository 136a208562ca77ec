/*
 * Implements Binding by visiting the variant of pointers it keeps: each operation is one
 * std::visit whose lambdas pick the behaviour for the variable's type. read turns the variable
 * into a Value, write converts a Value back under per-type limits, and holds and numbersHeld
 * describe the numbers a numeric variable can take. A caller can check with holds before write and
 * word a refusal with numbersHeld.
 */
#include "platform/ui/binding.h"

#include <algorithm>
#include <limits>

namespace vx::ui {

namespace {

// Merges several lambdas into one visitor, so each std::visit below lists one case per
// alternative, and a generic lambda catches the alternatives not named.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Goes through the value's number form to a 64-bit integer; every whole-number write below uses
// it.
int64_t wholeNumber(const Value& v) { return v.toNumber().toInt64(); }

}  // namespace

Binding Binding::custom(Getter get, Setter set) {
    Binding b;
    b.ref_ = Custom{std::move(get), std::move(set)};
    return b;
}

Value Binding::read() const {
    // An unbound binding and a custom one without a getter both read as empty text; a packed date
    // reads as its day number, not as a date.
    return std::visit(Overloaded{
                          [](std::monostate) { return Value(""); },
                          [](Str* s) { return Value(s->str()); },
                          [](CStr* s) { return Value(s->str()); },
                          [](Dec* d) { return Value(d->value()); },
                          [](Long* l) { return Value(static_cast<long>(*l)); },
                          [](Byte* b) { return Value(static_cast<int>(*b)); },
                          [](PackedDate* p) { return Value(static_cast<long>(p->toDayNumber())); },
                          [](std::string* s) { return Value(*s); },
                          [](const Custom& c) { return c.get ? c.get() : Value(""); },
                      },
                      ref_);
}

bool Binding::refersTo(const void* variable) const {
    // Only the pointer alternatives can match, through the generic lambda; a custom binding never
    // refers to any address, even when its getter reads that very variable.
    return std::visit(Overloaded{
                          [](std::monostate) { return false; },
                          [](const Custom&) { return false; },
                          [&](const auto* p) { return static_cast<const void*>(p) == variable; },
                      },
                      ref_);
}

bool Binding::holds(const Value& v) const {
    // The number is taken once; text, date, string, custom and unbound bindings ignore it and hold
    // anything.
    const Decimal n = v.toNumber();
    return std::visit(Overloaded{
                          [&](Dec* d) { return d->holds(n); },
                          [&](Long*) { return longHolds(n); },
                          [&](Byte*) { return byteHolds(n); },
                          [](const auto&) { return true; },
                      },
                      ref_);
}

std::string Binding::numbersHeld() const {
    const auto range = [](auto low, auto high) {
        return "число от " + std::to_string(low) + " до " + std::to_string(high);
    };
    return std::visit(Overloaded{
                          [](Dec* d) {
                              // The integer digits are all digits but the places: 7 digits with 2
                              // places gives 5 and the plural form. A count ending in 1 but not in
                              // 11, such as 21, takes the singular "цифры".
                              const int digits = d->digits() - d->places();
                              const bool one = digits % 10 == 1 && digits % 100 != 11;
                              return "число не длиннее " + std::to_string(digits) + (one ? " цифры" : " цифр") +
                                     (d->places() ? " до запятой" : "");
                          },
                          [&](Long*) {
                              return range(std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max());
                          },
                          [&](Byte*) { return range(0, 255); },
                          [](const auto&) { return std::string(); },
                      },
                      ref_);
}

void Binding::write(const Value& v) const {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](Str* s) { *s = v.toText(); },
                   [&](CStr* s) { *s = v.toText(); },
                   [&](Dec* d) { *d = v.toNumber(); },
                   [&](Long* l) {
                       // A number beyond Long's range sticks at the nearest limit instead of
                       // wrapping.
                       const int64_t n = wholeNumber(v);
                       *l = static_cast<Long>(
                           std::clamp<int64_t>(n, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max()));
                   },
                   // A BYTE keeps the low eight bits, as the platform stores one.
                   [&](Byte* b) { *b = static_cast<Byte>(wholeNumber(v) & 0xFF); },
                   [&](PackedDate* p) {
                       // A negative day number, or one past kLastDayNumber, stores day number 0
                       // instead.
                       const int64_t n = wholeNumber(v);
                       *p = PackedDate::fromDayNumber(n < 0 || n > kLastDayNumber ? 0 : static_cast<int32_t>(n));
                   },
                   [&](std::string* s) { *s = v.toText(); },
                   [&](const Custom& c) {
                       if (c.set) c.set(v);
                   },
               },
               ref_);
}

}  // namespace vx::ui
