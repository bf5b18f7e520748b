#include "net/http/UrlUtil.h"

namespace velmora {

// Placeholder until the libcurl fetcher lands: no connection, no status.
int CUrlUtil::GetURLSite(const std::string&, std::u16string& body, const CFetchOptions&) {
    body.clear();
    return 0;
}

} // namespace velmora
