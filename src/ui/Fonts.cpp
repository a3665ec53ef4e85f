#include "Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QResource>
#include <QStringList>
#include <QtGlobal>

namespace zarnilo {

namespace {

const QString liberationSans = QStringLiteral("Liberation Sans");

} // namespace

void prepareFontRendering()
{
    // FreeType's classic TrueType interpreter hints Liberation Sans to Arial's pixel advances, which
    // the labels' designed widths were made with. A setting the user made wins.
    if (qEnvironmentVariableIsEmpty("FREETYPE_PROPERTIES"))
        qputenv("FREETYPE_PROPERTIES", "truetype:interpreter-version=35");
}

namespace {

/// Whether the system's own font for "Arial" already gives the labels their designed widths, as
/// Arial itself or Debian's Liberation Sans 2 do. Long captions are the telling ones.
bool systemFontMeasuresAsDesigned()
{
    for (const form::LabelEntry &label : form::labels()) {
        if (label.caption.size() < 12)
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

QFont arialFont(form::Font font)
{
    QFont result(arialFamily());
    result.setPixelSize(font.height);
    result.setBold(font.style == form::FontStyle::Bold || font.style == form::FontStyle::BoldItalic);
    result.setItalic(font.style == form::FontStyle::Italic || font.style == form::FontStyle::BoldItalic);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

QFont sansSerifFont(int pixelHeight, bool bold)
{
    QFont result(liberationSans);
    result.setPixelSize(pixelHeight);
    result.setBold(bold);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

} // namespace zarnilo
