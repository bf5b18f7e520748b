#pragma once

#include "core/selection/SelectionView.h"

#include <QObject>
#include <QString>

class QComboBox;
class QPushButton;

namespace velmora {

class CControlPlacer;
class CElidingComboBox;

// The match selection: the home world and match lists, the three home-side
// buttons and the world names above them. What the user picks goes out as
// signals; the match selection decides and drives this view.
class CSelectionBar : public QObject, public ISelectionView {
    Q_OBJECT
public:
    CSelectionBar(CControlPlacer& placer, QObject* parent);

    // Placeholders, the match list's width, the semi-bold world names and
    // the tooltips.
    void SetUp();
    // The home-side buttons, tooltips and placeholders in the current language.
    void ShowTexts();
    // The language of the maps' names shown before a match names the worlds.
    void SetLanguage(int language);
    // What went wrong with the last match list load, shown in the match box
    // while it has no match; empty once the list arrives.
    void SetProblem(const QString& text);

    void SetSelectionStatus(ESelectionStatus status) override;
    void ClearWorlds() override;
    void AddWorld(std::u16string_view name) override;
    void SelectWorld(int index) override;
    int SelectedWorld() const override;
    void ClearMatches() override;
    void AddMatch(std::u16string_view line) override;
    void SelectMatch(int index) override;
    int SelectedMatch() const override;
    void PressHomeButton(int side) override;
    void ReleaseHomeButtons() override;
    void SetWorldLabels(std::u16string_view green, std::u16string_view blue,
                        std::u16string_view red) override;
    void SetWindowTitle(std::u16string_view title) override;

signals:
    void HomeSideClicked(int side);
    void HomeWorldActivated();
    void MatchActivated();
    // The status picture's icon (CImageFactory's list icons).
    void StatusIconChanged(int iconId);
    void TitleChanged(const QString& title);

private:
    void ShowMatchToolTip();
    QPushButton* HomeButton(int side) const;
    void ShowHomeButton(int side);
    QString SideText(int side) const;
    void ShowMapNames();

    CControlPlacer& placer_;
    QComboBox* worldCombo_ = nullptr;
    CElidingComboBox* matchCombo_ = nullptr;
    QString problem_;
    int language_ = 0;
    // The world labels show the worlds of a match, no longer the maps.
    bool worldsShown_ = false;
};

} // namespace velmora
