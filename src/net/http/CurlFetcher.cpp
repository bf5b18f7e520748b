#include "net/http/CurlFetcher.h"

namespace velmora {

int CCurlFetcher::Fetch(const std::string& url, std::u16string& body) {
    return CUrlUtil::GetURLSite(url, body, options_);
}

} // namespace velmora
