/*
 * Runs a match list load on a Qt pool thread and hands both documents to the done callback through
 * the future watcher's finished signal, which is delivered on the thread that owns the loader.
 * FetchDocuments picks each service's size limits and document checks by protocol, fetches the
 * match list first and asks for the world names only after a recognised match list. Start refuses
 * while a load runs; the destructor sets the shared cancel flag, drops the callback connection and
 * waits for the pool task.
 */
#include "ui/MatchListLoader.h"

#include "core/selection/MatchListReader.h"
#include "core/text/TextOps.h"
#include "core/v2/V2MatchOverviewReader.h"
#include "core/v2/V2WorldsReader.h"

#include <QtConcurrent/QtConcurrentRun>

namespace velmora {

namespace {

// What each service's two documents may be, and how each is recognised.
struct CListKind {
    std::size_t matchesLimit;
    std::size_t worldsLimit;
    bool (*isMatches)(std::u16string_view text);
    bool (*isWorlds)(std::u16string_view text);
};

// The V2 checks take UTF-8, so each text is converted before its reader looks at it; any other
// protocol uses the match list reader's checks on the UTF-16 text directly.
CListKind KindOf(EServiceProtocol protocol) {
    if (protocol == EServiceProtocol::V2) {
        return {doclimit::kV2MatchOverview, doclimit::kV2Worlds,
                [](std::u16string_view text) {
                    return CV2MatchOverviewReader::IsOverview(ToUtf8(text));
                },
                [](std::u16string_view text) { return CV2WorldsReader::IsWorlds(ToUtf8(text)); }};
    }
    return {doclimit::kMatchList, doclimit::kWorldNames, CMatchListReader::IsMatchList,
            CMatchListReader::IsWorldNames};
}

} // namespace

CMatchListLoader::CMatchListLoader(IDocumentFetcher& fetcher, Done done, QObject* parent)
    : QObject(parent), fetcher_(fetcher), done_(std::move(done)) {
    // The watcher emits finished on its own thread, so done_ runs there with the result, never on
    // the pool thread.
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
    // Disconnecting before the wait keeps done_ from being called on a loader that is being
    // destroyed; the cancel flag lets the fetch end early.
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

CMatchListDocuments CMatchListLoader::FetchDocuments(IDocumentFetcher& fetcher,
                                                     const CMatchListRequest& request,
                                                     const std::atomic<bool>* cancel) {
    const CListKind kind = KindOf(request.protocol);
    CMatchListDocuments documents;
    std::u16string text;
    documents.matchesResult = fetcher.Fetch({request.matchesUrl, kind.matchesLimit, cancel}, text);
    // A failed fetch or a text that is not this service's match list leaves matches empty and
    // skips the world names, so worldsResult stays 0.
    if (!IsFetchSuccess(documents.matchesResult, text) || !kind.isMatches(text)) {
        return documents;
    }
    documents.matches = std::move(text);
    // The text was moved from; clearing it gives the second fetch a known empty buffer.
    text.clear();
    documents.worldsResult = fetcher.Fetch({request.worldsUrl, kind.worldsLimit, cancel}, text);
    if (IsFetchSuccess(documents.worldsResult, text) && kind.isWorlds(text)) {
        documents.worlds = std::move(text);
    }
    return documents;
}

bool CMatchListLoader::Start(CMatchListRequest request) {
    if (watcher_.isRunning()) {
        return false;
    }
    // The task holds pointers to members, which stay valid because the destructor waits for the
    // task to end.
    IDocumentFetcher* fetcher = &fetcher_;
    const std::atomic<bool>* cancel = &cancel_;
    watcher_.setFuture(QtConcurrent::run([fetcher, cancel, request = std::move(request)] {
        return FetchDocuments(*fetcher, request, cancel);
    }));
    return true;
}

} // namespace velmora
