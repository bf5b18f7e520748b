/*
 * Keeps the pages and their controls. A control is reached through a handle holding a page index
 * and a position in that page's control list. Every setter looks the control up by handle and
 * kind, and does nothing when the handle leads to no control or to one of another kind. ShowPage
 * records which page is shown.
 */
#include "core/lcd/LcdScreen.h"

#include <algorithm>

namespace velmora {

int CLcdScreen::AddPage() {
    pages_.emplace_back();
    // Returns the new page's index, counted from 0.
    return PageCount() - 1;
}

void CLcdScreen::SetBackground(int page, LcdPicture picture) {
    if (page >= 0 && page < PageCount()) {
        pages_[static_cast<std::size_t>(page)].background = std::move(picture);
    }
}

CLcdHandle CLcdScreen::Add(int page, CLcdControl control) {
    if (page < 0 || page >= PageCount()) {
        // A missing page gives a default handle.
        return {};
    }
    auto& controls = pages_[static_cast<std::size_t>(page)].controls;
    controls.push_back(std::move(control));
    return {page, static_cast<int>(controls.size()) - 1};
}

template <typename T> T* CLcdScreen::Find(CLcdHandle handle) {
    if (!handle.IsValid() || handle.page >= PageCount()) {
        return nullptr;
    }
    auto& controls = pages_[static_cast<std::size_t>(handle.page)].controls;
    if (handle.index >= static_cast<int>(controls.size())) {
        return nullptr;
    }
    // get_if gives null when the control at that position is of another kind.
    return std::get_if<T>(&controls[static_cast<std::size_t>(handle.index)]);
}

template <typename T> const T* CLcdScreen::Find(CLcdHandle handle) const {
    // Reuses the non-const lookup, which changes nothing.
    return const_cast<CLcdScreen*>(this)->Find<T>(handle);
}

void CLcdScreen::SetText(CLcdHandle handle, std::u16string_view text) {
    if (auto* control = Find<CLcdTextControl>(handle)) {
        control->text = text;
    }
}

void CLcdScreen::SetTextColour(CLcdHandle handle, LcdColour colour) {
    if (auto* control = Find<CLcdTextControl>(handle)) {
        control->colour = colour;
    }
}

void CLcdScreen::SetTextBackground(CLcdHandle handle, bool opaque, LcdColour background) {
    if (auto* control = Find<CLcdTextControl>(handle)) {
        control->opaque = opaque;
        control->background = background;
    }
}

void CLcdScreen::SetBarValue(CLcdHandle handle, double value) {
    if (auto* control = Find<CLcdBarControl>(handle)) {
        // Clamped to 0..100: 150 becomes 100 and -5 becomes 0. NaN fails value > 0, so it becomes
        // 0.
        control->value = value > 0 ? std::min(value, 100.0) : 0.0; // NaN reads 0
    }
}

void CLcdScreen::SetPicture(CLcdHandle handle, LcdPicture picture) {
    if (!picture) {
        // A null picture is ignored, so the control keeps the picture it had.
        return;
    }
    if (auto* control = Find<CLcdPictureControl>(handle)) {
        control->picture = std::move(picture);
    }
}

const CLcdTextControl* CLcdScreen::Text(CLcdHandle handle) const {
    return Find<CLcdTextControl>(handle);
}

const CLcdBarControl* CLcdScreen::Bar(CLcdHandle handle) const {
    return Find<CLcdBarControl>(handle);
}

const CLcdPictureControl* CLcdScreen::Picture(CLcdHandle handle) const {
    return Find<CLcdPictureControl>(handle);
}

std::vector<std::u16string> CLcdScreen::Texts(int page) const {
    std::vector<std::u16string> texts;
    if (page < 0 || page >= PageCount()) {
        return texts;
    }
    // Only text controls are collected, in their order on the page.
    for (const CLcdControl& control : pages_[static_cast<std::size_t>(page)].controls) {
        if (const auto* text = std::get_if<CLcdTextControl>(&control)) {
            texts.push_back(text->text);
        }
    }
    return texts;
}

void CLcdScreen::ShowPage(int page) {
    if (page >= 0 && page < PageCount()) {
        // An out-of-range page leaves the shown page unchanged.
        shown_ = page;
    }
}

} // namespace velmora
