/*
 * Formats an ExprError with its 1-based position, in one form for the developer and one for the
 * user.
 */
#include "platform/expr/expr_error.h"

namespace vx::expr {

std::string ExprError::describe() const { return "position " + std::to_string(position) + ": " + message; }

std::string ExprError::told() const { return "Позиция " + std::to_string(position) + ": " + reason + "."; }

}  // namespace vx::expr
