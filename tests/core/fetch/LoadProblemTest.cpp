#include "core/fetch/LoadProblem.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using EKind = CLoadProblem::EKind;

TEST(LoadProblem, FetchResultsBecomeKindsWithTheirHost) {
    struct CCase {
        int result;
        EKind kind;
    };
    const CCase cases[] = {
        {200, EKind::None},      {204, EKind::None},
        {0, EKind::Unreachable}, {-1, EKind::ShortAnswer},
        {503, EKind::Status},    {404, EKind::Status},
        {301, EKind::Status},    {429, EKind::TooManyRequests},
    };
    for (const CCase& item : cases) {
        const CLoadProblem problem =
            CLoadProblem::FromFetch("https://api.guildwars2.com/v2/wvw/matches", item.result, 5);
        EXPECT_EQ(problem.kind, item.kind) << item.result;
        EXPECT_EQ(problem.IsProblem(), item.kind != EKind::None) << item.result;
        if (problem.IsProblem()) {
            EXPECT_EQ(problem.host, "api.guildwars2.com") << item.result;
            EXPECT_EQ(problem.status, item.result);
            EXPECT_EQ(problem.retrySeconds, 5);
        }
    }
}

TEST(LoadProblem, HostOfAnAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8080/v1/wvw/matches.json", "127.0.0.1:8080"},
        {"https://api.guildwars2.com", "api.guildwars2.com"},
        {"https://user:secret@example.org/x?y", "example.org"},
        {"example.org/path", "example.org"},
        {"http://h.test?lang=de", "h.test"},
        {"", ""},
    };
    for (const auto& [url, host] : cases) {
        EXPECT_EQ(CLoadProblem::HostOf(url), host) << url;
    }
    EXPECT_EQ(CLoadProblem::HostOf("http://" + std::string(1000, 'a')).size(), 253u);
}

} // namespace
} // namespace velmora
