/*
 * Reads an array of emblem parts, each an object with a positive "id" and a "layers" array of
 * address strings. The array, each part's layers and each address are bounded by the reader's
 * limits. One bad part rejects the whole document.
 */
#include "core/v2/V2EmblemLayersReader.h"

#include "core/v2/JsonDocument.h"
#include "core/v2/JsonFields.h"

namespace velmora {

namespace {

bool ReadPart(simdjson::dom::element value, CEmblemPartLayers& part) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    bool haveId = false;
    bool haveLayers = false;
    // Unknown keys are ignored. Both id and layers must be present, in either order.
    for (const auto field : object) {
        if (field.key == "id") {
            std::int32_t id = 0;
            haveId = CJsonFields::Int32(field.value, id) && id > 0;
            if (!haveId) {
                return false;
            }
            part.id = id;
        } else if (field.key == "layers") {
            simdjson::dom::array array;
            if (field.value.get_array().get(array) != simdjson::SUCCESS ||
                array.size() > CV2EmblemLayersReader::kMaxLayersPerPart) {
                return false;
            }
            // Each address is copied into a string of the part. An empty layers array still counts
            // as present.
            for (const auto item : array) {
                std::string_view address;
                if (item.get_string().get(address) != simdjson::SUCCESS ||
                    address.size() > CV2EmblemLayersReader::kMaxAddressBytes) {
                    return false;
                }
                part.layers.emplace_back(address);
            }
            haveLayers = true;
        }
    }
    return haveId && haveLayers;
}

} // namespace

std::optional<std::vector<CEmblemPartLayers>>
CV2EmblemLayersReader::ReadDocument(std::string_view utf8) {
    CJsonDocument document(kMaxDocumentBytes);
    simdjson::dom::array array;
    if (!document.Parse(utf8) || !document.AsArray(array) || array.size() > kMaxParts) {
        return std::nullopt;
    }
    std::vector<CEmblemPartLayers> parts;
    // Parts keep the service's order, and the first bad part returns nothing.
    for (const auto value : array) {
        CEmblemPartLayers part;
        if (!ReadPart(value, part)) {
            return std::nullopt;
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

} // namespace velmora
