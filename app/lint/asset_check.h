#pragma once

#include "app/lint/lint_context.h"

namespace vn {

// The asset folders and effect scenes. Both scanning styles must number a folder alike, so it
// holds record files only: the play screen and the CG gallery would otherwise mean different
// CGs by one number, and a background or character number would name nothing. Every record
// loads and has the fields the game reads; every entry of Objects/VN/Effects/ is an effect
// scene, as the game instances them all.
class AssetCheck {
public:
    explicit AssetCheck(LintContext& context) : context_(context) {}
    void run();

private:
    enum class Numbering { PlayScreen, Filtered };
    struct Field {
        const char* name;
        const char* kind;  // for messages
        bool (*fits)(const Variant& value);
    };

    void check_folder(const AssetFolder& folder, Numbering numbering, const char* what,
                      std::initializer_list<Field> fields);
    void check_effect_scenes();

    LintContext& context_;
};

}  // namespace vn
