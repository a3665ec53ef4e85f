// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QLineEdit>

namespace zarnilo {

/// A one-line answer box that takes at most three characters of any kind. It never keeps half of
/// a character that needs two UTF-16 units, whatever is typed or pasted.
class AnswerEdit final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int maximumLength = 3;

    AnswerEdit(const form::EditEntry &entry, QWidget *parent);

    /// Where the character at `offset` is drawn, in the edit's own coordinates.
    QRect characterArea(int offset) const;

    /// While the keyboard comes or goes, the edit tells the screen reader nothing of the selection
    /// that comes or goes with it (see `focusInEvent`).
    bool isQuietForScreenReader() const { return m_quiet; }

signals:
    /// Enter, from the main keys or the keypad, with no other modifier held.
    void enterPressed();
    /// The edit took the keyboard.
    void keyboardArrived();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showBorder();
    bool m_quiet = false;
};

} // namespace zarnilo
