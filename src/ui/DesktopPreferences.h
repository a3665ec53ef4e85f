// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;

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
    /// The desktop's text size against its default size, beyond what Qt already scales the
    /// window by for the screen (on X11 GNOME's text size reaches Qt through Xft.dpi).
    double textScale = 1.0;
    bool animations = true; ///< false where the desktop turns animations off

    bool operator==(const DesktopPreferences &) const = default;
};

/// The preferences as the desktop the program runs on holds them now. Needs the application object.
DesktopPreferences readDesktopPreferences();

/// Calls `changed`, from the event loop, whenever the desktop tells of a change that may touch
/// the preferences, for as long as `owner` lives. Qt's theme change events are followed on every
/// platform; the platform adds the signals of the settings stores it reads.
void followDesktopPreferences(QObject *owner, std::function<void()> changed);

} // namespace zarnilo
