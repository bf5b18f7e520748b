#pragma once

#include "core/tracking/DashboardFields.h"

#include <QObject>

class QLabel;
class QLineEdit;
class QToolButton;

namespace velmora {

class CControlPlacer;

// The fields of the dashboard: status picture and response time, the score
// and PPT fields of the three sides, the three clocks, the home bloodlust
// fields, the tracking button and the update link.
class CScoreFieldsPanel : public QObject, public IDashboardFields {
    Q_OBJECT
public:
    CScoreFieldsPanel(CControlPlacer& placer, QObject* parent);

    // The bold numbers, the semi-bold next tick and the tooltips.
    void SetUp();
    // The tooltips, the update link and, until the clocks run, their
    // captions in the current language.
    void ShowTexts();
    // What went wrong with the last load from the service; empty once data
    // arrives. It is the status picture's tooltip while it lasts.
    void SetProblem(const QString& text);
    // A note about the program's own files (damaged data files), shown on the
    // status picture's tooltip below whatever else it says; empty for none.
    void SetDataNotice(const QString& text);

    // The status picture: an icon id of CImageFactory::StatusIcon; ids without
    // a picture are ignored.
    void SetStatusIcon(int id);
    int StatusIcon() const { return statusIcon_; }

    void SetPptTexts(std::u16string_view green, std::u16string_view blue,
                     std::u16string_view red) override;
    void SetScoreTexts(std::u16string_view green, std::u16string_view blue,
                       std::u16string_view red) override;
    void SetTimeLeftText(std::u16string_view text) override;
    void SetTrackedText(std::u16string_view text) override;
    void SetNextTickText(std::u16string_view text) override;
    void SetHomeBloodlustIcons(const std::array<int, 3>& icons) override;
    void SetActivityIcon(int iconId) override;
    void SetStaleNotice(std::u16string_view text) override;
    void SetLogNotice(std::u16string_view text) override;
    void SetPauseNotice(std::u16string_view text) override;
    void SetResponseTime(std::u16string_view text, CRgb colour) override;
    void SetTrackingButton(bool on) override;
    void ShowUpdateLink() override;
    void ShowMessage(std::u16string_view text) override;

signals:
    void TrackingClicked();
    void UpdateLinkClicked();

private:
    void SetText(int id, std::u16string_view text);
    void SetTeamTexts(int firstId, std::u16string_view green, std::u16string_view blue,
                      std::u16string_view red);

    CControlPlacer& placer_;
    QLabel* statusPicture_ = nullptr;
    QLineEdit* responseTime_ = nullptr;
    QToolButton* trackingButton_ = nullptr;
    QLabel* updateLink_ = nullptr;
    void ShowStatusToolTip();
    QString problem_;
    // As the core words it; shown in the current language.
    std::u16string staleNotice_;
    std::u16string logNotice_;
    std::u16string pauseNotice_;
    QString dataNotice_;
    int statusIcon_ = 0;
    bool clocksShown_ = false;
};

} // namespace velmora
