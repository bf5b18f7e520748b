#include "net/http/UrlUtil.h"

#include "core/fetch/RetryAfter.h"
#include "core/fetch/SchemaVersion.h"
#include "core/text/Utf8Decoder.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

constexpr long kConnectTimeoutMs = 60000;
constexpr long kChunkBytes = 10240;
// How often a transfer that waits looks at its cancel flag.
constexpr int kCancelCheckMs = 50;
// Bytes of an answer that are dropped unread (redirects, error pages) before
// the connection is closed instead.
constexpr std::size_t kDiscardBytes = 64u * 1024u;
constexpr std::size_t kMaxUrlBytes = 8192;
constexpr const char* kAgent = "Velmora/1.7.4";

bool CurlReady() {
    // libcurl's own process-wide set-up, done once and thread-safely.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct CSplitUrl {
    std::string origin; // "scheme://authority"
    std::string object; // path, query and fragment as written
};

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Splits the URL into its origin and the object that goes into the request
// line. Spaces and control characters are refused: they could change the
// request itself.
std::optional<CSplitUrl> SplitUrl(const std::string& url) {
    if (url.empty() || url.size() > kMaxUrlBytes) {
        return std::nullopt;
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return std::nullopt;
        }
    }
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        return std::nullopt;
    }
    std::string scheme = url.substr(0, schemeEnd);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), LowerAscii);
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    const auto authorityStart = schemeEnd + 3;
    const auto objectStart = url.find_first_of("/?#", authorityStart);
    const auto authorityEnd = objectStart == std::string::npos ? url.size() : objectStart;
    if (authorityEnd == authorityStart) {
        return std::nullopt;
    }
    CSplitUrl split;
    split.origin = scheme + "://" + url.substr(authorityStart, authorityEnd - authorityStart);
    split.object = objectStart == std::string::npos ? std::string() : url.substr(objectStart);
    if (split.object.empty() || split.object.front() != '/') {
        split.object.insert(0, "/");
    }
    return split;
}

std::string WithoutFragment(const std::string& object) {
    return object.substr(0, object.find('#'));
}

bool HasFragment(const std::string& object) {
    return object.find('#') != std::string::npos;
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerAscii(text[i]) != prefix[i]) {
            return false;
        }
    }
    return true;
}

struct CCurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CMultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct CSlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CCurlHandle = std::unique_ptr<CURL, CCurlDeleter>;
using CMultiHandle = std::unique_ptr<CURLM, CMultiDeleter>;
using CHeaderList = std::unique_ptr<curl_slist, CSlistDeleter>;

// What one transfer does with the bytes of the answer.
struct CTransfer {
    CURL* handle = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    std::u16string* body = nullptr; // text answers, decoded from UTF-8
    std::string* bytes = nullptr;   // answers kept as they are (pictures)
    CUtf8Decoder decoder;
    std::size_t limit = 0;
    std::size_t received = 0;
    bool decided = false; // whether the status has been looked at
    bool keep = false;    // a status of 200..299: the body or bytes are filled
    bool tooLarge = false;
    bool holdsZero = false; // a text answer with a zero byte: no document
    // The Retry-After header of the last answer (a longer one is kept cut,
    // which the rule then refuses).
    std::optional<std::string> retryAfter;

    bool Cancelled() const { return cancel != nullptr && cancel->load(); }
};

long StatusOf(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

// Room for the announced length at once, so the answer is not copied as it grows.
void ReserveAnnounced(CTransfer& transfer) {
    curl_off_t announced = -1;
    curl_easy_getinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced <= 0 || static_cast<std::size_t>(announced) > transfer.limit) {
        return;
    }
    if (transfer.bytes != nullptr) {
        transfer.bytes->reserve(static_cast<std::size_t>(announced));
    } else {
        transfer.body->reserve(static_cast<std::size_t>(announced));
    }
}

