// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QImage>
#include <QWidget>

namespace zarnilo {

/// A picture, stretched to the item's size or at its own size, drawn with or without its ground
/// colour. It can take over the picture of another picture item.
class PictureItem final : public QWidget {
    Q_OBJECT
public:
    PictureItem(const form::PictureEntry &entry, QWidget *parent);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /// The picture at the item's size, in the look's colours.
    void showPicture();

    QImage m_picture; // as given
    QImage m_shown;   // as drawn: at the item's size, without the ground where transparent
    bool m_stretched;
    bool m_transparent;
};

} // namespace zarnilo
