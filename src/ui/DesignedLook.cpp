// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedLook.h"

#include "Pictures.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>

namespace zarnilo {

namespace {

/// One role's colour in the active, inactive and disabled groups, 0xAARRGGBB.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb active;
    QRgb inactive;
    QRgb disabled;
};

// Fusion's standard palette on Qt 6.4.2, every role and group, written out as a pin: a later Qt's
// Fusion may choose other colours, and the window keeps these (DesignedLookTest tells when the
// two part). The button face is also the window's background.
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

/// A role's colour in the two high-contrast looks, for every colour group alike: nothing in
/// the windows is ever disabled. High keeps the designed palette but for the focus and selection
/// colour, which the focus marks are drawn in; HighInverse turns every role round.
struct RoleInHighContrast {
    QPalette::ColorRole role;
    QRgb high;
    QRgb highInverse;
};

// clang-format off
constexpr RoleInHighContrast highContrastColours[] = {
    // role                       high        high inverse
    {QPalette::WindowText,      0xFF000000, 0xFFFFFFFF},
    {QPalette::Button,          face,       0xFF262626},
    {QPalette::Light,           0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight,        0xFFCACACA, 0xFF404040},
    {QPalette::Dark,            0xFF9F9F9F, 0xFF8C8C8C},
    {QPalette::Mid,             0xFFB8B8B8, 0xFF303030},
    {QPalette::Text,            0xFF000000, 0xFFFFFFFF},
    {QPalette::BrightText,      0xFFFFFFFF, 0xFF000000},
    {QPalette::ButtonText,      0xFF000000, 0xFFFFFFFF},
    {QPalette::Base,            0xFFFFFFFF, 0xFF000000},
    {QPalette::Window,          face,       0xFF000000},
    {QPalette::Shadow,          0xFF767676, 0xFF000000},
    {QPalette::Highlight,       0xFF0B4F8A, 0xFF8CC8FF},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFF000000},
    {QPalette::Link,            0xFF0000FF, 0xFF8CC8FF},
    {QPalette::LinkVisited,     0xFFFF00FF, 0xFFFF8CFF},
    {QPalette::AlternateBase,   0xFFF7F7F7, 0xFF1A1A1A},
    {QPalette::NoRole,          0xFF000000, 0xFF000000},
    {QPalette::ToolTipBase,     0xFFFFFFDC, 0xFF000000},
    {QPalette::ToolTipText,     0xFF000000, 0xFFFFFFFF},
    {QPalette::PlaceholderText, 0x80000000, 0x80FFFFFF},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent,          0xFF0B4F8A, 0xFF8CC8FF},
#endif
};
// clang-format on
static_assert(std::size(highContrastColours) == QPalette::NColorRoles, "every role Qt knows has its high-contrast colours");

/// The colours the windows draw themselves, beside what takes their place in high contrast
/// (0xRRGGBB). Every text reaches 7:1 on its ground and every sign 4.5:1; a designed colour that
/// does so already stays. The grid, the hatch and the heading's shadow stay as faint on black as
/// they are designed on the light face. A second colour stays a second colour: the grey remarks a dark grey,
/// the maroon and purple numbers light red and light magenta on black.
struct DrawnColour {
    form::Rgb designed;
    form::Rgb high;
    form::Rgb highInverse;
};

// clang-format off
constexpr DrawnColour drawnColours[] = {
    // designed                                   high        high inverse   what it colours
    {form::gridColour,                            {0xE1E3DD}, {0x141414}}, // the cross-hatch over the window
    {form::panelColour,                           {0xEEECDD}, {0x000000}}, // the panels' ground, the discs
    {form::panelHatchColour,                      {0xE4E8D0}, {0x101010}}, // the hatch inside the panels
    {form::headingShadowColour,                   {0xE2DEC2}, {0x1C1C1C}}, // the heading's shadow copy
    {form::black,                                 {0x000000}, {0xFFFFFF}}, // the texts, the braces' ink
    {form::maroon,                                {0x800000}, {0xFF8C8C}}, // the worked examples' numbers
    {form::purple,                                {0x800080}, {0xFF8CFF}}, // lesson 4's second numbers
    {form::grey,                                  {0x404040}, {0xB4B4B4}}, // the remarks in italics
    {navy,                                        {0x000080}, {0x8CC8FF}}, // the About window's title, links
    {{pictures::glyphColour},                     {0x3F5A38}, {0xBDCCB8}}, // the tick and the arrows
    {{pictures::braceEndShade},                   {0x686868}, {0x979797}}, // the braces' smoothing
    {{pictures::braceEndTipShade},                {0x4D4D4D}, {0xB2B2B2}},
    {{pictures::braceLeftInnerShade},             {0xE1E1E1}, {0x1E1E1E}},
    {{pictures::braceRightInnerShade},            {0xF0F0F0}, {0x0F0F0F}},
};
// clang-format on

