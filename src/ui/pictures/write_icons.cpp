// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon for the desktop's icon theme: <folder>/<size>/<id>.png for each size,
// and <folder>/scalable/<id>.svg for the word "scalable". Every size comes from the one 32-pixel
// table, each of its pixels a square: whole multiples enlarge it, the other sizes average an
// enlargement down, and the SVG draws the squares themselves, so it stays crisp at any size.

#include "Pictures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <numeric>

namespace {

using zarnilo::pictures::mainIcon;
using zarnilo::pictures::mainIconSize;

QImage iconAt(int size)
{
    if (size % mainIconSize == 0)
        return mainIcon(size);
    // An enlargement by whole factors that the size divides, then averaged down: each table pixel
    // keeps its square's share of every output pixel.
    const int enlarged = std::lcm(size, mainIconSize);
    return mainIcon(enlarged).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// One <rect> per run of same-coloured pixels in a row, which is the same squares side by side.
QString iconSvg()
{
    const QImage icon = mainIcon().convertToFormat(QImage::Format_ARGB32);
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << mainIconSize << "\" height=\"" << mainIconSize
        << "\" viewBox=\"0 0 " << mainIconSize << ' ' << mainIconSize << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width();) {
            const QRgb colour = icon.pixel(x, y);
            int end = x + 1;
            while (end < icon.width() && icon.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) != 0) {
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x << "\" height=\"1\" fill=\""
                    << QColor(colour).name() << '"';
                if (qAlpha(colour) != 255)
                    out << " fill-opacity=\"" << qAlpha(colour) / 255.0 << '"';
                out << "/>\n";
            }
            x = end;
        }
    }
    out << "</svg>\n";
    return svg;
}

bool writeSvg(const QString &folder, const QString &id)
{
    QFile file(QStringLiteral("%1/scalable/%2.svg").arg(folder, id));
    return QDir().mkpath(folder + QStringLiteral("/scalable")) && file.open(QIODevice::WriteOnly) &&
           file.write(iconSvg().toUtf8()) > 0;
}

bool writePng(const QString &folder, const QString &id, int size)
{
    const QImage icon = size > 0 ? iconAt(size) : QImage();
    const QString path = QStringLiteral("%1/%2/%3.png").arg(folder).arg(size).arg(id);
    return !icon.isNull() && QDir().mkpath(QStringLiteral("%1/%2").arg(folder).arg(size)) && icon.save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <folder> <id> <size>|scalable...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const QString size = QString::fromLocal8Bit(argv[i]);
        const bool written = size == QLatin1String("scalable") ? writeSvg(folder, id) : writePng(folder, id, size.toInt());
        if (!written) {
            std::fprintf(stderr, "cannot write the %s icon under %s\n", argv[i], qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
