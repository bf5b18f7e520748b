/*
 * Loads the layer pictures of an emblem and merges them into one picture. Compose works in a fixed
 * order. The background acts as a mask over its dye colour. The two dyed, blurred foreground masks
 * are laid on a white canvas, and the shading darkens that canvas. The canvas is then laid over
 * the background. Background flips come before the blend; foreground flips act on the finished
 * canvas as a whole.
 */
#include "core/emblems/EmblemCompositor.h"

#include "core/emblems/PngCodec.h"
#include "core/text/TextOps.h"

#include <cstdio>

namespace velmora {

namespace {
CBitmapEx LoadLayer(const std::filesystem::path& folder, const char* format, int id) {
    char name[48];
    std::snprintf(name, sizeof name, format, id);
    auto picture = CPngCodec::LoadFile(folder / name);
    // A missing or undecodable file gives an empty picture, which counts as a missing layer.
    return picture ? std::move(*picture) : CBitmapEx{};
}
} // namespace

CEmblemLayers CEmblemCompositor::LoadLayers(const std::filesystem::path& layerFolder,
                                            int backgroundId, int foregroundId) {
    CEmblemLayers layers;
    layers.background = LoadLayer(layerFolder / "GMb", "%02d.png", backgroundId);
    layers.backgroundPresent = !layers.background.IsEmpty();
    layers.shading = LoadLayer(layerFolder / "GM", "%d.png", foregroundId);
    layers.primaryMask = LoadLayer(layerFolder / "GM", "%da.png", foregroundId);
    layers.secondaryMask = LoadLayer(layerFolder / "GM", "%db.png", foregroundId);
    return layers;
}

CEmblemLayers CEmblemCompositor::LoadLayers(const std::filesystem::path& downloadedFolder,
                                            const std::filesystem::path& shippedFolder,
                                            int backgroundId, int foregroundId) {
    if (downloadedFolder.empty()) {
        return LoadLayers(shippedFolder, backgroundId, foregroundId);
    }
    CEmblemLayers layers = LoadLayers(downloadedFolder, backgroundId, foregroundId);
    if (layers.background.IsEmpty()) {
        layers.background = LoadLayer(shippedFolder / "GMb", "%02d.png", backgroundId);
        layers.backgroundPresent = !layers.background.IsEmpty();
    }
    if (layers.shading.IsEmpty()) {
        // Only the foreground fields of this load are used.
        const CEmblemLayers shipped = LoadLayers(shippedFolder, 0, foregroundId);
        layers.shading = shipped.shading;
        layers.primaryMask = shipped.primaryMask;
        layers.secondaryMask = shipped.secondaryMask;
    }
    return layers;
}

// Swaps the byte order: 0x0000FF, red as a packed dye colour, becomes the pixel 0x00FF0000.
std::uint32_t CEmblemCompositor::DyeToPixel(std::uint32_t packedColour) {
    return CBitmapEx::MakePixel(static_cast<int>(packedColour & 0xFFu),
                                static_cast<int>((packedColour >> 8) & 0xFFu),
                                static_cast<int>((packedColour >> 16) & 0xFFu));
}

CBitmapEx CEmblemCompositor::Compose(CEmblemLayers& layers, std::uint32_t backgroundColour,
                                     std::uint32_t primaryColour, std::uint32_t secondaryColour,
                                     std::u16string_view flags) {
    CBitmapEx& background = layers.background;
    // With no background, the flips below work on a white 256 x 256 picture.
    if (!layers.backgroundPresent) {
        background.Create(kSize, kSize);
        background.Fill(CBitmapEx::kWhite);
    }
    CBitmapEx canvas;
    canvas.Create(kSize, kSize);
    canvas.Fill(CBitmapEx::kWhite);
    CBitmapEx out;
    out.Create(kSize, kSize);
    out.Fill(layers.backgroundPresent ? DyeToPixel(backgroundColour) : CBitmapEx::kWhite);

    if (Contains(flags, u"FlipBackgroundHorizontal")) {
        background.MirrorHorizontal();
    }
    if (Contains(flags, u"FlipBackgroundVertical")) {
        background.FlipVertical();
    }
    Dye(layers.primaryMask, primaryColour);
    Dye(layers.secondaryMask, secondaryColour);
    if (layers.backgroundPresent) {
        // Where the background's red channel is dark, out turns white; where it is 255, the dye
        // colour stays.
        CBitmapEx::MaskBlend(out, background, CBitmapEx::kWhite);
    }
    layers.primaryMask.BoxBlur();
    layers.secondaryMask.BoxBlur();
    layers.shading.BoxBlur();
    // Secondary mask pixels that are not 0 cover the primary ones.
    CBitmapEx::CopyNonBlack(canvas, layers.primaryMask);
    CBitmapEx::CopyNonBlack(canvas, layers.secondaryMask);
    // Dark shading pulls the canvas towards black.
    CBitmapEx::MaskBlend(canvas, layers.shading, CBitmapEx::kBlack);
    canvas.Soften();
    if (Contains(flags, u"FlipForegroundHorizontal")) {
        canvas.MirrorHorizontal();
    }
    if (Contains(flags, u"FlipForegroundVertical")) {
        canvas.FlipVertical();
    }
    CBitmapEx::CopyNonBlack(out, canvas);
    out.Soften();
    return out;
}

} // namespace velmora
