#pragma once

namespace velmora {

// The sort state of a list whose header sorts it: a click on the column
// sorted last reverses the direction, a click on another column sorts that
// one in the current direction. The direction starts ascending.
class CHeaderSort {
public:
    // lastColumn: the column that counts as sorted last before any click
    // (-1 for none).
    explicit CHeaderSort(int lastColumn = -1) : column_(lastColumn) {}

    void Click(int column) {
        if (column == column_) {
            ascending_ = !ascending_;
        } else {
            column_ = column;
        }
    }

    int Column() const { return column_; }
    bool Ascending() const { return ascending_; }

private:
    int column_;
    bool ascending_ = true;
};

} // namespace velmora
