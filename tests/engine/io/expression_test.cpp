/*
 * Parses small arithmetic expressions with named inputs and runs them, checking the type of the
 * result as well as its value. Parsing fixes the text and the input names; execution then supplies
 * values in the order of those names and can be repeated. A failure in either step makes execution
 * return nil and leaves a reason to read, and a later good execution clears a failure of an
 * earlier one.
 */
#include "engine/io/expression.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vn {
namespace {

struct ExpressionCase {
    const char* text;
    std::vector<std::string> names;
    std::vector<Variant> inputs;
    Variant expected;  // compared strictly: 4 is not 4.0
};

// Whole inputs and literals give an integer when the result is whole, so 6/2 is 3 but 7/2 is 3.5.
// One real operand makes the result real even if it is whole: 2 * 2.5 is 5.0, and 1e3 counts as
// real because of its notation. 100000000 * 1000000000000 is 1e20, above the int64 maximum of
// about 9.2e18, so it has to become a real instead of wrapping.
TEST(Expression, GivesAnIntegerForWholeResultsOfWholeNumbersAndARealOtherwise) {
    const ExpressionCase cases[] = {
        {"pts + 1", {"pts"}, {3}, Variant(4)},
        {"pts * 2", {"pts"}, {-4}, Variant(-8)},
        {"7/2", {}, {}, Variant(3.5)},
        {"6/2", {}, {}, Variant(3)},
        {"pts * 2.5", {"pts"}, {3}, Variant(7.5)},
        {"pts * 2.5", {"pts"}, {2}, Variant(5.0)},
        {"pts + 1e3", {"pts"}, {1}, Variant(1001.0)},
        {"pts + .5", {"pts"}, {1}, Variant(1.5)},
        {"pts + 1", {"pts"}, {2.0}, Variant(3.0)},
        {"pts2 + 1", {"pts2"}, {4}, Variant(5)},  // the digit of a name is no number
        {"flag + 1", {"flag"}, {true}, Variant(2)},
        {"pts > 2 ? 10 : 20", {"pts"}, {3}, Variant(10)},
        {"max(a, b) - min(a, b)", {"a", "b"}, {2, 9}, Variant(7)},
        {"sqrt(pts)", {"pts"}, {16}, Variant(4)},
        {"sqrt(pts)", {"pts"}, {2}, Variant(std::sqrt(2.0))},
        {"pts", {"pts"}, {int64_t{1} << 40}, Variant(int64_t{1} << 40)},
        {"pts * 1000000000000", {"pts"}, {100000000}, Variant(1e20)},  // beyond int64
    };
    for (const ExpressionCase& c : cases) {
        SCOPED_TRACE(c.text);
        Expression expression;
        ASSERT_EQ(expression.parse(c.text, c.names), Error::Ok) << expression.get_error_text();
        const Variant result = expression.execute(c.inputs);
        EXPECT_FALSE(expression.has_execute_failed()) << expression.get_error_text();
        // Compared by name so that an integer in place of a real fails with a readable message.
        EXPECT_EQ(result.type_name(), c.expected.type_name());
        EXPECT_EQ(result, c.expected);
    }
}

// A parse_result of Ok marks a case whose text is fine and whose failure appears at execution,
// such as a null input or a wrong number of inputs.
struct FailureCase {
    const char* text;
    std::vector<std::string> names;
    std::vector<Variant> inputs;
    Error parse_result;
    const char* error;
};

TEST(Expression, FailsWithNilAndTheReason) {
    // Names match whole tokens, so the input b does not make ab valid. Token positions count from
    // 0, while an unexpected end is reported as the length plus one: 6 for the five characters of
    // "pts +".
    const FailureCase cases[] = {
        {"ab * 2",
         {"b"},
         {1},
         Error::ParseError,
         "cannot parse \"ab * 2\": Unexpected token \"ab\" found at position 0."},
        {"pts +",
         {"pts"},
         {1},
         Error::ParseError,
         "cannot parse \"pts +\": Unexpected end of expression at position 6"},
        {"", {}, {}, Error::ParseError, "cannot parse \"\": Expression is empty."},
        {"(((",
         {},
         {},
         Error::ParseError,
         "cannot parse \"(((\": Unexpected end of expression at position 4"},
        {"pts + 1", {"1pts"}, {1}, Error::ParseError, "'1pts' is not a valid input name"},
        {"a + 1", {"a", "a"}, {1, 2}, Error::ParseError, "the input 'a' is named twice"},
        {"1/0", {}, {}, Error::Ok, "\"1/0\" gives no finite number"},
        {"sqrt(pts)", {"pts"}, {-1}, Error::Ok, "\"sqrt(pts)\" gives no finite number"},
        {"pts + 1",
         {"pts"},
         {Variant()},
         Error::Ok,
         "the input 'pts' of \"pts + 1\" is null, not a number"},
        {"pts + 1",
         {"pts"},
         {"3"},
         Error::Ok,
         "the input 'pts' of \"pts + 1\" is text, not a number"},
        {"pts + 1", {"pts"}, {}, Error::Ok, "\"pts + 1\" takes 1 inputs, not 0"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.text);
        Expression expression;
        EXPECT_EQ(expression.parse(c.text, c.names), c.parse_result);
        // Executed even after a failed parse: that has to give nil and keep the parser's message,
        // which is compared below.
        const Variant result = expression.execute(c.inputs);
        EXPECT_TRUE(result.is_nil());
        EXPECT_TRUE(expression.has_execute_failed());
        EXPECT_EQ(expression.get_error_text(), c.error);
    }
}

TEST(Expression, EvaluatesAgainWithNewInputsAndRecoversAfterAFailure) {
    Expression expression;
    const std::string names[] = {"pts"};
    ASSERT_EQ(expression.parse("pts * pts", names), Error::Ok);
    EXPECT_EQ(expression.execute(std::vector<Variant>{3}), Variant(9));
    // Text is no number, so this run fails; the parsed expression must survive it, as the next run
    // with 5 giving 25 shows.
    EXPECT_TRUE(expression.execute(std::vector<Variant>{Variant("x")}).is_nil());
    EXPECT_EQ(expression.execute(std::vector<Variant>{5}), Variant(25));
    EXPECT_FALSE(expression.has_execute_failed());
    EXPECT_EQ(expression.get_error_text(), "");

    // A failed parse also discards the expression parsed before, so executing must not fall back
    // to pts * pts.
    EXPECT_EQ(expression.parse("pts +", names), Error::ParseError);
    EXPECT_TRUE(expression.execute(std::vector<Variant>{5}).is_nil());
    EXPECT_TRUE(expression.has_execute_failed());
}

}  // namespace
}  // namespace vn
