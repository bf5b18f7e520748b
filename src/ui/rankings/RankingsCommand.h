#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/rankings/RatingsTable.h"
#include "core/rankings/StandingsTable.h"
#include "ui/rankings/RankingDlg.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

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
// rankings window (modal to the dashboard) over the freshly read records, on
// the home region. While it is open the records are fetched again every
// minute and shown in it.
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
    // The region the window opens on.
    void SetHomeRegion(ERegion region) { homeRegion_ = region; }
    // The open window's records fetched again (the minute's refresh).
    void Refresh();
    static constexpr int kRefreshMs = 60'000;

    const CRatingsTable& Table() const { return table_; }
    const CStandingsTable& Standings() const { return standings_; }
    // The open rankings window, or null.
    CRankingDlg* Window() const { return window_; }

signals:
    // A rankings window has just been shown.
    void WindowOpened(CRankingDlg* window);
    // A standings row was clicked: the match of its team.
    void MatchClicked(const std::u16string& matchId);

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
    CDocumentRequest request_;
    ERegion homeRegion_ = ERegion::NorthAmerica;
    QTimer* refreshTimer_ = nullptr;
};

} // namespace velmora
