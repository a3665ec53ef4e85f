// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers that turn the pictures' tables into images: runs of pixels and character art.

#include <QImage>
#include <QRgb>

#include <span>
#include <string_view>

namespace zarnilo::pictures {

/// A run of pixels on one row, both end columns included.
struct Run {
    int row;
    int first;
    int last;
};

/// One character of a piece of character art and its colour; '.'-style keys stand for a ground
/// or for "transparent", as the art says.
struct PaletteEntry {
    char key;
    QRgb colour; // 0xRRGGBB, or 0xAARRGGBB for art with transparency
};

/// An opaque picture of one colour.
inline QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour | 0xFF000000u);
    return image;
}

inline void paint(QImage &image, const Run &run, QRgb colour)
{
    for (int column = run.first; column <= run.last; ++column)
        image.setPixel(column, run.row, colour | 0xFF000000u);
}

/// Character art, one string a row and one character a pixel, coloured through the palette.
/// With `format` Format_RGB32 every colour is opaque; otherwise the palette's alpha counts.
inline QImage fromArt(std::span<const std::string_view> rows, std::span<const PaletteEntry> palette,
                      QImage::Format format = QImage::Format_RGB32)
{
    const bool opaque = format == QImage::Format_RGB32;
    QImage image(int(rows.front().size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        Q_ASSERT(rows[y].size() == rows.front().size());
        for (int x = 0; x < image.width(); ++x) {
            const char key = rows[y][x];
            QRgb colour = 0;
            bool known = false;
            for (const PaletteEntry &entry : palette)
                if (entry.key == key) {
                    colour = entry.colour;
                    known = true;
                    break;
                }
            Q_ASSERT_X(known, "fromArt", "a character missing from the palette");
            image.setPixel(x, y, opaque ? (colour | 0xFF000000u) : colour);
        }
    }
    return image.convertToFormat(format);
}

} // namespace zarnilo::pictures