std::size_t OnBodyBytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CTransfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.Cancelled()) {
        return 0;
    }
    if (!transfer.decided) {
        transfer.decided = true;
        const long status = StatusOf(transfer.handle);
        // Neither body nor bytes: the answer is dropped unread.
        transfer.keep = (transfer.body != nullptr || transfer.bytes != nullptr) && status >= 200 &&
                        status < 300;
        if (transfer.keep) {
            ReserveAnnounced(transfer);
        }
    }
    if (!transfer.keep) {
        // Dropped; a short answer is drained so the connection can be reused.
        transfer.received += bytes;
        return transfer.received > kDiscardBytes ? 0 : bytes;
    }
    if (bytes > transfer.limit - transfer.received) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.received += bytes;
    if (transfer.bytes != nullptr) {
        transfer.bytes->append(data, bytes);
    } else if (std::memchr(data, 0, bytes) != nullptr) {
        // Documents never carry one; decoding around it would splice two
        // parts of the answer together.
        transfer.holdsZero = true;
        return 0;
    } else {
        transfer.decoder.Feed(data, bytes, *transfer.body);
    }
    return bytes;
}

bool StartsWithWord(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (LowerAscii(line[i]) != LowerAscii(word[i])) {
            return false;
        }
    }
    return true;
}

std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CTransfer*>(user);
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (StartsWithWord(line, "HTTP/")) {
        transfer.retryAfter.reset(); // a new answer begins
    } else if (StartsWithWord(line, "retry-after:")) {
        line.remove_prefix(std::string_view("retry-after:").size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.remove_suffix(1);
        }
        transfer.retryAfter = std::string(line.substr(0, CRetryAfter::kMaxValueBytes + 1));
    }
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const CTransfer*>(user)->Cancelled() ? 1 : 0;
}

void SetCommonOptions(CURL* handle, const CFetchOptions& options, curl_slist* headers) {
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by hand, so each hop is checked.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(handle, CURLOPT_USERAGENT, kAgent);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kChunkBytes);
    curl_easy_setopt(handle, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, options.caFile.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBodyBytes);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
}

// Runs one request to its end, its time-out or its cancellation. The multi
// interface lets a waiting transfer notice the cancel flag at once instead of
// at libcurl's next progress call.
CURLcode Perform(CURLM* multi, CURL* handle, CTransfer& transfer) {
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    if (curl_multi_add_handle(multi, handle) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle) {
                    result = message->data.result;
                }
            }
            break;
        }
        if (transfer.Cancelled()) {
            break;
        }
        curl_multi_poll(multi, nullptr, 0, kCancelCheckMs, nullptr);
    }
    curl_multi_remove_handle(multi, handle);
    return result;
}

// Milliseconds from the start of the request until the first byte of its answer.
int TimeToFirstByte(CURL* handle) {
    curl_off_t answeredUs = 0;
    curl_easy_getinfo(handle, CURLINFO_STARTTRANSFER_TIME_T, &answeredUs);
    return static_cast<int>(std::clamp<curl_off_t>(answeredUs / 1000, 0, INT_MAX));
}

int ToResult(long status) {
    return static_cast<int>(std::clamp<long>(status, 0, INT_MAX));
}

// Where the answer of the last request sends us, when it may be followed.
std::optional<std::string> RedirectTarget(CURL* handle, bool fromHttps) {
    char* location = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location) != CURLE_OK ||
        location == nullptr) {
        return std::nullopt;
    }
    const std::string target(location);
    const bool https = StartsWithNoCase(target, "https://");
    if (!https && (fromHttps || !StartsWithNoCase(target, "http://"))) {
        return std::nullopt;
    }
    if (target.size() > kMaxUrlBytes) {
        return std::nullopt;
    }
    return target;
}

