// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: opened by the main window's About button, its texts, its two links handed to
// the desktop, and the ways it closes and comes back.

#include "QtTestMain.h"
#include "WindowDriving.h"

#include "AboutSettings.h"
#include "formatka4_Unit.h"
#include "o_programie_Unit.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <memory>

using namespace zarnilo;

/// Stands in for the desktop: records every address it is asked to open, and opens nothing.
class DesktopStandIn final : public QObject {
    Q_OBJECT
public:
    QStringList opened;

public slots:
    void open(const QUrl &url) { opened << url.toString(); }
};

class AboutWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isAFixedDialogThatStaysOnTop();
    void labels_data();
    void labels();
    void linkHandsItsAddressToTheDesktop_data();
    void linkHandsItsAddressToTheDesktop();
    void escapeLeavesItOpenAndOkClosesIt_data();
    void escapeLeavesItOpenAndOkClosesIt();
    void reopensWhereItWasLeftWithTheSameTexts();
    void whileOpenTheMainWindowTakesNoInputButKeepsTicking();
    void okIsNeitherDefaultNorAutoDefault_data();
    void okIsNeitherDefaultNorAutoDefault();
    void labelsShareTheMainWindowsFace();
    void tabReachesEachLinkAndEnterOpensIt();
    void aClickOnALinkLeavesTheFocusOnOk();
    void onALinkOnlyEnterOpensIt_data();
    void onALinkOnlyEnterOpensIt();
    void reopensWithOkFocusedWhereverTheFocusWasLeft();
    void okShowsItsFocusFrameWhenKeysOpenedTheWindow_data();
    void okShowsItsFocusFrameWhenKeysOpenedTheWindow();
    void theKeyboardComesBackFromTheBlockedMainWindow();
    void withoutAGivenAboutWindowTheButtonMakesOneAsItGoesDown_data();
    void withoutAGivenAboutWindowTheButtonMakesOneAsItGoesDown();

private:
    bool openWithTheAboutButton(const std::function<void()> &whileOpen);
    bool openWith(const std::function<void()> &open, const std::function<void()> &whileOpen);
    void clickInWindow(QWidget *window, QWidget *target);
    QMap<QString, QString> texts() const;

    std::unique_ptr<TFormatka4> m_main;
    std::unique_ptr<TFO_programie> m_about;
    DesktopStandIn m_desktop;
};

void AboutWindowTest::init()
{
    m_main = std::make_unique<TFormatka4>();
    m_about = std::make_unique<TFO_programie>();
    m_main->setAboutWindow(m_about.get());
    QVERIFY(testing::showActive(*m_main));

    m_desktop.opened.clear();
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_desktop, "open");
}

void AboutWindowTest::cleanup()
{
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    m_main.reset();
    m_about.reset();
}

/// A mouse click on the target, delivered to its window where the target lies, so that it goes to
/// whatever is on top there and is refused where a modal window blocks.
void AboutWindowTest::clickInWindow(QWidget *window, QWidget *target)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, target->rect().center()));
}

/// Clicks the main window's About button and runs `whileOpen` inside the About window's modal run.
/// Whatever `whileOpen` does, the window is closed afterwards, so that a failing check cannot
/// leave the test waiting. False when the window never opened modally.
bool AboutWindowTest::openWithTheAboutButton(const std::function<void()> &whileOpen)
{
    return openWith([this] { clickInWindow(m_main.get(), m_main->findChild<QWidget *>(QStringLiteral("BitBtn11"))); },
                    whileOpen);
}

/// As openWithTheAboutButton, with `open` doing what opens the window.
bool AboutWindowTest::openWith(const std::function<void()> &open, const std::function<void()> &whileOpen)
{
    bool opened = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        // Open means shown and active: Qt 6.8 activates a reopened dialog a moment after showing it,
        // and only then gives its OK button the focus.
        if (QApplication::activeModalWidget() != m_about.get() || !m_about->isVisible() ||
            QApplication::activeWindow() != m_about.get())
            return;
        watch.stop();
        opened = true;
        whileOpen();
        if (m_about->isVisible())
            m_about->done(QDialog::Rejected);
    });
    watch.start();
    open();
    watch.stop();
    return opened;
}

