// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Before any Qt header: Qt's `signals` keyword would rename a field of GDBus's own headers.
#include <gio/gio.h>

#include "DesktopPreferences.h"

#include <QFileSystemWatcher>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <vector>

namespace zarnilo {

namespace {

// --- Which desktop's settings are in force ---------------------------------------------------

QStringList currentDesktops()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
}

/// qt6ct's settings rule where Qt takes its platform theme.
bool underQt6ct()
{
    return qEnvironmentVariable("QT_QPA_PLATFORMTHEME").startsWith(QLatin1String("qt6ct"));
}

bool underKde()
{
    return currentDesktops().contains(QLatin1String("KDE"), Qt::CaseInsensitive);
}

/// GNOME's settings are read on GNOME and the desktops built on it, or where GSETTINGS_BACKEND
/// names a store. Elsewhere nobody sets them, and reading them through dconf would create its
/// change-flag file in the runtime folder for nothing.
bool gnomeSettingsInForce()
{
    if (!qEnvironmentVariableIsEmpty("GSETTINGS_BACKEND"))
        return true;
    for (const QString &desktop : currentDesktops())
        for (const char *gnomeLike : {"GNOME", "Unity", "Budgie", "Pantheon"})
            if (desktop.compare(QLatin1String(gnomeLike), Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// --- GNOME's settings, as GSettings reads them --------------------------------------------------

/// One schema's settings, or none where the schema is not installed (gsettings-desktop-schemas).
GSettings *settingsOf(const char *schemaId)
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    if (!schema)
        return nullptr;
    GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
    g_settings_schema_unref(schema);
    return settings;
}

/// The two schemas, opened once for the whole run: their change signals need them open.
struct GnomeSettings {
    GSettings *interface = settingsOf("org.gnome.desktop.interface");
    GSettings *a11y = settingsOf("org.gnome.desktop.a11y.interface");
};

GnomeSettings &gnomeSettings()
{
    static GnomeSettings settings;
    return settings;
}

bool hasKey(GSettings *settings, const char *key)
{
    GSettingsSchema *schema = nullptr;
    g_object_get(settings, "settings-schema", &schema, nullptr);
    const bool has = schema && g_settings_schema_has_key(schema, key);
    if (schema)
        g_settings_schema_unref(schema);
    return has;
}

QString gnomeString(GSettings *settings, const char *key)
{
    if (!settings || !hasKey(settings, key))
        return {};
    gchar *value = g_settings_get_string(settings, key);
    const QString text = QString::fromUtf8(value);
    g_free(value);
    return text;
}

// --- The portal's contrast (Debian 13's xdg-desktop-portal) --------------------------------------

/// What the portal said of `org.freedesktop.appearance` `contrast`: 1 asks for high contrast.
bool portalHighContrast = false;
std::vector<std::function<void()>> portalListeners;

void tellPortalListeners()
{
    for (const auto &listener : portalListeners)
        listener();
}

bool contrastFrom(GVariant *value)
{
    while (value && g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) {
        GVariant *inner = g_variant_get_variant(value);
        g_variant_unref(value);
        value = inner;
    }
    const bool high = value && g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32) && g_variant_get_uint32(value) == 1;
    if (value)
        g_variant_unref(value);
    return high;
}

void portalAnswered(GObject *bus, GAsyncResult *result, gpointer)
{
    GVariant *answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
    if (!answer)
        return; // no portal, or one without the setting
    GVariant *value = nullptr;
    g_variant_get(answer, "(v)", &value);
    g_variant_unref(answer);
    const bool high = contrastFrom(value);
    if (high != portalHighContrast) {
        portalHighContrast = high;
        tellPortalListeners();
    }
}

void portalSettingChanged(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *,
                          GVariant *parameters, gpointer)
{
    const gchar *space = nullptr;
    const gchar *key = nullptr;
    GVariant *value = nullptr;
    g_variant_get(parameters, "(&s&sv)", &space, &key, &value);
    if (g_strcmp0(space, "org.freedesktop.appearance") != 0 || g_strcmp0(key, "contrast") != 0) {
        g_variant_unref(value);
        return;
    }
    const bool high = contrastFrom(value);
    if (high != portalHighContrast) {
        portalHighContrast = high;
        tellPortalListeners();
    }
}

/// Asks the portal once, without waiting for it, and listens for its changes. Only where a session
/// bus is known: GDBus would otherwise start a bus of its own. The portal is not started for the
/// question either: a desktop that has one has it running.
void askThePortal()
{
    static bool asked = false;
    if (asked)
        return;
    asked = true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (runtime.isEmpty() || !g_file_test((runtime + "/bus").constData(), G_FILE_TEST_EXISTS)))
        return;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus)
        return;
    const char *portal = "org.freedesktop.portal.Desktop";
    const char *path = "/org/freedesktop/portal/desktop";
    const char *settings = "org.freedesktop.portal.Settings";
    g_dbus_connection_signal_subscribe(bus, portal, settings, "SettingChanged", path, nullptr,
                                       G_DBUS_SIGNAL_FLAGS_NONE, portalSettingChanged, nullptr, nullptr);
    g_dbus_connection_call(bus, portal, path, settings, "Read",
                           g_variant_new("(ss)", "org.freedesktop.appearance", "contrast"), G_VARIANT_TYPE("(v)"),
                           G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000, nullptr, portalAnswered, nullptr);
}

// --- KDE's and qt6ct's settings ------------------------------------------------------------------

QString configFile(const QString &name)
{
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation, name);
}

QString kdeGlobals()
{
    return configFile(QStringLiteral("kdeglobals"));
}

