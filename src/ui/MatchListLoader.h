#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/settings/ServiceProtocol.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

// The two documents of a match list load, from either service.
struct CMatchListRequest {
    EServiceProtocol protocol = EServiceProtocol::V1;
    std::string matchesUrl;
    std::string worldsUrl;
};

// The two documents of a match list load: each fetch's result as the fetcher
// gave it (429 when the service wants to be left alone), and each document
// only when its fetch succeeded with a whole document of its kind. The world
// names are asked for only after a good match list.
struct CMatchListDocuments {
    int matchesResult = 0;
    std::optional<std::u16string> matches;
    int worldsResult = 0;
    std::optional<std::u16string> worlds;
};

// Fetches the match list and the world names off the window thread and hands
// both documents to the window thread in one piece. One load at a time; the
// load in progress is cancelled when the loader goes.
class CMatchListLoader : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(CMatchListDocuments)>;

    // The fetcher is used from a pool thread, one request at a time; it must
    // outlive the loader.
    CMatchListLoader(IDocumentFetcher& fetcher, Done done, QObject* parent = nullptr);
    // Cancels the fetch in progress and waits for it to end (promptly).
    ~CMatchListLoader() override;

    // False when a load is already running.
    bool Start(CMatchListRequest request);
    bool IsRunning() const { return watcher_.isRunning(); }
    void WaitForFinished() { watcher_.waitForFinished(); }

    // Both fetches, as the pool thread runs them: each with the size limit and
    // the document check of its service.
    static CMatchListDocuments FetchDocuments(IDocumentFetcher& fetcher,
                                              const CMatchListRequest& request,
                                              const std::atomic<bool>* cancel);

private:
    IDocumentFetcher& fetcher_;
    Done done_;
    std::atomic<bool> cancel_{false};
    QFutureWatcher<CMatchListDocuments> watcher_;
};

} // namespace velmora
