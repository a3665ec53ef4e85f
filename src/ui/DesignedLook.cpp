// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedLook.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleFactory>

namespace zarnilo {

namespace {

/// One role's colour in the active, inactive and disabled groups, 0xAARRGGBB.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb active;
    QRgb inactive;
    QRgb disabled;
};

// The button face is also the window's background.
constexpr QRgb face = 0xFFEFEFEF;

constexpr RoleColours designedColours[] = {
    {QPalette::WindowText, 0xFF000000, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Button, face, face, face},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000, 0xFF000000, 0xFFBEBEBE},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Base, 0xFFFFFFFF, 0xFFFFFFFF, face},
    {QPalette::Window, face, face, face},
    {QPalette::Shadow, 0xFF767676, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::NoRole, 0xFF000000, 0xFF000000, 0xFF000000},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent, 0xFF308CC6, 0xFF308CC6, 0xFF919191},
#endif
};
static_assert(std::size(designedColours) == QPalette::NColorRoles, "every role Qt knows has its designed colour");

const QString designedStyle = QStringLiteral("Fusion");
const QString keeperName = QStringLiteral("DesignedLookKeeper");

bool hasDesignedStyle()
{
    return QApplication::style()->name().compare(designedStyle, Qt::CaseInsensitive) == 0;
}

/// Gives the designed palette and style back when a desktop theme sets its own on the program
/// while it runs, as KDE's does on a change of colour scheme or application style. Given back
/// from the event loop: Qt is still handing the desktop's change to the widgets meanwhile.
class DesignedLookKeeper final : public QObject {
public:
    explicit DesignedLookKeeper(QObject *parent) : QObject(parent)
    {
        setObjectName(keeperName);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool paletteReplaced = event->type() == QEvent::ApplicationPaletteChange && watched == qApp &&
                                     QApplication::palette() != designedPalette();
        const bool styleReplaced = event->type() == QEvent::StyleChange && !hasDesignedStyle();
        if (paletteReplaced || styleReplaced)
            QMetaObject::invokeMethod(this, &DesignedLookKeeper::restore, Qt::QueuedConnection);
        return false;
    }

private:
    void restore()
    {
        if (!hasDesignedStyle())
            QApplication::setStyle(QStyleFactory::create(designedStyle));
        if (QApplication::palette() != designedPalette())
            QApplication::setPalette(designedPalette());
    }
};

} // namespace

QPalette designedPalette()
{
    QPalette palette;
    for (const RoleColours &colours : designedColours) {
        palette.setColor(QPalette::Active, colours.role, QColor::fromRgba(colours.active));
        palette.setColor(QPalette::Inactive, colours.role, QColor::fromRgba(colours.inactive));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

void useDesignedLook()
{
    QApplication::setStyle(QStyleFactory::create(designedStyle));
    QApplication::setPalette(designedPalette());
    if (!qApp->findChild<QObject *>(keeperName, Qt::FindDirectChildrenOnly))
        new DesignedLookKeeper(qApp);
}

} // namespace zarnilo