// One request into either a text body or raw bytes (exactly one is set).
int Get(const std::string& url, std::u16string* body, std::string* raw,
        const CFetchOptions& options) {
    const auto clear = [&] {
        if (body != nullptr) {
            body->clear();
        }
        if (raw != nullptr) {
            raw->clear();
        }
    };
    clear();
    const auto split = SplitUrl(url);
    if (!split || !CurlReady()) {
        return 0;
    }
    CCurlHandle handle(curl_easy_init());
    CMultiHandle multi(curl_multi_init());
    if (!handle || !multi) {
        return 0;
    }
    std::vector<std::string> headerLines = {"Content-Type: application/json", "Accept: text/plain",
                                            "Accept-Language: en-US"};
    if (CSchemaVersion::AppliesTo(url)) {
        headerLines.emplace_back(CSchemaVersion::kHeaderLine);
    }
    curl_slist* list = nullptr;
    for (const std::string& header : headerLines) {
        curl_slist* extended = curl_slist_append(list, header.c_str());
        if (extended == nullptr) {
            curl_slist_free_all(list);
            return 0;
        }
        list = extended;
    }
    const CHeaderList headers(list);
    SetCommonOptions(handle.get(), options, headers.get());

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + options.deadline;
    // The object as written goes into the request line; a redirect target is
    // asked for as libcurl writes it.
    std::string target = split->origin + WithoutFragment(split->object);
    std::optional<std::string> object = split->object;
    bool https = StartsWithNoCase(target, "https://");
    bool retried = false;
    int redirects = 0;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            clear();
            return 0;
        }
        curl_easy_setopt(handle.get(), CURLOPT_URL, target.c_str());
        curl_easy_setopt(handle.get(), CURLOPT_REQUEST_TARGET, object ? object->c_str() : nullptr);
        curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(left));
        curl_easy_setopt(handle.get(), CURLOPT_CONNECTTIMEOUT_MS,
                         std::min<long>(kConnectTimeoutMs, static_cast<long>(left)));
        clear();
        CTransfer transfer;
        transfer.handle = handle.get();
        transfer.cancel = options.cancel;
        transfer.body = body;
        transfer.bytes = raw;
        transfer.limit = options.maxBodyBytes;
        const CURLcode code = Perform(multi.get(), handle.get(), transfer);
        const long status = StatusOf(handle.get());
        if (transfer.Cancelled() || status == 0) {
            clear();
            return 0;
        }
        const bool fragment = object && HasFragment(*object);
        if (status == 400 && !retried && fragment) {
            // A fragment the server does not accept is cut off, once.
            const auto hash = object->rfind('#');
            if (hash >= 1) {
                object->resize(hash);
                retried = true;
                continue;
            }
        }
        if (IsRedirect(status) && !fragment && redirects < CUrlUtil::kMaxRedirects) {
            if (auto next = RedirectTarget(handle.get(), https)) {
                target = std::move(*next);
                object.reset();
                https = StartsWithNoCase(target, "https://");
                ++redirects;
                continue;
            }
        }
        if (options.onLatency) {
            options.onLatency(TimeToFirstByte(handle.get()));
        }
        if (transfer.retryAfter && options.onRetryAfter) {
            options.onRetryAfter(*transfer.retryAfter);
        }
        if (status < 200 || status >= 300) {
            clear();
            return ToResult(status);
        }
        if (transfer.tooLarge || transfer.holdsZero) {
            clear();
            return -1;
        }
        if (body != nullptr) {
            transfer.decoder.Finish(*body);
        }
        curl_off_t announced = -1;
        curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        const bool shortRead =
            announced > 0 && static_cast<curl_off_t>(transfer.received) < announced;
        // A transfer that broke off after the status is a short read too, even
        // when no length was announced; its part of a body is no document.
        if (shortRead || code != CURLE_OK) {
            clear();
            return -1;
        }
        return ToResult(status);
    }
}

} // namespace

int CUrlUtil::GetURLSite(const std::string& url, std::u16string& body,
                         const CFetchOptions& options) {
    return Get(url, &body, nullptr, options);
}

int CUrlUtil::GetURLBytes(const std::string& url, std::string& bytes,
                          const CFetchOptions& options) {
    return Get(url, nullptr, &bytes, options);
}

} // namespace velmora
