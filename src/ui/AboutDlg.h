#pragma once

#include "ui/ProductTexts.h"

#include <QDialog>

class QLabel;

namespace velmora {

// The about box: the program's name and version, an OK button.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(const CProductTexts& texts, QWidget* parent = nullptr);

    QString VersionText() const;

private:
    QLabel* version_ = nullptr;
};

} // namespace velmora
