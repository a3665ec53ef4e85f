// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QFont>

class QWidget;

namespace zarnilo {

/// Settings that must be in place before the application object exists: the glyph hinting with
/// which Liberation Sans advances exactly as Arial does.
void prepareFontRendering();

/// Registers the Liberation Sans that ships with the program, for systems without Arial.
/// Needs the application object.
void registerFonts();

/// The family that stands for "Arial": Arial itself where installed, else Liberation Sans, which
/// has the same metrics.
QString arialFamily();

/// "Arial" at a character height in pixels and a style, hinted for a screen without scaling.
QFont arialFont(form::Font font);

/// The sans-serif that stands for the About window's "MS Sans Serif", at a pixel height: the same
/// face as the main window's, so that both windows look alike wherever they run.
QFont sansSerifFont(int pixelHeight, bool bold = false);

/// The glyph hinting for a screen of this device pixel ratio: full hinting on an unscaled screen,
/// where it gives the designed widths, and the platform's own everywhere else.
QFont::HintingPreference hintingFor(qreal devicePixelRatio);

/// Gives every font that `window` and its items set themselves the hinting for the window's
/// device pixel ratio, now and whenever the window is shown or moves to another screen.
void followDevicePixelRatio(QWidget *window);

/// Gives every font that `window` and its items set themselves the hinting for the window's
/// device pixel ratio now: for items made after the window was shown.
void fitFontsToDevicePixelRatio(QWidget *window);

} // namespace zarnilo
