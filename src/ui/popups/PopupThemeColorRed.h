#pragma once

#include "ui/popups/PopupPaintManager.h"

namespace velmora {

// Red with yellow writing: the home side lost an objective.
class CPopupThemeColorRed final : public CPopupPaintManager {
public:
    void RefreshMetrics() override;
};

} // namespace velmora
