// Composing one emblem from its layers, with decoding and PNG encoding timed
// apart. Layers come from the generated set beside the programs.
#include "core/emblems/EmblemCompositor.h"
#include "core/emblems/PngCodec.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace velmora;

// The directory that holds the generated layer set.
const std::filesystem::path kLayers = VELMORA_RUNTIME_DIR;
constexpr int kBackground = 23;
constexpr int kForeground = 70;
// Each colour packs three 0 to 255 components, the first in the lowest byte: 189 + 186 * 256 + 185
// * 65536.
constexpr std::uint32_t kBackgroundColour = 189 + 186 * 256 + 185 * 65536;
constexpr std::uint32_t kPrimaryColour = 157 + 142 * 256 + 108 * 65536;
constexpr std::uint32_t kSecondaryColour = 26 + 24 * 256 + 27 * 65536;

// Marks the benchmark as errored when the background or the shading did not load; the layers are
// still returned, and the benchmark's timing loop then does not run.
CEmblemLayers LoadOrSkip(benchmark::State& state) {
    CEmblemLayers layers = CEmblemCompositor::LoadLayers(kLayers, kBackground, kForeground);
    if (!layers.backgroundPresent || layers.shading.IsEmpty()) {
        state.SkipWithError("emblem layers missing: build velmora_emblem_layers first");
    }
    return layers;
}

void BM_ComposeFromDecodedLayers(benchmark::State& state) {
    const CEmblemLayers layers = LoadOrSkip(state);
    for (auto _ : state) {
        // Compose takes the layers by non-const reference, so each iteration works on a fresh copy
        // of the same decoded layers.
        CEmblemLayers work = layers;
        CBitmapEx out = CEmblemCompositor::Compose(work, kBackgroundColour, kPrimaryColour,
                                                   kSecondaryColour, u"FlipForegroundHorizontal");
        benchmark::DoNotOptimize(out.Pixels().data());
    }
}
BENCHMARK(BM_ComposeFromDecodedLayers)->Unit(benchmark::kMicrosecond);

void BM_ComposeFromLayerFiles(benchmark::State& state) {
    // Called only for the skip check; the loop loads the layer files itself every time, so their
    // decoding is timed.
    LoadOrSkip(state);
    for (auto _ : state) {
        CEmblemLayers work = CEmblemCompositor::LoadLayers(kLayers, kBackground, kForeground);
        CBitmapEx out = CEmblemCompositor::Compose(work, kBackgroundColour, kPrimaryColour,
                                                   kSecondaryColour, u"");
        benchmark::DoNotOptimize(out.Pixels().data());
    }
}
BENCHMARK(BM_ComposeFromLayerFiles)->Unit(benchmark::kMicrosecond);

void BM_EncodeEmblemPng(benchmark::State& state) {
    CEmblemLayers layers = LoadOrSkip(state);
    // Composed once, outside the loop, so only the PNG encoding is timed.
    const CBitmapEx out = CEmblemCompositor::Compose(layers, kBackgroundColour, kPrimaryColour,
                                                     kSecondaryColour, u"");
    for (auto _ : state) {
        auto encoded = CPngCodec::EncodeRgb(out);
        benchmark::DoNotOptimize(encoded);
    }
}
BENCHMARK(BM_EncodeEmblemPng)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