QMap<QString, QString> AboutWindowTest::texts() const
{
    QMap<QString, QString> texts;
    for (const QLabel *label : m_about->findChildren<QLabel *>())
        texts.insert(label->objectName(), label->text());
    for (const QPushButton *button : m_about->findChildren<QPushButton *>())
        texts.insert(button->objectName(), button->text());
    return texts;
}

void AboutWindowTest::isAFixedDialogThatStaysOnTop()
{
    QVERIFY(!m_about->isVisible()); // created hidden
    QCOMPARE(m_about->windowTitle(), QStringLiteral("O programie"));
    QCOMPARE(m_about->minimumSize(), QSize(281, 179));
    QCOMPARE(m_about->maximumSize(), QSize(281, 179));
    const Qt::WindowFlags flags = m_about->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    QCOMPARE(m_about->Button1->text(), QStringLiteral("OK"));
    QCOMPARE(m_about->Button1->geometry(), QRect(168, 128, 97, 25));
    QVERIFY(!m_about->Button1->isDefault());
    QCOMPARE(m_about->findChildren<QLabel *>().size(), 8);
}

void AboutWindowTest::labels_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label13") << QPoint(8, 8) << QStringLiteral("Zarnilo");
    QTest::newRow("Label2") << QPoint(8, 32) << QStringLiteral("Autor:");
    QTest::newRow("Label6") << QPoint(48, 32) << QString::fromUtf8(about::authorName) + u',';
    QTest::newRow("Label1") << QPoint(8, 56) << QString::fromUtf8(about::rightsNotice);
    QTest::newRow("Label15") << QPoint(8, 80) << QStringLiteral("Wersja produktu: 2.0");
    QTest::newRow("Label16") << QPoint(8, 96) << QStringLiteral("Rok produkcji: 2008");
    QTest::newRow("Label5") << QPoint(8, 120) << QString::fromUtf8(about::webHost);
    QTest::newRow("Label17") << QPoint(8, 136) << QString::fromUtf8(about::mailAddress);
}

void AboutWindowTest::labels()
{
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    auto *label = m_about->findChild<QLabel *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), place);
}

void AboutWindowTest::linkHandsItsAddressToTheDesktop_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    QTest::newRow("web") << "Label5" << QString::fromUtf8(about::webAddress);
    QTest::newRow("mail") << "Label17"
                          << QStringLiteral("mailto:") + QString::fromUtf8(about::mailAddress) +
                                 QStringLiteral("?subject=Brindel2.0");
}

// Each click asks the desktop once, with the exact address; the window stays open.
void AboutWindowTest::linkHandsItsAddressToTheDesktop()
{
    QFETCH(QString, link);
    QFETCH(QString, address);
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
    auto *label = m_about->findChild<QLabel *>(link);
    QVERIFY(label);
    QVERIFY(label->font().underline());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

    clickInWindow(m_about.get(), label);
    QCOMPARE(m_desktop.opened, QStringList{address});
    QVERIFY(m_about->isVisible());

    clickInWindow(m_about.get(), label);
    QCOMPARE(m_desktop.opened, (QStringList{address, address}));
    QVERIFY(m_about->isVisible());
}

void AboutWindowTest::escapeLeavesItOpenAndOkClosesIt_data()
{
    QTest::addColumn<std::function<void(TFO_programie &)>>("close");
    QTest::newRow("a click on OK") << std::function<void(TFO_programie &)>([this](TFO_programie &about) {
        clickInWindow(&about, about.Button1);
    });
    QTest::newRow("Enter on OK") << std::function<void(TFO_programie &)>(
        [](TFO_programie &about) { QTest::keyClick(about.windowHandle(), Qt::Key_Return); });
    QTest::newRow("Space on OK") << std::function<void(TFO_programie &)>(
        [](TFO_programie &about) { QTest::keyClick(about.windowHandle(), Qt::Key_Space); });
    QTest::newRow("the title bar's close button") << std::function<void(TFO_programie &)>(
        [](TFO_programie &about) { about.windowHandle()->close(); });
}

