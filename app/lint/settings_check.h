#pragma once

#include "app/lint/lint_context.h"

namespace vn {

// The vn/ settings that the game reads from project.yaml: each present, with the kind of
// value the game takes; the slot file pattern with its placeholder; the resource packs
// mountable.
class SettingsCheck {
public:
    explicit SettingsCheck(LintContext& context) : context_(context) {}
    void run();

private:
    enum class Kind { Text, Number, Whole, Vector, TextList, NumberList };
    struct Rule {
        const char* key;
        Kind kind;
    };

    void check(const Rule& rule);
    void check_slot_pattern();
    void check_packs();
    SourcePlace place_of(const char* key, SourceLocator::Mark mark) const;

    LintContext& context_;
};

}  // namespace vn
