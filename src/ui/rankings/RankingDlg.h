#pragma once

#include "core/rankings/RankingRows.h"
#include "core/rankings/StandingRows.h"
#include "core/rankings/WorldRating.h"

#include "ui/rankings/RankingListCtrl.h"

#include <QDialog>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTreeWidgetItem;

namespace velmora {

class CRankingListCtrl;

// The "WvW Rankings" window: a flag button per region fills the list with
// that region's worlds. It keeps its own copy of the world records.
class CRankingDlg : public QDialog {
    Q_OBJECT
public:
    // Control ids.
    static constexpr int kListId = 1092;
    static constexpr int kNorthAmericaButtonId = 1093;
    static constexpr int kEuropeButtonId = 1094;
    static constexpr int kServiceLinkId = 1134;
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;

    // Texts shown through tr() in the current language.
    static constexpr const char* kUnavailableText = QT_TR_NOOP("Rankings currently unavailable !");
    static constexpr const char* kUnavailableCaption = QT_TR_NOOP("Rankings Status");

    // serviceAddress: the ratings service's web page, named by the link.
    CRankingDlg(const RatingSlots& records, const QString& serviceAddress,
                QWidget* parent = nullptr);
    // The same window over the match standings of the current web service:
    // the region's teams by tier, named by teamName.
    CRankingDlg(std::vector<CTeamStanding> standings, CStandingRows::TeamNamer teamName,
                const QString& serviceAddress, QWidget* parent = nullptr);

    // Buttons 1093 and 1094: the region's worlds in slot order (or its teams
    // by tier); with none, a message box says the rankings are unavailable.
    void ShowRegion(ERegion region);
    // The records of a fresh download: the region shown stays, without a
    // message when it has nothing.
    void Refresh(const RatingSlots& records);
    void Refresh(std::vector<CTeamStanding> standings);
    std::optional<ERegion> ShownRegion() const { return shownRegion_; }

    QWidget* Control(int id) const;
    CRankingListCtrl* List() const { return list_; }

signals:
    // A row of the standings was clicked: the match that team fights in.
    void MatchClicked(const std::u16string& matchId);

private:
    CRankingDlg(CRankingListCtrl::EContent content, const QString& serviceAddress, QWidget* parent);
    template <typename T> T* Place(T* widget, int id, int x, int y, int w, int h);
    void ShowUnavailable();
    std::vector<CRankingRow> RowsOf(ERegion region) const;
    void OnRowClicked(const QTreeWidgetItem* row);

    RatingSlots records_{};
    std::optional<std::vector<CTeamStanding>> standings_;
    CStandingRows::TeamNamer teamName_;
    std::map<int, QWidget*> controls_;
    CRankingListCtrl* list_ = nullptr;
    std::optional<ERegion> shownRegion_;
};

} // namespace velmora
