/*
 * Bit masks for the soft buttons in a display's button state. The four monochrome buttons use bits
 * 0..3 (mask 0xF) and the seven colour buttons use bits 8..14 (mask 0x7F00), so one value can hold
 * both.
 */
#pragma once

namespace velmora::lcd {

// Soft-button bits of a display's button state.
inline constexpr unsigned kMonoButton1 = 0x1;
inline constexpr unsigned kMonoButton2 = 0x2;
inline constexpr unsigned kMonoButton3 = 0x4;
inline constexpr unsigned kMonoButton4 = 0x8;
inline constexpr unsigned kColourLeft = 0x100;
inline constexpr unsigned kColourRight = 0x200;
inline constexpr unsigned kColourOk = 0x400;
inline constexpr unsigned kColourCancel = 0x800;
inline constexpr unsigned kColourUp = 0x1000;
inline constexpr unsigned kColourDown = 0x2000;
inline constexpr unsigned kColourMenu = 0x4000;

inline constexpr unsigned kMonoButtons = 0xF;
inline constexpr unsigned kColourButtons = 0x7F00;

} // namespace velmora::lcd
