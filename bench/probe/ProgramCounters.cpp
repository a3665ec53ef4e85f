// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Zarnilo's own counter for the probe: the paint events its two face boxes have seen, as they
// count them themselves.
#include "Probe.h"

#include "FaceBox.h"
#include "formatka4_Unit.h"

#include <QApplication>

namespace {

long long faceBoxPaints()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<zarnilo::TFormatka4 *>(widget))
            return window->display().faceBox(zarnilo::Item::PaintBox1)->paintCount() +
                   window->display().faceBox(zarnilo::Item::PaintBox2)->paintCount();
    return -1;
}

[[maybe_unused]] const bool registered = (bench::addCounter("facebox_paints", faceBoxPaints), true);

} // namespace
