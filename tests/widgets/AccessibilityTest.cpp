// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the main window: every text as text, every edit as an editable
// text, every button by a name (the glyph-only ones too), and the face's verdict while it shows.

#include "Accessible.h"
#include "QtTestMain.h"

#include "AboutSettings.h"
#include "FaceBox.h"
#include "formatka4_Unit.h"
#include "FormDescription.h"
#include "o_programie_Unit.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace zarnilo;
using namespace Qt::StringLiterals;

namespace {

using zarnilo::testing::accessible;

QString spokenName(QWidget *widget)
{
    return accessible(widget)->text(QAccessible::Name);
}

/// What a screen reader reads of a dialog when it opens, as Orca does it: the names of the
/// static texts that label nothing and are labelled by nothing, each once, from top to bottom,
/// passing over those of fewer than three words.
QStringList readOnOpening(QWidget *dialog)
{
    QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    std::ranges::sort(labels, [](QLabel *a, QLabel *b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    QStringList read;
    for (QLabel *label : labels) {
        QAccessibleInterface *interface = accessible(label);
        const QString name = interface->text(QAccessible::Name);
        if (interface->role() != QAccessible::StaticText || !interface->relations().isEmpty() ||
            name.split(u' ', Qt::SkipEmptyParts).size() < 3 || read.contains(name))
            continue;
        read << name;
    }
    return read;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyLabelIsReadAsItsCaption()
    {
        TFormatka4 window;
        for (const auto &entry : form::labels()) {
            auto *label = qobject_cast<QLabel *>(window.display().widget(entry.item));
            QVERIFY(label);
            QAccessibleInterface *interface = accessible(label);
            QCOMPARE(interface->role(), QAccessible::StaticText);
            QCOMPARE(interface->text(QAccessible::Name), QString::fromUtf8(entry.caption));
        }
    }

    void everyEditIsAnEditableText()
    {
        TFormatka4 window;
        for (const auto &entry : form::edits()) {
            QWidget *edit = window.display().widget(entry.item);
            QAccessibleInterface *interface = accessible(edit);
            QCOMPARE(interface->role(), QAccessible::EditableText);
            QVERIFY2(interface->editableTextInterface(), qPrintable(edit->objectName()));
            QVERIFY(!interface->state().readOnly);
        }
    }

    void everyButtonHasASpokenName_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        // named as their lessons are in words, without the blanks and abbreviations of the captions
        QTest::newRow("lesson 1") << "BitBtn1" << u"Wyrażanie liczb za pomocą potęgi"_s;
        QTest::newRow("lesson 5") << "BitBtn7" << u"Działania na potęgach, część pierwsza"_s;
        QTest::newRow("lesson 6") << "BitBtn9" << u"Działania na potęgach, część druga"_s;
        QTest::newRow("about") << "BitBtn11" << u"O programie"_s;
        QTest::newRow("tick on Panel2") << "BitBtn4" << u"Sprawdź"_s;
        QTest::newRow("tick on Panel12") << "BitBtn10" << u"Sprawdź"_s;
        QTest::newRow("arrow on Panel2") << "BitBtn3" << u"Następne zadanie"_s;
        QTest::newRow("arrow on Panel12") << "BitBtn8" << u"Następne zadanie"_s;
    }

    void everyButtonHasASpokenName()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        TFormatka4 window;
        auto *widget = window.findChild<QPushButton *>(button);
        QVERIFY(widget);
        QCOMPARE(accessible(widget)->role(), QAccessible::Button);
        QCOMPARE(spokenName(widget), name);
    }

    void noButtonIsNameless()
    {
        TFormatka4 window;
        for (const auto &entry : form::buttons())
            QVERIFY2(!spokenName(window.display().widget(entry.item)).trimmed().isEmpty(), nameOf(entry.item).data());
    }

    // A right answer leaves the answer label empty, so the face is the only sign of it: while it
    // shows, its box says so.
    void theFaceBoxSaysHowTheAnswerWasJudged()
    {
        TFormatka4 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MainWindowLogic &logic = window.logic();
        FaceBox *box = window.display().faceBox(Item::PaintBox1);

        logic.onClick(Item::BitBtn1);
        QCOMPARE(spokenName(box), QString());

        window.display().setCaption(Item::MaskEdit1, "wrong");
        logic.onClick(Item::BitBtn4);
        logic.onTick(Timer::Timer2);
        logic.onTick(Timer::Timer3);
        QCOMPARE(spokenName(box), u"Źle"_s);

        window.display().setCaption(Item::MaskEdit1, logic.state().ExpectedAnswer);
        logic.onClick(Item::BitBtn4); // corrected while the face still shows: it starts over, happy
        logic.onTick(Timer::Timer3);
        QCOMPARE(spokenName(box), QString());
        logic.onTick(Timer::Timer2);
        logic.onTick(Timer::Timer3);
        QCOMPARE(spokenName(box), u"Dobrze"_s);

        while (logic.state().FaceFrame != 10 || logic.state().FaceStep != -1)
            logic.onTick(Timer::Timer2);
        QCOMPARE(spokenName(box), QString()); // the face is gone, and so is its verdict
    }

    // Opening the About window, the reader says the product's name and its author once, the
    // rights notice, the version and the year.
    void aboutWindowSaysProductAuthorVersionAndYear()
    {
        TFO_programie about;
        about.show();
        const QString author = QString::fromUtf8(about::authorName);
        QCOMPARE(readOnOpening(&about), (QStringList{u"Zarnilo, autor: "_s + author, QString::fromUtf8(about::rightsNotice),
                                                     u"Wersja produktu: 2.0"_s, u"Rok produkcji: 2008"_s}));
        // read on its own, the author's name says what it is
        auto *authorName = about.findChild<QLabel *>(u"Label6"_s);
        const auto relations = accessible(authorName)->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.front().first->text(QAccessible::Name), u"Autor:"_s);
    }

    // The links are tab stops that a reader announces as links by their text; OK is one too.
    void aboutLinksAreTabStopsReadAsLinks()
    {
        TFO_programie about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        for (QWidget *stop : std::initializer_list<QWidget *>{about.Label5, about.Label17, about.Button1}) {
            stop->setFocus(Qt::TabFocusReason);
            QAccessibleInterface *interface = accessible(stop);
            QVERIFY2(interface->state().focusable, qPrintable(stop->objectName()));
            QVERIFY2(interface->state().focused, qPrintable(stop->objectName()));
        }
        for (QLabel *link : {about.Label5, about.Label17}) {
            QCOMPARE(accessible(link)->role(), QAccessible::Link);
            QCOMPARE(spokenName(link), link->text());
        }
    }
};

ZARNILO_QT_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
