/*
 * Fills one material variant from a block of the colours document and moves it to and from the
 * binary archive. ReadBlock walks the block as colon-ended key tokens and, for each key it knows,
 * takes the value tokens that follow. The two Serialize methods write and read the same fields in
 * the same order, tagged with the class name.
 */
#include "core/emblems/GWSubColor.h"

#include "core/emblems/ArchiveReader.h"
#include "core/emblems/ArchiveWriter.h"
#include "core/text/DecimalText.h"
#include "core/text/TextOps.h"
#include "core/text/TokenCursor.h"

namespace velmora {

namespace {
constexpr std::string_view kClassName = "CGWSubColor";
} // namespace

void CGWSubColor::ReadBlock(std::u16string_view text) {
    CTokenCursor cursor(text);
    // Starts non-empty so the loop runs at least once; it stops at the end of the text or when a
    // key token comes back empty.
    std::u16string_view token = u" ";
    while (!token.empty() && !cursor.IsAtEnd()) {
        token = cursor.NextToken(sets::kColon);
        const std::u16string_view key = TrimChars(token, sets::kColourBlockKeyTrim);
        // A key this method does not know takes no value token, so the text after it is read as
        // the next key token.
        if (key == u"brightness" || key == u"hue") {
            const auto value = TrimChars(cursor.NextToken(sets::kComma), sets::kColourNumberTrim);
            (key == u"hue" ? hue : brightness) = ToInt(value);
        } else if (key == u"contrast" || key == u"saturation" || key == u"lightness") {
            const auto value = TrimChars(cursor.NextToken(sets::kComma), sets::kColourNumberTrim);
            const auto fraction = static_cast<float>(ToDecimalFraction(value));
            if (key == u"contrast") {
                contrast = fraction;
            } else if (key == u"saturation") {
                saturation = fraction;
            } else {
                lightness = fraction;
            }
        } else if (key == u"rgb") {
            // The three values are taken in the order red, green, blue; each ends at a comma or a
            // brace.
            red = ToInt(TrimChars(cursor.NextToken(sets::kCommaBrace), sets::kColourValueTrim));
            green = ToInt(TrimChars(cursor.NextToken(sets::kCommaBrace), sets::kColourValueTrim));
            blue = ToInt(TrimChars(cursor.NextToken(sets::kCommaBrace), sets::kColourValueTrim));
        }
    }
}

void CGWSubColor::Serialize(CArchiveWriter& archive) const {
    // The reader below expects exactly this order: id, name, the five integers, then the three
    // floats.
    archive.WriteClass(kClassName, kSchema);
    archive.WriteInt32(id);
    archive.WriteString(name);
    for (std::int32_t value : {red, green, blue, brightness, hue}) {
        archive.WriteInt32(value);
    }
    archive.WriteFloat(contrast);
    archive.WriteFloat(saturation);
    archive.WriteFloat(lightness);
}

bool CGWSubColor::Serialize(CArchiveReader& archive) {
    std::uint16_t schema = 0;
    // The && chain stops at the first failed read, so the fields after it keep their old values.
    return archive.ReadClass(kClassName, schema) && archive.ReadInt32(id) &&
           archive.ReadString(name) && archive.ReadInt32(red) && archive.ReadInt32(green) &&
           archive.ReadInt32(blue) && archive.ReadInt32(brightness) && archive.ReadInt32(hue) &&
           archive.ReadFloat(contrast) && archive.ReadFloat(saturation) &&
           archive.ReadFloat(lightness);
}

} // namespace velmora
