// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon: a white card with cut corners bearing "x²", in the colours of the standard
// 16-colour palette, transparent outside the card.

#include "Pictures.h"

namespace zarnilo::pictures {

namespace {

// The card covers columns 2–28 and rows 5–27, cut by two pixels at its corners. The italic x
// lies in columns 10–17, rows 15–21; the raised 2 in columns 17–22, rows 9–16, its foot along
// row 16. Coloured pixels smooth the strokes' edges. An XPM image, as QImage reads it: size,
// colour count and characters a pixel, a line for each colour, then a string for each row.
// clang-format off
constexpr const char *iconXpm[] = {
    "32 32 8 1",
    ". c None", // transparent
    "w c #FFFFFF", // white
    "# c #000000", // black
    "s c #C0C0C0", // silver
    "o c #808000", // olive
    "t c #008080", // teal
    "m c #800000", // maroon
    "n c #000080", // navy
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
// clang-format on

} // namespace

QImage mainIcon()
{
    return QImage(iconXpm).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage mainIcon(int size)
{
    if (size <= 0 || size % mainIconSize != 0)
        return {};
    // A whole multiple: Qt's nearest-neighbour scaling makes each pixel a square block.
    return mainIcon().scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace zarnilo::pictures
