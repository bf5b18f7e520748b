#pragma once

#include <string_view>

namespace velmora {

// The objectives list as the catalogue sees it: one row per objective, found
// by the objective id it carries.
class IObjectiveListRows {
public:
    virtual ~IObjectiveListRows() = default;
    // A new row: time "00:00:00", the blank status image, the name, the id.
    virtual void AppendObjectiveRow(int id, std::u16string_view name) = 0;
    virtual void SetObjectiveRowName(int id, std::u16string_view name) = 0;
};

} // namespace velmora
