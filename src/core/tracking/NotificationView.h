#pragma once

#include <string_view>

namespace velmora {

// Popup notifications. Event codes: 1..9 home side took an objective of that
// type, -1..-9 lost one, 10 a guild claimed a home objective, 0 a home claim
// was dropped, 99 new version, 100 siege warning. The reference id is the
// objective id (codes below 99) or the siege entry id (100).
class INotificationView {
public:
    virtual ~INotificationView() = default;
    virtual void ShowNotification(int code, std::u16string_view text, int referenceId) = 0;
};

} // namespace velmora
