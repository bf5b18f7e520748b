#include "ui/rankings/RatingsLoader.h"

#include <QtConcurrent/QtConcurrentRun>

namespace velmora {

CRatingsLoader::CRatingsLoader(IDocumentFetcher& fetcher, Done done, QObject* parent)
    : QObject(parent), fetcher_(fetcher), done_(std::move(done)) {
    connect(&watcher_, &QFutureWatcher<CRatingsDocument>::finished, this, [this] {
        if (done_) {
            done_(watcher_.result());
        }
    });
}

CRatingsLoader::~CRatingsLoader() {
    // The pool thread uses the fetcher; never leave it running behind us, and
    // never wait for a service that does not answer.
    cancel_ = true;
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

bool CRatingsLoader::Start(CDocumentRequest request) {
    if (watcher_.isRunning()) {
        return false;
    }
    IDocumentFetcher* fetcher = &fetcher_;
    request.cancel = &cancel_;
    watcher_.setFuture(QtConcurrent::run([fetcher, request = std::move(request)] {
        CRatingsDocument document;
        document.result = fetcher->Fetch(request, document.text);
        return document;
    }));
    return true;
}

} // namespace velmora
