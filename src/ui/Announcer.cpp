// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include "AccessibleFactory.h"
#include "SpokenText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace zarnilo {

namespace {

constexpr auto wholeProperty = "zarnilo_readAsAWhole";

bool isReadAsAWhole(const QWidget *widget)
{
    return widget->property(wholeProperty).toBool();
}

/// A panel whose name tells all it shows: it has no parts of its own to be read.
class WholeAccessible final : public QAccessibleWidget {
public:
    explicit WholeAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Pane) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Announcer::heardName(widget());
        if (t == QAccessible::Description)
            return {};
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr auto speakerName = "Announcer";
constexpr auto messageName = "AnnouncerMessage";
constexpr auto messageProperty = "zarnilo_message";

bool isSpeaker(const QWidget *widget)
{
    return widget->objectName() == QLatin1String(speakerName);
}

bool isMessage(const QWidget *widget)
{
    return widget->objectName() == QLatin1String(messageName);
}

/// A notification to the screen reader, nameless: when it becomes showing, Orca 43 says its role
/// and the labels inside it, and flashes those labels on braille.
class SpeakerAccessible final : public QAccessibleWidget {
public:
    explicit SpeakerAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

/// The notification's label: the message. Orca reads only labels that are showing, so it says it
/// shows, though it is never drawn.
class MessageAccessible final : public QAccessibleWidget {
public:
    explicit MessageAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->property(messageProperty).toString() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.invisible = false;
        shown.offscreen = false;
        return shown;
    }
};

// Never shown, so nothing changes on the screen; the screen reader is told it shows.
QWidget *createSpeaker(QWidget *window)
{
    installAccessibleInterface<QWidget, SpeakerAccessible, isSpeaker>();
    installAccessibleInterface<QWidget, MessageAccessible, isMessage>();
    auto *speaker = new QWidget(window);
    speaker->setObjectName(QLatin1String(speakerName));
    speaker->setFocusPolicy(Qt::NoFocus);
    speaker->setAttribute(Qt::WA_TransparentForMouseEvents);
    speaker->hide();
    auto *message = new QWidget(speaker);
    message->setObjectName(QLatin1String(messageName));
    return speaker;
}
#endif

} // namespace

Announcer::Announcer(QWidget *window) : m_window(window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    m_speaker = createSpeaker(window);
    m_message = m_speaker->findChild<QWidget *>(QLatin1String(messageName));
#endif
}

void Announcer::readAsAWhole(QWidget *item)
{
    installAccessibleInterface<QWidget, WholeAccessible, isReadAsAWhole>();
    item->setProperty(wholeProperty, true);
}

QString Announcer::heardName(const QWidget *item)
{
    return QString::fromStdString(
        spoken::heardWhole(item->accessibleName().toStdString(), item->accessibleDescription().toStdString()));
}

void Announcer::setName(QWidget *item, const QString &name)
{
    if (item->accessibleName() != name)
        item->setAccessibleName(name);
}

void Announcer::setDescription(QWidget *item, const QString &description)
{
    if (item->accessibleDescription() != description)
        item->setAccessibleDescription(description);
}

void Announcer::say(const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget *focus = QApplication::focusWidget();
    QAccessibleAnnouncementEvent event(focus && focus->window() == m_window ? focus : m_window, message);
    QAccessible::updateAccessibility(&event);
#else
    m_message->setProperty(messageProperty, message);
    QAccessibleEvent shown(m_speaker.data(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
    emit said(message);
}

} // namespace zarnilo
