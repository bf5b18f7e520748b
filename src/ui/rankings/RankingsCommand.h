#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/rankings/RatingsTable.h"
#include "core/rankings/StandingsTable.h"
#include "ui/rankings/RankingDlg.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace velmora {

class CRatingsLoader;
struct CRatingsDocument;

// The rankings command of the dashboard (its rankings button): shows the working
// icon, downloads the ratings document off the window thread, then shows
// the done or failed icon and, after a successful download, opens the
// rankings window (modal to the dashboard) over the freshly read records.
class CRankingsCommand : public QObject {
    Q_OBJECT
public:
    using ShowStatusIcon = std::function<void(int iconId)>;

    // fetcher may be null (every download then fails); it must outlive the
    // command. The window opens over windowParent.
    CRankingsCommand(IDocumentFetcher* fetcher, ShowStatusIcon showIcon, QWidget* windowParent);
    ~CRankingsCommand() override;

    // False (and nothing changes) while a download is still on its way.
    bool Run(std::string ratingsUrl, QString serviceAddress);
    // The same on the current web service: the standings of every match
    // ("/v2/wvw/matches?ids=all"), the teams named by teamName.
    bool RunStandings(std::string matchesUrl, QString serviceAddress,
                      CStandingRows::TeamNamer teamName);
    bool IsRunning() const;

    const CRatingsTable& Table() const { return table_; }
    const CStandingsTable& Standings() const { return standings_; }
    // The open rankings window, or null.
    CRankingDlg* Window() const { return window_; }

private:
    void OnDownloaded(const CRatingsDocument& document);
    bool Start(CDocumentRequest request, QString serviceAddress);
    void Show(CRankingDlg* window);

    IDocumentFetcher* fetcher_ = nullptr;
    ShowStatusIcon showIcon_;
    QWidget* windowParent_ = nullptr;
    QString serviceAddress_;
    CRatingsTable table_;
    CStandingsTable standings_;
    // Set while the command shows the standings.
    std::optional<CStandingRows::TeamNamer> teamName_;
    std::unique_ptr<CRatingsLoader> loader_;
    QPointer<CRankingDlg> window_;
};

} // namespace velmora
