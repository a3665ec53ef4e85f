// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLocale;

namespace zarnilo {

/// Loads Qt's own translation for `locale` (the edits' context menu, the texts of standard
/// dialogs) from where Qt keeps its translations, and installs it into the application. False
/// where none is installed for that language. Needs the application object.
bool installQtTranslation(const QLocale &locale);

} // namespace zarnilo