QString qt6ctSettings()
{
    return configFile(QStringLiteral("qt6ct/qt6ct.conf"));
}

/// The general font's size against the default of both, 10 points; 1 where none is set. The font
/// is written as Qt's own description, which the settings file splits at its commas.
double fontSizeScale(const QString &file, const QString &key)
{
    if (file.isEmpty())
        return 1.0;
    const QVariant value = QSettings(file, QSettings::IniFormat).value(key);
    const QString description = value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
    QFont font(QStringLiteral("Liberation Sans")); // a font of its own: a plain QFont is the desktop's
    if (description.isEmpty() || !font.fromString(description) || font.pointSizeF() <= 0)
        return 1.0;
    return font.pointSizeF() / 10.0;
}

// --- The pieces ----------------------------------------------------------------------------------

/// GTK's theme: GTK_THEME wins, as it does in GTK; then GNOME's setting; then GTK's own file.
QString gtkThemeName()
{
    const QString forced = qEnvironmentVariable("GTK_THEME").section(u':', 0, 0);
    if (!forced.isEmpty())
        return forced;
    if (gnomeSettingsInForce())
        if (const QString gnome = gnomeString(gnomeSettings().interface, "gtk-theme"); !gnome.isEmpty())
            return gnome;
    const QString gtkFile = configFile(QStringLiteral("gtk-3.0/settings.ini"));
    return gtkFile.isEmpty() ? QString() : QSettings(gtkFile, QSettings::IniFormat).value(QStringLiteral("Settings/gtk-theme-name")).toString();
}

Contrast contrast()
{
    const QString theme = gtkThemeName();
    if (theme.compare(QLatin1String("HighContrastInverse"), Qt::CaseInsensitive) == 0)
        return Contrast::HighInverse;
    if (theme.compare(QLatin1String("HighContrast"), Qt::CaseInsensitive) == 0)
        return Contrast::High;
    GSettings *a11y = gnomeSettingsInForce() ? gnomeSettings().a11y : nullptr;
    if (a11y && hasKey(a11y, "high-contrast") && g_settings_get_boolean(a11y, "high-contrast"))
        return Contrast::High;
    return portalHighContrast ? Contrast::High : Contrast::Designed;
}

/// What Qt already scales the screen by on X11, from Xft.dpi, without QT_SCALE_FACTOR's part.
double xftScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || QGuiApplication::platformName() != QLatin1String("xcb"))
        return 1.0;
    bool given = false;
    const double userFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    return screen->devicePixelRatio() / (given && userFactor > 0 ? userFactor : 1.0);
}

// GNOME's settings daemon writes its text size into Xft.dpi for X11 programs, which Qt already
// scales by: there the text size counts only for what Xft.dpi does not give yet.
double textScale()
{
    if (underQt6ct())
        return fontSizeScale(qt6ctSettings(), QStringLiteral("Fonts/general"));
    if (underKde())
        return fontSizeScale(kdeGlobals(), QStringLiteral("font")); // QSettings keeps [General]'s keys at the top
    GSettings *interface = gnomeSettingsInForce() ? gnomeSettings().interface : nullptr;
    if (!interface || !hasKey(interface, "text-scaling-factor"))
        return 1.0;
    const double gnome = g_settings_get_double(interface, "text-scaling-factor");
    return gnome > 0 ? std::max(1.0, gnome / xftScale()) : 1.0;
}

bool animations()
{
    if (underKde()) {
        const QString file = kdeGlobals();
        return file.isEmpty() || QSettings(file, QSettings::IniFormat).value(QStringLiteral("KDE/AnimationDurationFactor"), 1.0).toDouble() > 0;
    }
    GSettings *interface = gnomeSettingsInForce() ? gnomeSettings().interface : nullptr;
    return !interface || !hasKey(interface, "enable-animations") || g_settings_get_boolean(interface, "enable-animations");
}

// --- Following changes ---------------------------------------------------------------------------

void gnomeSettingChanged(GSettings *, gchar *, gpointer listener)
{
    (*static_cast<std::function<void()> *>(listener))();
}

void deleteListener(gpointer listener, GClosure *)
{
    delete static_cast<std::function<void()> *>(listener);
}

/// Watches a settings file that its desktop's settings replace whole.
void watchFile(QObject *owner, const QString &file, const std::function<void()> &changed)
{
    if (file.isEmpty())
        return;
    auto *watcher = new QFileSystemWatcher({file}, owner);
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, owner, [watcher, changed](const QString &path) {
        if (!watcher->files().contains(path)) // replaced: the new file is watched again
            watcher->addPath(path);
        changed();
    });
}

} // namespace

DesktopPreferences readDesktopPreferences()
{
    askThePortal();
    return {contrast(), textScale(), animations()};
}

// GSettings and the portal tell through GLib's main loop, which Qt's event loop runs on Linux.
void followPlatformPreferences(QObject *owner, const std::function<void()> &changed)
{
    QPointer<QObject> alive(owner);
    const auto whileAlive = [alive, changed] {
        if (alive)
            changed();
    };
    if (gnomeSettingsInForce())
        for (GSettings *settings : {gnomeSettings().interface, gnomeSettings().a11y})
            if (settings)
                g_signal_connect_data(settings, "changed", G_CALLBACK(gnomeSettingChanged),
                                      new std::function<void()>(whileAlive), deleteListener, GConnectFlags(0));
    portalListeners.push_back(whileAlive);
    if (underKde())
        watchFile(owner, kdeGlobals(), changed);
    if (underQt6ct())
        watchFile(owner, qt6ctSettings(), changed);
}

} // namespace zarnilo
