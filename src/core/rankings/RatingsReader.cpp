#include "core/rankings/RatingsReader.h"

#include "core/text/CharSet.h"
#include "core/text/DecimalText.h"
#include "core/text/JsonString.h"
#include "core/text/JsonValue.h"
#include "core/text/TextOps.h"
#include "core/text/TokenCursor.h"

#include <cmath>

namespace velmora {

namespace {

// The value trim set with white space added, so that pretty-printed
// documents read the same as compact ones.
constexpr CCharSet kValueTrim{"{}\", \t\r\n"};
constexpr CCharSet kBlank{" \t\r\n"};

constexpr std::u16string_view kWorldKey = u"world_id";
constexpr std::u16string_view kDataKey = u"start_rank";

std::u16string_view NextValue(CTokenCursor& cursor, const CCharSet& end) {
    cursor.NextToken(sets::kColon);
    return TrimChars(cursor.NextToken(end), kValueTrim);
}

// Decimal fractions; a value that is not a finite number reads as 0.
double NextFraction(CTokenCursor& cursor, const CCharSet& end) {
    const double value = ToDecimalFraction(NextValue(cursor, end));
    return std::isfinite(value) ? value : 0.0;
}

// The world name: a quoted string is taken whole, with its escapes decoded
// (commas, braces and quotes inside it belong to the name); anything else is
// the trimmed token up to the next comma.
std::u16string NextName(CTokenCursor& cursor) {
    cursor.NextToken(sets::kColon);
    const std::u16string_view text = cursor.Text();
    std::int32_t start = cursor.Position();
    while (start >= 0 && static_cast<std::size_t>(start) < text.size() &&
           kBlank.Contains(text[static_cast<std::size_t>(start)])) {
        ++start;
    }
    const std::int32_t end = FindClosingQuote(text, start);
    if (end < 0) {
        return std::u16string(TrimChars(cursor.NextToken(sets::kComma), kValueTrim));
    }
    cursor.SetPosition(end + 1);
    return DecodeJsonString(text.substr(static_cast<std::size_t>(start) + 1,
                                        static_cast<std::size_t>(end - start - 1)));
}

// True while the cursor stopped on a delimiter inside the text, false once a
// token ran into the end of the text (the document was cut off there).
bool EndedOnDelimiter(const CTokenCursor& cursor) {
    return cursor.Position() >= 0 &&
           static_cast<std::size_t>(cursor.Position()) <= cursor.Text().size();
}

} // namespace

int CRatingsReader::ReadRatings(std::u16string_view text, RatingSlots& slots) {
    slots.fill(CWorldRating{});
    CTokenCursor cursor(text);
    std::u16string_view current;
    for (int header = 0; header < 2; ++header) {
        cursor.NextToken(sets::kColon);
        current = cursor.NextToken(sets::kComma);
    }
    int filled = 0;
    while (!current.empty() && filled < kRatingSlots) {
        const std::int32_t world = FindFrom(text, kWorldKey, cursor.Position());
        if (world < 0) {
            break;
        }
        cursor.SetPosition(world);
        CWorldRating rating;
        rating.worldId = ToInt(NextValue(cursor, sets::kComma));
        rating.worldName = NextName(cursor);
        if (rating.worldName.size() > CRatingsReader::kMaxNameLength) {
            rating.worldName.resize(CRatingsReader::kMaxNameLength);
        }
        cursor.SetPosition(FindFrom(text, kDataKey, cursor.Position()));
        rating.oldRank = ToInt(NextValue(cursor, sets::kComma));
        rating.newRank = ToInt(NextValue(cursor, sets::kComma));
        rating.oldRating = NextFraction(cursor, sets::kComma);
        for (int unused = 0; unused < 3; ++unused) {
            NextValue(cursor, sets::kComma);
        }
        rating.newRating = NextFraction(cursor, sets::kComma);
        cursor.NextToken(sets::kColon);
        current = cursor.NextToken(sets::kCommaBrace);
        if (current.empty() || !EndedOnDelimiter(cursor)) {
            break;
        }
        const double evolution = ToDecimalFraction(TrimChars(current, kValueTrim));
        rating.evolution = std::isfinite(evolution) ? evolution : 0.0;
        slots[static_cast<std::size_t>(filled++)] = std::move(rating);
    }
    return filled;
}

bool CRatingsReader::IsRatingsDocument(std::u16string_view text) {
    const CJsonValue top = CJsonValue::Parse(text);
    bool found = false;
    top.ForEachMember([&found](std::u16string_view, const CJsonValue& region) {
        const CJsonValue ratings = region.Member(u"ratings");
        found = ratings.IsObject() && ratings.Count() > 0;
        return !found;
    });
    return found;
}

} // namespace velmora
