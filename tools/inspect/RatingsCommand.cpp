/*
 * Reads a ratings document into a set of rating slots and prints them as one JSON object. It first
 * writes every non-empty world rating with its ranks, ratings and evolution. It then writes the
 * ranking rows built from the same slots for North America and Europe, each row an array of its
 * texts.
 */
#include "Commands.h"
#include "InputFiles.h"
#include "Json.h"

#include "core/rankings/RankingRows.h"
#include "core/rankings/RatingsReader.h"

#include <iostream>
#include <memory>

namespace velmora::inspect {

namespace {
// 16 << 20, 16 MiB, caps the ratings document.
constexpr std::size_t kMaxDocumentBytes = 16u << 20;

// One JSON array per row of the region, each holding the row's texts in order.
void WriteRows(CJson& json, const RatingSlots& slots, ERegion region) {
    json.BeginArray();
    for (const CRankingRow& row : CRankingRows::RowsOfRegion(slots, region)) {
        json.BeginArray();
        for (const auto& text : row.texts) {
            json.Value(std::u16string_view(text));
        }
        json.EndArray();
    }
    json.EndArray();
}
} // namespace

int RunRatings(const CArgs& args, std::ostream& out) {
    if (args.Positional().size() != 1) {
        std::cerr << "usage: velmora-inspect ratings FILE\n";
        return 2;
    }
    const auto text = ReadDocumentText("ratings", args.Positional()[0], kMaxDocumentBytes);
    if (!text) {
        return 1;
    }
    // ReadRatings fills the slots in place; slots it leaves empty are skipped below.
    auto slots = std::make_unique<RatingSlots>();
    CRatingsReader::ReadRatings(*text, *slots);

    CJson json(out);
    json.BeginObject();
    json.Key("worlds").BeginArray();
    for (const CWorldRating& rating : *slots) {
        if (rating.IsEmpty()) {
            continue;
        }
        json.BeginObject();
        json.Key("id").Value(rating.worldId);
        json.Key("name").Value(std::u16string_view(rating.worldName));
        json.Key("old_rank").Value(rating.oldRank);
        json.Key("new_rank").Value(rating.newRank);
        json.Key("old_rating").ExactValue(rating.oldRating);
        json.Key("new_rating").ExactValue(rating.newRating);
        json.Key("evolution").ExactValue(rating.evolution);
        json.EndObject();
    }
    json.EndArray();
    json.Key("rows").BeginObject();
    json.Key("na");
    WriteRows(json, *slots, ERegion::NorthAmerica);
    json.Key("eu");
    WriteRows(json, *slots, ERegion::Europe);
    json.EndObject();
    json.EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect
