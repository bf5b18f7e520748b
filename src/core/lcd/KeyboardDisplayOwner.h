#pragma once

namespace velmora {

// What the display pages report to the main window, which shares the zoom
// position and the map type with them.
class IKeyboardDisplayOwner {
public:
    virtual ~IKeyboardDisplayOwner() = default;
    // A display button changed the zoom position (0..4).
    virtual void DisplayZoomChanged(int zoom) = 0;
    // A display button chose the map type (0..2): the map window learns it
    // and the map-type buttons show it.
    virtual void DisplayMapTypeChanged(int mapType) = 0;
    // The map title changed: the map is to be drawn again.
    virtual void RenderMapAgain() = 0;
    // The end of each button poll: the mini map follows the zoom position.
    virtual void FollowZoom(int zoom) = 0;
};

} // namespace velmora
