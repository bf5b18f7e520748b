/*
 * Reads a guild from a details document or a cache record, then prints its emblem ids and the
 * three dye colours it uses. It also checks which emblem layer images exist and composes the
 * emblem into a PNG. Each colour is loaded by id from the colours folder and packed, and the same
 * packing feeds both the JSON and the compositor. Layers come from --layers or the data folder.
 * The exit code is 0 only when a PNG was written, so a guild with no background and no foreground
 * ends with 1.
 */
#include "Commands.h"
#include "InputFiles.h"
#include "Json.h"

#include "core/emblems/EmblemCompositor.h"
#include "core/emblems/GWColor.h"
#include "core/emblems/Guild.h"
#include "core/emblems/PngCodec.h"
#include "core/text/FileBytes.h"
#include "core/text/Utf8Decoder.h"

#include <iostream>

namespace velmora::inspect {

namespace {
// Guild files above 1 MiB are refused.
constexpr std::size_t kMaxGuildBytes = 1u << 20;

// A guild details document or a ".gld" cache file.
bool ReadGuild(const std::string& bytes, CGuild& guild) {
    // Bytes that start with two 0xFF bytes are read as a cache record; anything else is read as a
    // UTF-8 details document.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFF) {
        const int result = guild.LoadFromBytes(bytes);
        // A record without a tag still counts as read.
        return result == CGuild::kLoaded || result == CGuild::kNoTag;
    }
    guild.ReadDetails(CUtf8Decoder::Decode(bytes));
    // Reading details text is never reported as a failure here.
    return true;
}

void WriteColourUse(CJson& json, const char* key, const std::filesystem::path& folder, int id) {
    CGWColor colour;
    colour.id = id;
    // The load result is printed as returned, and the colour is packed and printed whatever that
    // result was.
    const int result = colour.LoadFromFile(folder);
    const std::uint32_t packed = colour.PackedDyeColour();
    json.Key(key).BeginObject();
    json.Key("id").Value(id);
    json.Key("result").Value(result);
    // The packed value holds red in the low byte, then green, then blue. For example, 0x00336699
    // gives [153, 102, 51].
    json.Key("rgb")
        .BeginArray()
        .Value(static_cast<int>(packed & 0xFFu))
        .Value(static_cast<int>((packed >> 8) & 0xFFu))
        .Value(static_cast<int>((packed >> 16) & 0xFFu))
        .EndArray();
    json.EndObject();
}
} // namespace

int RunEmblem(const CArgs& args, std::ostream& out) {
    const auto guildFile = args.Option("guild");
    const auto colours = args.Option("colours");
    const auto output = args.Option("out");
    // Positional arguments are not allowed.
    if (!guildFile || !colours || !output || !args.Positional().empty()) {
        std::cerr << "usage: velmora-inspect emblem --guild FILE --colours DIR --out PNG "
                     "[--layers DIR]\n";
        return 2;
    }
    const std::filesystem::path layers =
        args.Option("layers") ? std::filesystem::path(*args.Option("layers")) : DataFolder();
    const auto bytes = ReadFileBytes(*guildFile, kMaxGuildBytes);
    CGuild guild;
    if (!bytes || !ReadGuild(*bytes, guild)) {
        std::cerr << "velmora-inspect emblem: '" << *guildFile
                  << "' is neither a guild details document nor a guild record\n";
        return 1;
    }
    CJson json(out);
    json.BeginObject();
    json.Key("id").Value(std::u16string_view(guild.id));
    json.Key("background_id").Value(guild.backgroundId);
    json.Key("foreground_id").Value(guild.foregroundId);
    json.Key("flags").Value(std::u16string_view(guild.flags));
    WriteColourUse(json, "background_colour", *colours, guild.backgroundColourId);
    WriteColourUse(json, "primary_colour", *colours, guild.foregroundPrimaryColourId);
    WriteColourUse(json, "secondary_colour", *colours, guild.foregroundSecondaryColourId);
    CEmblemLayers found =
        CEmblemCompositor::LoadLayers(layers, guild.backgroundId, guild.foregroundId);
    json.Key("layers").BeginObject();
    json.Key("folder").Value(layers.string());
    json.Key("background").Value(found.backgroundPresent);
    json.Key("shading").Value(!found.shading.IsEmpty());
    json.Key("primary_mask").Value(!found.primaryMask.IsEmpty());
    json.Key("secondary_mask").Value(!found.secondaryMask.IsEmpty());
    json.EndObject();

    bool written = false;
    // When both ids are 0, nothing is composed and written stays false.
    if (guild.backgroundId != 0 || guild.foregroundId != 0) {
        // The same composition as the registry's, written where asked.
        auto colourOf = [&](int id) {
            CGWColor colour;
            colour.id = id;
            colour.LoadFromFile(*colours);
            return colour.PackedDyeColour();
        };
        const CBitmapEx picture = CEmblemCompositor::Compose(
            found, colourOf(guild.backgroundColourId), colourOf(guild.foregroundPrimaryColourId),
            colourOf(guild.foregroundSecondaryColourId), guild.flags);
        // written takes SaveFile's result, which then decides the exit code.
        written = CPngCodec::SaveFile(picture, *output);
    }
    json.Key("out").Value(*output);
    json.Key("written").Value(written);
    json.EndObject();
    out << '\n';
    return written ? 0 : 1;
}

} // namespace velmora::inspect
