/*
 * Reads colour records out of the service's colours document by scanning its text rather than a
 * parsed tree; only IsColoursDocument parses it as JSON, to check its shape. ReadColours moves one
 * token cursor forward through the text. Each occurrence of "name" starts an entry, whose id,
 * name, three base values and three material blocks are read in turn. The three material records
 * carry over from entry to entry. ReadColoursDocument wraps ReadColours so that each colour's file
 * is written first.
 */
#include "core/emblems/ColoursDocument.h"

#include "core/text/JsonValue.h"
#include "core/text/TextOps.h"
#include "core/text/TokenCursor.h"

#include <array>

namespace velmora {

namespace {
// The id is read from the characters just in front of the word "name":
// with the service's layout the end of the previous entry and the quoted key.
constexpr std::int32_t kIdTextLength = 10;

// Takes the text up to the next comma or closing brace, so three calls in a row read the three
// comma-separated base values.
std::int32_t ReadColourValue(CTokenCursor& cursor) {
    return ToInt(TrimChars(cursor.NextToken(sets::kCommaBrace), sets::kColourValueTrim));
}
} // namespace

bool IsColoursDocument(std::u16string_view text) {
    const CJsonValue top = CJsonValue::Parse(text);
    return CJsonValue::UnescapedEquals(top.FirstMemberName(), u"colors") &&
           top.Member(u"colors").IsObjectOfSome(
               [](const CJsonValue& colour) { return colour.Member(u"name").IsString(); });
}

int ReadColoursDocument(std::u16string_view text, const std::filesystem::path& colourFolder,
                        const std::function<void(std::unique_ptr<CGWColor>)>& onColour) {
    return ReadColours(text, [&](std::unique_ptr<CGWColor> colour) {
        // Must come before the move below, which leaves colour empty.
        colour->SaveToFile(colourFolder);
        if (onColour) {
            onColour(std::move(colour));
        }
    });
}

int ReadColours(std::u16string_view text,
                const std::function<void(std::unique_ptr<CGWColor>)>& onColour) {
    CTokenCursor cursor(text);
    // The material records carry over from entry to entry: a key missing in a
    // block keeps the previous colour's value.
    std::array<CGWSubColor, 3> materials;
    int count = 0;
    for (;;) {
        const std::int32_t found = FindFrom(cursor.Text(), u"name", cursor.Position());
        if (found < 0) {
            return count;
        }
        const auto idText = TrimChars(Slice(cursor.Text(), found - kIdTextLength, kIdTextLength),
                                      sets::kColourIdTrim);
        auto colour = std::make_unique<CGWColor>();
        colour->id = ToInt(idText);

        cursor.SetPosition(found);
        cursor.NextToken(sets::kColon);
        colour->name.assign(TrimChars(cursor.NextToken(sets::kComma), sets::kQuote));

        // When no "base_rgb" follows, the cursor stays after the name, and the next colon starts
        // the base values.
        const std::int32_t base = FindFrom(cursor.Text(), u"base_rgb", cursor.Position());
        if (base >= 0) {
            cursor.SetPosition(base);
        }
        cursor.NextToken(sets::kColon);
        colour->baseRed = ReadColourValue(cursor);
        colour->baseGreen = ReadColourValue(cursor);
        colour->baseBlue = ReadColourValue(cursor);

        for (CGWSubColor& material : materials) {
            // A material's key is the text before its colon, with commas and quotes trimmed; its
            // block is everything up to the next closing brace.
            material.name.assign(TrimChars(cursor.NextToken(sets::kColon), sets::kCommaQuote));
            material.id = colour->id;
            material.ReadBlock(cursor.NextToken(sets::kCloseBrace));
        }
        colour->materials = materials;
        ++count;
        if (onColour) {
            onColour(std::move(colour));
        }
        if (cursor.IsAtEnd()) {
            return count;
        }
    }
}

} // namespace velmora
