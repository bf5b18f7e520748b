#pragma once

#include "ui/popups/PopupPaintManager.h"

namespace velmora {

// Blue: a guild claimed or dropped a home objective.
class CPopupThemeColorBlue final : public CPopupPaintManager {
public:
    void RefreshMetrics() override;
};

} // namespace velmora
