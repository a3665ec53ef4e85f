// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Items.h"
#include "FormDescription.h"

#include <QImage>
#include <QWidget>

namespace zarnilo {

/// The place where the feedback face appears. It paints nothing of its own: the frames drawn into
/// it pile up, each over what the earlier ones left, until the box is shown or hidden, or its
/// panel is, or something is shown or hidden over it, or the face's time is over, which wipes
/// them. Drawing does not depend on the box's own visibility, only on its panel's: a frame drawn
/// on a hidden panel leaves no trace.
///
/// For screen readers the box says how the answer was judged while a face shows.
class FaceBox final : public QWidget {
    Q_OBJECT
public:
    FaceBox(const form::PaintBoxEntry &entry, QWidget *parent);

    void setBoxVisible(bool visible);

    void drawFrame(ImageSet set, int frame);

    /// Its area is repainted, and the face drawn there is gone: what lies over the box changed, or
    /// the face's time is over. Whether the box is shown makes no difference.
    void wipe();

    /// Counts paint events, so that a quiet face can be shown to cost nothing.
    int paintCount() const { return m_paintCount; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void announce(const QString &verdict);

    QImage m_drawn;
    bool m_boxVisible = true;
    bool m_blank = true;
    int m_paintCount = 0;
};

} // namespace zarnilo
