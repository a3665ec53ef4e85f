// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zarnilo {

/// Keeps a fixed-size window at its designed size: a maximised or full-screen state that its title
/// bar asks for (on Wayland Qt draws a maximise button on every window) is handed back at once.
void keepDesignedSize(QWidget *window);

} // namespace zarnilo
