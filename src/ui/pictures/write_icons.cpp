// Writes the program's icon for the desktop's icon theme: <folder>/<size>/<id>.png for each size.

#include "Pictures.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <folder> <id> <size>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QImage icon = zarnilo::pictures::mainIcon(size);
        const QString path = QStringLiteral("%1/%2/%3.png").arg(folder).arg(size).arg(id);
        if (icon.isNull() || !QDir().mkpath(QStringLiteral("%1/%2").arg(folder).arg(size)) || !icon.save(path)) {
            std::fprintf(stderr, "cannot write the %d-pixel icon to %s\n", size, qPrintable(path));
            return 1;
        }
    }
    return 0;
}
