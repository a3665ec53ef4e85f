// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor: the least a Qt 6 Widgets program of Zarnilo's shape costs on this machine. One fixed
// 731 x 489 window with 30 labels and a 100 ms timer that does nothing. Zarnilo's own figures
// are read against it.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QWidget window;
    window.setObjectName(QStringLiteral("Floor"));
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(731, 489);
    for (int i = 0; i < 30; ++i) {
        auto *label = new QLabel(QStringLiteral("Label %1").arg(i + 1), &window);
        label->move(12 + (i / 15) * 360, 12 + (i % 15) * 31);
    }

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(100);

    window.show();
    return application.exec();
}
