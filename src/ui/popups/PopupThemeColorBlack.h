#pragma once

#include "ui/popups/PopupPaintManager.h"

namespace velmora {

// Black on dark grey: the new version and siege warnings.
class CPopupThemeColorBlack final : public CPopupPaintManager {
public:
    void RefreshMetrics() override;
};

} // namespace velmora
