// The frame cost of a visual-novel screen drawn headless at 1280x720: a stage viewport with a
// background, three portraits and a CG, shown by the root, and a text box whose text has
// three outlined glow copies behind it.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/canvas_item.h"
#include "engine/render/display_server.h"
#include "engine/render/image_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sub_viewport.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scene_tree.h"

namespace vn {
namespace {

constexpr Size2i kDesign{1280, 720};

// A picture with a colour gradient; with alpha it is an oval cut-out like a portrait.
Ref<ImageTexture> make_picture(int width, int height, bool cut_out) {
    Ref<Image> image = Image::create(width, height);
    uint8_t* p = image->data().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, p += 4) {
            const double dx = (x - width / 2.0) / (width / 2.0);
            const double dy = (y - height / 2.0) / (height / 2.0);
            p[0] = uint8_t(x * 255 / width);
            p[1] = uint8_t(y * 255 / height);
            p[2] = 128;
            p[3] = !cut_out || dx * dx + dy * dy < 1.0 ? 255 : 0;
        }
    }
    return ImageTexture::create(image);
}

class Panel : public CanvasItem {
protected:
    void on_draw() override { draw_rect({40, 500, 1200, 200}, Color(0, 0, 0, 0.6f)); }
};

class Text : public CanvasItem {
public:
    TextLayout layout;
    Color fill = Color::white();
    Color outline = Color(1, 0.6f, 0.2f);
    int visible = -1;

protected:
    void on_draw() override { draw_text(layout, {60, 520}, fill, outline, visible); }
};

class StageFixture {
public:
    StageFixture() {
        root->set_size(kDesign);
        stage->set_size(kDesign);
        root->add_child(stage);
        add_sprite(stage, make_picture(1280, 720, false), {640, 360});
        for (int i = 0; i < 3; ++i) {
            portraits[i] = add_sprite(stage, make_picture(400, 700, true), {240.0 + 400 * i, 370});
        }
        Sprite* cg = add_sprite(stage, make_picture(1280, 720, true), {640, 360});
        cg->set_modulate(Color(1, 1, 1, 0.5f));

        Sprite* screen = new Sprite();
        screen->set_centered(false);
        screen->set_texture(stage->get_texture());
        root->add_child(screen);
        root->add_child(new Panel());

        const Ref<Font> font = Font::create_default(28);
        const int outlines[] = {6, 4, 2};
        for (int outline : outlines) {  // the glow copies, widest first, behind the text
            Ref<Font> copy = font->duplicate();
            copy->set_outline_size(outline);
            add_text(copy)->fill = Color(1, 1, 1, 0);
        }
        text = add_text(font);
    }

    Text* add_text(const Ref<Font>& font) {
        Text* item = new Text();
        item->layout.set_font(font);
        item->layout.set_text(
            "The rain had not stopped for three days, and the old station clock still showed "
            "the hour at which the last train had left. Mina counted the seconds out loud.");
        item->layout.set_wrap(true);
        item->layout.set_box_size({1160, 160});
        root->add_child(item);
        glows.push_back(item);
        return item;
    }

    Sprite* add_sprite(Node* parent, const Ref<Texture>& texture, Vec2 position) {
        Sprite* sprite = new Sprite();
        sprite->set_texture(texture);
        sprite->set_position(position);
        parent->add_child(sprite);
        return sprite;
    }

    std::unique_ptr<DisplayServer> display =
        DisplayServer::create({.design_size = kDesign, .headless = true});
    Viewport* root = new Viewport();
    SceneTree tree{root};
    SubViewport* stage = new SubViewport();
    Sprite* portraits[3] = {};
    std::vector<Text*> glows;
    Text* text = nullptr;
};

// Something on the stage changes every frame: the stage and the root are drawn again.
void BM_FrameWithStageChange(benchmark::State& state) {
    StageFixture fixture;
    fixture.display->draw_frame(*fixture.root);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        fixture.portraits[0]->set_modulate(flip ? Color(0.9f, 0.9f, 0.9f) : Color::white());
        benchmark::DoNotOptimize(fixture.display->draw_frame(*fixture.root));
    }
}
BENCHMARK(BM_FrameWithStageChange)->Unit(benchmark::kMillisecond);

// The text reveals one more letter every frame: the root is drawn again, the stage reused.
void BM_FrameWithTextReveal(benchmark::State& state) {
    StageFixture fixture;
    fixture.display->draw_frame(*fixture.root);
    const int total = fixture.text->layout.get_character_count();
    int visible = 0;
    for (auto _ : state) {
        visible = visible % total + 1;
        for (Text* item : fixture.glows) {
            item->visible = visible;
            item->queue_redraw();
        }
        benchmark::DoNotOptimize(fixture.display->draw_frame(*fixture.root));
    }
}
BENCHMARK(BM_FrameWithTextReveal)->Unit(benchmark::kMillisecond);

// Nothing changes: the frame is skipped.
void BM_IdleFrame(benchmark::State& state) {
    StageFixture fixture;
    fixture.display->draw_frame(*fixture.root);
    for (auto _ : state) benchmark::DoNotOptimize(fixture.display->draw_frame(*fixture.root));
}
BENCHMARK(BM_IdleFrame);

}  // namespace
}  // namespace vn
