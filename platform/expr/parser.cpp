/*
 * Compiles expression text into a node tree by recursive descent over the lexer's tokens,
 * resolving names through the given Bindings and functions through findFunction. Precedence runs
 * from or, and, not, comparison, additive and multiplicative operators, unary sign, down to
 * primary values. Each level leaves tok_ on the first token it does not consume. The first error,
 * from the lexer or the grammar, is kept in error_ and never replaced. Once it is set, every
 * advance returns false so the descent unwinds, and run discards any tree. Depth is bounded twice:
 * Nesting counts recursion through prefix operators, parentheses and calls, and checked rejects
 * built nodes deeper than kMaxExpressionDepth.
 */
#include "platform/expr/parser.h"

#include "platform/expr/functions.h"
#include "platform/expr/lexer.h"

namespace vx::expr {
namespace {

class Parser {
public:
    Parser(std::string_view text, const Bindings& names) : text_(text), names_(names), lexer_(text) {}

    ParseResult run() {
        ParseResult result;
        // advance loads the first token; a lexer error on it ends the run with no tree.
        if (advance()) {
            NodePtr root = parseOr();
            // A complete expression must leave End as the current token, so in "PAS:korp 5" the
            // stray "5" fails at its own position.
            if (root && tok_.kind != TokenKind::End)
                fail(tok_.offset, "expected an operator or the end", "нужен знак операции или конец выражения");
            else result.root = std::move(root);
        }
        // The recorded error alone decides the outcome: whenever one exists, any tree built so far
        // is dropped.
        if (error_) result.root.reset();
        result.error = std::move(error_);
        return result;
    }

private:
    // Counts one level of nesting for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(Parser& p) : p_(p) { ++p_.nesting_; }
        ~Nesting() { --p_.nesting_; }
        // The level is counted before the check, so the first level beyond kMaxExpressionDepth
        // fails.
        bool tooDeep() const { return p_.nesting_ > kMaxExpressionDepth; }

    private:
        Parser& p_;
    };

    bool advance() {
        if (error_) return false;
        ExprError e;
        if (lexer_.next(tok_, e)) return true;
        error_ = std::move(e);
        return false;
    }

    // Keeps only the first error, converting the byte offset to a character position. It returns
    // nullptr so callers can return it directly as a NodePtr.
    std::nullptr_t fail(std::size_t offset, std::string message, std::string reason) {
        if (!error_) error_ = ExprError{characterPosition(text_, offset), std::move(message), std::move(reason)};
        return nullptr;
    }

    std::nullptr_t nestedTooDeeply(std::size_t offset) {
        return fail(offset, "expression nested too deeply", "слишком глубокая вложенность");
    }

    // Covers depth built by the left-associative loops, which do not recurse and so are not
    // counted by Nesting; a long chain like 1+1+1... nests each new node over the previous one.
    NodePtr checked(NodePtr node, std::size_t offset) {
        if (node->depth() > kMaxExpressionDepth) return nestedTooDeeply(offset);
        return node;
    }

    // One routine serves both logic levels: for Or its operands come from the And level, for And
    // they come from parseNot. A run of the same joiner gathers into one flat LogicNode, so "a or
    // b or c" is one node with three operands.
    NodePtr parseLogic(TokenKind joiner) {
        const bool isAnd = joiner == TokenKind::And;
        const std::size_t start = tok_.offset;
        NodePtr first = isAnd ? parseNot() : parseLogic(TokenKind::And);
        // A single operand is returned unwrapped, with no LogicNode around it.
        if (!first || tok_.kind != joiner) return first;
        std::vector<NodePtr> operands;
        operands.push_back(std::move(first));
        while (tok_.kind == joiner) {
            if (!advance()) return nullptr;
            NodePtr next = isAnd ? parseNot() : parseLogic(TokenKind::And);
            if (!next) return nullptr;
            operands.push_back(std::move(next));
        }
        return checked(std::make_unique<LogicNode>(isAnd, std::move(operands)), start);
    }

