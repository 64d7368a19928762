/*
 * Builds the route graph once and runs the checks one after another over a shared context, so that
 * their findings end up in one report.
 */
#include "app/lint/linter.h"

#include "app/lint/asset_check.h"
#include "app/lint/dialog_check.h"
#include "app/lint/effect_check.h"
#include "app/lint/operation_check.h"
#include "app/lint/route_check.h"
#include "app/lint/route_graph.h"
#include "app/lint/settings_check.h"
#include "app/lint/text_check.h"
#include "engine/io/dictionary_data.h"
#include "game/story/route.h"

namespace vn {

LintReport Linter::check(const ProjectContent& content, SourceLocator& locator) {
    LintReport report;
    LintContext context{content, locator, report};
    const Ref<DictionaryData>& route = content.route()->get_route_data();
    // Without route data the graph is built from an empty dictionary, and the checks still run.
    const RouteGraph graph(route ? route->data() : Dictionary(), [&](int64_t choice_index) {
        return content.languages().most_answers(choice_index);
    });

    SettingsCheck(context).run();
    AssetCheck(context).run();
    RouteCheck(context, graph).run();
    OperationCheck(context, graph).run();
    DialogCheck(context, graph).run();
    EffectCheck(context, graph).run();
    TextCheck(context, graph).run();
    // Sorting waits for the last check; findings at one place then stay in check order.
    report.sort();
    return report;
}

}  // namespace vn
