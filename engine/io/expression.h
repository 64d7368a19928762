#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/variant.h"

namespace vn {

// An arithmetic expression over named inputs ("pts + 1"), evaluated in doubles. The result
// is an integer when it is whole and so are every input and every number written in the
// text ("pts + 1" with pts 3 gives 4, "7/2" gives 3.5, "pts * 2.5" always a real). A text
// that cannot be parsed or evaluated gives nil, with has_execute_failed() and the reason in
// get_error_text(); so does a result that is not a finite number.
class Expression {
public:
    Expression();
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    ~Expression();

    // Compiles text over the inputs named. Gives ParseError, with the reason in
    // get_error_text(), for a text that is no expression over them.
    Error parse(std::string_view text, std::span<const std::string> input_names = {});
    // Evaluates with inputs[i] as the value of input i (numbers and booleans).
    Variant execute(std::span<const Variant> inputs = {});

    bool has_execute_failed() const { return failed_; }
    const std::string& get_error_text() const { return error_; }

private:
    Variant fail(std::string message);

    struct Evaluator;
    std::unique_ptr<Evaluator> evaluator_;  // null until a parse succeeds
    std::string error_;
    bool failed_ = false;
};

}  // namespace vn