// The window opens modally with OK focused; Escape does nothing, OK in any of its ways closes it.
void AboutWindowTest::escapeLeavesItOpenAndOkClosesIt()
{
    QFETCH(std::function<void(TFO_programie &)>, close);
    const bool opened = openWithTheAboutButton([&] {
        // The focus arrives with the window's activation, which may come after the modal run starts.
        QTRY_COMPARE(QApplication::focusWidget(), m_about->Button1);
        QTest::keyClick(m_about->windowHandle(), Qt::Key_Escape);
        QVERIFY(m_about->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), m_about.get());

        close(*m_about);
        QVERIFY(!m_about->isVisible());
    });
    QVERIFY(opened);
    QVERIFY(!m_about->isVisible());
}

// The first time it opens at 443, 183; moved by the user, it comes back where it was left, with
// the same texts.
void AboutWindowTest::reopensWhereItWasLeftWithTheSameTexts()
{
    const QPoint movedTo(120, 90);
    QMap<QString, QString> first;
    QVERIFY(openWithTheAboutButton([&] {
        QCOMPARE(m_about->pos(), QPoint(443, 183));
        first = texts();
        m_about->move(movedTo);
        clickInWindow(m_about.get(), m_about->Button1);
    }));
    QVERIFY(!m_about->isVisible());
    QCOMPARE(first.size(), 9);

    QVERIFY(openWithTheAboutButton([&] {
        QCOMPARE(m_about->pos(), movedTo);
        QCOMPARE(texts(), first);
        QTRY_COMPARE(QApplication::focusWidget(), m_about->Button1);
        clickInWindow(m_about.get(), m_about->Button1);
    }));
    QVERIFY(!m_about->isVisible());
}

// Lesson 1's worked example goes on revealing behind the About window, while a click on another
// lesson button changes nothing.
void AboutWindowTest::whileOpenTheMainWindowTakesNoInputButKeepsTicking()
{
    clickInWindow(m_main.get(), m_main->findChild<QWidget *>(QStringLiteral("BitBtn1")));
    const LessonState &state = m_main->logic().state();
    QCOMPARE(int(state.ExerciseKind), 1);

    QVERIFY(openWithTheAboutButton([&] {
        const int revealTick = state.RevealTick;
        QTest::qWait(500); // Timer1 ticks every 100 ms
        QVERIFY2(state.RevealTick - revealTick >= 2, qPrintable(QString::number(state.RevealTick - revealTick)));

        clickInWindow(m_main.get(), m_main->findChild<QWidget *>(QStringLiteral("BitBtn2")));
        QCOMPARE(int(state.ExerciseKind), 1);
        QVERIFY(m_main->findChild<QWidget *>(QStringLiteral("Panel3"))->isHidden());
        QVERIFY(m_about->isVisible());
        clickInWindow(m_about.get(), m_about->Button1);
    }));

    // Closed again, the main window takes clicks once more.
    clickInWindow(m_main.get(), m_main->findChild<QWidget *>(QStringLiteral("BitBtn2")));
    QCOMPARE(int(state.ExerciseKind), 2);
}

void AboutWindowTest::okIsNeitherDefaultNorAutoDefault_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers{};
    QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers{Qt::KeypadModifier};
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers{};
}

// Qt would make a dialog's push button its default whenever it has the focus (auto-default) and
// draw it so in some styles; OK is neither, and still the focused OK closes the window by key.
void AboutWindowTest::okIsNeitherDefaultNorAutoDefault()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QVERIFY(openWithTheAboutButton([&] {
        QCOMPARE(QApplication::focusWidget(), m_about->Button1);
        QVERIFY(!m_about->Button1->isDefault());
        QVERIFY(!m_about->Button1->autoDefault());
        QTest::keyClick(m_about->Button1, Qt::Key(key), modifiers);
        QVERIFY(!m_about->isVisible());
    }));
    QVERIFY(!m_about->Button1->isDefault());
}

// Where "MS Sans Serif" is asked for, the About window takes the face that stands for Arial in
// the main window, also on a machine that has Arial and no Liberation Sans.
void AboutWindowTest::labelsShareTheMainWindowsFace()
{
    const QString mainFace = QFontInfo(m_main->findChild<QWidget *>(QStringLiteral("Label6"))->font()).family();
    for (const QWidget *item : m_about->findChildren<QWidget *>()) {
        if (!qobject_cast<const QLabel *>(item) && !qobject_cast<const QPushButton *>(item))
            continue;
        QCOMPARE(QFontInfo(item->font()).family(), mainFace);
    }
}

