/*
 * Parses the build document with a 4096-byte limit. AsSingle yields the root, which must be an
 * object whose "id" is a positive 32-bit integer. That id is returned widened to 64 bits.
 */
#include "core/v2/V2BuildReader.h"

#include "core/v2/JsonDocument.h"
#include "core/v2/JsonFields.h"

namespace velmora {

std::optional<std::int64_t> CV2BuildReader::ReadDocument(std::string_view utf8) {
    CJsonDocument document(kMaxDocumentBytes);
    simdjson::dom::element root;
    if (!document.Parse(utf8) || !document.AsSingle(root)) {
        return std::nullopt;
    }
    simdjson::dom::element id;
    std::int32_t build = 0;
    if (root.is_object() && root["id"].get(id) == simdjson::SUCCESS &&
        CJsonFields::Int32(id, build) && build > 0) {
        return build;
    }
    return std::nullopt;
}

} // namespace velmora
