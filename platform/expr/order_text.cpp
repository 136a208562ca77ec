/*
 * Parses a comma-separated list of sort fields into an OrderText, where each field is an optional
 * '+' or '-' followed by a name, and '-' marks it descending. OrderParser walks the text once with
 * a single position. parseItem reads one field and run joins fields on commas. The first failure
 * stores an error at a character position and returns no fields.
 */
#include "platform/expr/order_text.h"

#include "platform/expr/lexer.h"

namespace vx::expr {
namespace {

class OrderParser {
public:
    explicit OrderParser(std::string_view text) : s_(text) {}

    OrderText run() {
        OrderText out;
        skipBlanks();
        // Empty or all-blank text is a valid empty order, not an error.
        if (pos_ == s_.size()) return out;
        for (;;) {
            OrderField field;
            if (!parseItem(field)) {
                out.error = std::move(error_);
                out.fields.clear();
                return out;
            }
            out.fields.push_back(std::move(field));
            skipBlanks();
            if (pos_ == s_.size()) return out;
            // After each field only a comma or the end may follow, so "a b" fails at "b".
            if (s_[pos_] != ',') {
                out.error = errorAt("expected ',' or the end", "нужна запятая или конец");
                out.fields.clear();
                return out;
            }
            // A trailing comma is caught on the next round, where parseItem reaches the end and
            // reports that a name is expected.
            ++pos_;
        }
    }

private:
    bool parseItem(OrderField& field) {
        skipBlanks();
        if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) {
            // Only '-' sets descending; '+' is simply consumed.
            field.descending = s_[pos_] == '-';
            ++pos_;
            skipBlanks();
        }
        if (pos_ == s_.size() || !isNameStart(s_[pos_])) {
            error_ = errorAt("expected a name", "нужно имя поля");
            return false;
        }
        const std::size_t start = pos_;
        while (pos_ < s_.size() && isNamePart(s_[pos_])) ++pos_;
        field.name = std::string(s_.substr(start, pos_ - start));
        return true;
    }

    void skipBlanks() {
        while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
    }

    ExprError errorAt(std::string message, std::string reason) const {
        return {characterPosition(s_, pos_), std::move(message), std::move(reason)};
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    ExprError error_;
};

}  // namespace

OrderText parseOrderText(std::string_view text) { return OrderParser(text).run(); }

}  // namespace vx::expr
