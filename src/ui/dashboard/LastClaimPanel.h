#pragma once

#include "core/tracking/LastClaimPanel.h"

#include <QObject>
#include <QString>

class QLabel;

namespace velmora {

class CControlPlacer;
class CPictureCtrl;

// The last claim beside the lists: the claiming guild's emblem, name and tag,
// and the objective it claimed.
class CLastClaimPanel : public QObject, public ILastClaimPanel {
    Q_OBJECT
public:
    CLastClaimPanel(CControlPlacer& placer, QObject* parent);

    // Empty texts, the tag in the semi-bold face, the tooltips.
    void SetUp();
    // The tooltips in the current language.
    void ShowToolTips();
    CPictureCtrl* Picture() const { return picture_; }

    void ShowClaim(std::u16string_view guildTag, std::u16string_view guildName,
                   std::u16string_view objectiveName) override;
    // The path is composed by CGuild::EmblemFile and trusted as it is.
    void ShowEmblem(const std::u16string& pngPath) override;
    void ClearClaim() override;

private:
    void SetTexts(std::u16string_view guildTag, std::u16string_view guildName,
                  std::u16string_view objectiveName);
    void ShowTexts();
    QLabel& Label(int id) const;

    CControlPlacer& placer_;
    CPictureCtrl* picture_ = nullptr;
    // The whole texts, shown cut where the labels are too small.
    QString guildTag_;
    QString guildName_;
    QString objectiveName_;
};

} // namespace velmora
