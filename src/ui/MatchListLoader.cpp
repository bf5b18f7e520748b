#include "ui/MatchListLoader.h"

#include "core/selection/MatchListReader.h"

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
    // The pool thread uses the fetcher; never leave it running behind us, and
    // never wait for a service that does not answer.
    cancel_ = true;
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

CMatchListDocuments CMatchListLoader::FetchDocuments(IDocumentFetcher& fetcher,
                                                     const std::string& matchesUrl,
                                                     const std::string& worldsUrl,
                                                     const std::atomic<bool>* cancel) {
    CMatchListDocuments documents;
    std::u16string text;
    int result = fetcher.Fetch({matchesUrl, doclimit::kMatchList, cancel}, text);
    if (!IsFetchSuccess(result, text) || !CMatchListReader::IsMatchList(text)) {
        return documents;
    }
    documents.matches = std::move(text);
    text.clear();
    result = fetcher.Fetch({worldsUrl, doclimit::kWorldNames, cancel}, text);
    if (IsFetchSuccess(result, text) && CMatchListReader::IsWorldNames(text)) {
        documents.worlds = std::move(text);
    }
    return documents;
}

bool CMatchListLoader::Start(std::string matchesUrl, std::string worldsUrl) {
    if (watcher_.isRunning()) {
        return false;
    }
    IDocumentFetcher* fetcher = &fetcher_;
    const std::atomic<bool>* cancel = &cancel_;
    watcher_.setFuture(QtConcurrent::run(
        [fetcher, cancel, matchesUrl = std::move(matchesUrl), worldsUrl = std::move(worldsUrl)] {
            return FetchDocuments(*fetcher, matchesUrl, worldsUrl, cancel);
        }));
    return true;
}

} // namespace velmora
