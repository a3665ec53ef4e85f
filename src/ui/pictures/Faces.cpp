// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two face image sets of the feedback animation: `buzia1`, the yellow smiling face, and
// `buzia2`, the red frowning one. Frame 0 is the strongest face; each higher frame is paler,
// fading towards white, and the last frames are empty.

#include "Pictures.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace zarnilo::pictures {

namespace {

/// Rows firstRow–lastRow by columns firstColumn–lastColumn, ends included.
struct Block {
    int firstRow, lastRow;
    int firstColumn, lastColumn;
};

/// An upright oval eye 4 columns wide and 7 rows tall whose top-left corner is at the given
/// column and row; its top and bottom rows hold only the middle two columns.
constexpr std::array<Block, 3> eye(int column, int row)
{
    return {{{row, row, column + 1, column + 2},
             {row + 1, row + 5, column, column + 3},
             {row + 6, row + 6, column + 1, column + 2}}};
}

template <std::size_t... N>
constexpr auto joined(const std::array<Block, N> &...parts)
{
    std::array<Block, (N + ...)> all{};
    std::size_t next = 0;
    ((std::ranges::copy(parts, all.begin() + next), next += N), ...);
    return all;
}

/// Where a face's pixels lie. The outline is a circle one pixel wide, symmetric left to right
/// and top to bottom; only its upper left quarter is listed.
struct FaceShape {
    int mirrorColumns; // column c matches column mirrorColumns − c
    int mirrorRows;    // row r matches row mirrorRows − r
    std::span<const Block> outlineQuarter;
    std::span<const Block> eyes;
    std::span<const Block> mouth;      // in the line colour
    std::span<const Block> mouthShade; // in the shade colour
};

/// The colours of one frame; an outline without colour is transparent.
struct FaceColours {
    QRgb fill;
    QRgb line;
    QRgb shade;
    std::optional<QRgb> outline;
};

// ---- the happy face, `buzia1`: outline inside columns 4–35, rows 2–33 ----------------------

// clang-format off
constexpr Block happyOutlineQuarter[] = {
    // rows,   columns
    {2, 2,    16, 19},
    {3, 3,    13, 15},
    {4, 4,    11, 12},
    {5, 5,    10, 11},
    {6, 6,     9,  9},
    {7, 7,     8,  8},
    {8, 8,     7,  7},
    {9, 9,     6,  7},
    {10, 10,   6,  6},
    {11, 13,   5,  5},
    {14, 17,   4,  4},
};
// clang-format on

constexpr auto happyEyes = joined(eye(14, 10), eye(22, 10));

// The smile, one pixel wide: down column 12, along row 27, up column 28.
// clang-format off
constexpr Block happySmile[] = {
    {20, 22,  12, 12},
    {23, 23,  13, 13},
    {24, 24,  13, 14},
    {25, 25,  14, 15},
    {26, 26,  15, 16},
    {27, 27,  17, 23},
    {26, 26,  24, 25},
    {25, 25,  25, 26},
    {24, 24,  26, 27},
    {23, 23,  27, 27},
    {20, 22,  28, 28},
};
// clang-format on

constexpr FaceShape happyShape{39, 35, happyOutlineQuarter, happyEyes, happySmile, {}};

struct HappyColours {
    QRgb fill;
    QRgb line; // also the outline's colour
};

constexpr HappyColours happyColours[] = {
    // fill     line
    {0xFFFF00, 0x000000}, // 0
    {0xFFFF31, 0x313131}, // 1
    {0xFFFF4A, 0x4A4A4A}, // 2
    {0xFFFF6B, 0x6B6B6B}, // 3
    {0xFFFF84, 0x848484}, // 4
    {0xFFFF9C, 0x9C9C9C}, // 5
    {0xFFFFB5, 0xB5B5B5}, // 6
    {0xFFFFD6, 0xD6D6D6}, // 7
    // 8 and 9 are empty
};

// ---- the sad face, `buzia2`: 2 pixels right of and below the happy one, ring inside columns 6–37,
//      rows 4–35

// clang-format off
constexpr Block sadRingQuarter[] = {
    // rows,   columns
    {4, 4,    18, 21},
    {5, 5,    15, 17},
    {6, 6,    13, 14},
    {7, 7,    12, 12},
    {8, 8,    11, 11},
    {9, 9,    10, 10},
    {10, 10,   9,  9},
    {11, 12,   8,  8},
    {13, 15,   7,  7},
    {16, 19,   6,  6},
};
// clang-format on

constexpr auto sadEyes = joined(eye(16, 12), eye(24, 12));

// The frown, two pixels thick: the upper pixel in the line colour...
// clang-format off
constexpr Block sadFrown[] = {
    {21, 21,  19, 24},
    {22, 22,  17, 18}, {22, 22,  25, 26},
    {23, 23,  15, 16}, {23, 23,  27, 28},
    {24, 24,  14, 14}, {24, 24,  29, 29},
    {25, 25,  13, 13}, {25, 25,  30, 30},
    {26, 27,  12, 12}, {26, 27,  31, 31},
};
// clang-format on

// ...and the lower one, on the inner side of the line, in the shade colour.
// clang-format off
constexpr Block sadFrownShade[] = {
    {22, 22,  19, 24},
    {23, 23,  17, 18}, {23, 23,  25, 26},
    {24, 24,  15, 16}, {24, 24,  27, 28},
    {25, 25,  14, 14}, {25, 25,  29, 29},
    {26, 27,  13, 13}, {26, 27,  30, 30},
};
// clang-format on

constexpr FaceShape sadShape{43, 39, sadRingQuarter, sadEyes, sadFrown, sadFrownShade};

constexpr std::optional<QRgb> asFill = std::nullopt;
constexpr std::optional<QRgb> noRing = std::nullopt; // the ring's pixels are transparent

struct SadColours {
    QRgb fill;
    QRgb line;
    std::optional<QRgb> shade;
    std::optional<QRgb> ring;
};

// clang-format off
constexpr SadColours sadColours[] = {
    // fill     line      shade     ring
    {0xFF0000, 0x000000, 0x9C0000, 0x7B7B7B}, // 0
    {0xFF1818, 0x181818, 0xB51818, 0x9C9C9C}, // 1
    {0xFF4A4A, 0x4A4A4A, 0xE74A4A, 0xCECECE}, // 2
    {0xFF6B6B, 0x6B6B6B, asFill,   0xE7E7E7}, // 3
    {0xFF8484, 0x848484, asFill,   noRing},   // 4: the face is one pixel smaller all round
    {0xFF9C9C, 0x9C9C9C, asFill,   noRing},   // 5
    {0xFFB5B5, 0xB5B5B5, asFill,   noRing},   // 6
    {0xFFD6D6, 0xD6D6D6, asFill,   noRing},   // 7
    {0xFFEFEF, 0xEFEFEF, asFill,   noRing},   // 8
    // 9 is empty
};
// clang-format on

QImage emptyFrame()
{
    QImage image(faceSize, faceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawFace(const FaceShape &shape, const FaceColours &colours)
{
    QImage image = emptyFrame();
    auto set = [&](int column, int row, QRgb colour) {
        image.setPixel(column, row, colour | 0xFF000000u);
    };
    auto forEach = [](std::span<const Block> blocks, auto &&action) {
        for (const Block &b : blocks)
            for (int row = b.firstRow; row <= b.lastRow; ++row)
                for (int column = b.firstColumn; column <= b.lastColumn; ++column)
                    action(column, row);
    };

    bool outline[faceSize][faceSize] = {};
    forEach(shape.outlineQuarter, [&](int column, int row) {
        const int mirroredColumn = shape.mirrorColumns - column;
        const int mirroredRow = shape.mirrorRows - row;
        outline[row][column] = outline[row][mirroredColumn] = true;
        outline[mirroredRow][column] = outline[mirroredRow][mirroredColumn] = true;
    });

    // The fill: every pixel between a row's outermost outline pixels that is not outline itself.
    for (int row = 0; row < faceSize; ++row) {
        int left = -1, right = -1;
        for (int column = 0; column < faceSize; ++column)
            if (outline[row][column]) {
                if (left < 0)
                    left = column;
                right = column;
            }
        for (int column = left + 1; left >= 0 && column < right; ++column)
            if (!outline[row][column])
                set(column, row, colours.fill);
    }
    if (colours.outline)
        for (int row = 0; row < faceSize; ++row)
            for (int column = 0; column < faceSize; ++column)
                if (outline[row][column])
                    set(column, row, *colours.outline);

    forEach(shape.eyes, [&](int column, int row) { set(column, row, colours.line); });
    forEach(shape.mouth, [&](int column, int row) { set(column, row, colours.line); });
    forEach(shape.mouthShade, [&](int column, int row) { set(column, row, colours.shade); });
    return image;
}

std::array<QImage, faceFrameCount> happyFrames()
{
    std::array<QImage, faceFrameCount> frames;
    for (int n = 0; n < faceFrameCount; ++n) {
        if (n < int(std::size(happyColours))) {
            const auto [fill, line] = happyColours[n];
            frames[n] = drawFace(happyShape, {fill, line, fill, line});
        } else {
            frames[n] = emptyFrame();
        }
    }
    return frames;
}

std::array<QImage, faceFrameCount> sadFrames()
{
    std::array<QImage, faceFrameCount> frames;
    for (int n = 0; n < faceFrameCount; ++n) {
        if (n < int(std::size(sadColours))) {
            const auto [fill, line, shade, ring] = sadColours[n];
            frames[n] = drawFace(sadShape, {fill, line, shade.value_or(fill), ring});
        } else {
            frames[n] = emptyFrame();
        }
    }
    return frames;
}

} // namespace

QImage faceFrame(ImageSet set, int frame)
{
    if (frame < 0 || frame >= faceFrameCount)
        return {};
    // Drawn once: the painter asks for a frame ten times a second.
    static const std::array<QImage, faceFrameCount> happy = happyFrames();
    static const std::array<QImage, faceFrameCount> sad = sadFrames();
    return set == ImageSet::buzia1 ? happy[frame] : sad[frame];
}

void drawFaceFrame(QPainter &painter, QPoint at, ImageSet set, int frame)
{
    const QImage image = faceFrame(set, frame);
    if (image.isNull())
        return;
    // Masked drawing: opaque pixels replace what is there, transparent ones leave it, which only
    // holds when the source is laid over the target at full strength.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
    painter.drawImage(at, image);
    painter.restore();
}

} // namespace zarnilo::pictures
