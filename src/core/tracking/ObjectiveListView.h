#pragma once

#include <string_view>

namespace velmora {

// The objectives list: one row per objective, found by its item data (the
// objective id), never by position, so sorting does not matter. Columns:
// 0 time of the last capture (+ status image), 1 objective icon (image only),
// 2 owner word (+ team icon), 3 name, 4 guild tag, 5 guild name, 6 captures,
// 7 the objective's map (short label).
// Calls for an id without a row do nothing.
class IObjectiveListView {
public:
    static constexpr int kMapColumn = 7;

    virtual ~IObjectiveListView() = default;
    virtual void SetObjectiveText(int id, int column, std::u16string_view text) = 0;
    virtual void SetObjectiveImage(int id, int column, int image) = 0;
    // The image the row shows in the column, or -1 when there is no such row.
    virtual int ObjectiveImage(int id, int column) const = 0;
};

} // namespace velmora
