// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QImage>
#include <QPushButton>

#include <functional>

namespace zarnilo {

/// A push button with a small picture left of its caption, 4 pixels apart and the pair centred;
/// a button without caption shows its picture alone, centred. The picture's ground (the colour of
/// its bottom-left pixel) is left out, so the button's face shows through it. Enter or Space on
/// the focused button clicks it.
class GlyphButton final : public QPushButton {
    Q_OBJECT
public:
    GlyphButton(const form::ButtonEntry &entry, QWidget *parent);

    /// What is done with a key that types text while the button has the keyboard: `takeTyping`
    /// answers whether it took the key (the button then does nothing with it).
    void passTypingTo(std::function<bool(const QKeyEvent &)> takeTyping) { m_takeTyping = std::move(takeTyping); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_designedGlyph;
    QImage m_glyph; // as the look shows it
    std::function<bool(const QKeyEvent &)> m_takeTyping;
};

} // namespace zarnilo
