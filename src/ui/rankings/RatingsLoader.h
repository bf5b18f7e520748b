#pragma once

#include "core/fetch/DocumentFetcher.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <functional>
#include <string>

namespace velmora {

// The ratings (or standings) document as fetched.
struct CRatingsDocument {
    int result = 0;
    std::u16string text;
};

// Fetches the ratings document off the window thread and hands it to the
// window thread. One download at a time; the download in progress is
// cancelled when the loader goes.
class CRatingsLoader : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(CRatingsDocument)>;

    // The fetcher is used from a pool thread; it must outlive the loader.
    CRatingsLoader(IDocumentFetcher& fetcher, Done done, QObject* parent = nullptr);
    // Cancels the download in progress and waits for it to end (promptly).
    ~CRatingsLoader() override;

    // False when a download is already running. The request's cancel flag is
    // the loader's own.
    bool Start(CDocumentRequest request);
    bool IsRunning() const { return watcher_.isRunning(); }

private:
    IDocumentFetcher& fetcher_;
    Done done_;
    std::atomic<bool> cancel_{false};
    QFutureWatcher<CRatingsDocument> watcher_;
};

} // namespace velmora
