#pragma once

#include <QObject>

namespace velmora {

class CControlPlacer;
class CGWPreView;

// The mini map under the claims list, and the template controls without a
// role: present but never shown.
class CIdleControls : public QObject {
    Q_OBJECT
public:
    CIdleControls(CControlPlacer& placer, QObject* parent);

    // The mini map: the map window's last picture at the zoom position.
    CGWPreView* MiniMap() const { return miniMap_; }

private:
    CGWPreView* miniMap_ = nullptr;
};

} // namespace velmora
