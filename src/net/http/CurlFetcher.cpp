#include "net/http/CurlFetcher.h"

namespace velmora {

int CCurlFetcher::Fetch(const CDocumentRequest& request, std::u16string& body) {
    CFetchOptions options = options_;
    options.maxBodyBytes = request.maxBytes;
    if (request.cancel != nullptr) {
        options.cancel = request.cancel;
    }
    return CUrlUtil::GetURLSite(request.url, body, options);
}

} // namespace velmora
