// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QWidget>

namespace zarnilo {

/// A panel in the panel colour, framed by a raised outer and a lowered inner bevel of one pixel
/// each; or, for a sub-panel, a plain area in its parent's colour. Hiding it hides all inside.
///
/// A panel that the Tab key reaches (a worked example) shows it has the keyboard by a focus mark
/// inside its frame, over what it holds, and only then: a click gives it no focus.
class FormPanel final : public QWidget {
    Q_OBJECT
public:
    FormPanel(const form::PanelEntry &entry, QWidget *parent);

signals:
    /// Space or Enter while the panel has the keyboard (held down, once).
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_bevelled;
    QWidget *m_focusMark = nullptr; // made when the keyboard first comes
};

} // namespace zarnilo
