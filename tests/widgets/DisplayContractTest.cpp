// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What `Display` promises, held against both windows the logic acts on: the widgets the pupil
// sees and the model in memory the logic's tests run on. What a test finds on the model holds on
// the screen only where the two keep the same promises.

#include "MemoryDisplay.h"
#include "QtTestMain.h"

#include "WidgetDisplay.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <string>

using namespace zarnilo;

enum class Window { InMemory,
                    OfWidgets };
Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(zarnilo::Item)

class DisplayContractTest : public QObject {
    Q_OBJECT

private slots:
    // Every test runs once against each window.
    void initTestCase_data()
    {
        QTest::addColumn<Window>("window");
        QTest::newRow("MemoryDisplay") << Window::InMemory;
        QTest::newRow("WidgetDisplay") << Window::OfWidgets;
    }

    void init()
    {
        QFETCH_GLOBAL(Window, window);
        if (window == Window::InMemory) {
            m_display = std::make_unique<testing::MemoryDisplay>();
            return;
        }
        m_window = std::make_unique<QWidget>();
        m_display = std::make_unique<WidgetDisplay>(m_window.get());
    }

    void cleanup()
    {
        m_display.reset();
        m_window.reset();
    }

    // One item of each kind, in the window and in a hidden panel: the flag is what was last set,
    // whatever the panel around it shows, and setting it twice is setting it once.
    void visibleFlagIsAsLastSet_data()
    {
        QTest::addColumn<Item>("item");
        QTest::newRow("a panel") << Item::Panel2;
        QTest::newRow("a sub-panel") << Item::Panel10;
        QTest::newRow("a label in a hidden panel") << Item::Label2;
        QTest::newRow("a face box") << Item::PaintBox1;
        QTest::newRow("the other face box") << Item::PaintBox2;
        QTest::newRow("an answer edit") << Item::MaskEdit1;
        QTest::newRow("a button") << Item::BitBtn1;
        QTest::newRow("a shape") << Item::Shape5;
        QTest::newRow("a picture") << Item::Image1;
    }
    void visibleFlagIsAsLastSet()
    {
        QFETCH(Item, item);
        zarnilo::Display &display = *m_display;
        for (bool visible : {false, false, true, true, false, true}) {
            display.setVisible(item, visible);
            QCOMPARE(display.visibleFlag(item), visible);
        }
    }

    // A label's caption and an edit's text come back as set, in UTF-8, a byte order mark included.
    void captionIsAsLastSet_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a task line") << Item::Label2 << QByteArray("1000000000000 = 10");
        QTest::newRow("an answer label") << Item::Label4 << QByteArray("Odp:  -12");
        QTest::newRow("Polish letters") << Item::Label2 << QByteArray("źdźbło, łąka");
        QTest::newRow("emptied") << Item::Label118 << QByteArray("");
        QTest::newRow("an answer edit") << Item::MaskEdit1 << QByteArray("-12");
        QTest::newRow("a byte order mark first") << Item::MaskEdit2 << QByteArray("\xEF\xBB\xBF"
                                                                                  "7");
    }
    void captionIsAsLastSet()
    {
        QFETCH(Item, item);
        QFETCH(QByteArray, text);
        zarnilo::Display &display = *m_display;
        display.setCaption(item, "old");
        display.setCaption(item, text.toStdString());
        QCOMPARE(QByteArray::fromStdString(display.caption(item)), text);
        display.setText(item, text.toStdString());
        QCOMPARE(QByteArray::fromStdString(display.text(item)), text);
    }

    void leftIsAsLastSet()
    {
        zarnilo::Display &display = *m_display;
        for (int left : {192, 0, 305}) {
            display.setLeft(Item::MaskEdit1, left);
            QCOMPARE(display.left(Item::MaskEdit1), left);
        }
    }

    // The generators place the answer edit after the task line by its width, read at once.
    void labelWidthFollowsItsNewCaption()
    {
        zarnilo::Display &display = *m_display;
        display.setCaption(Item::Label2, "10 = 10");
        const int shorter = display.width(Item::Label2);
        display.setCaption(Item::Label2, "1000000000000 = 10");
        const int longer = display.width(Item::Label2);
        QVERIFY2(shorter > 0, qPrintable(QString::number(shorter)));
        QVERIFY2(longer > shorter, qPrintable(QStringLiteral("%1 after %2").arg(longer).arg(shorter)));
        display.setCaption(Item::Label2, "10 = 10");
        QCOMPARE(display.width(Item::Label2), shorter);
    }

private:
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<zarnilo::Display> m_display;
};

ZARNILO_QT_TEST_MAIN(DisplayContractTest)
#include "DisplayContractTest.moc"
