// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts under a Polish desktop (the test runs with LANG=pl_PL.UTF-8): the context menu
// of an answer edit in Polish, where Qt's Polish translation is installed.

#include "QtTestMain.h"
#include "UnderCi.h"

#include "QtTranslation.h"
#include "formatka4_Unit.h"

#include <QAction>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace zarnilo;

namespace {

QStringList contextMenuTexts(QLineEdit *edit)
{
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0); // without the shortcut
    return texts;
}

} // namespace

class QtTranslationTest final : public QObject {
    Q_OBJECT

private slots:
    void editMenuIsPolishUnderAPolishDesktop();
};

void QtTranslationTest::editMenuIsPolishUnderAPolishDesktop()
{
    QCOMPARE(QLocale::system().language(), QLocale::Polish);
    const QString translation = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm");
    if (!QFileInfo::exists(translation)) {
        const QByteArray missing = "Qt's Polish translation " + translation.toUtf8() +
                                   " is not installed (Debian: qt6-translations-l10n)";
        if (testing::underCi())
            QFAIL(missing.constData());
        QSKIP(missing.constData());
    }

    TFormatka4 window;
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("MaskEdit1"));
    QVERIFY(edit);
    edit->setText(QStringLiteral("12"));                               // so that every entry has something to act on
    QCOMPARE(contextMenuTexts(edit).first(), QStringLiteral("&Undo")); // Qt's own, untranslated

    QVERIFY(installQtTranslation(QLocale::system()));
    const QStringList polish{QStringLiteral("&Cofnij"), QStringLiteral("&Przywróć"), QStringLiteral("W&ytnij"),
                             QStringLiteral("S&kopiuj"), QStringLiteral("&Wklej"), QStringLiteral("Usuń"),
                             QStringLiteral("Zaznacz wszystko")};
    QCOMPARE(contextMenuTexts(edit), polish);
}

ZARNILO_QT_TEST_MAIN(QtTranslationTest)

#include "QtTranslationTest.moc"
