/*
 * Wraps one simdjson DOM parser whose capacity is the byte limit. Parse checks the size before
 * parsing into root_, and the accessors read the root_ that Parse sets.
 */
#include "core/v2/JsonDocument.h"

namespace velmora {

CJsonDocument::CJsonDocument(std::size_t maxBytes) : maxBytes_(maxBytes), parser_(maxBytes) {}

bool CJsonDocument::Parse(std::string_view utf8) {
    return utf8.size() <= maxBytes_ &&
           parser_.parse(utf8.data(), utf8.size()).get(root_) == simdjson::SUCCESS;
}

bool CJsonDocument::AsArray(simdjson::dom::array& out) const {
    return root_.get_array().get(out) == simdjson::SUCCESS;
}

bool CJsonDocument::AsSingle(simdjson::dom::element& out) const {
    simdjson::dom::array wrapped;
    // Anything that is not an array, such as an object or a number, is itself the single value.
    if (!AsArray(wrapped)) {
        out = root_;
        return true;
    }
    if (wrapped.size() != 1) {
        return false;
    }
    out = *wrapped.begin();
    return true;
}

} // namespace velmora
