// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QLabel>

namespace zarnilo {

/// A one-line label that sizes itself to its caption: as wide as the text advances in its font,
/// as high as the design's line for that font. Transparent, or filled with its parent's colour
/// so that it covers the hatch behind it.
class FormLabel final : public QLabel {
    Q_OBJECT
public:
    FormLabel(const form::LabelEntry &entry, QWidget *parent);

    void setCaption(const QString &caption);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /// Its text in its colour and its ground in the panel's, as the look shows them.
    void showColours();

    int m_lineHeight;
    form::Rgb m_colour;
};

} // namespace zarnilo
