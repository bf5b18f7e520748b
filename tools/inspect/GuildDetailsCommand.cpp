/*
 * Reads a guild details document, or a v2 guild record with --v2, into a guild and prints its
 * fields as JSON. The v2 path encodes the decoded text back to UTF-8 and can reject the record of
 * another guild. Each read failure ends with exit code 1, and wrong usage with 2.
 */
#include "Commands.h"
#include "InputFiles.h"
#include "Json.h"

#include "core/emblems/Guild.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "core/v2/V2GuildReader.h"

#include <iostream>

namespace velmora::inspect {

namespace {
// Documents above 1 MiB are refused.
constexpr std::size_t kMaxDocumentBytes = 1u << 20;
} // namespace

void WriteGuild(CJson& json, const CGuild& guild) {
    json.Key("id").Value(std::u16string_view(guild.id));
    json.Key("name").Value(std::u16string_view(guild.name));
    json.Key("tag").Value(std::u16string_view(guild.tag));
    json.Key("flags").Value(std::u16string_view(guild.flags));
    json.Key("background_id").Value(guild.backgroundId);
    json.Key("foreground_id").Value(guild.foregroundId);
    json.Key("background_colour_id").Value(guild.backgroundColourId);
    json.Key("foreground_primary_colour_id").Value(guild.foregroundPrimaryColourId);
    json.Key("foreground_secondary_colour_id").Value(guild.foregroundSecondaryColourId);
    // lastUpdate is widened to 64 bits for the writer.
    json.Key("last_update").Value(static_cast<std::int64_t>(guild.lastUpdate));
    // Whether the id passes the guild's storable-id check.
    json.Key("storable_id").Value(CGuild::IsStorableId(guild.id));
}

int RunGuildDetails(const CArgs& args, std::ostream& out) {
    if (args.Positional().size() != 1) {
        std::cerr << "usage: velmora-inspect guild-details FILE\n"
                     "       velmora-inspect guild-details --v2 FILE [--id GUILD_ID]\n";
        return 2;
    }
    const auto& path = args.Positional()[0];
    auto text = ReadDocumentText("guild-details", path, kMaxDocumentBytes);
    if (!text) {
        return 1;
    }
    CGuild guild;
    if (args.Flag("v2")) {
        // With --id the record must be that guild's, as Velmora requires.
        const std::u16string wanted = CUtf8Decoder::Decode(args.Option("id").value_or(""));
        const auto result = CV2GuildReader::Read(ToUtf8(*text), wanted, guild);
        // Any result other than kRead fails, and kOtherGuild gets its own message.
        if (result != CV2GuildReader::EResult::kRead) {
            std::cerr << "velmora-inspect guild-details: '" << path << "' is "
                      << (result == CV2GuildReader::EResult::kOtherGuild
                              ? "the record of another guild"
                              : "not a guild record")
                      << '\n';
            return 1;
        }
    } else {
        // The default path hands the text to the guild, with no failure check.
        guild.ReadDetails(std::move(*text));
    }
    CJson json(out);
    json.BeginObject();
    WriteGuild(json, guild);
    json.EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect
