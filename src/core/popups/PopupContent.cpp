/*
 * Builds the texts of one popup from an event code: Compose always bounds the message, then fills
 * the tag, name and last line by code from the referenced objective's guild and map or from the
 * siege place's name. The lookup helpers return nothing for a null table or an id that fails their
 * range check, so a bad reference leaves those lines empty.
 */
#include "core/popups/PopupContent.h"

#include "core/catalogue/WordTables.h"
#include "core/model/Codes.h"
#include "core/popups/PopupCodes.h"

namespace velmora {

namespace {

constexpr std::u16string_view kUpdateHint = u"Click here for the release page";

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

const CWvWObjective* FindObjective(const ObjectiveTable* objectives, int id) {
    if (!objectives || !IsObjectiveId(id)) {
        return nullptr;
    }
    // Indexing relies on IsObjectiveId having accepted the id.
    return &(*objectives)[static_cast<std::size_t>(id)];
}

std::u16string PlaceName(const ObjectiveTable* objectives, const SiegeTable* siege, int id) {
    if (siege && IsSiegePlaceId(id)) {
        const CSiegePlace& place = (*siege)[static_cast<std::size_t>(id)];
        // An empty siege name falls back to the objective table's name for the same id.
        if (!place.name.empty()) {
            return place.name;
        }
    }
    const CWvWObjective* objective = FindObjective(objectives, id);
    return objective ? objective->name : std::u16string();
}

} // namespace

std::u16string CPopupContent::Bounded(std::u16string_view text) {
    if (text.size() <= kMaxLineLength) {
        return std::u16string(text);
    }
    std::size_t keep = kMaxLineLength - 1;
    // Example: 100 units keep 95 plus the ellipsis, 96 in all; if the 95th unit is a high
    // surrogate, its pair is dropped whole, leaving 94 plus the ellipsis.
    if (IsHighSurrogate(text[keep - 1])) {
        --keep;
    }
    return std::u16string(text.substr(0, keep)) + u"\u2026";
}

CPopupContent CPopupContent::Compose(int code, std::u16string_view message, int referenceId,
                                     const ObjectiveTable* objectives, const SiegeTable* siege,
                                     std::u16string_view siegeStage) {
    CPopupContent content;
    content.message = Bounded(message);
    if (code == popup::kNewVersion) {
        content.linked = true;
        content.lastLine = std::u16string(kUpdateHint);
    } else if (code == popup::kSiegeWarning) {
        content.tag = Bounded(siegeStage);
        content.lastLine = Bounded(PlaceName(objectives, siege, referenceId));
    } else if (code < popup::kNewVersion) {
        if (const CWvWObjective* objective = FindObjective(objectives, referenceId)) {
            content.tag = Bounded(objective->guildTag);
            content.name = Bounded(objective->guildName);
            content.lastLine = std::u16string(MapName(objective->map));
        }
    }
    return content;
}

} // namespace velmora
