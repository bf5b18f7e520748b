#pragma once

#include "core/fetch/DocumentFetcher.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <string>

namespace velmora {

// The two documents of a match list load, as fetched.
struct CMatchListDocuments {
    int matchesResult = 0;
    std::u16string matches;
    int worldsResult = 0;
    std::u16string worlds;
};

// Fetches the match list and the world names off the window thread and hands
// both documents to the window thread in one piece. One load at a time.
class CMatchListLoader : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(CMatchListDocuments)>;

    // The fetcher is used from a pool thread, one request at a time; it must
    // outlive the loader.
    CMatchListLoader(IDocumentFetcher& fetcher, Done done, QObject* parent = nullptr);
    ~CMatchListLoader() override;

    // False when a load is already running.
    bool Start(std::string matchesUrl, std::string worldsUrl);
    bool IsRunning() const { return watcher_.isRunning(); }
    void WaitForFinished() { watcher_.waitForFinished(); }

private:
    IDocumentFetcher& fetcher_;
    Done done_;
    QFutureWatcher<CMatchListDocuments> watcher_;
};

} // namespace velmora
