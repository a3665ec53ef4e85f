// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include "PixelArt.h"

#include <algorithm>

namespace zarnilo::pictures {

namespace {

using form::Picture;

// ---------------------------------------------------------------------------------------------
// Sphere glyph, 17 × 16: the seven buttons of the left-hand column.

// A glossy warm-grey ball lit from the upper left: a bright spot at columns 4–5, rows 5–6, a
// small reflection low on the right at column 12, row 11, and the darkest pixels on the lower-left
// and upper-right rim. The rim pixels are blends with the ground that stay just off its colour,
// so they are drawn when the ground is left out. Column 16 is ground only. An XPM image, as QImage
// reads it: size, colour count and characters a pixel, a line for each colour, then the rows.
// clang-format off
constexpr const char *sphereXpm[] = {
    "17 16 33 1",
    ". c #ECE9D8", // the ground, also the bottom-left pixel: left out on the buttons
    "@ c #FAFADD", "A c #F3F2D6", "B c #F0EFD2", "C c #E9E8CB", // the bright spot
    "* c #FFFFD4", // the reflection low on the right
    "# c #666358", // the darkest rim
    // from the pale blends at the rim through the mid tones ('m') to dark olive grey
    "a c #E9E6D5", "b c #DAD7C4", "c c #D7D3B9", "d c #D0CCB2", "e c #CCC8AE",
    "f c #CAC5AB", "g c #C5C0A7", "h c #C3BDA4", "i c #BFBAA4", "j c #BFB9A1",
    "k c #BEB8A0", "l c #BCB69F", "m c #B9B39C", "n c #B5B09A", "o c #AEA992",
    "p c #A5A08B", "q c #A09C8A", "r c #9C9885", "s c #96917C", "t c #8F8A78",
    "u c #8C8773", "v c #888370", "w c #827D6B", "x c #797464", "y c #6E6A5C",
    "z c #686558",
    "....acipttpb.....",
    "..abdfhnptxzra...",
    ".abccdfjorvxzta..",
    ".bcccdfhmpswy#r..",
    "adccccegloruxz#b.",
    "cfdc@Adgknpswyzq.",
    "ihfdBCdgknoruxyx.",
    "pnjgeeghkmopsvxz.",
    "tpomljjkllnoqtwx.",
    "ttrponnmlllnoruv.",
    "pxvsrpoonlijmosn.",
    "bzxwusrponjg*lpb.",
    ".rzyxwusqomhegd..",
    ".at#zyxvtrolgca..",
    "..ar#zyxwuspda...",
    "....bqxzxvnb.....",
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Arrows: the four arrows of `Panel3` and its stores; the right arrow is also the glyph of
// `BitBtn3` and `BitBtn8`.

constexpr QRgb arrowGround = form::panelColour.value;
constexpr QRgb arrowColour = glyphColour;

// A number that grows or shrinks with the head line: base + step × line.
struct Linear {
    int base;
    int step;
    constexpr int at(int line) const { return base + step * line; }
};

enum class Lines : bool { Rows,
                          Columns };

// A triangular head and a rectangular shaft. The head is a run of lines (rows for the up and down
// arrows, columns for the left and right ones); each line covers a stretch across it that
// narrows towards the tip. The shaft covers whole lines with a fixed stretch across.
struct Arrow {
    Picture picture;
    int width, height;
    Lines lines;
    int headFirst, headLast;
    Linear acrossFrom, acrossTo;
    int shaftFirst, shaftLast;
    int shaftFrom, shaftTo;
};

// clang-format off
constexpr Arrow arrows[] = {
    //                    size     lines           head   line i covers        shaft   across
    {Picture::UpArrow,    25, 22, Lines::Rows,    1, 12, {13, -1}, {11, +1},  13, 20,  7, 17},
    {Picture::DownArrow,  25, 22, Lines::Rows,    9, 20, {-8, +1}, {32, -1},   1,  8,  7, 17},
    {Picture::LeftArrow,  22, 25, Lines::Columns, 1, 12, {13, -1}, {11, +1},  13, 20,  7, 17},
    {Picture::RightArrow, 22, 25, Lines::Columns, 9, 20, {-8, +1}, {32, -1},   1,  8,  7, 17},
};
// clang-format on

QImage drawArrow(const Arrow &arrow)
{
    QImage image = filled(arrow.width, arrow.height, arrowGround);
    auto set = [&](int line, int across) {
        if (arrow.lines == Lines::Rows)
            image.setPixel(across, line, arrowColour);
        else
            image.setPixel(line, across, arrowColour);
    };
    for (int line = arrow.headFirst; line <= arrow.headLast; ++line)
        for (int across = arrow.acrossFrom.at(line); across <= arrow.acrossTo.at(line); ++across)
            set(line, across);
    for (int line = arrow.shaftFirst; line <= arrow.shaftLast; ++line)
        for (int across = arrow.shaftFrom; across <= arrow.shaftTo; ++across)
            set(line, across);
    return image;
}

QImage arrowPicture(Picture which)
{
    const auto found = std::ranges::find(arrows, which, &Arrow::picture);
    return drawArrow(*found);
}

// ---------------------------------------------------------------------------------------------
// Tick glyph, 32 × 26: `BitBtn4` and `BitBtn10`. A short stroke falling from the upper left and
// a long, thicker one rising to the upper right, meeting at the bottom. Rows not listed are
// ground.

constexpr QRgb tickGround = 0xECE9D8;
constexpr QRgb tickColour = glyphColour;

// clang-format off
constexpr Run tickRuns[] = {
    // row, columns
    {2, 25, 27},
    {3, 24, 28},
    {4, 24, 28},
    {5, 23, 28},
    {6, 22, 28},
    {7, 21, 27},
    {8, 21, 26},
    {9, 20, 25},
    {10, 19, 24},
    {11, 5, 5},  {11, 18, 23},
    {12, 4, 6},  {12, 17, 22},
    {13, 4, 7},  {13, 16, 21},
    {14, 5, 8},  {14, 15, 20},
    {15, 6, 8},  {15, 14, 19},
    {16, 6, 9},  {16, 13, 18},
    {17, 7, 10}, {17, 12, 17},
    {18, 8, 16},
    {19, 8, 15},
    {20, 9, 14},
    {21, 10, 13},
    {22, 11, 11},
};
// clang-format on

QImage tickPicture()
{
    QImage image = filled(32, 26, tickGround);
    for (const Run &run : tickRuns)
        paint(image, run, tickColour);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Brace, 96 × 16: `Image1` and `Image2` of `Panel1`, a thin curly brace opening upwards under a
// row of digits, its point towards the remark below. White is its ground and is left out.

constexpr QRgb braceGround = 0xFFFFFF;

struct ColouredRun {
    Run run;
    QRgb colour;
};

constexpr ColouredRun braceRuns[] = {
    // the two arms; column 48 of row 7 stays white
    {{7, 7, 47}, braceInk},
    {{7, 49, 89}, braceInk},
    // the point
    {{8, 48, 48}, braceInk},
    {{9, 48, 48}, braceInk},
    // the ends turning up, and their smoothing
    {{6, 6, 6}, braceInk},
    {{6, 90, 90}, braceInk},
    {{6, 5, 5}, braceEndShade},
    {{6, 91, 91}, braceEndShade},
    {{5, 4, 4}, braceEndTipShade},
    {{5, 92, 92}, braceEndTipShade},
    {{6, 7, 7}, braceLeftInnerShade},
    {{6, 88, 88}, braceRightInnerShade},
};

QImage bracePicture()
{
    QImage image = filled(96, 16, braceGround);
    for (const auto &[run, colour] : braceRuns)
        paint(image, run, colour);
    return image;
}

/// 32-bit formats whose pixels can be copied as QRgb words.
QImage as32Bit(const QImage &image)
{
    if (image.depth() == 32)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

QImage picture(form::Picture which)
{
    switch (which) {
    case Picture::Sphere:
        return QImage(sphereXpm).convertToFormat(QImage::Format_RGB32);
    case Picture::Arrow: // the arrow glyph is, pixel for pixel, the right arrow
        return arrowPicture(Picture::RightArrow);
    case Picture::Tick:
        return tickPicture();
    case Picture::Brace:
        return bracePicture();
    case Picture::UpArrow:
    case Picture::LeftArrow:
    case Picture::DownArrow:
    case Picture::RightArrow:
        return arrowPicture(which);
    }
    return {};
}

QRgb transparentColour(const QImage &image)
{
    if (image.isNull())
        return 0;
    return image.pixel(0, image.height() - 1) & RGB_MASK;
}

QImage withoutBottomLeftColour(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    const QRgb key = transparentColour(image) | ~RGB_MASK; // as an opaque image holds it
    QImage kept = opaque.createMaskFromColor(key, Qt::MaskOutColor);
    kept.setColorTable({qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255)}); // read as alpha: left out, kept
    QImage result = opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.setAlphaChannel(kept.convertToFormat(QImage::Format_Alpha8));
    return result;
}

// By hand: Qt's nearest-neighbour scaling (QImage::scaled with Qt::FastTransformation) takes its
// pixels elsewhere than under the target pixels' centres (four rows made six: Qt's 0 0 1 2 2 3,
// the centres' 0 1 1 2 3 3), which would move pixels of the braces and arrows as they are drawn.
QImage stretched(const QImage &image, QSize size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    const QImage source = as32Bit(image);
    if (size == source.size())
        return source;
    QImage result(size, source.format());
    const int sw = source.width(), sh = source.height();
    const int dw = size.width(), dh = size.height();
    // Each target pixel takes the source pixel under its centre.
    for (int y = 0; y < dh; ++y) {
        const int sy = (2 * y + 1) * sh / (2 * dh);
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
        auto *to = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < dw; ++x)
            to[x] = from[(2 * x + 1) * sw / (2 * dw)];
    }
    return result;
}

} // namespace zarnilo::pictures
