// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>

namespace zarnilo {

/// Enter, from the main keys or the keypad, with no other modifier held: the key that presses a
/// focused button or opens a focused link. Ctrl+Enter and the like are left to the window.
inline bool isPlainEnter(const QKeyEvent &event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace zarnilo
