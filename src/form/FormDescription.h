// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's form description: every display item with its kind, parent, place, size, look
// and start properties, as plain data. The Qt window is built from it, and so is the in-memory
// model that the logic's tests run against.

#include "Items.h"
#include "Timers.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zarnilo::form {

/// An RGB colour, 0xRRGGBB.
struct Rgb {
    std::uint32_t value;
    constexpr bool operator==(const Rgb &) const = default;
};

inline constexpr Rgb gridColour{0xE1E3DD};          // the cross-hatch over the whole background
inline constexpr Rgb panelColour{0xEEECDD};         // the discs; the ground of every panel
inline constexpr Rgb panelHatchColour{0xE4E8D0};    // the hatch lines inside the panels
inline constexpr Rgb headingShadowColour{0xE2DEC2}; // the light copy of the heading
inline constexpr Rgb black{0x000000};
inline constexpr Rgb maroon{0x800000};
inline constexpr Rgb purple{0x800080};
inline constexpr Rgb grey{0x808080};

enum class FontStyle : std::uint8_t { Regular,
                                      Bold,
                                      Italic,
                                      BoldItalic };

/// "Arial" at a character (em) height in pixels.
struct Font {
    int height = 16;
    FontStyle style = FontStyle::Regular;
};

struct Place {
    int left = 0;
    int top = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

/// The main window's client area: fixed, and every place on it in pixels.
inline constexpr Size clientSize{731, 489};

/// Where an item lies: on the window itself (no parent) or inside a panel.
using Parent = std::optional<Item>;
inline constexpr Parent window = std::nullopt;

struct LabelEntry {
    Item item;
    Parent parent;
    std::string_view caption;
    Place place;
    Size designedSize; // the size of the designed caption; labels size themselves to their text
    Font font;
    Rgb colour = black;
    bool visible = true;
    bool transparent = true; // an opaque label fills its rectangle with its parent's colour first
};

enum class Figure : std::uint8_t { Rectangle,
                                   Circle };
enum class Brush : std::uint8_t { Solid,
                                  Cross,
                                  Horizontal,
                                  FDiagonal,
                                  BDiagonal };

struct ShapeEntry {
    Item item;
    Parent parent;
    Place place;
    Size size;
    Figure figure;
    Brush brush;
    Rgb colour;
};

/// Panels carry two 1-pixel bevels around the panel colour; sub-panels have none and take their
/// parent's colour.
struct PanelEntry {
    Item item;
    Parent parent;
    Place place;
    Size size;
    bool bevelled;
    bool visible;
};

enum class Picture : std::uint8_t { Sphere,
                                    Arrow,
                                    Tick,
                                    Brace,
                                    UpArrow,
                                    LeftArrow,
                                    DownArrow,
                                    RightArrow };

struct ButtonEntry {
    Item item;
    Parent parent;
    Place place;
    Size size;
    std::string_view caption; // Arial 13 italic
    Picture glyph;
    std::string_view spokenName; // what a screen reader says for a button without caption
};

struct EditEntry {
    Item item;
    Parent parent;
    Place place;
    Size size;
    int fontHeight;
};

struct PictureEntry {
    Item item;
    Parent parent;
    Place place;
    Size size;
    Picture picture;
    bool stretched;   // scaled to the item's size; otherwise the item takes the picture's size
    bool transparent; // pixels of the bottom-left pixel's colour are left out
    bool visible;
};

struct PaintBoxEntry {
    Item item;
    Parent parent;
    Place place;
    Size size;
};

std::span<const LabelEntry> labels();
std::span<const ShapeEntry> shapes();
std::span<const PanelEntry> panels();
std::span<const ButtonEntry> buttons();
std::span<const EditEntry> edits();
std::span<const PictureEntry> pictures();
std::span<const PaintBoxEntry> paintBoxes();

/// The six timers as the window starts them: the painter of the face ticks from the start, the
/// face's stepper waits with interval 0, the animation timers are off until a lesson starts one.
struct TimerEntry {
    Timer timer;
    TimerSettings start;
};

inline constexpr TimerEntry timers[] = {
    {Timer::Timer1, {.enabled = false, .interval = 100}},
    {Timer::Timer2, {.enabled = true, .interval = 0}},
    {Timer::Timer3, {.enabled = true, .interval = 100}},
    {Timer::Timer4, {.enabled = false, .interval = 1000}},
    {Timer::Timer5, {.enabled = false, .interval = 100}},
    {Timer::Timer6, {.enabled = false, .interval = 100}},
};

/// The Tab key's path through the window, from `BitBtn1` round to `BitBtn11`.
std::span<const Item> tabOrder();

/// The one line height the design gives each font; it depends on height and style, so it cannot
/// be read from the font.
int lineHeight(Font font);

} // namespace zarnilo::form
