/*
 * Drives one ratings or standings download at a time, and the window that shows it. Run and
 * RunStandings choose the mode (teamName_ set means standings) and call Start, which stores the
 * request, shows the working icon and hands the request to the loader. OnDownloaded then applies
 * the text to the matching table, shows the resulting icon and, on kDoneIcon, refreshes the open
 * window or opens a new one. While the window exists, the timer repeats Start with the stored
 * request_ and serviceAddress_.
 */
#include "ui/rankings/RankingsCommand.h"

#include "ui/rankings/RatingsLoader.h"

namespace velmora {

CRankingsCommand::CRankingsCommand(IDocumentFetcher* fetcher, ShowStatusIcon showIcon,
                                   QWidget* windowParent)
    : fetcher_(fetcher), showIcon_(std::move(showIcon)), windowParent_(windowParent),
      refreshTimer_(new QTimer(this)) {
    refreshTimer_->setInterval(kRefreshMs);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { Refresh(); });
    // With no fetcher no loader is made, and Start reports an empty document at once.
    if (fetcher_) {
        loader_ = std::make_unique<CRatingsLoader>(
            *fetcher_, [this](CRatingsDocument document) { OnDownloaded(document); });
    }
}

CRankingsCommand::~CRankingsCommand() = default;

bool CRankingsCommand::Run(std::string ratingsUrl, QString serviceAddress) {
    if (IsRunning()) {
        return false;
    }
    // Cleared so that OnDownloaded reads the document into table_ rather than standings_.
    teamName_.reset();
    return Start({std::move(ratingsUrl), doclimit::kRatings}, std::move(serviceAddress));
}

bool CRankingsCommand::RunStandings(std::string matchesUrl, QString serviceAddress,
                                    CStandingRows::TeamNamer teamName) {
    if (IsRunning()) {
        return false;
    }
    teamName_ = std::move(teamName);
    return Start({std::move(matchesUrl), doclimit::kV2AllMatches}, std::move(serviceAddress));
}

void CRankingsCommand::Refresh() {
    // window_ is a QPointer, so it becomes null once the window has deleted itself on close; the
    // timer is stopped at the next tick rather than at close.
    if (!window_) {
        refreshTimer_->stop();
        return;
    }
    // A tick that comes while the previous download is still running is skipped, not queued.
    if (!IsRunning()) {
        Start(request_, serviceAddress_);
    }
}

bool CRankingsCommand::Start(CDocumentRequest request, QString serviceAddress) {
    serviceAddress_ = std::move(serviceAddress);
    // Kept before the request is moved into the loader, so that Refresh can repeat it.
    request_ = request;
    if (showIcon_) {
        showIcon_(CRatingsTable::kWorkingIcon);
    }
    if (!loader_) {
        // An empty document (result 0, no text) goes through the same path synchronously; the
        // table decides which icon it gets.
        OnDownloaded(CRatingsDocument{});
        return true;
    }
    return loader_->Start(std::move(request));
}

bool CRankingsCommand::IsRunning() const {
    return loader_ && loader_->IsRunning();
}

void CRankingsCommand::OnDownloaded(const CRatingsDocument& document) {
    // ApplyDownload returns the icon id, which decides everything that follows.
    const int icon = teamName_ ? standings_.ApplyDownload(document.result, document.text)
                               : table_.ApplyDownload(document.result, document.text);
    if (showIcon_) {
        showIcon_(icon);
    }
    // Any icon other than kDoneIcon leaves an open window showing its earlier records.
    if (icon != CRatingsTable::kDoneIcon) {
        return;
    }
    // An open window takes the new records and keeps the region it shows.
    if (window_) {
        if (teamName_) {
            window_->Refresh(standings_.Standings());
        } else {
            window_->Refresh(table_.Slots());
        }
        return;
    }
    // The window keeps its own copy of the records.
    Show(teamName_
             ? new CRankingDlg(standings_.Standings(), *teamName_, serviceAddress_, windowParent_)
             : new CRankingDlg(table_.Slots(), serviceAddress_, windowParent_));
}

void CRankingsCommand::Show(CRankingDlg* window) {
    // Beside the dashboard, which stays usable; the window deletes itself
    // when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window_ = window;
    connect(window, &CRankingDlg::MatchClicked, this, &CRankingsCommand::MatchClicked);
    window->show();
    window->ShowRegion(homeRegion_);
    // start() also restarts a running timer, so the next refresh comes a full minute after the
    // window opens.
    refreshTimer_->start();
    emit WindowOpened(window);
}

} // namespace velmora
