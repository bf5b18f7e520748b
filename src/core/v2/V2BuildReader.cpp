#include "core/v2/V2BuildReader.h"

#include "core/v2/JsonFields.h"

namespace velmora {

std::optional<std::int64_t> CV2BuildReader::ReadDocument(std::string_view utf8) {
    if (utf8.size() > kMaxDocumentBytes) {
        return std::nullopt;
    }
    simdjson::dom::parser parser(kMaxDocumentBytes);
    simdjson::dom::element root;
    if (parser.parse(utf8.data(), utf8.size()).get(root) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    simdjson::dom::array array;
    if (root.get_array().get(array) == simdjson::SUCCESS) {
        if (array.size() != 1) {
            return std::nullopt;
        }
        root = *array.begin();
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
