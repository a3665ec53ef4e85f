// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zarnilo {

/// Keeps a fixed-size window at its designed size: a maximised or full-screen state that the
/// desktop gives it (its title bar's button, the title bar's window menu) is handed back at once.
void keepDesignedSize(QWidget *window);

} // namespace zarnilo
