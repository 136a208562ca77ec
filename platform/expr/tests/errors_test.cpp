/*
 * Checks what compiling a faulty expression reports: the 1-based character position, the English
 * message and the user-facing reason. A table of cases covers lexer faults (open quote, stray
 * character, number too long or followed by letters), grammar faults (missing value, operator or
 * parenthesis) and binding faults (unknown name or function, wrong argument count). Each case is
 * compiled against SampleNames. A second test checks how an expression that failed to compile
 * still behaves when used.
 */
#include <gtest/gtest.h>

#include "platform/expr/expression.h"
#include "platform/expr/tests/sample_names.h"

namespace vx::expr {
namespace {

using testing::SampleNames;

// One failing input with the error it must produce.
struct ErrorCase {
    const char* text;
    std::size_t position;  // in characters, 1-based
    const char* message;
    const char* reason;  // in the user's words
};

TEST(ExpressionErrorTest, PositionAndWhatWasExpected) {
    SampleNames s;
    const ErrorCase cases[] = {
        {"", 1, "expected a value, the text ends", "выражение не закончено"},
        {"   ", 4, "expected a value, the text ends", "выражение не закончено"},
        {"(RID:chek=1", 12, "expected ')'", "нет закрывающей скобки"},
        {"(RID:chek=1))", 13, "expected an operator or the end", "нужен знак операции или конец выражения"},
        {"PAS:korp = 5 and", 17, "expected a value, the text ends", "выражение не закончено"},
        {"PAS:korp = = 5", 12, "expected a value", "нужно значение"},
        {"PAS:korp 5", 10, "expected an operator or the end", "нужен знак операции или конец выражения"},
        {"PAS:nosuch = 1", 1, "unknown name PAS:nosuch", "неизвестное имя PAS:nosuch"},
        {"(PAS:korp = v)", 13, "unknown name v", "неизвестное имя v"},
        {"FOO(1)", 1, "unknown function FOO", "неизвестная функция FOO"},
        {"UPPER()", 1, "UPPER takes 1 argument", "неверное число аргументов функции UPPER"},
        {"upper(1, 2)", 1, "UPPER takes 1 argument", "неверное число аргументов функции UPPER"},
        {"INSTRING('a')", 1, "INSTRING takes 2 to 4 arguments", "неверное число аргументов функции INSTRING"},
        {"INSTRING('a', 'b', 1, 1, 1)", 1, "INSTRING takes 2 to 4 arguments",
         "неверное число аргументов функции INSTRING"},
        {"UPPER(1 2)", 9, "expected ',' or ')'", "нужна запятая или закрывающая скобка"},
        {"'abc", 1, "text without its closing quote", "текст без закрывающей кавычки"},
        {"(pas:idhoz = 12) and (instring('ИВАН", 32, "text without its closing quote", "текст без закрывающей кавычки"},
        {"UPPER(pas:fio) = 'ЁЖ' # 1", 23, "unexpected character", "недопустимый знак"},
        {"PAS:korp = \"5\"", 12, "unexpected character", "недопустимый знак"},
        {"PAS:korp ~= 5", 10, "unexpected character", "недопустимый знак"},
        {"12abc", 3, "expected an operator after the number", "после числа нужен знак операции"},
        {"1234567890123456789012345678901 = 1", 1, "number too long", "слишком длинное число"},
    };
    for (const auto& c : cases) {
        Expression e = Expression::compile(c.text, s.names);
        // ASSERT ends the test at the first case that compiles or has no error, since the lines
        // after it read that error.
        ASSERT_FALSE(e.ok()) << c.text;
        ASSERT_TRUE(e.error().has_value()) << c.text;
        // Positions count characters, not bytes: in "UPPER(pas:fio) = 'ЁЖ' # 1" the '#' is
        // character 23 although each Cyrillic letter takes two bytes in UTF-8.
        EXPECT_EQ(e.error()->position, c.position) << c.text;
        EXPECT_EQ(e.error()->message, c.message) << c.text;
        EXPECT_EQ(e.error()->reason, c.reason) << c.text;
    }
}

// An expression that failed to compile is still usable: test() is false, evaluate() gives the
// number zero and text() keeps the source unchanged.
TEST(ExpressionErrorTest, UnusableExpressionIsFalseAndZero) {
    SampleNames s;
    Expression e = Expression::compile("(pas:idhoz = 12) and (PAS:korp = ", s.names);
    EXPECT_FALSE(e.test());
    EXPECT_TRUE(e.evaluate().isNumber());
    EXPECT_TRUE(e.evaluate().number().isZero());
    EXPECT_EQ(e.text(), "(pas:idhoz = 12) and (PAS:korp = ");
    // The text is 33 characters long, so an error at its end is at position 34; describe and told
    // render the same error in English and in the user's words.
    EXPECT_EQ(e.error()->describe(), "position 34: expected a value, the text ends");
    EXPECT_EQ(e.error()->told(), "Позиция 34: выражение не закончено.");
}

}  // namespace
}  // namespace vx::expr
