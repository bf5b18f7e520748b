#pragma once

#include <string>
#include <string_view>

namespace velmora {

// What went wrong with a load from the service, for the user: the kind, the
// host asked, the answer's status and when the load is tried again. The
// window words it in the user's language.
struct CLoadProblem {
    enum class EKind {
        None,            // the load succeeded
        Unreachable,     // no answer at all
        ShortAnswer,     // the answer broke off
        Status,          // the service answered with an error status
        Unreadable,      // an answer came, but not the document asked for
        TooManyRequests, // the service asked to be left alone for a while
        Incomplete,      // the documents arrived but miss matches
    };

    EKind kind = EKind::None;
    std::string host;
    int status = 0;
    int retrySeconds = 0;

    bool IsProblem() const { return kind != EKind::None; }

    // The problem of one fetch (result as the fetcher gives it) of url;
    // None when the fetch succeeded.
    static CLoadProblem FromFetch(std::string_view url, int result, int retrySeconds);
    // The answer from url was not a whole document of its kind.
    static CLoadProblem Unreadable(std::string_view url, int retrySeconds);
    // The host part of an address ("api.guildwars2.com", "127.0.0.1:8080").
    static std::string HostOf(std::string_view url);
};

} // namespace velmora
