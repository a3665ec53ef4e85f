// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers that turn the pictures' tables of runs of pixels into images.

#include <QImage>
#include <QRgb>

namespace zarnilo::pictures {

/// A run of pixels on one row, both end columns included.
struct Run {
    int row;
    int first;
    int last;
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

} // namespace zarnilo::pictures
