// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace zarnilo {

/// The sign that the pupil holds a worked example still: two upright bars, as a player's pause
/// button shows them, in the lower right corner of the example's panel, in the colour of the
/// example's text (black as designed, white in the look of light text on black). For the eye only:
/// the voice said it as the pupil held the example, and the panel is read as one whole.
class HeldSign final : public QWidget {
    Q_OBJECT
public:
    explicit HeldSign(QWidget *panel);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zarnilo
