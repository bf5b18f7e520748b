/*
 * Reads the dye-colour array into CGWColor records. ReadColour gets the positive id first, then
 * walks the fields, sending each material block through ReadMaterial and each rgb triple through
 * ReadRgb. One bad record rejects the whole document. ReadColoursDocument reads everything before
 * saving each colour's file and handing the record on.
 */
#include "core/v2/V2ColoursReader.h"

#include "core/text/Utf8Decoder.h"
#include "core/v2/JsonDocument.h"
#include "core/v2/JsonFields.h"

namespace velmora {

namespace {

using simdjson::dom::element;

bool ReadRgb(element value, std::int32_t& red, std::int32_t& green, std::int32_t& blue) {
    simdjson::dom::array array;
    // Exactly three 32-bit integers in red, green, blue order. For example, [12,34,56] passes,
    // while [12,34] or [12,34,56,78] fails.
    if (value.get_array().get(array) != simdjson::SUCCESS || array.size() != 3) {
        return false;
    }
    auto item = array.begin();
    if (!CJsonFields::Int32(*item, red)) {
        return false;
    }
    ++item;
    if (!CJsonFields::Int32(*item, green)) {
        return false;
    }
    ++item;
    return CJsonFields::Int32(*item, blue);
}

// Any JSON number is accepted and narrowed to float.
bool ReadFraction(element value, float& out) {
    double number = 0.0;
    if (!CJsonFields::Number(value, number)) {
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool ReadMaterial(element value, std::string_view name, std::int32_t colourId,
                  CGWSubColor& material) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    // Starts from a default record, so keys absent from the block keep their defaults. Each
    // material carries the colour's id and its block key as name.
    material = CGWSubColor{};
    material.id = colourId;
    material.name = CUtf8Decoder::Decode(name);
    bool haveRgb = false;
    // Unknown keys are skipped. A known key with a value of the wrong type fails the block.
    for (const auto field : object) {
        bool good = true;
        if (field.key == "brightness") {
            good = CJsonFields::Int32(field.value, material.brightness);
        } else if (field.key == "hue") {
            good = CJsonFields::Int32(field.value, material.hue);
        } else if (field.key == "contrast") {
            good = ReadFraction(field.value, material.contrast);
        } else if (field.key == "saturation") {
            good = ReadFraction(field.value, material.saturation);
        } else if (field.key == "lightness") {
            good = ReadFraction(field.value, material.lightness);
        } else if (field.key == "rgb") {
            // The rgb triple is the only required key. A block without it makes ReadMaterial
            // return false.
            good = haveRgb = ReadRgb(field.value, material.red, material.green, material.blue);
        }
        if (!good) {
            return false;
        }
    }
    return haveRgb;
}

// The material blocks by key; the first three go to the file's three slots.
constexpr std::string_view kMaterialKeys[] = {"cloth", "leather", "metal"};
// Fur is optional and has no slot among the three materials.
constexpr std::string_view kFurKey = "fur";

bool ReadColour(element value, CGWColor& colour) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    // The id is needed by the materials; it may come after them.
    element id;
    // The id is looked up first so that ReadMaterial can stamp it on each block. A missing,
    // non-integer or non-positive id fails the record.
    if (object["id"].get(id) != simdjson::SUCCESS || !CJsonFields::Int32(id, colour.id) ||
        colour.id <= 0) {
        return false;
    }
    bool haveName = false;
    bool haveBase = false;
    bool haveMaterial[3] = {false, false, false};
    for (const auto field : object) {
        const std::string_view key = field.key;
        bool good = true;
        if (key == "name") {
            std::string_view name;
            good = haveName = CJsonFields::Text(field.value, name);
            colour.name = CUtf8Decoder::Decode(name);
        } else if (key == "base_rgb") {
            good = haveBase =
                ReadRgb(field.value, colour.baseRed, colour.baseGreen, colour.baseBlue);
        } else if (key == kFurKey) {
            // The slot is created before reading. If the read fails, the whole colour is rejected.
            colour.fur.emplace();
            good = ReadMaterial(field.value, key, colour.id, *colour.fur);
        } else {
            // Keys that match none of the materials leave good true and are ignored.
            for (std::size_t i = 0; i < 3; ++i) {
                if (key == kMaterialKeys[i]) {
                    good = haveMaterial[i] =
                        ReadMaterial(field.value, key, colour.id, colour.materials[i]);
                }
            }
        }
        if (!good) {
            return false;
        }
    }
    // Name, base colour and all three materials are required. Fur is not.
    return haveName && haveBase && haveMaterial[0] && haveMaterial[1] && haveMaterial[2];
}

} // namespace

std::optional<std::vector<std::unique_ptr<CGWColor>>>
CV2ColoursReader::ReadDocument(std::string_view utf8) {
    CJsonDocument document(kMaxDocumentBytes);
    simdjson::dom::array array;
    // The count is checked before any record is read. A document with more than 4096 colours fails
    // at once.
    if (!document.Parse(utf8) || !document.AsArray(array) || array.size() > kMaxColours) {
        return std::nullopt;
    }
    std::vector<std::unique_ptr<CGWColor>> colours;
    for (const auto value : array) {
        auto colour = std::make_unique<CGWColor>();
        if (!ReadColour(value, *colour)) {
            return std::nullopt;
        }
        colours.push_back(std::move(colour));
    }
    return colours;
}

std::optional<int> CV2ColoursReader::ReadColoursDocument(
    std::string_view utf8, const std::filesystem::path& colourFolder,
    const std::function<void(std::unique_ptr<CGWColor>)>& onColour) {
    // The whole document is read before any file is written, so one bad record writes no file.
    auto colours = ReadDocument(utf8);
    if (!colours) {
        return std::nullopt;
    }
    for (auto& colour : *colours) {
        colour->SaveToFile(colourFolder);
        // With an empty onColour, colours are only saved. After a move, the vector keeps null
        // pointers, but the count still covers every colour.
        if (onColour) {
            onColour(std::move(colour));
        }
    }
    return static_cast<int>(colours->size());
}

} // namespace velmora
