/*
 * Builds the rankings dialog, which lists either rating records or team standings for one region
 * at a time. Both public constructors delegate to the shared one, which lays out the list, two
 * region flag buttons, the service link and OK, and then they store their own data; standings,
 * once present, take precedence in RowsOf. A flag button shows its region and warns when that
 * region has no rows, while Refresh replaces the data and redraws the region already shown, if
 * any. A row click reports the standing's match id, in standings mode only.
 */
#include "ui/rankings/RankingDlg.h"

#include "ui/rankings/RankingImages.h"
#include "ui/rankings/RankingListCtrl.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include <cmath>

namespace velmora {

namespace {

// Dialog units to pixels, as in the dashboard.
constexpr double kUnitX = 1.5;
constexpr double kUnitY = 1.625;

// Layout numbers are dialog units, scaled and rounded: 381 wide gives lround(571.5) = 572 pixels,
// and 226 high gives lround(367.25) = 367.
int PxX(int units) {
    return static_cast<int>(std::lround(units * kUnitX));
}
int PxY(int units) {
    return static_cast<int>(std::lround(units * kUnitY));
}

// The link to the ratings service: its host as the text. Only web addresses
// become a link; anything else is shown as plain text.
QString ServiceLinkText(const QString& address) {
    // A link needs http or https and a host; anything else, an empty address included, is shown as
    // escaped plain text.
    const QUrl url(address);
    const bool web = url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
                     !url.host().isEmpty();
    if (!web) {
        return address.toHtmlEscaped();
    }
    // Both the href and the shown host are HTML-escaped because the label renders rich text.
    return QString("<a href=\"%1\">%2</a>")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), url.host().toHtmlEscaped());
}

} // namespace

CRankingDlg::CRankingDlg(const RatingSlots& records, const QString& serviceAddress, QWidget* parent)
    : CRankingDlg(CRankingListCtrl::EContent::Ratings, serviceAddress, parent) {
    // The shared constructor has built the widgets by now; nothing is listed until a region is
    // chosen.
    records_ = records;
}

CRankingDlg::CRankingDlg(std::vector<CTeamStanding> standings, CStandingRows::TeamNamer teamName,
                         const QString& serviceAddress, QWidget* parent)
    : CRankingDlg(CRankingListCtrl::EContent::Standings, serviceAddress, parent) {
    standings_ = std::move(standings);
    teamName_ = std::move(teamName);
}

CRankingDlg::CRankingDlg(CRankingListCtrl::EContent content, const QString& serviceAddress,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("WvW Rankings"));
    setFixedSize(PxX(381), PxY(226));
    QFont dialogFont("Microsoft Sans Serif");
    dialogFont.setPixelSize(11);
    setFont(dialogFont);

    // Every control goes through Place, which converts its dialog-unit box and registers it under
    // its id for Control.
    list_ = Place(new CRankingListCtrl(this, content), kListId, 7, 7, 367, 184);
    connect(list_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row, int) { OnRowClicked(row); });

    struct CFlagButton {
        int id;
        ERegion region;
        QString tooltip;
        int x;
    };
    // The flags sit 30 units apart on one row, and each button captures its own region for
    // ShowRegion.
    for (const CFlagButton& flag :
         {CFlagButton{kNorthAmericaButtonId, ERegion::NorthAmerica, tr("North America"), 7},
          CFlagButton{kEuropeButtonId, ERegion::Europe, tr("Europe"), 37}}) {
        auto* button = Place(new QToolButton(this), flag.id, flag.x, 197, 26, 22);
        button->setIcon(QIcon(CRankingImages::Flag(flag.region)));
        button->setIconSize(QSize(CRankingImages::kFlagWidth, CRankingImages::kFlagHeight));
        button->setToolTip(flag.tooltip);
        connect(button, &QToolButton::clicked, this,
                [this, region = flag.region] { ShowRegion(region); });
    }

    auto* link = Place(new QLabel(this), kServiceLinkId, 80, 203, 200, 10);
    link->setTextFormat(Qt::RichText);
    link->setText(ServiceLinkText(serviceAddress));
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With external links on, the label opens the address itself, so no signal is handled here.
    link->setOpenExternalLinks(true);

    auto* ok = Place(new QPushButton(tr("OK"), this), kOkId, 324, 201, 50, 14);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = Place(new QPushButton(tr("Cancel"), this), kCancelId, 270, 201, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Cancel is created and registered but hidden, so Control(kCancelId) still finds it.
    cancel->hide();
}

template <typename T> T* CRankingDlg::Place(T* widget, int id, int x, int y, int w, int h) {
    widget->setGeometry(PxX(x), PxY(y), PxX(w), PxY(h));
    // The object name is ctl followed by the id, for example ctl5 for id 5.
    widget->setObjectName(QString("ctl%1").arg(id));
    // A second control with the same id replaces the first in the map.
    controls_[id] = widget;
    return widget;
}

QWidget* CRankingDlg::Control(int id) const {
    const auto found = controls_.find(id);
    // An unknown id gives nullptr.
    return found == controls_.end() ? nullptr : found->second;
}

std::vector<CRankingRow> CRankingDlg::RowsOf(ERegion region) const {
    // Once standings_ holds a value, rows come from the standings; otherwise they come from the
    // rating records.
    return standings_ ? CStandingRows::RowsOfRegion(*standings_, region, teamName_)
                      : CRankingRows::RowsOfRegion(records_, region);
}

void CRankingDlg::ShowRegion(ERegion region) {
    shownRegion_ = region;
    std::vector<CRankingRow> rows = RowsOf(region);
    // Emptiness is noted before the rows are moved into the list; the empty list is still shown
    // before the warning.
    const bool none = rows.empty();
    list_->ShowRows(std::move(rows));
    if (none) {
        ShowUnavailable();
    }
}

void CRankingDlg::Refresh(const RatingSlots& records) {
    records_ = records;
    // Before any region is chosen, Refresh only stores the data; unlike ShowRegion, an empty
    // result here raises no warning.
    if (shownRegion_) {
        list_->ShowRows(RowsOf(*shownRegion_));
    }
}

void CRankingDlg::Refresh(std::vector<CTeamStanding> standings) {
    standings_ = std::move(standings);
    if (shownRegion_) {
        list_->ShowRows(RowsOf(*shownRegion_));
    }
}

void CRankingDlg::OnRowClicked(const QTreeWidgetItem* row) {
    const int slot = CRankingListCtrl::RowSlot(row);
    // Clicks are reported only in standings mode and only for a slot that indexes standings_; a
    // negative slot is ignored.
    if (!standings_ || slot < 0 || static_cast<std::size_t>(slot) >= standings_->size()) {
        return;
    }
    emit MatchClicked((*standings_)[static_cast<std::size_t>(slot)].matchId);
}

void CRankingDlg::ShowUnavailable() {
    // open() makes the box window-modal and returns at once, so ShowRegion does not wait;
    // WA_DeleteOnClose frees it when it is dismissed.
    auto* box = new QMessageBox(QMessageBox::Warning, tr(kUnavailableCaption), tr(kUnavailableText),
                                QMessageBox::NoButton, this);
    // A button of our own: a standard one takes Qt's words, which the system may lack.
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Plain text, so the message is never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->open();
}

} // namespace velmora