    // This is the entry for any full expression: the top level, the inside of parentheses and each
    // call argument. Its Nesting guard is what bounds recursion through those.
    NodePtr parseOr() {
        Nesting level(*this);
        if (level.tooDeep()) return nestedTooDeeply(tok_.offset);
        return parseLogic(TokenKind::Or);
    }

    NodePtr parseNot() {
        // "not" is right-recursive, so "not not x" nests two NotNodes, each counted as one level.
        if (tok_.kind != TokenKind::Not) return parseComparison();
        Nesting level(*this);
        const std::size_t at = tok_.offset;
        if (level.tooDeep()) return nestedTooDeeply(at);
        if (!advance()) return nullptr;
        NodePtr operand = parseNot();
        if (!operand) return nullptr;
        return checked(std::make_unique<NotNode>(std::move(operand)), at);
    }

    static std::optional<CompareOp> compareOp(TokenKind k) {
        switch (k) {
        case TokenKind::Equal: return CompareOp::Equal;
        case TokenKind::NotEqual: return CompareOp::NotEqual;
        case TokenKind::Less: return CompareOp::Less;
        case TokenKind::Greater: return CompareOp::Greater;
        case TokenKind::LessEqual: return CompareOp::LessEqual;
        case TokenKind::GreaterEqual: return CompareOp::GreaterEqual;
        default: return std::nullopt;
        }
    }

    NodePtr parseComparison() {
        const std::size_t start = tok_.offset;
        NodePtr left = parseAdditive();
        // Comparisons chain left to right: "a < b < c" compares the result of a < b with c.
        while (left) {
            auto op = compareOp(tok_.kind);
            if (!op) break;
            if (!advance()) return nullptr;
            NodePtr right = parseAdditive();
            if (!right) return nullptr;
            // The error offset for a too-deep node is where the whole left operand began.
            left = checked(std::make_unique<CompareNode>(*op, std::move(left), std::move(right)), start);
        }
        return left;
    }

    NodePtr parseAdditive() {
        const std::size_t start = tok_.offset;
        NodePtr left = parseTerm();
        while (left && (tok_.kind == TokenKind::Plus || tok_.kind == TokenKind::Minus)) {
            const auto op = tok_.kind == TokenKind::Plus ? ArithmeticOp::Add : ArithmeticOp::Subtract;
            if (!advance()) return nullptr;
            NodePtr right = parseTerm();
            if (!right) return nullptr;
            left = checked(std::make_unique<ArithmeticNode>(op, std::move(left), std::move(right)), start);
        }
        return left;
    }

    NodePtr parseTerm() {
        const std::size_t start = tok_.offset;
        NodePtr left = parseUnary();
        while (left && (tok_.kind == TokenKind::Star || tok_.kind == TokenKind::Slash)) {
            const auto op = tok_.kind == TokenKind::Star ? ArithmeticOp::Multiply : ArithmeticOp::Divide;
            if (!advance()) return nullptr;
            NodePtr right = parseUnary();
            if (!right) return nullptr;
            left = checked(std::make_unique<ArithmeticNode>(op, std::move(left), std::move(right)), start);
        }
        return left;
    }

    NodePtr parseUnary() {
        // The sign is right-recursive like "not": "--5" nests two SignNodes.
        if (tok_.kind != TokenKind::Plus && tok_.kind != TokenKind::Minus) return parsePrimary();
        Nesting level(*this);
        const std::size_t at = tok_.offset;
        if (level.tooDeep()) return nestedTooDeeply(at);
        const bool negate = tok_.kind == TokenKind::Minus;
        if (!advance()) return nullptr;
        NodePtr operand = parseUnary();
        if (!operand) return nullptr;
        return checked(std::make_unique<SignNode>(negate, std::move(operand)), at);
    }

