/*
 * Decides from the path alone whether an address gets the schema header: the part after the host,
 * cut at any query or fragment, must contain a segment that is exactly "v2".
 */
#include "core/fetch/SchemaVersion.h"

namespace velmora {

bool CSchemaVersion::AppliesTo(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        return false;
    }
    std::string_view path = url.substr(scheme + 3);
    path = path.substr(0, path.find_first_of("?#"));
    const auto pathStart = path.find('/');
    if (pathStart == std::string_view::npos) {
        return false;
    }
    path.remove_prefix(pathStart);
    // Each segment with its leading slash; the last one may end the path.
    for (std::size_t at = path.find("/v2"); at != std::string_view::npos;
         at = path.find("/v2", at + 1)) {
        const std::size_t end = at + 3;
        if (end == path.size() || path[end] == '/') {
            return true;
        }
    }
    return false;
}

} // namespace velmora
