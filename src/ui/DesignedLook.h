// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DesktopPreferences.h"
#include "FormDescription.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPalette>

namespace zarnilo {

/// The About window's title and links.
inline constexpr form::Rgb navy{0x000080};

/// The window's system colours as designed: a light neutral face, black text, white edges and
/// grey shadows, for every role and colour group Qt draws with. These are Qt's own colours on a
/// desktop without a theme; a dark desktop theme would put the design's black texts, navy links
/// and light hatches on a dark face.
QPalette designedPalette();

/// The system colours of a look: the designed palette, or a high-contrast one.
QPalette lookPalette(Contrast contrast);

/// Gives the whole program the designed look, or one of its two high-contrast forms: the look's
/// palette, also for Qt's own popups (an edit's context menu), the look's colours for what the
/// windows draw themselves, and Qt's Fusion style, whose buttons and edits take their colours
/// from the palette alone. Palette and style are given back whenever a desktop theme replaces
/// them while the program runs. Needs the application object. Called again while the program
/// runs, it turns every window to the new look.
void useDesignedLook(Contrast contrast = Contrast::Designed);

/// The look the program shows now.
Contrast lookContrast();

/// What a designed colour of the form, the pictures or the About window is drawn as in the look
/// the program shows now. Colours that reach their contrast as designed stay.
QColor lookColour(form::Rgb designed);

/// A picture with each of its designed colours as the look now shows it.
QImage inLook(const QImage &picture);

/// Sent to every widget when the look changes while the program runs: a widget that keeps a
/// designed colour of its own (in its palette or in a picture) takes the new look's.
QEvent::Type lookChangeEvent();

} // namespace zarnilo
