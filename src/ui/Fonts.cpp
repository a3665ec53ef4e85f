#include "Fonts.h"

#include <QFontDatabase>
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

void registerFonts()
{
    for (const char *style : {"Regular", "Bold", "Italic", "BoldItalic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(style)));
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
