#include "ui/MatchListLoader.h"

#include <QtConcurrent/QtConcurrentRun>

namespace velmora {

CMatchListLoader::CMatchListLoader(IDocumentFetcher& fetcher, Done done, QObject* parent)
    : QObject(parent), fetcher_(fetcher), done_(std::move(done)) {
    connect(&watcher_, &QFutureWatcher<CMatchListDocuments>::finished, this, [this] {
        if (done_) {
            done_(watcher_.result());
        }
    });
}

CMatchListLoader::~CMatchListLoader() {
    // The pool thread uses the fetcher; never leave it running behind us.
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

bool CMatchListLoader::Start(std::string matchesUrl, std::string worldsUrl) {
    if (watcher_.isRunning()) {
        return false;
    }
    IDocumentFetcher* fetcher = &fetcher_;
    watcher_.setFuture(QtConcurrent::run(
        [fetcher, matchesUrl = std::move(matchesUrl), worldsUrl = std::move(worldsUrl)] {
            CMatchListDocuments documents;
            documents.matchesResult = fetcher->Fetch(matchesUrl, documents.matches);
            if (!IsFetchFailure(documents.matchesResult)) {
                documents.worldsResult = fetcher->Fetch(worldsUrl, documents.worlds);
            }
            return documents;
        }));
    return true;
}

} // namespace velmora
