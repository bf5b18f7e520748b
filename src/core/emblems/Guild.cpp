/*
 * Holds one guild record and moves it between the web service's details document, a cache file
 * named after its id and the composed emblem picture. ParseDetails reads the document by position,
 * saves the record and composes the emblem from dye colour files and layer pictures. LoadEmblem
 * later turns that picture into the small icon. The busy and ready flags let the window thread
 * take the icon while the worker owns everything else.
 */
#include "core/emblems/Guild.h"

#include "core/emblems/ArchiveReader.h"
#include "core/emblems/ArchiveWriter.h"
#include "core/emblems/EmblemCompositor.h"
#include "core/emblems/GWColor.h"
#include "core/emblems/PngCodec.h"
#include "core/text/FileBytes.h"
#include "core/text/JsonValue.h"
#include "core/text/TextOps.h"
#include "core/text/TokenCursor.h"

namespace velmora {

namespace {
// Written as the class tag of each record and checked again when one is read.
constexpr std::string_view kClassName = "CGuild";
// A record is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxCacheFileBytes = 256u << 10;

// Text values lose their quotes and, so that a document laid out over several
// lines reads like a compact one, the white space around them.
constexpr CCharSet kTextTrim{"\" \t\r\n"};
// Colons are trimmed as well; only the first member of the emblem object is read with this set.
constexpr CCharSet kColonQuote{":\""};
// Only the ends of the flags array are trimmed; any separators between its entries stay in the
// text.
constexpr CCharSet kFlagsTrim{"[]\" \t\r\n"};

// Skips one member name, then takes the value up to a delimiter of valueEnd.
std::u16string_view MemberValue(CTokenCursor& cursor, const CCharSet& valueEnd,
                                const CCharSet& trim) {
    // The member name is thrown away unchecked, which is why the document is read by position.
    cursor.NextToken(sets::kColon);
    return TrimChars(cursor.NextToken(valueEnd), trim);
}

// When the colour file cannot be opened the record keeps its zero defaults, so the packed colour
// is 0.
std::uint32_t LoadDyeColour(const std::filesystem::path& colourFolder, std::int32_t colourId) {
    CGWColor colour;
    colour.id = colourId;
    colour.LoadFromFile(colourFolder);
    return colour.PackedDyeColour();
}
} // namespace

// The self check keeps a guild from copying over itself. The icon and its flags are not touched,
// so a copy starts with no icon and an assignment keeps its own.
void CGuild::CopyFrom(const CGuild& other) {
    if (this == &other) {
        return;
    }
    id = other.id;
    tag = other.tag;
    name = other.name;
    flags = other.flags;
    backgroundId = other.backgroundId;
    foregroundId = other.foregroundId;
    backgroundColourId = other.backgroundColourId;
    foregroundPrimaryColourId = other.foregroundPrimaryColourId;
    foregroundSecondaryColourId = other.foregroundSecondaryColourId;
    lastUpdate = other.lastUpdate;
}

// An empty id or one longer than 64 characters fails, as does any character other than hex digits
// and '-'. So a slash or a dot can never reach a file name.
bool CGuild::IsStorableId(std::u16string_view guildId) {
    if (guildId.empty() || guildId.size() > kMaxStorableIdLength) {
        return false;
    }
    for (char16_t c : guildId) {
        const bool hex =
            (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hex && c != u'-') {
            return false;
        }
    }
    return true;
}

// The time and the flags come last, so a record of an older schema is a prefix of this layout.
void CGuild::Serialize(CArchiveWriter& archive) const {
    archive.WriteClass(kClassName, kSchema);
    archive.WriteString(id);
    archive.WriteString(tag);
    archive.WriteString(name);
    archive.WriteInt32(backgroundId);
    archive.WriteInt32(foregroundId);
    archive.WriteInt32(backgroundColourId);
    archive.WriteInt32(foregroundPrimaryColourId);
    archive.WriteInt32(foregroundSecondaryColourId);
    archive.WriteTime(lastUpdate);
    archive.WriteString(flags);
}

bool CGuild::Serialize(CArchiveReader& archive) {
    std::uint16_t schema = 0;
    if (!archive.ReadClass(kClassName, schema) || !archive.ReadString(id) ||
        !archive.ReadString(tag) || !archive.ReadString(name) || !archive.ReadInt32(backgroundId) ||
        !archive.ReadInt32(foregroundId) || !archive.ReadInt32(backgroundColourId) ||
        !archive.ReadInt32(foregroundPrimaryColourId) ||
        !archive.ReadInt32(foregroundSecondaryColourId)) {
        return false;
    }
    // The schema read from the file decides which later fields exist; fields it lacks keep their
    // current values.
    if (schema >= 2 && !archive.ReadTime(lastUpdate)) {
        return false;
    }
    if (schema >= 3 && !archive.ReadString(flags)) {
        return false;
    }
    return true;
}

std::filesystem::path CGuild::CachePath(const std::filesystem::path& guildFolder) const {
    return guildFolder / (ToUtf8(id) + ".gld");
}

std::optional<std::u16string> CGuild::EmblemFile(std::u16string_view emblemFolder,
                                                 std::u16string_view guildId) {
    if (!IsStorableId(guildId)) {
        return std::nullopt;
    }
    std::u16string path(emblemFolder);
    path += u"/Guild-";
    path += guildId;
    path += u".png";
    return path;
}

std::filesystem::path CGuild::EmblemPath(const std::filesystem::path& emblemFolder) const {
    return emblemFolder / ("Guild-" + ToUtf8(id) + ".png");
}

// The stamp is set even for an id that is not storable, though then nothing is written.
void CGuild::SaveToCache(const std::filesystem::path& guildFolder, TimeSec now) {
    lastUpdate = now;
    if (!IsStorableId(id)) {
        return;
    }
    CArchiveWriter archive;
    Serialize(archive);
    WriteFileAtomically(CachePath(guildFolder), archive.Bytes());
}

// An id that may not name a file counts as a file that cannot be opened; the name and tag checks
// still apply.
int CGuild::LoadFromCache(const std::filesystem::path& guildFolder) {
    if (!IsStorableId(id)) {
        return LoadFromBytes(std::nullopt);
    }
    return LoadFromBytes(ReadFileBytes(CachePath(guildFolder), kMaxCacheFileBytes));
}

// The name and tag checks come after the file result and override it. A file read fully with an
// empty tag gives 3, while a missing file gives 1 when the record already has a name and a tag.
int CGuild::LoadFromBytes(const std::optional<std::string>& bytes) {
    int result = kCannotOpen;
    if (bytes) {
        CArchiveReader archive(*bytes);
        result = Serialize(archive) ? kLoaded : kDamaged;
    }
    if (name.empty()) {
        return kNoName;
    }
    if (tag.empty()) {
        return kNoTag;
    }
    return result;
}

int CGuild::LoadCached(const std::filesystem::path& guildFolder, std::u16string_view guildId) {
    id.assign(guildId);
    return LoadFromCache(guildFolder);
}

// The callback returns false to stop the walk, and index counts the leading members that matched.
// For guild_id, guild_name and tag the index reaches 3 and the walk stops there, so later members
// are never checked. An empty object, or one with only two members, ends below 3 and fails.
bool CGuild::IsGuildDetails(std::u16string_view text, std::u16string_view guildId) {
    static constexpr std::u16string_view kLeadingMembers[] = {u"guild_id", u"guild_name", u"tag"};
    const CJsonValue top = CJsonValue::Parse(text);
    std::size_t index = 0;
    bool ordered = top.IsObject();
    top.ForEachMember([&](std::u16string_view name, const CJsonValue& value) {
        // Only the first member's value is compared with the id; the second and third need only be
        // strings.
        ordered = CJsonValue::UnescapedEquals(name, kLeadingMembers[index]) && value.IsString() &&
                  (index != 0 || value.StringEquals(guildId, true));
        return ordered && ++index < std::size(kLeadingMembers);
    });
    return ordered && index == std::size(kLeadingMembers);
}

void CGuild::ReadDetails(std::u16string_view text) {
    CTokenCursor cursor(text);
    // This relies on IsGuildDetails having checked the order; the tag ends at a comma or a brace.
    id.assign(MemberValue(cursor, sets::kComma, kTextTrim));
    name.assign(MemberValue(cursor, sets::kComma, kTextTrim));
    tag.assign(MemberValue(cursor, sets::kCommaBrace, kTextTrim));
    cursor.NextToken(sets::kColon); // the name of the emblem object
    // After the emblem object's name come the background and foreground ids, the flags array and
    // then the three colour ids. The last id ends at the object's closing brace.
    backgroundId = ToInt(MemberValue(cursor, sets::kComma, kColonQuote));
    foregroundId = ToInt(MemberValue(cursor, sets::kComma, sets::kQuote));
    flags.assign(MemberValue(cursor, sets::kCloseBracket, kFlagsTrim));
    backgroundColourId = ToInt(MemberValue(cursor, sets::kComma, sets::kQuote));
    foregroundPrimaryColourId = ToInt(MemberValue(cursor, sets::kComma, sets::kQuote));
    foregroundSecondaryColourId = ToInt(MemberValue(cursor, sets::kCloseBrace, sets::kQuote));
}

// Saving stamps lastUpdate, and composing uses the ids read just before, so the order matters.
void CGuild::ParseDetails(std::u16string_view text, const CGuildFolders& folders, TimeSec now) {
    ReadDetails(text);
    SaveToCache(folders.guilds, now);
    ComposeEmblem(folders.emblems, folders.colours, folders.layers, folders.downloadedLayers);
}

void CGuild::ComposeEmblem(const std::filesystem::path& emblemFolder,
                           const std::filesystem::path& colourFolder,
                           const std::filesystem::path& layerFolder,
                           const std::filesystem::path& downloadedLayerFolder) const {
    // With no layers, or with an id that may not name a file, nothing is written and any existing
    // picture stays.
    if ((backgroundId == 0 && foregroundId == 0) || !IsStorableId(id)) {
        return;
    }
    // Each call reads the three colour files afresh.
    const std::uint32_t background = LoadDyeColour(colourFolder, backgroundColourId);
    const std::uint32_t primary = LoadDyeColour(colourFolder, foregroundPrimaryColourId);
    const std::uint32_t secondary = LoadDyeColour(colourFolder, foregroundSecondaryColourId);
    CEmblemLayers layers = CEmblemCompositor::LoadLayers(downloadedLayerFolder, layerFolder,
                                                         backgroundId, foregroundId);
    const CBitmapEx picture =
        CEmblemCompositor::Compose(layers, background, primary, secondary, flags);
    CPngCodec::SaveFile(picture, EmblemPath(emblemFolder));
}

void CGuild::LoadEmblem(const std::filesystem::path& emblemFolder) {
    // Set first so that IconIfReady returns null while icon_ is being rebuilt.
    busy_.store(true, std::memory_order_release);
    // The icon is made once per record; later emblem files leave it as it is.
    if (!iconReady_.load(std::memory_order_relaxed) && IsStorableId(id)) {
        if (auto emblem = CPngCodec::LoadFile(EmblemPath(emblemFolder))) {
            // The picture's fourth bytes are cleared. Its non-black pixels are then copied onto a
            // zero-filled canvas, which is shrunk to 32 x 32.
            emblem->ClearFourthBytes();
            icon_.Create(CEmblemCompositor::kSize, CEmblemCompositor::kSize);
            icon_.Fill(0);
            CBitmapEx::CopyNonBlack(icon_, *emblem);
            icon_.Shrink32();
            // This release store pairs with the acquire load in IconIfReady, so the finished
            // pixels are seen before the flag.
            iconReady_.store(true, std::memory_order_release);
        }
    }
    busy_.store(false, std::memory_order_release);
}

const CBitmapEx* CGuild::IconIfReady() const {
    // Both flags are needed: ready but busy still gives null.
    if (busy_.load(std::memory_order_acquire) || !iconReady_.load(std::memory_order_acquire)) {
        return nullptr;
    }
    return &icon_;
}

} // namespace velmora
