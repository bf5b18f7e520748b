#pragma once

#include "core/settings/Options.h"

#include <QGroupBox>

class QLineEdit;

namespace velmora {

// The options' service hosts: the game's web service, the ratings site and
// the update host, with a button that puts back the defaults. A host that
// is no address leaves the setting as it was; an empty update host turns the
// update check off.
class CServiceHostsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit CServiceHostsBox(QWidget* parent);

    void ShowHosts(const COptions& options);
    void ApplyTo(COptions& options) const;
    void ShowTexts();

private:
    QLineEdit* api_ = nullptr;
    QLineEdit* ratings_ = nullptr;
    QLineEdit* update_ = nullptr;
};

} // namespace velmora
