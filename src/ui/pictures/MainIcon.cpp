// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon: a white card with cut corners bearing "x²", in the colours of the standard
// 16-colour palette, transparent outside the card.

#include "Pictures.h"

#include "PixelArt.h"

namespace zarnilo::pictures {

namespace {

// The card covers columns 2–28 and rows 5–27, cut by two pixels at its corners. The italic x
// lies in columns 10–17, rows 15–21; the raised 2 in columns 17–22, rows 9–16, its foot along
// row 16. Coloured pixels smooth the strokes' edges.
constexpr std::string_view iconArt[] = {
    "................................", //  0
    "................................",
    "................................",
    "................................",
    "................................",
    "....wwwwwwwwwwwwwwwwwwwwwww.....", //  5
    "...wwwwwwwwwwwwwwwwwwwwwwwww....",
    "..wwwwwwwwwwwwwwwwwwwwwwwwwww...",
    "..wwwwwwwwwwwwwwwwwwwwwwwwwww...",
    "..wwwwwwwwwwwwwwwwn###swwwwww...",
    "..wwwwwwwwwwwwwww#mwwt#wwwwww...", // 10
    "..wwwwwwwwwwwwwwwwwwwo#wwwwww...",
    "..wwwwwwwwwwwwwwwwwwn#mwwwwww...",
    "..wwwwwwwwwwwwwwwwwt#swwwwwww...",
    "..wwwwwwwwwwwwwwwwo#swwwwwwww...",
    "..wwwwwwwwws##sw#s#wwwwwwwwww...", // 15
    "..wwwwwwwwwws##t#n#####wwwwww...",
    "..wwwwwwwwwwwo##mwwwwwwwwwwww...",
    "..wwwwwwwwwwws##swwwwwwwwwwww...",
    "..wwwwwwwwwwwn##owwwwwwwwwwww...",
    "..wwwwwwwww##ms##wwwwwwwwwwww...", // 20
    "..wwwwwwww##sww##swwwwwwwwwww...",
    "..wwwwwwwwwwwwwwwwwwwwwwwwwww...",
    "..wwwwwwwwwwwwwwwwwwwwwwwwwww...",
    "..wwwwwwwwwwwwwwwwwwwwwwwwwww...",
    "..wwwwwwwwwwwwwwwwwwwwwwwwwww...", // 25
    "...wwwwwwwwwwwwwwwwwwwwwwwww....",
    "....wwwwwwwwwwwwwwwwwwwwwww.....",
    "................................",
    "................................",
    "................................", // 30
    "................................",
};

constexpr PaletteEntry iconPalette[] = {
    {'.', 0x00000000}, // transparent
    {'w', 0xFFFFFFFF}, // white
    {'#', 0xFF000000}, // black
    {'s', 0xFFC0C0C0}, // silver
    {'o', 0xFF808000}, // olive
    {'t', 0xFF008080}, // teal
    {'m', 0xFF800000}, // maroon
    {'n', 0xFF000080}, // navy
};

} // namespace

QImage mainIcon()
{
    return fromArt(iconArt, iconPalette, QImage::Format_ARGB32_Premultiplied);
}

QImage mainIcon(int size)
{
    if (size <= 0 || size % mainIconSize != 0)
        return {};
    return stretched(mainIcon(), QSize(size, size));
}

} // namespace zarnilo::pictures
