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
/// It tells when a face appears in it and when it is wiped, so that what the box is called for a
/// screen reader follows what it shows.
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

signals:
    /// A frame of `set` was drawn and can be seen.
    void faceDrawn(ImageSet set);
    /// The face drawn here is gone.
    void wiped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QImage m_drawn;
    bool m_boxVisible = true;
    bool m_blank = true;
    int m_paintCount = 0;
};

} // namespace zarnilo
