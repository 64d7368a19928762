// The costs of the controls on a menu-sized screen: finding the control under the pointer
// among many, moving the focus by direction, laying out a long list, and refilling a radial
// progress ring (as a music tile does on every frame of its tween).
#include <benchmark/benchmark.h>

#include "engine/gui/button.h"
#include "engine/gui/control_picker.h"
#include "engine/gui/grid_container.h"
#include "engine/gui/texture_progress.h"
#include "engine/gui/theme.h"
#include "engine/gui/v_box_container.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_tree.h"

namespace vn {
namespace {

// A grid of n buttons, 40 x 20 each, in a 1280 x 720 viewport.
struct Screen {
    // The default member initialisers run before this body, so root and tree already exist here.
    // With 25 columns, 100 buttons make 4 rows and 1000 make 40.
    explicit Screen(int buttons) {
        Theme::set_default(Theme::create_builtin());
        root->set_size({1280, 720});
        grid = new GridContainer();
        grid->set_columns(25);
        root->add_child(grid);
        for (int i = 0; i < buttons; ++i) {
            auto* button = new Button();
            button->set_custom_minimum_size({40, 20});
            grid->add_child(button);
        }
        // One frame is stepped during set-up, because the timed loops that use this screen never
        // step the tree themselves.
        tree.step(1.0 / 60.0);
    }
    // Must stay declared before tree: members are initialised in order of declaration, and tree
    // takes this pointer.
    Viewport* root = new Viewport();
    SceneTree tree{root};
    GridContainer* grid = nullptr;
};

void BM_PickUnderThePointer(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    double x = 0.0;
    for (auto _ : state) {
        // The pointer moves along y = 100 in steps of 7, from 7 up to 1204, then starts again at
        // 0, so successive picks do not ask about the same point.
        x = x > 1200 ? 0 : x + 7;
        benchmark::DoNotOptimize(ControlPicker::pick(*screen.root, {x, 100}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PickUnderThePointer)->Arg(100)->Arg(1000);

void BM_FocusNeighbourByDirection(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    // The middle child starts a row: index 50 is row 2, column 0, and index 500 is row 20, column
    // 0. There are rows below it in both sizes, so the search downwards has candidates.
    auto* from = dynamic_cast<Control*>(screen.grid->get_child(size_t(state.range(0) / 2)));
    for (auto _ : state) benchmark::DoNotOptimize(from->find_focus_neighbour(SIDE_BOTTOM));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FocusNeighbourByDirection)->Arg(100)->Arg(1000);

void BM_LayOutAList(benchmark::State& state) {
    Theme::set_default(Theme::create_builtin());
    Viewport* root = new Viewport();
    SceneTree tree(root);
    root->set_size({1280, 720});
    auto* list = new VBoxContainer();
    root->add_child(list);
    for (int i = 0; i < state.range(0); ++i) {
        auto* item = new Control();
        item->set_custom_minimum_size({100, 30});
        list->add_child(item);
    }
    double width = 200;
    for (auto _ : state) {
        // The width runs from 200 to 601 and back to 200, so it differs from the previous pass
        // each time and the layout has a new size to work with.
        width = width > 600 ? 200 : width + 1;
        list->set_size({width, 100});
        list->sort_now();
    }
    // Items are list entries, not passes: with 300 entries, one pass counts as 300, which makes
    // the two list lengths comparable per entry.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayOutAList)->Arg(30)->Arg(300);

void BM_RadialFill(benchmark::State& state) {
    const int size = int(state.range(0));
    Ref<Image> image = Image::create(size, size);
    image->fill(Color::white());
    TextureProgress ring;
    ring.set_progress_texture(ImageTexture::create(image));
    ring.set_fill_mode(TextureProgress::FILL_CLOCKWISE);
    ring.set_step(0);
    double value = 0;
    for (auto _ : state) {
        // A quarter is exact in binary, so the value lands on 100 exactly before going back to 0,
        // a cycle of 401 values.
        value = value >= 100 ? 0 : value + 0.25;
        ring.set_value(value);
        // The ring is in no tree and no frame is drawn, so its draw commands are asked for
        // directly.
        benchmark::DoNotOptimize(ring.get_draw_commands().size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RadialFill)->Arg(64)->Arg(128);

}  // namespace
}  // namespace vn
