// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontVersions.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <memory>

namespace zarnilo {

namespace {

/// The installed faces of one version of a family, in one folder.
struct FontVersion {
    int version = 0; // fontconfig's fontversion: the face's revision, 16.16
    QSet<QByteArray> styles;
};

/// The family's faces, by the folder that holds them.
QMap<QString, FontVersion> installedVersions(FcConfig *config, const QByteArray &family)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.constData(), nullptr), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
        FcObjectSetBuild(FC_FILE, FC_STYLE, FC_FONTVERSION, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(config, pattern.get(), fields.get()), FcFontSetDestroy);
    QMap<QString, FontVersion> versions;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *file = nullptr;
        FcChar8 *style = nullptr;
        int version = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetString(fonts->fonts[i], FC_STYLE, 0, &style) != FcResultMatch)
            continue;
        FcPatternGetInteger(fonts->fonts[i], FC_FONTVERSION, 0, &version);
        FontVersion &folder = versions[QFileInfo(QString::fromLocal8Bit(reinterpret_cast<char *>(file))).path()];
        folder.version = std::max(folder.version, version);
        folder.styles.insert(QByteArray(reinterpret_cast<char *>(style)));
    }
    return versions;
}

/// The folder of the newest version that has all four faces; empty where there is nothing to
/// choose between.
QString folderToKeep(const QMap<QString, FontVersion> &versions)
{
    QSet<int> distinct;
    for (const FontVersion &version : versions)
        distinct.insert(version.version);
    if (distinct.size() < 2)
        return {};
    QString kept;
    int newest = -1;
    for (auto folder = versions.cbegin(); folder != versions.cend(); ++folder)
        if (folder->styles.size() >= 4 && folder->version > newest) {
            newest = folder->version;
            kept = folder.key();
        }
    return kept;
}

/// fontconfig's own rule that leaves out the family's files in every other folder.
QByteArray rejectingOthers(const QMap<QString, FontVersion> &versions, const QString &kept)
{
    QByteArray rules = "<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>";
    for (auto folder = versions.cbegin(); folder != versions.cend(); ++folder)
        if (folder.key() != kept)
            rules += "<glob>" + folder.key().toHtmlEscaped().toLocal8Bit() + "/*</glob>";
    return rules + "</rejectfont></selectfont></fontconfig>";
}

} // namespace

// The configuration read here becomes the one Qt's font database reads, so that the fonts are
// not looked through twice. fontconfig applies a rejecting rule when it scans the fonts: where a
// version is left out, the configuration is built anew with the rule.
void useOneVersionOf(const QString &family)
{
    FcConfig *present = FcInitLoadConfigAndFonts();
    if (!present)
        return;
    const QMap<QString, FontVersion> versions = installedVersions(present, family.toUtf8());
    const QString kept = folderToKeep(versions);
    if (kept.isEmpty()) {
        FcConfigSetCurrent(present);
        FcConfigDestroy(present); // the current configuration holds its own reference
        return;
    }
    FcConfigDestroy(present);
    FcConfig *config = FcInitLoadConfig();
    if (config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rejectingOthers(versions, kept).constData()), FcTrue) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config)) {
        FcConfigDestroy(config); // the current configuration holds its own reference
        return;
    }
    if (config)
        FcConfigDestroy(config);
}

} // namespace zarnilo