Contrast shownContrast = Contrast::Designed;

const QString keeperName = QStringLiteral("DesignedLookKeeper");

/// Qt's Fusion style, giving the look's palette as the one the program starts from, where a
/// desktop theme's would go: Qt asks the style last. So the palette is not set on the program
/// but is its own, as a desktop's is. A palette set on the program reaches every widget as a copy
/// of its own, and Fusion, which keys its cached button pictures by the palette they were drawn
/// in, would keep each widget's pictures apart (58 pictures where 28 serve).
class DesignedStyle final : public QProxyStyle {
public:
    DesignedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    using QProxyStyle::polish;
    void polish(QPalette &palette) override { palette = lookPalette(shownContrast); }
};

bool hasDesignedStyle()
{
    return dynamic_cast<const DesignedStyle *>(QApplication::style()) != nullptr;
}

/// Whether the program shows the look's palette as its own, the style's: none set on it.
bool hasLookPalette()
{
    return QApplication::palette().resolveMask() == 0 && QApplication::palette() == lookPalette(shownContrast);
}

/// The look's palette for the whole program, as the style's. Set as Qt says a program that sets
/// its palette is: desktop themes then keep theirs off it (qt6ct would otherwise set its own on
/// every widget when its settings change, over the labels' colours).
void giveLookPalette()
{
    if (!hasLookPalette())
        QApplication::setPalette(QPalette()); // none of the program's own: the style's again
    QCoreApplication::setAttribute(Qt::AA_SetPalette);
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
        const bool paletteReplaced =
            event->type() == QEvent::ApplicationPaletteChange && watched == qApp && !hasLookPalette();
        const bool styleReplaced = event->type() == QEvent::StyleChange && !hasDesignedStyle();
        if (paletteReplaced || styleReplaced)
            QMetaObject::invokeMethod(this, &DesignedLookKeeper::restore, Qt::QueuedConnection);
        return false;
    }

private:
    void restore()
    {
        if (!hasDesignedStyle())
            QApplication::setStyle(new DesignedStyle);
        giveLookPalette();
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

QPalette lookPalette(Contrast contrast)
{
    if (contrast == Contrast::Designed)
        return designedPalette();
    QPalette palette;
    for (const RoleInHighContrast &colours : highContrastColours)
        palette.setColor(colours.role, QColor::fromRgba(contrast == Contrast::High ? colours.high : colours.highInverse));
    return palette;
}

void useDesignedLook(Contrast contrast)
{
    const bool changed = contrast != shownContrast;
    shownContrast = contrast;
    if (changed || !hasDesignedStyle())
        QApplication::setStyle(new DesignedStyle); // Qt takes the palette from it anew
    giveLookPalette();
    if (!qApp->findChild<QObject *>(keeperName, Qt::FindDirectChildrenOnly))
        new DesignedLookKeeper(qApp);
    if (!changed)
        return;
    for (QWidget *widget : QApplication::allWidgets()) {
        QEvent change(lookChangeEvent());
        QApplication::sendEvent(widget, &change);
        widget->update();
    }
}

Contrast lookContrast()
{
    return shownContrast;
}

QColor lookColour(form::Rgb designed)
{
    const auto found = std::ranges::find(drawnColours, designed, &DrawnColour::designed);
    if (found == std::end(drawnColours) || shownContrast == Contrast::Designed)
        return QColor::fromRgb(designed.value);
    return QColor::fromRgb(shownContrast == Contrast::High ? found->high.value : found->highInverse.value);
}

QImage inLook(const QImage &picture)
{
    if (shownContrast == Contrast::Designed || picture.isNull())
        return picture;
    QImage recoloured = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < recoloured.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(recoloured.scanLine(y));
        for (int x = 0; x < recoloured.width(); ++x)
            pixels[x] = (pixels[x] & ~RGB_MASK) | (lookColour({pixels[x] & RGB_MASK}).rgb() & RGB_MASK);
    }
    return recoloured.convertToFormat(picture.format());
}

QEvent::Type lookChangeEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace zarnilo
