#pragma once

#include <simdjson.h>

#include <cstddef>
#include <string_view>

namespace velmora {

// One document from outside, parsed whole: a text over its size limit or
// not JSON is refused before anything is read from it. The values handed
// out live as long as the document.
class CJsonDocument {
public:
    explicit CJsonDocument(std::size_t maxBytes);

    // False for a text over the limit or one that does not parse.
    bool Parse(std::string_view utf8);
    simdjson::dom::element Root() const { return root_; }
    // The document as an array; false when it is something else.
    bool AsArray(simdjson::dom::array& out) const;
    // The document itself, or the one entry of an array of exactly one (the
    // service answers a request for one id either way); false for an array
    // of any other length.
    bool AsSingle(simdjson::dom::element& out) const;

private:
    std::size_t maxBytes_;
    simdjson::dom::parser parser_;
    simdjson::dom::element root_;
};

} // namespace velmora
