#pragma once

#include "ui/popups/PopupPaintManager.h"

namespace velmora {

// Green with yellow writing: the home side took an objective.
class CPopupThemeColorGreen final : public CPopupPaintManager {
public:
    void RefreshMetrics() override;
};

} // namespace velmora
