#pragma once

#include "core/emblems/BitmapEx.h"
#include "core/emblems/GuildFolders.h"
#include "core/time/Clock.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class CArchiveReader;
class CArchiveWriter;

// A guild: name, tag and the description of its emblem, cached on disk one
// file per guild. The emblem icon lives in memory only and is never copied
// with the record; the full emblem picture is read from its file only to
// make the icon, so a long run does not keep one per guild it has met.
//
// Threads: the record is owned and changed by the match-details worker. The
// window thread reads only the icon, through IconIfReady.
class CGuild {
public:
    static constexpr std::uint16_t kSchema = 3;
    // Results of LoadFromCache.
    static constexpr int kLoaded = 0;
    static constexpr int kCannotOpen = 1;
    static constexpr int kDamaged = 2;
    static constexpr int kNoTag = 3;
    static constexpr int kNoName = 4;
    // Largest id that may name a file.
    static constexpr std::size_t kMaxStorableIdLength = 64;

    CGuild() = default;
    // Copies the ten stored fields only.
    CGuild(const CGuild& other) { CopyFrom(other); }
    CGuild& operator=(const CGuild& other) {
        CopyFrom(other);
        return *this;
    }
    void CopyFrom(const CGuild& other);

    // Only ids of the service's form (hexadecimal digits and dashes, at most
    // 64 characters) become file names; any other id never touches the disk.
    static bool IsStorableId(std::u16string_view id);
    // The emblem picture of a guild id: "<folder>/Guild-<id>.png", or nothing
    // when the id may not name a file.
    static std::optional<std::u16string> EmblemFile(std::u16string_view emblemFolder,
                                                    std::u16string_view guildId);

    void Serialize(CArchiveWriter& archive) const;
    // Reads any schema: below 2 the record ends after the five ids, 2 adds
    // the time, 3 and above the flags too. False when the bytes end early or
    // name another class; fields read so far keep their new values.
    bool Serialize(CArchiveReader& archive);

    std::filesystem::path CachePath(const std::filesystem::path& guildFolder) const;
    std::filesystem::path EmblemPath(const std::filesystem::path& emblemFolder) const;

    // Stamps last update with now and writes the cache file (replaced whole).
    void SaveToCache(const std::filesystem::path& guildFolder, TimeSec now);
    // 4 when the name is empty afterwards, else 3 when the tag is empty, else
    // 1 when the file cannot be opened, 2 when it cannot be read to the end,
    // 0 when it was read.
    int LoadFromCache(const std::filesystem::path& guildFolder);
    // The same on the bytes of a cache file (nothing: it could not be opened).
    int LoadFromBytes(const std::optional<std::string>& bytes);
    int LoadCached(const std::filesystem::path& guildFolder, std::u16string_view guildId);

    // Whether an answer is the guild details document of guildId: one
    // complete JSON object whose first three members are the guild's id
    // (letter case aside), name and tag, in the service's order.
    static bool IsGuildDetails(std::u16string_view text, std::u16string_view guildId);
    // Reads a guild details document by position (member names are never
    // compared), then saves the record and composes its emblem.
    void ParseDetails(std::u16string_view text, const CGuildFolders& folders, TimeSec now);
    // The positional reading alone.
    void ReadDetails(std::u16string_view text);

    // Composes the emblem from the layers (downloaded ones first, when a
    // folder of them is given, then the shipped ones) and the dye colour
    // files and writes "Guild-<id>.png" into the emblem folder. Silent on
    // failure.
    void ComposeEmblem(const std::filesystem::path& emblemFolder,
                       const std::filesystem::path& colourFolder,
                       const std::filesystem::path& layerFolder,
                       const std::filesystem::path& downloadedLayerFolder = {}) const;
    // Loads the emblem picture once and makes the 32 x 32 icon from it; the
    // picture itself is not kept.
    void LoadEmblem(const std::filesystem::path& emblemFolder);

    bool IsBusy() const { return busy_.load(std::memory_order_acquire); }
    // The icon, or null while it is being made or when there is none. Once
    // made, the icon never changes, so the pointer stays valid and readable.
    const CBitmapEx* IconIfReady() const;

    std::u16string Id() const { return id; }
    std::u16string Tag() const { return tag; }
    std::u16string Name() const { return name; }
    std::u16string Flags() const { return flags; }

    std::u16string id;
    std::u16string tag;
    std::u16string name;
    std::u16string flags;
    std::int32_t backgroundId = 0;
    std::int32_t foregroundId = 0;
    std::int32_t backgroundColourId = 0;
    std::int32_t foregroundPrimaryColourId = 0;
    std::int32_t foregroundSecondaryColourId = 0;
    TimeSec lastUpdate = 0;

private:
    std::atomic<bool> busy_{false};
    std::atomic<bool> iconReady_{false};
    CBitmapEx icon_;
};

} // namespace velmora
