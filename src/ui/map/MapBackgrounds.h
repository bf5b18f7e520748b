#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// The two background pictures of the map canvas (1536 x 1024): full colour
// for the normal and the event map, sixteen sepia tones for the heat map.
// They ship in "Maps" beside the executable. The borderland at the top has
// layouts of its own ("Borderland NAME.png" and "Borderland NAME Sepia.png",
// the size of the top slot); a layout other than the one drawn into the
// backgrounds can be put over it for a match.
class CMapBackgrounds {
public:
    static constexpr const char* kFolder = "Maps";
    static constexpr const char* kColourFile = "Battlefield.png";
    static constexpr const char* kSepiaFile = "Battlefield Sepia.png";
    // The layout the backgrounds are drawn with.
    static constexpr std::string_view kDrawnLayout = "Alpine";
    // Drawn where a background is missing or unusable.
    static constexpr unsigned kPlainColour = 0xFF2B3138;

    explicit CMapBackgrounds(std::filesystem::path dataDirectory = {});

    // Reads both pictures; a missing or wrongly sized one is replaced by a
    // plain canvas. True when both were read.
    bool Load();
    // Puts a borderland layout into the top slot of both pictures; the drawn
    // layout restores them. False (nothing changes) when the layout's
    // pictures are missing or not of the slot's size, or the name is no
    // plain name.
    bool SetTopBorderland(std::string_view layout);
    const std::string& TopBorderland() const { return topLayout_; }

    const QImage& Colour() const { return colour_; }
    const QImage& Sepia() const { return sepia_; }

    static std::string LayoutFile(std::string_view layout, bool sepia);

private:
    std::filesystem::path Folder() const;
    static QImage ReadPicture(const std::filesystem::path& path, QSize size);

    std::filesystem::path dataDirectory_;
    QImage baseColour_;
    QImage baseSepia_;
    QImage colour_;
    QImage sepia_;
    std::string topLayout_{kDrawnLayout};
};

} // namespace velmora