// From OK, Tab goes to the web link, the mail link and back to OK; Enter on a link hands its
// address to the desktop, as a click does, and the window stays open with the focus where it was.
void AboutWindowTest::tabReachesEachLinkAndEnterOpensIt()
{
    const QString web = QString::fromUtf8(about::webAddress);
    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(about::mailAddress) + QStringLiteral("?subject=Brindel2.0");
    QVERIFY(openWithTheAboutButton([&] {
        QTRY_COMPARE(QApplication::focusWidget(), m_about->Button1);
        const auto tab = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };

        tab();
        QCOMPARE(QApplication::focusWidget(), m_about->Label5);
        QTest::keyClick(m_about->Label5, Qt::Key_Return);
        QCOMPARE(m_desktop.opened, QStringList{web});

        tab();
        QCOMPARE(QApplication::focusWidget(), m_about->Label17);
        QTest::keyClick(m_about->Label17, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(m_desktop.opened, (QStringList{web, mail}));
        QVERIFY(m_about->isVisible());
        QCOMPARE(QApplication::focusWidget(), m_about->Label17);

        tab();
        QCOMPARE(QApplication::focusWidget(), m_about->Button1);
        QTest::keyClick(m_about->Button1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), m_about->Label17);
        QTest::keyClick(m_about->Label17, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), m_about->Label5);
        QTest::keyClick(m_about->Label5, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), m_about->Button1);

        QTest::keyClick(m_about->Button1, Qt::Key_Return);
        QVERIFY(!m_about->isVisible());
    }));
    QCOMPARE(m_desktop.opened.size(), 2);
}

// The mouse works as it always has: a click opens the link and leaves the focus on OK, so Enter
// still closes the window.
void AboutWindowTest::aClickOnALinkLeavesTheFocusOnOk()
{
    QVERIFY(openWithTheAboutButton([&] {
        QTRY_COMPARE(QApplication::focusWidget(), m_about->Button1);
        clickInWindow(m_about.get(), m_about->Label5);
        clickInWindow(m_about.get(), m_about->Label17);
        QCOMPARE(m_desktop.opened.size(), 2);
        QCOMPARE(QApplication::focusWidget(), m_about->Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!m_about->isVisible());
    }));
}

void AboutWindowTest::onALinkOnlyEnterOpensIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers{};
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers{};
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers{Qt::ControlModifier};
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers{};
}

// Other keys on a focused link neither open it nor close the window.
void AboutWindowTest::onALinkOnlyEnterOpensIt()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QVERIFY(openWithTheAboutButton([&] {
        QTRY_COMPARE(QApplication::focusWidget(), m_about->Button1);
        QTest::keyClick(m_about->Button1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_about->Label5);
        QTest::keyClick(m_about->Label5, Qt::Key(key), modifiers);
        QVERIFY(m_desktop.opened.isEmpty());
        QVERIFY(m_about->isVisible());
    }));
}

// Closed by its close button while a link had the focus, the window opens again with OK focused,
// so that Enter closes it as it always has.
void AboutWindowTest::reopensWithOkFocusedWhereverTheFocusWasLeft()
{
    QVERIFY(openWithTheAboutButton([&] {
        QTRY_COMPARE(QApplication::focusWidget(), m_about->Button1);
        QTest::keyClick(m_about->Button1, Qt::Key_Tab);
        QTest::keyClick(m_about->Label5, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_about->Label17);
        m_about->windowHandle()->close();
        QVERIFY(!m_about->isVisible());
    }));
    QVERIFY(openWithTheAboutButton([&] {
        QTRY_COMPARE(QApplication::focusWidget(), m_about->Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!m_about->isVisible());
    }));
    QVERIFY(m_desktop.opened.isEmpty());
}

