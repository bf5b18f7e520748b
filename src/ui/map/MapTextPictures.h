#pragma once

#include "core/map/MapDrawList.h"

#include <QImage>

#include <string>
#include <unordered_map>

namespace velmora {

class CMapFonts;

// Texts of the canvas drawn once into small pictures and kept while the
// canvas shows them: most of them (names, scores) come back render after
// render. Light text on the map gets a dark outline so it reads on any
// background.
class CMapTextPictures {
public:
    static constexpr int kMargin = CMapDrawList::kTextMargin;

    explicit CMapTextPictures(const CMapFonts& fonts) : fonts_(fonts) {}

    // The picture of a text item, kMargin larger than its rectangle on each
    // side: drawn at (left - kMargin, top - kMargin).
    const QImage& Picture(const CMapDrawItem& item);
    // Forgets the pictures of texts the list does not show: the clock's
    // seconds and ended countdowns never come back.
    void KeepOnly(const CMapDrawList& list);
    std::size_t Size() const { return pictures_.size(); }
    // Whether a text gets the dark outline.
    static bool Outlined(const CMapDrawItem& item);

private:
    QImage Render(const CMapDrawItem& item) const;
    static std::u16string Key(const CMapDrawItem& item);

    const CMapFonts& fonts_;
    std::unordered_map<std::u16string, QImage> pictures_;
};

} // namespace velmora
