// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Contrast as WCAG 2 measures it, read from the pixels a window draws: the relative luminance of
// sRGB colours, and the ratio (L1 + 0.05) / (L2 + 0.05) between the lighter and the darker.

#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace zarnilo::testing {

inline double relativeLuminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

inline double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The pixels of `area` in `image`.
inline std::vector<QRgb> pixelsOf(const QImage &image, const QRect &area)
{
    std::vector<QRgb> pixels;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            pixels.push_back(image.pixel(x, y));
    return pixels;
}

/// How a text or a sign stands against its ground: its ink is the colour in `drawn` that stands
/// out most from the ground behind it (`ground`: the same place with the text or sign away), and
/// the ratio is that ink's against the ground colour nearest to it in luminance. Antialiased edge
/// pixels lie between the two; the ink's own colour is what the eye reads the strokes by.
struct InkOnGround {
    QRgb ink = 0;
    QRgb ground = 0;
    double ratio = 0;
};

inline InkOnGround inkOnGround(const std::vector<QRgb> &drawn, const std::vector<QRgb> &ground)
{
    InkOnGround best;
    if (drawn.empty() || ground.empty())
        return best;
    const auto [darkest, lightest] = std::ranges::minmax(ground, {}, relativeLuminance);
    for (QRgb pixel : drawn) {
        const double l = relativeLuminance(pixel);
        // The ground colour nearest to this pixel in luminance, from below or above.
        QRgb nearest = l <= relativeLuminance(darkest) ? darkest : lightest;
        if (l > relativeLuminance(darkest) && l < relativeLuminance(lightest))
            nearest = pixel; // inside the ground's range: no contrast at all
        const double ratio = contrastRatio(pixel, nearest);
        if (ratio > best.ratio)
            best = {pixel, nearest, ratio};
    }
    return best;
}

/// What is wrong with a focus mark, seen as the pixels that changed from `before` to `focused`
/// (same size): every one of them must stand `minimum` : 1 or more against what it replaced, and
/// they must run round `area` as a line two pixels wide on each side. Empty when all is well.
inline QString focusMarkFault(const QImage &before, const QImage &focused, double minimum, double *weakest = nullptr)
{
    QRect changed;
    double lowest = 1e9;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == focused.pixel(x, y))
                continue;
            changed |= QRect(x, y, 1, 1);
            lowest = std::min(lowest, contrastRatio(before.pixel(x, y), focused.pixel(x, y)));
        }
    if (changed.isEmpty())
        return QStringLiteral("no mark of the focus");
    if (weakest)
        *weakest = lowest;
    if (lowest < minimum)
        return QStringLiteral("a pixel of the mark stands only %1:1 against the unfocused look").arg(lowest, 0, 'f', 2);
    const auto marked = [&](int x, int y) { return before.pixel(x, y) != focused.pixel(x, y); };
    const QPoint middle = changed.center();
    const bool twoWide = marked(middle.x(), changed.top()) && marked(middle.x(), changed.top() + 1) &&
                         marked(middle.x(), changed.bottom()) && marked(middle.x(), changed.bottom() - 1) &&
                         marked(changed.left(), middle.y()) && marked(changed.left() + 1, middle.y()) &&
                         marked(changed.right(), middle.y()) && marked(changed.right() - 1, middle.y());
    if (!twoWide)
        return QStringLiteral("the mark is not a line two pixels wide on every side");
    return {};
}

/// The colour most pixels of `image` have: the ground of a text.
inline QRgb mostCommonColour(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (QRgb pixel : pixelsOf(image, image.rect()))
        ++counts[pixel];
    return std::ranges::max_element(counts, {}, [](const auto &entry) { return entry.second; })->first;
}

/// What is wrong with a focused link's mark, from its rectangle unfocused (`before`) and focused:
/// its ground, wherever the text does not lie, changes to one colour that stands `minimum` : 1 or
/// more against the ground it replaced, and its text reads `text` : 1 or more on that new ground.
inline QString linkMarkFault(const QImage &before, const QImage &focused, double minimum, double text,
                             double *groundChange = nullptr, double *textOnMark = nullptr)
{
    const QRgb oldGround = mostCommonColour(before), newGround = mostCommonColour(focused);
    std::vector<QRgb> drawn;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == oldGround && focused.pixel(x, y) != newGround)
                return QStringLiteral("the ground at %1, %2 is not the mark's colour").arg(x).arg(y);
            if (focused.pixel(x, y) != newGround)
                drawn.push_back(focused.pixel(x, y));
        }
    const double change = contrastRatio(oldGround, newGround);
    const double reads = inkOnGround(drawn, {newGround}).ratio;
    if (groundChange)
        *groundChange = change;
    if (textOnMark)
        *textOnMark = reads;
    if (change < minimum)
        return QStringLiteral("the mark stands only %1:1 against the unfocused ground").arg(change, 0, 'f', 2);
    if (reads < text)
        return QStringLiteral("the text reads only %1:1 on the mark").arg(reads, 0, 'f', 2);
    return {};
}

} // namespace zarnilo::testing
