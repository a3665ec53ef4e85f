// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zarnilo {

/// How much contrast the pupil asked the desktop for. The designed look is what every other
/// desktop gets; the two high-contrast looks follow the desktop's own light or dark choice.
enum class Contrast {
    Designed,    ///< no high-contrast setting: the window as designed
    High,        ///< dark text on a light ground, stronger than designed
    HighInverse, ///< light text on black
};

/// What the pupil set on the desktop that the window follows: contrast, text size and motion.
/// Read from the platform at its edge (GSettings, GTK, the desktop portal, KDE and qt6ct on
/// Linux; the accessibility settings on Windows); the rest of the program sees only this.
struct DesktopPreferences {
    Contrast contrast = Contrast::Designed;
    double textScale = 1.0; ///< the desktop's text size against its default size
    bool animations = true; ///< false where the desktop turns animations off
};

/// The preferences as the desktop the program runs on holds them now.
DesktopPreferences readDesktopPreferences();

} // namespace zarnilo
