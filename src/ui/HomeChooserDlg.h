#pragma once

#include "core/selection/MatchListReader.h"

#include <QDialog>

#include <vector>

class QDialogButtonBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

// Asks for the home at a first start: the teams and worlds grouped by region,
// narrowed by a search text. Nothing is chosen until the user picks one.
class CHomeChooserDlg : public QDialog {
    Q_OBJECT
public:
    CHomeChooserDlg(const std::vector<CWorldEntry>& homes, QWidget* parent = nullptr);

    // Shows only the homes whose name contains the text (any case).
    void SetFilter(const QString& text);
    // The id of the home picked; 0 while none is.
    int ChosenId() const;
    QTreeWidget* List() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTexts();
    void Choose(QTreeWidgetItem* row);
    // Moves the choice to the next (1) or previous (-1) home shown.
    void StepChoice(int step);

    QLineEdit* filter_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

} // namespace velmora
