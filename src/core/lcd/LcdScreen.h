#pragma once

#include "core/lcd/LcdPage.h"

#include <string_view>
#include <vector>

namespace velmora {

// Where a control is: its page and its place on the page. A default handle
// names no control; writes to it are skipped.
struct CLcdHandle {
    int page = -1;
    int index = -1;
    bool IsValid() const { return page >= 0 && index >= 0; }
};

// The pages of one display and the page it shows.
class CLcdScreen {
public:
    explicit CLcdScreen(ELcdKind kind) : kind_(kind) {}

    ELcdKind Kind() const { return kind_; }
    int Width() const { return kind_ == ELcdKind::Mono ? kMonoWidth : kColourWidth; }
    int Height() const { return kind_ == ELcdKind::Mono ? kMonoHeight : kColourHeight; }

    // Adds an empty page; its index.
    int AddPage();
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const CLcdPage& Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    void SetBackground(int page, LcdPicture picture);

    CLcdHandle Add(int page, CLcdControl control);

    // Writes; a handle of no control, or of a control of another kind, is skipped.
    void SetText(CLcdHandle handle, std::u16string_view text);
    void SetTextColour(CLcdHandle handle, LcdColour colour);
    // Opaque with a background colour, or transparent.
    void SetTextBackground(CLcdHandle handle, bool opaque, LcdColour background);
    void SetBarValue(CLcdHandle handle, double value);
    void SetPicture(CLcdHandle handle, LcdPicture picture);

    const CLcdTextControl* Text(CLcdHandle handle) const;
    const CLcdBarControl* Bar(CLcdHandle handle) const;
    const CLcdPictureControl* Picture(CLcdHandle handle) const;

    // The texts of a page's text controls, in the order they were added.
    std::vector<std::u16string> Texts(int page) const;

    // Pages outside the range are not shown.
    void ShowPage(int page);
    int ShownPage() const { return shown_; }

private:
    template <typename T> T* Find(CLcdHandle handle);
    template <typename T> const T* Find(CLcdHandle handle) const;

    ELcdKind kind_;
    std::vector<CLcdPage> pages_;
    int shown_ = 0;
};

} // namespace velmora
