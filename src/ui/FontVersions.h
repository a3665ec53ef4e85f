// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zarnilo {

/// Where two versions of `family` are installed side by side (Debian's fonts-liberation 1.07
/// beside fonts-liberation2), leaves the program only the newest version that has all four
/// faces, so that the regular, bold, italic and bold italic labels come from one version. Qt
/// otherwise takes each face from whichever version it meets last. Before the application object.
void useOneVersionOf(const QString &family);

} // namespace zarnilo