void AboutWindowTest::okShowsItsFocusFrameWhenKeysOpenedTheWindow_data()
{
    QTest::addColumn<bool>("keysFirst");
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("opened by a click") << false << false;
    QTest::newRow("opened by Shift+Tab and Space") << true << true;
    QTest::newRow("Shift+Tab, then opened by a click") << true << false;
}

// A sighted pupil at the keyboard sees where the keys go at once, as on the main window after a
// Tab; opened by a click, the window looks as it has always looked.
void AboutWindowTest::okShowsItsFocusFrameWhenKeysOpenedTheWindow()
{
    QFETCH(bool, keysFirst);
    QFETCH(bool, byKeys);
    auto *firstLesson = m_main->findChild<QWidget *>(QStringLiteral("BitBtn1"));
    auto *aboutButton = m_main->findChild<QWidget *>(QStringLiteral("BitBtn11"));
    const auto open = [&] {
        if (keysFirst) {
            QTest::keyClick(firstLesson, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), aboutButton);
        }
        if (byKeys)
            QTest::keyClick(aboutButton, Qt::Key_Space);
        else
            clickInWindow(m_main.get(), aboutButton);
    };
    QImage shown;
    QImage withoutFrame;
    QVERIFY(openWith(open, [&] {
        QTRY_COMPARE(QApplication::focusWidget(), m_about->Button1);
        shown = m_about->Button1->grab().toImage();
        m_about->setAttribute(Qt::WA_KeyboardFocusChange, false);
        withoutFrame = m_about->Button1->grab().toImage();
    }));
    QCOMPARE(shown != withoutFrame, byKeys);
}

// GNOME's compositor on Wayland gives the keyboard to the blocked main window when it is clicked;
// the About window takes it back at once, so that the pupil's next key reaches OK.
void AboutWindowTest::theKeyboardComesBackFromTheBlockedMainWindow()
{
    QVERIFY(openWithTheAboutButton([&] {
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_about->windowHandle());
        QSignalSpy focusChanges(qGuiApp, &QGuiApplication::focusWindowChanged);
        m_main->windowHandle()->requestActivate(); // what the compositor does on the click
        QTRY_VERIFY(focusChanges.size() >= 2);
        QCOMPARE(focusChanges.at(0).at(0).value<QWindow *>(), m_main->windowHandle());
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_about->windowHandle());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!m_about->isVisible());
    }));
}

namespace {

TFO_programie *madeAboutWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *about = qobject_cast<TFO_programie *>(window))
            return about;
    return nullptr;
}

} // namespace

void AboutWindowTest::withoutAGivenAboutWindowTheButtonMakesOneAsItGoesDown_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("clicked") << false;
    QTest::newRow("Space") << true;
}

// The program gives its window no About window: the About button makes it as it goes down, so that
// it is there to open when the button clicks.
void AboutWindowTest::withoutAGivenAboutWindowTheButtonMakesOneAsItGoesDown()
{
    QFETCH(bool, byKeys);
    m_main.reset();
    m_about.reset();
    QCOMPARE(madeAboutWindow(), nullptr);
    TFormatka4 main;
    QVERIFY(testing::showActive(main));
    QWidget *button = main.display().widget(Item::BitBtn11);
    const QPoint at = button->mapTo(&main, button->rect().center());
    if (byKeys) {
        button->setFocus();
        QTest::keyPress(main.windowHandle(), Qt::Key_Space);
    } else {
        QTest::mousePress(main.windowHandle(), Qt::LeftButton, {}, at);
    }
    TFO_programie *made = madeAboutWindow();
    QVERIFY(made);
    QVERIFY(!made->isVisible());

    bool opened = false;
    QTimer whileOpen; // within the modal run that the click starts, if any
    whileOpen.setSingleShot(true);
    connect(&whileOpen, &QTimer::timeout, this, [&] {
        opened = QApplication::activeModalWidget() == made;
        made->done(QDialog::Rejected);
    });
    whileOpen.start(0);
    if (byKeys)
        QTest::keyRelease(main.windowHandle(), Qt::Key_Space);
    else
        QTest::mouseRelease(main.windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(opened);
    QCOMPARE(madeAboutWindow(), made);
}

ZARNILO_QT_TEST_MAIN(AboutWindowTest)

#include "AboutWindowTest.moc"
