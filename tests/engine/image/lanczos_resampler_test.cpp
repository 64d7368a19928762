#include "engine/image/lanczos_resampler.h"

#include <gtest/gtest.h>

#include "tests/engine/image/test_pictures.h"

namespace vn {
namespace {

TEST(LanczosResampler, TheSameSizeGivesThePixelsBackUnchanged) {
    Ref<Image> source = test::gradient_picture(7, 5, -1);
    EXPECT_EQ(LanczosResampler::resample(source->data().data(), 7, 5, 7, 5), source->data());
}

TEST(LanczosResampler, AStrongReductionAveragesFinePatternsInsteadOfPickingSamples) {
    // Alternate black and white columns: a kernel that did not widen with the reduction
    // would see mostly one colour. The pixels near the ends also see the clamped edge.
    std::vector<uint8_t> stripes;
    for (int i = 0; i < 60; ++i) stripes.push_back(i % 2 ? 255 : 0);
    Ref<Image> source = test::grey_picture(60, stripes);
    const std::vector<uint8_t> result =
        LanczosResampler::resample(source->data().data(), 60, 1, 20, 1);
    for (size_t x = 3; x < 17; ++x) EXPECT_NEAR(result[x * 4], 128, 4) << x;
}

TEST(LanczosResampler, AllTransparentPixelsKeepTheirAverageColour) {
    Ref<Image> source = Image::create(2, 2);
    source->fill(Color::from_rgba8(40, 80, 120, 0));
    const std::vector<uint8_t> result =
        LanczosResampler::resample(source->data().data(), 2, 2, 5, 3);
    for (size_t i = 0; i < result.size(); i += 4) {
        EXPECT_EQ(std::vector<uint8_t>(result.begin() + i, result.begin() + i + 4),
                  (std::vector<uint8_t>{40, 80, 120, 0}));
    }
}

}  // namespace
}  // namespace vn
