#include "core/fetch/LoadProblem.h"

#include "core/fetch/DocumentFetcher.h"
#include "core/fetch/RetryAfter.h"

namespace velmora {

namespace {
// Hosts longer than this are cut: the text goes into a tooltip.
constexpr std::size_t kMaxHostLength = 253;
} // namespace

CLoadProblem CLoadProblem::FromFetch(std::string_view url, int result, int retrySeconds) {
    CLoadProblem problem;
    // 0 is no answer at all (it passes as success only with a body, which an
    // address of the service never gives without an answer).
    if (result != 0 && !IsFetchFailure(result)) {
        return problem;
    }
    problem.host = HostOf(url);
    problem.status = result;
    problem.retrySeconds = retrySeconds;
    if (result == 0) {
        problem.kind = EKind::Unreachable;
    } else if (result < 0) {
        problem.kind = EKind::ShortAnswer;
    } else if (result == CRetryAfter::kTooManyRequests) {
        problem.kind = EKind::TooManyRequests;
    } else {
        problem.kind = EKind::Status;
    }
    return problem;
}

CLoadProblem CLoadProblem::Unreadable(std::string_view url, int retrySeconds) {
    CLoadProblem problem;
    problem.kind = EKind::Unreadable;
    problem.host = HostOf(url);
    problem.retrySeconds = retrySeconds;
    return problem;
}

std::string CLoadProblem::HostOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme != std::string_view::npos) {
        url.remove_prefix(scheme + 3);
    }
    const std::size_t end = url.find_first_of("/?#");
    if (end != std::string_view::npos) {
        url = url.substr(0, end);
    }
    const std::size_t credentials = url.rfind('@');
    if (credentials != std::string_view::npos) {
        url.remove_prefix(credentials + 1);
    }
    return std::string(url.substr(0, kMaxHostLength));
}

} // namespace velmora
