// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every picture of the program, drawn pixel for pixel from tables: the button glyphs, the braces
// and arrows of the explanation panels, the happy and sad face frames and the program's icon.
// Nothing is loaded from a file. Qt Gui only, so the window and the tests share the same pixels.

#include "Items.h"
#include "FormDescription.h"

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>

class QPainter;

namespace zarnilo::pictures {

/// The colours of the signs, named for the looks that draw them otherwise: the tick and the
/// arrows, and the braces' ink with the shades that smooth their turned-up ends.
inline constexpr QRgb glyphColour = 0xBDCCB8; // pale grey-green
inline constexpr QRgb braceInk = 0x000000;
inline constexpr QRgb braceEndShade = 0x686868;
inline constexpr QRgb braceEndTipShade = 0x4D4D4D;
inline constexpr QRgb braceLeftInnerShade = 0xE1E1E1;
inline constexpr QRgb braceRightInnerShade = 0xF0F0F0;

/// The picture as it is stored: opaque 24-bit colour (QImage::Format_RGB32), ground included.
/// Sphere 17 × 16, arrow glyph and right arrow 22 × 25, tick 32 × 26, brace 96 × 16,
/// left arrow 22 × 25, up and down arrows 25 × 22.
QImage picture(form::Picture which);

/// The colour that a glyph or a brace leaves out: that of its bottom-left pixel.
QRgb transparentColour(const QImage &image);

/// A copy (Format_ARGB32_Premultiplied) in which every pixel of exactly the bottom-left pixel's
/// colour is fully transparent and every other pixel fully opaque: how the buttons draw their
/// glyphs and `Panel1` its braces.
QImage withoutBottomLeftColour(const QImage &image);

/// The image scaled to a picture item's size, independently in each direction, by nearest
/// neighbour: no pixel is blended with its neighbours, so hard transparency stays hard and the
/// arrows keep their two colours. Same format as the input (32-bit); a null image for an empty
/// size or a null input.
QImage stretched(const QImage &image, QSize size);

inline constexpr int faceSize = 40;
using zarnilo::faceFrameCount; // frames per image set, as the logic counts them

/// Frame `frame` of a face image set, 40 × 40, Format_ARGB32_Premultiplied: masked pixels fully
/// transparent, the face's pixels fully opaque. Happy frames 8 and 9 and sad frame 9 are empty;
/// sad frames 4 to 8 have no ring. A null image for a frame outside 0 to 9.
QImage faceFrame(ImageSet set, int frame);

/// Writes the frame's opaque pixels at `at` in their own colours and leaves every masked pixel
/// as it was, whatever the painter's composition mode or opacity. Nothing is cleared first, so a
/// frame lands on whatever earlier frames left there. A frame outside 0 to 9 draws nothing.
void drawFaceFrame(QPainter &painter, QPoint at, ImageSet set, int frame);

inline constexpr int mainIconSize = 32;

/// The program's icon, 32 × 32, Format_ARGB32_Premultiplied, transparent outside its card.
QImage mainIcon();

/// The icon at `size` × `size` for the desktop's icon theme: each pixel becomes a square block,
/// so the icon stays crisp. Only whole multiples of 32 (64, 128, 256...) are offered; any other
/// size gives a null image rather than a blurred or uneven one.
QImage mainIcon(int size);

} // namespace zarnilo::pictures
