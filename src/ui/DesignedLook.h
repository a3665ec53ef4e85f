// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

namespace zarnilo {

/// The window's system colours as designed: a light neutral face, black text, white edges and
/// grey shadows, for every role and colour group Qt draws with. These are Qt's own colours on a
/// desktop without a theme; a dark desktop theme would put the design's black texts, navy links
/// and light hatches on a dark face.
QPalette designedPalette();

/// Gives the whole program the designed look: the designed palette, also for Qt's own popups
/// (an edit's context menu), and Qt's Fusion style, whose buttons and edits take their colours
/// from that palette alone. Both are given back whenever a desktop theme replaces them while
/// the program runs. Needs the application object; before any window is made.
void useDesignedLook();

} // namespace zarnilo
