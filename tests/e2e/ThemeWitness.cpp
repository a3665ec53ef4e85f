// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt program that keeps no look of its own, started beside Zarnilo under the same desktop theme:
// it shows what that theme gives a program, so that a test comparing Zarnilo's windows knows the
// theme really was in force. It writes its style and palette to standard output once it has
// started, and again each time the desktop changes them while it runs.

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>
#include <QTimer>

#include <cstdio>

namespace {

/// The desktop's colour scheme as Qt knows it, where Qt tells it (6.5 and later).
const char *colourScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark: return "dark";
    case Qt::ColorScheme::Light: return "light";
    default: break;
    }
#endif
    return "unknown";
}

void report()
{
    const QPalette palette = QApplication::palette();
    std::printf("scheme=%s style=%s window=%s windowtext=%s button=%s base=%s\n", colourScheme(),
                qPrintable(QApplication::style()->name()),
                qPrintable(palette.color(QPalette::Window).name()), qPrintable(palette.color(QPalette::WindowText).name()),
                qPrintable(palette.color(QPalette::Button).name()), qPrintable(palette.color(QPalette::Base).name()));
    std::fflush(stdout);
}

class ChangeReporter final : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((watched == qApp && event->type() == QEvent::ApplicationPaletteChange) ||
            event->type() == QEvent::ThemeChange)
            QTimer::singleShot(0, qApp, report); // once Qt has handed the change on
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ChangeReporter reporter;
    application.installEventFilter(&reporter);
    // A theme may apply its settings from the event loop (qt6ct does).
    QTimer::singleShot(500, &application, report);
    return application.exec();
}
