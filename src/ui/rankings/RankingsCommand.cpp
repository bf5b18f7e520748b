#include "ui/rankings/RankingsCommand.h"

#include "ui/rankings/RatingsLoader.h"

namespace velmora {

CRankingsCommand::CRankingsCommand(IDocumentFetcher* fetcher, ShowStatusIcon showIcon,
                                   QWidget* windowParent)
    : fetcher_(fetcher), showIcon_(std::move(showIcon)), windowParent_(windowParent) {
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
    serviceAddress_ = std::move(serviceAddress);
    if (showIcon_) {
        showIcon_(CRatingsTable::kWorkingIcon);
    }
    if (!loader_) {
        OnDownloaded(CRatingsDocument{});
        return true;
    }
    return loader_->Start(std::move(ratingsUrl));
}

bool CRankingsCommand::IsRunning() const {
    return loader_ && loader_->IsRunning();
}

void CRankingsCommand::OnDownloaded(const CRatingsDocument& document) {
    const int icon = table_.ApplyDownload(document.result, document.text);
    if (showIcon_) {
        showIcon_(icon);
    }
    if (icon != CRatingsTable::kDoneIcon) {
        return;
    }
    // Modal to the dashboard without a nested event loop; the window keeps
    // its own copy of the records and deletes itself when closed.
    auto* window = new CRankingDlg(table_.Slots(), serviceAddress_, windowParent_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(windowParent_ ? Qt::WindowModal : Qt::ApplicationModal);
    window_ = window;
    window->show();
}

} // namespace velmora
