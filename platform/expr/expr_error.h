#pragma once
// Why an expression or order text could not be used: where, and what was wrong there,
// for the developer (message) and in the user's words (reason).

#include <cstddef>
#include <string>

namespace vx::expr {

struct ExprError {
    // 1-based character position in the text (one past the end for a text that stops short).
    std::size_t position = 0;
    std::string message;
    std::string reason;

    // "position 12: expected ')'"
    std::string describe() const;
    // "Позиция 12: нет закрывающей скобки."
    std::string told() const;
};

}  // namespace vx::expr
