// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a QTest program needs to run in the Windows build under Wine as it runs on Linux: its QT_*
// settings, which Wine does not hand on, and its log, which QTest on Windows writes to the
// debugger's output unless told a file.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <cstdio>

namespace zarnilo::test {

/// A test's QT_* settings (its platform, its screens) reach it under Wine as ZARNILO_WINE_QT_*
/// (tests/CMakeLists.txt) and are set here, before Qt reads them. Elsewhere there are none.
inline void takeQtVariablesPassedThroughWine()
{
    const QString prefix = QStringLiteral("ZARNILO_WINE_");
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys())
        if (name.startsWith(prefix))
            qputenv(name.mid(prefix.size()).toUtf8(), environment.value(name).toUtf8());
}

/// QTest::qExec, with the log on the standard output, where CTest reads it, on Windows too: there
/// it goes to a file and is copied out, unless the command line names an output of its own.
inline int runTests(QObject &test, [[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
#ifdef Q_OS_WIN
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("-o")))
        return QTest::qExec(&test, arguments);
    const QString log = QDir::temp().filePath(
        QStringLiteral("zarnilo-test-log-%1.txt").arg(QCoreApplication::applicationPid()));
    arguments << QStringLiteral("-o") << log + QStringLiteral(",txt");
    const int status = QTest::qExec(&test, arguments);
    QFile file(log);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        std::fflush(stdout);
        file.close();
        file.remove();
    }
    return status;
#else
    return QTest::qExec(&test, argc, argv);
#endif
}

} // namespace zarnilo::test
