// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QWidget>

namespace zarnilo {

/// A panel in the panel colour, framed by a raised outer and a lowered inner bevel of one pixel
/// each; or, for a sub-panel, a plain area in its parent's colour. Hiding it hides all inside.
class FormPanel final : public QWidget {
    Q_OBJECT
public:
    FormPanel(const form::PanelEntry &entry, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_bevelled;
};

} // namespace zarnilo
