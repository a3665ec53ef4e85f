// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include "FontVersions.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPointer>
#include <QResource>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

namespace zarnilo {

namespace {

const QString liberationSans = QStringLiteral("Liberation Sans");

} // namespace

void prepareFontRendering()
{
    // FreeType's classic TrueType interpreter hints Liberation Sans to Arial's pixel advances, which
    // the labels' designed widths were made with. A setting the user made wins. FreeType reads it
    // once for the whole process, but it only acts on fully hinted glyphs, so the fonts of a
    // scaled screen, which are not, are untouched by it.
    if (qEnvironmentVariableIsEmpty("FREETYPE_PROPERTIES"))
        qputenv("FREETYPE_PROPERTIES", "truetype:interpreter-version=35");
    useOneVersionOf(liberationSans);
}

namespace {

/// The fonts of what the first frame shows: the window's heading and the lesson buttons' captions.
bool drawnInTheFirstFrame(form::Font font)
{
    constexpr form::Font buttonCaptions{13, form::FontStyle::Italic};
    if (font.height == buttonCaptions.height && font.style == buttonCaptions.style)
        return true;
    for (const form::LabelEntry &label : form::labels())
        if (!label.parent && label.font.height == font.height && label.font.style == font.style)
            return true;
    return false;
}

/// Whether the system's own font for "Arial" already gives the labels their designed widths, as
/// Arial itself or Debian's Liberation Sans 2 do. Long captions are the telling ones. Only those
/// in the fonts of the first frame are measured: any other font would be loaded, at some cost,
/// before the window could show. Liberation Sans 1 shows there: six of its long captions in 16 px
/// bold, the heading's font, come out one to three pixels short, and all others measure right.
bool systemFontMeasuresAsDesigned()
{
    for (const form::LabelEntry &label : form::labels()) {
        if (label.caption.size() < 12 || !drawnInTheFirstFrame(label.font))
            continue;
        const QFontMetrics metrics(arialFont(label.font));
        if (metrics.horizontalAdvance(QString::fromUtf8(label.caption)) != label.designedSize.width)
            return false;
    }
    return true;
}

} // namespace

// The shipped copy is read straight from the program's image: stored uncompressed, it is not
// copied. Registering it costs start-up time and memory, so it is skipped where the system's font
// measures the same.
// A build without the shipped copy (ZARNILO_EMBED_FONTS off, as packages are built) relies on the
// distribution's Liberation Sans, which its package depends on.
void registerFonts()
{
    if (!ZARNILO_EMBED_FONTS || systemFontMeasuresAsDesigned())
        return;
    for (const char *style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        const QResource font(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(style)));
        QFontDatabase::addApplicationFontFromData(font.uncompressedData()); // uncompressed: no copy
    }
}

QString arialFamily()
{
    static const QString family =
        QFontDatabase::families().contains(QStringLiteral("Arial")) ? QStringLiteral("Arial") : liberationSans;
    return family;
}

// Every attribute is set, each to the value of a plain font where the design names none: an
// attribute left unset is taken from the desktop's font whenever Qt resolves the label's font
// against it, now or after the desktop changes it. KDE and qt6ct describe their font with a style
// name ("Regular", "Bold"), which would pick that face and fake the bold and italic on it; an
// underline or a word spacing of theirs would reach every label.
QFont arialFont(form::Font font)
{
    const bool bold = font.style == form::FontStyle::Bold || font.style == form::FontStyle::BoldItalic;
    const bool italic = font.style == form::FontStyle::Italic || font.style == form::FontStyle::BoldItalic;
    QFont result(arialFamily());
    result.setFamilies({arialFamily()});
    result.setStyleName(QString());
    result.setPixelSize(font.height);
    result.setWeight(bold ? QFont::Bold : QFont::Normal);
    result.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    result.setUnderline(false);
    result.setOverline(false);
    result.setStrikeOut(false);
    result.setFixedPitch(false);
    result.setKerning(true);
    result.setStretch(QFont::AnyStretch);
    result.setLetterSpacing(result.letterSpacingType(), result.letterSpacing()); // a plain font's: none
    result.setWordSpacing(0);
    result.setCapitalization(QFont::MixedCase);
    result.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
    result.setHintingPreference(QFont::PreferFullHinting);
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // Clearing them marks neither as the font's own (Qt 6.8): a feature or axis set and unset does.
    constexpr QFont::Tag anyFeature("kern");
    result.setFeature(anyFeature, 1);
    result.unsetFeature(anyFeature);
    constexpr QFont::Tag anyAxis("wght");
    result.setVariableAxis(anyAxis, 400);
    result.unsetVariableAxis(anyAxis);
#endif
    return result;
}

// Asking for "Liberation Sans" by name would get a stranger's fallback on a machine with Arial
// and no Liberation Sans, where the shipped copy is not registered.
QFont sansSerifFont(int pixelHeight, bool bold)
{
    return arialFont({pixelHeight, bold ? form::FontStyle::Bold : form::FontStyle::Regular});
}

// Full hinting snaps each letter to Arial's whole-pixel advances at the designed size. On a scaled
// screen the letters are drawn at the larger pixel size, hinted for it, yet still placed by the
// advances hinted for the designed size, and italic words fall apart ("wyk ładnik a"). There the
// platform's own choice (no hinting where Qt scales) draws and places letters alike.
QFont::HintingPreference hintingFor(qreal devicePixelRatio)
{
    return qFuzzyCompare(devicePixelRatio, 1.0) ? QFont::PreferFullHinting : QFont::PreferDefaultHinting;
}

void fitFontsToDevicePixelRatio(QWidget *window)
{
    const QFont::HintingPreference hinting = hintingFor(window->devicePixelRatio());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont) || widget->font().hintingPreference() == hinting)
            continue;
        QFont font = widget->font();
        font.setHintingPreference(hinting);
        widget->setFont(font);
    }
}

namespace {

/// Watches a window for what may bring it another device pixel ratio: its first show, and every
/// move to another screen after that.
class DevicePixelRatioWatch final : public QObject {
public:
    explicit DevicePixelRatioWatch(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            followScreenChanges();
            fitFontsToDevicePixelRatio(m_window);
            break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
            fitFontsToDevicePixelRatio(m_window);
            break;
#endif
        default:
            break;
        }
        return false;
    }

private:
    // The native window, which knows its screen, exists from the first show on.
    void followScreenChanges()
    {
        QWindow *native = m_window->windowHandle();
        if (!native || m_followedWindow == native)
            return;
        m_followedWindow = native;
        connect(native, &QWindow::screenChanged, this, [this] { fitFontsToDevicePixelRatio(m_window); });
    }

    QWidget *m_window;
    QPointer<QWindow> m_followedWindow;
};

} // namespace

void followDevicePixelRatio(QWidget *window)
{
    window->installEventFilter(new DevicePixelRatioWatch(window));
    fitFontsToDevicePixelRatio(window);
}

} // namespace zarnilo
