#pragma once

#include "form/FormDescription.h"

#include <QFont>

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

/// "Arial" at a character height in pixels and a style.
QFont arialFont(form::Font font);

/// The sans-serif that stands for the About window's "MS Sans Serif", at a pixel height.
QFont sansSerifFont(int pixelHeight, bool bold = false);

} // namespace zarnilo