    NodePtr parsePrimary() {
        // The token is copied because advance overwrites tok_ before the literal or name is built.
        Token t = tok_;
        switch (t.kind) {
        case TokenKind::Number: {
            auto n = Decimal::parse(t.text);
            // A number the lexer accepted can still exceed Decimal's range; that is reported at
            // the number's start.
            if (!n) return fail(t.offset, "number out of range", "число вне допустимых пределов");
            if (!advance()) return nullptr;
            return std::make_unique<LiteralNode>(Value(*n));
        }
        case TokenKind::Text:
            if (!advance()) return nullptr;
            return std::make_unique<LiteralNode>(Value(std::move(t.text)));
        case TokenKind::Name:
            if (!advance()) return nullptr;
            // A name directly followed by '(' is a function call; otherwise it must be a bound
            // name.
            if (tok_.kind == TokenKind::LeftParen) return parseCall(t);
            return resolveName(t);
        case TokenKind::LeftParen: {
            if (!advance()) return nullptr;
            NodePtr inner = parseOr();
            if (!inner) return nullptr;
            if (tok_.kind != TokenKind::RightParen) return fail(tok_.offset, "expected ')'", "нет закрывающей скобки");
            if (!advance()) return nullptr;
            return inner;
        }
        // At End the message says the text ends, which is what empty input and input cut after an
        // operator both report.
        case TokenKind::End: return fail(t.offset, "expected a value, the text ends", "выражение не закончено");
        default: return fail(t.offset, "expected a value", "нужно значение");
        }
    }

    NodePtr resolveName(const Token& name) {
        const Getter* getter = names_.find(name.text);
        if (!getter) return fail(name.offset, "unknown name " + name.text, "неизвестное имя " + name.text);
        return std::make_unique<NameNode>(*getter);
    }

    // The current token is the '(' after the function's name.
    NodePtr parseCall(const Token& name) {
        // The function is looked up before its arguments are parsed, so "FOO(1)" reports the
        // unknown name at position 1.
        const FunctionDef* f = findFunction(name.text);
        if (!f) return fail(name.offset, "unknown function " + name.text, "неизвестная функция " + name.text);
        if (!advance()) return nullptr;
        std::vector<NodePtr> args;
        if (tok_.kind != TokenKind::RightParen) {
            for (;;) {
                NodePtr arg = parseOr();
                if (!arg) return nullptr;
                args.push_back(std::move(arg));
                if (tok_.kind != TokenKind::Comma) break;
                if (!advance()) return nullptr;
            }
        }
        // "UPPER(1 2)" stops here, at the "2", because after an argument only ',' or ')' may
        // follow.
        if (tok_.kind != TokenKind::RightParen)
            return fail(tok_.offset, "expected ',' or ')'", "нужна запятая или закрывающая скобка");
        // The argument count is checked only once the ')' is found, and is reported at the
        // function's name using its registered spelling, so "upper(1, 2)" says "UPPER takes 1
        // argument".
        if (args.size() < f->minArgs || args.size() > f->maxArgs)
            return fail(name.offset, std::string(f->name) + " takes " + arityText(*f),
                        "неверное число аргументов функции " + std::string(f->name));
        if (!advance()) return nullptr;
        return checked(f->make(std::move(args)), name.offset);
    }

    static std::string arityText(const FunctionDef& f) {
        // Equal bounds give a fixed count ("1 argument"); otherwise a range, e.g. 2 and 4 give "2
        // to 4 arguments".
        if (f.minArgs == f.maxArgs) return std::to_string(f.minArgs) + (f.minArgs == 1 ? " argument" : " arguments");
        return std::to_string(f.minArgs) + " to " + std::to_string(f.maxArgs) + " arguments";
    }

    std::string_view text_;
    const Bindings& names_;
    Lexer lexer_;
    Token tok_;
    // Set at most once, by the lexer through advance or by fail.
    std::optional<ExprError> error_;
    // Current recursion depth maintained by Nesting objects.
    int nesting_ = 0;
};

}  // namespace

ParseResult parseExpression(std::string_view text, const Bindings& names) { return Parser(text, names).run(); }

}  // namespace vx::expr
