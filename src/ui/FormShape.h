// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QWidget>

namespace zarnilo {

/// A rectangle or circle without outline, filled solid or hatched. A hatch leaves its gaps
/// unpainted and is laid out from the corner of the panel or window it lies on, so the hatches of
/// a panel and of the sub-panels inside it run on without a seam. On a scaled screen the hatch is
/// the one of scale 1, magnified.
class FormShape final : public QWidget {
    Q_OBJECT
public:
    FormShape(const form::ShapeEntry &entry, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// The brush to paint with at `ratio` device pixels to the pixel.
    QBrush brushAt(qreal ratio);

    form::Figure m_figure;
    form::Rgb m_colour; // as designed; drawn as the look shows it
    Qt::BrushStyle m_style;
    QBrush m_magnified;         // the hatch for a scaled screen
    qreal m_magnifiedRatio = 0; // the ratio and colour m_magnified was made for
    QColor m_magnifiedColour;
};

} // namespace zarnilo
