/*
 * Reads the worlds JSON array into CWorldEntry records of id and decoded name. Any record that is
 * not an object with a positive 32-bit id and a text name fails the whole document. Records past
 * kMaxWorlds are still checked but dropped. IsWorlds reuses the full read and treats an empty list
 * as not a world list.
 */
#include "core/v2/V2WorldsReader.h"

#include "core/text/Utf8Decoder.h"
#include "core/v2/JsonDocument.h"
#include "core/v2/JsonFields.h"

namespace velmora {

namespace {

// Other keys are ignored. A bad id or name fails at once, while a missing one fails at the final
// check. A repeated key overwrites the earlier value.
bool ReadWorld(simdjson::dom::element value, CWorldEntry& world) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    bool haveId = false;
    bool haveName = false;
    for (const auto field : object) {
        if (field.key == "id") {
            haveId = CJsonFields::Int32(field.value, world.id) && world.id > 0;
            if (!haveId) {
                return false;
            }
        } else if (field.key == "name") {
            std::string_view name;
            haveName = CJsonFields::Text(field.value, name);
            if (!haveName) {
                return false;
            }
            world.name = CUtf8Decoder::Decode(name);
        }
    }
    return haveId && haveName;
}

} // namespace

std::optional<std::vector<CWorldEntry>> CV2WorldsReader::ReadDocument(std::string_view utf8) {
    CJsonDocument document(kMaxDocumentBytes);
    simdjson::dom::array array;
    if (!document.Parse(utf8) || !document.AsArray(array)) {
        return std::nullopt;
    }
    std::vector<CWorldEntry> worlds;
    for (const auto value : array) {
        CWorldEntry world;
        if (!ReadWorld(value, world)) {
            return std::nullopt;
        }
        if (worlds.size() < kMaxWorlds) {
            worlds.push_back(std::move(world));
        }
    }
    return worlds;
}

bool CV2WorldsReader::IsWorlds(std::string_view utf8) {
    const auto worlds = ReadDocument(utf8);
    // The whole document is parsed just to answer; an empty array gives false.
    return worlds && !worlds->empty();
}

} // namespace velmora
