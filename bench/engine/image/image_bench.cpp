// Costs of the picture operations behind blurred backdrops, save thumbnails and screenshots.
#include <benchmark/benchmark.h>

#include "engine/image/image.h"

namespace vn {
namespace {

// A screen-sized picture with smooth areas and fine detail, like a rendered stage.
Ref<Image> stage_picture(int width, int height) {
    Ref<Image> image = Image::create(width, height);
    // The loop walks the buffer with one pointer, 4 bytes per pixel and no gap between rows. It
    // relies on Image::create giving exactly that layout.
    uint8_t* p = image->data().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, p += 4) {
            p[0] = static_cast<uint8_t>(x * 255 / width);
            p[1] = static_cast<uint8_t>(y * 255 / height);
            // This channel supplies the fine detail. It climbs by 7 per pixel and wraps: on row 0,
            // x = 36 gives 252 and x = 37 gives 259 % 256 = 3, a sharp edge about every 37 pixels.
            p[2] = static_cast<uint8_t>((x * 7 + y * 13) % 256);
            p[3] = 255;
        }
    }
    return image;
}

void Halve1280x720(benchmark::State& state) {
    const Ref<Image> source = stage_picture(1280, 720);
    for (auto _ : state) {
        // halve works in place, so each pass needs its own copy; without it the second pass would
        // start from 640x360. The cost of the copy is part of the measured time.
        Ref<Image> image = source->duplicate();
        image->halve();
        benchmark::DoNotOptimize(image->data().data());
    }
}
BENCHMARK(Halve1280x720)->Unit(benchmark::kMillisecond);

void Resize1280x720To320x180(benchmark::State& state) {
    // The argument is cast straight to the enum, and DenseRange(0, 4) includes both ends, so five
    // modes run. The range has to follow the enum if its values change.
    const auto interpolation = static_cast<Interpolation>(state.range(0));
    const Ref<Image> source = stage_picture(1280, 720);
    for (auto _ : state) {
        Ref<Image> image = source->duplicate();
        image->resize(320, 180, interpolation);
        benchmark::DoNotOptimize(image->data().data());
    }
}
BENCHMARK(Resize1280x720To320x180)
    ->ArgName("interpolation")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);

// The enlargement back to screen size that ends each round of a blurred backdrop.
void Resize320x180To1280x720(benchmark::State& state) {
    const auto interpolation = static_cast<Interpolation>(state.range(0));
    const Ref<Image> source = stage_picture(320, 180);
    for (auto _ : state) {
        Ref<Image> image = source->duplicate();
        image->resize(1280, 720, interpolation);
        benchmark::DoNotOptimize(image->data().data());
    }
}
BENCHMARK(Resize320x180To1280x720)
    ->ArgName("interpolation")
    ->Arg(static_cast<int>(Interpolation::Bilinear))
    ->Arg(static_cast<int>(Interpolation::Trilinear))
    ->Unit(benchmark::kMillisecond);

void Compress320x180(benchmark::State& state) {
    const auto mode = static_cast<Image::CompressMode>(state.range(0));
    // Benchmark arguments are integers, so the quality travels in tenths: 7 becomes 0.7 and 10
    // becomes 1.0.
    const float quality = static_cast<float>(state.range(1)) / 10.0f;
    Ref<Image> source = stage_picture(320, 180);
    // stage_picture is opaque everywhere, so one pixel is made half transparent to give the DXT5
    // runs a picture that has real alpha. It is done once, on the source, before timing starts.
    if (mode == Image::CompressMode::DXT5) source->set_pixel(0, 0, Color(1, 1, 1, 0.5f));
    for (auto _ : state) {
        Ref<Image> image = source->duplicate();
        image->compress(mode, true, quality);
        benchmark::DoNotOptimize(image->data().data());
    }
}
// The product of two modes and three qualities gives six runs. DXT packs 4x4 pixels to a block,
// and 320x180 divides evenly into 80 x 45 = 3600 of them.
BENCHMARK(Compress320x180)
    ->ArgNames({"dxt", "quality_tenths"})
    ->ArgsProduct({{static_cast<int>(Image::CompressMode::DXT1),
                    static_cast<int>(Image::CompressMode::DXT5)},
                   {7, 8, 10}})
    ->Unit(benchmark::kMillisecond);

void Decompress320x180Dxt5(benchmark::State& state) {
    Ref<Image> blocks = stage_picture(320, 180);
    // The compression is done once, before the loop; each pass then decompresses a fresh copy,
    // since decompress replaces the blocks in place.
    blocks->compress(Image::CompressMode::DXT5, true, 0.7f);
    for (auto _ : state) {
        Ref<Image> image = blocks->duplicate();
        image->decompress();
        benchmark::DoNotOptimize(image->data().data());
    }
}
BENCHMARK(Decompress320x180Dxt5)->Unit(benchmark::kMillisecond);

void EncodePng1280x720(benchmark::State& state) {
    const Ref<Image> source = stage_picture(1280, 720);
    for (auto _ : state) benchmark::DoNotOptimize(source->save_png_to_buffer());
}
BENCHMARK(EncodePng1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vn
