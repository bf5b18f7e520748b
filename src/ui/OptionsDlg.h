#pragma once

#include "core/settings/Options.h"
#include "ui/ProductTexts.h"

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;

namespace velmora {

class CServiceHostsBox;

// A world of the world list: id and name (id 0 ends the list).
using WorldEntry = std::pair<int, std::u16string>;

// The settings dialog. It edits a copy of the settings: a cancelled dialog
// leaves no trace, an accepted one hands back the whole edited record.
class COptionsDlg : public QDialog {
    Q_OBJECT
public:
    // The teams of the current web service and the legacy worlds together.
    static constexpr std::size_t kMaxWorlds = 128;
    // The choice of the game's web service ("v2" current, "v1" original).
    static constexpr int kProtocolChoiceId = 1137;
    // Notices through the desktop's notification service.
    static constexpr int kDesktopNotificationsId = 1140;

    COptionsDlg(const CProductTexts& texts, QWidget* parent = nullptr);

    // Copies the settings and fills the world names (up to the first id 0).
    void SetUp(const COptions& options, const std::vector<WorldEntry>& worlds);
    // The edited settings; after OK the home world is the selected world.
    const COptions& Result() const { return working_; }
    QString VersionText() const;

    void accept() override;

private:
    QLineEdit* AddFolder(QGridLayout* grid, int row, int id, const QString& label);
    QCheckBox* AddCheck(int id, const QString& label);
    // The label of the control with the id, named after it.
    QLabel* Caption(const QString& text, int id);

    COptions working_;
    std::vector<WorldEntry> worlds_;
    QLineEdit* emblems_ = nullptr;
    QLineEdit* guilds_ = nullptr;
    QLineEdit* logs_ = nullptr;
    QComboBox* world_ = nullptr;
    QComboBox* protocol_ = nullptr;
    QSlider* interval_ = nullptr;
    QSlider* duration_ = nullptr;
    QCheckBox* logMatch_ = nullptr;
    QCheckBox* useLcd_ = nullptr;
    QCheckBox* notifications_ = nullptr;
    QCheckBox* emblemsCheck_ = nullptr;
    QCheckBox* updates_ = nullptr;
    QCheckBox* ruins_ = nullptr;
    QCheckBox* desktopNotices_ = nullptr;
    QButtonGroup* sound_ = nullptr;
    QButtonGroup* language_ = nullptr;
    QLabel* version_ = nullptr;
    CServiceHostsBox* hosts_ = nullptr;
};

} // namespace velmora
