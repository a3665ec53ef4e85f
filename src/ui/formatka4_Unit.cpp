// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formatka4_Unit.h"

#include "AnswerEdit.h"
#include "DesignedSize.h"
#include "Fonts.h"
#include "FormPanel.h"
#include "GlyphButton.h"
#include "ScreenPlace.h"
#include "o_programie_Unit.h"
#include "FormDescription.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace zarnilo {

TFormatka4::TFormatka4(Clock *clock, QWidget *parent, PanelContents contents)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_display(this, contents),
      m_timers([this](Timer timer) { m_logic.onTick(timer); }, this),
      m_logic(m_display, m_timers, clock ? *clock : m_systemClock)
{
    TFO_programie::followTheKeys();
    setObjectName(QStringLiteral("Formatka4"));
    setWindowTitle(QStringLiteral("Zarnilo"));
    setFixedSize(form::clientSize.width, form::clientSize.height);
    keepDesignedSize(this);
    setAutoFillBackground(true); // the button face, which the designed palette gives the window too

    followDevicePixelRatio(this);
    bindHandlers();
    readDecimalSeparator();
    m_logic.FormCreate();
    m_display.widget(Item::BitBtn1)->setFocus(); // the first stop of the Tab order
}

TFormatka4::~TFormatka4() = default;

// The buttons and edits inside the panels may be made after the window shows; each is bound as it is made.
void TFormatka4::bindHandlers()
{
    m_display.whenCreated([this](Item item, QWidget *widget) {
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            connect(button, &QPushButton::clicked, this, [this, item] {
                if (m_logic.onClick(item) == WindowRequest::ShowAboutWindow)
                    BitBtn11Click();
            });
            if (item == Item::BitBtn11)
                connect(button, &QPushButton::pressed, this, [this] { aboutWindow(); });
            if (auto *glyphButton = qobject_cast<GlyphButton *>(button))
                glyphButton->passTypingTo([this, item](const QKeyEvent &key) { return typeIntoAnswer(item, key); });
        } else if (auto *edit = qobject_cast<AnswerEdit *>(widget)) {
            connect(edit, &QLineEdit::textChanged, this, [this, item] { m_logic.onTextChanged(item); });
            connect(edit, &AnswerEdit::enterPressed, this, [this, item] { m_logic.onEnter(item); });
            connect(edit, &AnswerEdit::keyboardArrived, this, [this, item] { m_lastAnswerEdit = item; });
        } else if (auto *panel = qobject_cast<FormPanel *>(widget)) {
            connect(panel, &FormPanel::activated, this, [this, item] { m_logic.onExampleKey(item); });
        }
    });
}

// A digit typed on the tick or the arrow belongs to the answer: it goes there, and the keyboard
// with it, as if the pupil had gone back with Shift+Tab first (what the edit held is replaced).
bool TFormatka4::typeIntoAnswer(Item button, const QKeyEvent &key)
{
    const std::optional<Item> edit = m_logic.answerEditForTyping(button, key.text().toStdString(), m_lastAnswerEdit);
    if (!edit)
        return false;
    QWidget *answer = m_display.widget(*edit);
    answer->setFocus(Qt::BacktabFocusReason);
    QKeyEvent typed(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    QApplication::sendEvent(answer, &typed);
    return true;
}

void TFormatka4::readDecimalSeparator()
{
    m_logic.setDecimalSeparator(QLocale().decimalPoint().toStdString());
}

// The About window is shown as this window's child (transient for it on X11, its toplevel's
// parent on Wayland), so that the desktop keeps it above this window, which it blocks meanwhile.
// Without that, a click on this window raised it over the About window on Wayland.
TFO_programie &TFormatka4::aboutWindow()
{
    if (!m_about) {
        m_ownAbout = std::make_unique<TFO_programie>();
        m_about = m_ownAbout.get();
    }
    return *m_about;
}

void TFormatka4::BitBtn11Click()
{
    TFO_programie &about = aboutWindow();
    about.winId(); // its native window, which takes the parent
    about.windowHandle()->setTransientParent(windowHandle());
    about.exec();
}

// A screen too small for the window (a netbook, or a projector at 200 %) would put the centred
// window's title bar out of reach; there it keeps its top-left corner on the screen instead.
void TFormatka4::centreOnScreen()
{
    const QRect available = screen()->availableGeometry();
    QRect place(QPoint(0, 0), size());
    place.moveCenter(available.center());
    move(placeWithin(place, available));
}

// A task drawn after the regional settings change writes numbers with the new separator.
void TFormatka4::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    QWidget::changeEvent(event);
}

} // namespace zarnilo
