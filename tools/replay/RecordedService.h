#pragma once

#include "DocumentSource.h"

#include <filesystem>
#include <optional>

namespace velmora::replay {

// Serves a folder of recorded documents (the mapping is in README.md); the
// match details of a match are a run of files stepped through in time.
class CRecordedService final : public IDocumentSource {
public:
    static constexpr std::size_t kMaxDocumentBytes = 64u * 1024u * 1024u;

    CRecordedService(std::filesystem::path folder, TimeSec start, TimeSec stepSeconds);

    CDocumentReply Answer(const CDocumentRequest& request, TimeSec now) override;

    // Ids name files, so only letters, digits, '-' and '_' are accepted.
    static bool IsSafeId(const std::string& id);

private:
    CDocumentReply FileReply(const std::filesystem::path& file,
                             const std::string& contentType) const;
    // The run of a match in folder (folder/ID/*.json, else folder/ID.json);
    // nothing when neither is there.
    std::optional<CDocumentReply> MatchRun(const std::filesystem::path& folder,
                                           const std::string& id, TimeSec now) const;
    CDocumentReply MatchDetails(const std::string& id, TimeSec now) const;
    CDocumentReply AnswerCurrent(ERoute route, const CDocumentRequest& request, TimeSec now) const;
    // folder/stem-xx.json for the request's language, else folder/stem.json.
    CDocumentReply LocalizedReply(const std::filesystem::path& folder, const std::string& stem,
                                  const CDocumentRequest& request) const;

    std::filesystem::path folder_;
    TimeSec start_;
    TimeSec stepSeconds_;
};

} // namespace velmora::replay
