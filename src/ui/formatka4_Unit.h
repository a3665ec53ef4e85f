// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormTimers.h"
#include "WidgetDisplay.h"

#include "MainWindowLogic.h"
#include "Clock.h"

#include <QWidget>

#include <memory>
#include <optional>

class QKeyEvent;

namespace zarnilo {

class TFO_programie;

/// The main window: the button column of six lessons and the About button, the explanation slot
/// and the exercise slot on a decorated background. Fixed at 731 x 489 pixels.
class TFormatka4 final : public QWidget {
    Q_OBJECT
public:
    /// Tasks are seeded from `clock`, which outlives the window; without one, from the system clock.
    /// The program makes the panels' contents after the first frame, so that the window shows sooner.
    explicit TFormatka4(Clock *clock = nullptr, QWidget *parent = nullptr,
                        PanelContents contents = PanelContents::WithTheWindow);

    ~TFormatka4() override;

    /// The About window that the About button shows, in place of the one it makes itself.
    void setAboutWindow(TFO_programie *about) { m_about = about; }
    /// The About window, made when first needed: by the time the About button clicks, it was
    /// made as the button went down (by the mouse, the keyboard or a screen reader).
    TFO_programie &aboutWindow();

    /// The About command: shows the About window modally, as this window's child; the timers go on
    /// ticking meanwhile.
    void BitBtn11Click();

    /// Places the window in the middle of its screen, or where it does not fit there, with its
    /// top-left corner on the screen.
    void centreOnScreen();

    WidgetDisplay &display() { return m_display; }
    FormTimers &timers() { return m_timers; }
    MainWindowLogic &logic() { return m_logic; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void bindHandlers();
    void readDecimalSeparator();
    bool typeIntoAnswer(Item button, const QKeyEvent &key);

    WidgetDisplay m_display;
    FormTimers m_timers;
    SystemClock m_systemClock;
    MainWindowLogic m_logic;
    TFO_programie *m_about = nullptr;
    std::optional<Item> m_lastAnswerEdit; // the answer edit that last had the keyboard

    std::unique_ptr<TFO_programie> m_ownAbout;
};

} // namespace zarnilo
