/*
 * Compiles arithmetic text with muParser and evaluates it over named inputs. The parser works in
 * doubles alone, so whether a result may become an integer is tracked beside it: parse() scans the
 * text and execute() looks at the input types. Inputs reach the parser through the addresses of
 * the values array, which parse() binds and execute() refills before evaluating. A failed parse()
 * leaves no evaluator, and a later execute() then reports the stored reason.
 */
#include "engine/io/expression.h"

#include <muParser.h>

#include <cmath>
#include <vector>

#include "engine/core/format.h"

namespace vn {

namespace {

// Plain ASCII ranges, so the outcome does not depend on the locale.
bool is_name_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_name_char(char c) {
    return is_name_start(c) || is_digit(c);
}

// "pts_2" is valid; "2pts" and an empty name are not.
bool is_valid_name(std::string_view name) {
    if (name.empty() || !is_name_start(name.front())) return false;
    for (const char c : name) {
        if (!is_name_char(c)) return false;
    }
    return true;
}

// True when every number written in the text is whole: no decimal point, no exponent.
bool writes_only_whole_numbers(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Names are skipped in one go, so the 2 in "lv2" is not taken for a number. In "lv2 + 1.5"
        // the scan passes the name and the 1, then stops at the point with false.
        if (is_name_start(c)) {
            while (i < text.size() && is_name_char(text[i])) ++i;  // digits of a name
        } else if (is_digit(c) || (c == '.' && i + 1 < text.size() && is_digit(text[i + 1]))) {
            while (i < text.size() &&
                   (is_digit(text[i]) || text[i] == '.' || text[i] == 'e' || text[i] == 'E')) {
                // Goes by spelling, not value: "1e3" and "2.0" both count as not whole.
                if (!is_digit(text[i])) return false;
                ++i;
            }
        } else {
            ++i;
        }
    }
    return true;
}

// Doubles up to this size convert to int64 exactly.
constexpr double int64_limit = 9223372036854775808.0;  // 2^63

}  // namespace

// Lives on the heap, so handing the pointer over at the end of parse() moves neither the parser
// nor the values it points into.
struct Expression::Evaluator {
    mu::Parser parser;
    std::vector<std::string> names;
    std::vector<double> values;  // the parser holds their addresses: never resized
    std::string text;
    bool whole_numbers_only = true;
};

Expression::Expression() = default;
Expression::~Expression() = default;

Error Expression::parse(std::string_view text, std::span<const std::string> input_names) {
    // The previous expression is dropped first, so a failed parse cannot leave it running in place
    // of the new one.
    evaluator_.reset();
    error_.clear();
    failed_ = false;
    for (size_t i = 0; i < input_names.size(); ++i) {
        if (!is_valid_name(input_names[i])) {
            error_ = format("'%s' is not a valid input name", input_names[i]);
            return Error::ParseError;
        }
        // Each name is compared with the earlier ones, since two inputs of one name would share a
        // single parser variable.
        for (size_t j = 0; j < i; ++j) {
            if (input_names[j] == input_names[i]) {
                error_ = format("the input '%s' is named twice", input_names[i]);
                return Error::ParseError;
            }
        }
    }

    auto evaluator = std::make_unique<Evaluator>();
    evaluator->names.assign(input_names.begin(), input_names.end());
    evaluator->values.assign(input_names.size(), 0.0);
    evaluator->text = std::string(text);
    evaluator->whole_numbers_only = writes_only_whole_numbers(text);
    try {
        for (size_t i = 0; i < input_names.size(); ++i) {
            evaluator->parser.DefineVar(input_names[i], &evaluator->values[i]);
        }
        evaluator->parser.SetExpr(evaluator->text);
        // All inputs are still 0 in this trial run; its result is dropped and only a thrown error
        // matters.
        evaluator->parser.Eval();  // the parser compiles the text on its first evaluation
    } catch (const mu::ParserError& error) {
        error_ = format("cannot parse \"%s\": %s", evaluator->text, error.GetMsg());
        return Error::ParseError;
    } catch (const std::exception& error) {
        error_ = format("cannot parse \"%s\": %s", evaluator->text, error.what());
        return Error::ParseError;
    }
    evaluator_ = std::move(evaluator);
    return Error::Ok;
}

Variant Expression::execute(std::span<const Variant> inputs) {
    // fail() stores the moved reason back into error_, so repeated calls after a bad parse give
    // the same message.
    if (!evaluator_)
        return fail(error_.empty() ? std::string("no expression has been parsed")
                                   : std::move(error_));
    Evaluator& evaluator = *evaluator_;
    failed_ = false;
    error_.clear();
    if (inputs.size() != evaluator.names.size()) {
        return fail(format("\"%s\" takes %d inputs, not %d", evaluator.text, evaluator.names.size(),
                           inputs.size()));
    }
    bool whole = evaluator.whole_numbers_only;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const Variant& input = inputs[i];
        if (!input.is_number() && !input.is_bool()) {
            return fail(format("the input '%s' of \"%s\" is %s, not a number", evaluator.names[i],
                               evaluator.text, input.type_name()));
        }
        // One real input is enough to make the result real, even if its value is whole: "pts + 1"
        // with pts 3.0 gives 4.0.
        whole = whole && !input.is_real();
        // Writes into the slot bound to this name, where Eval() reads it.
        evaluator.values[i] = input.to_real();
    }

    double result = 0;
    try {
        result = evaluator.parser.Eval();
    } catch (const mu::ParserError& error) {
        return fail(format("cannot evaluate \"%s\": %s", evaluator.text, error.GetMsg()));
    } catch (const std::exception& error) {
        return fail(format("cannot evaluate \"%s\": %s", evaluator.text, error.what()));
    }
    // Infinity and NaN are reported as failures instead of being handed on as numbers.
    if (!std::isfinite(result)) {
        return fail(format("\"%s\" gives no finite number", evaluator.text));
    }
    // "7/2" passes the flag but 3.5 differs from its truncation 3, so it stays a real. The bound
    // is strict because 2^63 is one more than int64 holds and casting it would be undefined; -2^63
    // stays a real as well.
    if (whole && result == std::trunc(result) && std::fabs(result) < int64_limit) {
        return Variant(static_cast<int64_t>(result));
    }
    return Variant(result);
}

// Returns nil, so that callers can record the failure and leave in one statement. The flag lasts
// until the next parse() or the next execute() with a parsed expression.
Variant Expression::fail(std::string message) {
    failed_ = true;
    error_ = std::move(message);
    return {};
}

}  // namespace vn
