#pragma once

#include <QObject>

namespace velmora {

class CControlPlacer;

// Template controls without a role yet: the mini map's place, and the hidden
// controls that are present but never shown.
class CIdleControls : public QObject {
    Q_OBJECT
public:
    CIdleControls(CControlPlacer& placer, QObject* parent);
};

} // namespace velmora
