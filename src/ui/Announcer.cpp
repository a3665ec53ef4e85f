// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace zarnilo {

namespace {

constexpr auto wholeProperty = "zarnilo_readAsAWhole";

/// A panel whose name and description tell all it shows: it has no parts of its own to be read.
class WholeAccessible final : public QAccessibleWidget {
public:
    explicit WholeAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Pane) {}
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface *wholeFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->property(wholeProperty).toBool())
        return new WholeAccessible(widget);
    return nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr auto speakerName = "Announcer";

/// A notification to the screen reader: Orca reads its role and its name when it becomes showing.
class SpeakerAccessible final : public QAccessibleWidget {
public:
    explicit SpeakerAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QAccessibleInterface *speakerFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->objectName() == QLatin1String(speakerName))
        return new SpeakerAccessible(widget);
    return nullptr;
}

// Never shown, so nothing changes on the screen; the screen reader is told it shows.
QWidget *createSpeaker(QWidget *window)
{
    static const bool installed = (QAccessible::installFactory(speakerFactory), true);
    Q_UNUSED(installed);
    auto *speaker = new QWidget(window);
    speaker->setObjectName(QLatin1String(speakerName));
    speaker->setFocusPolicy(Qt::NoFocus);
    speaker->setAttribute(Qt::WA_TransparentForMouseEvents);
    speaker->hide();
    return speaker;
}
#endif

} // namespace

Announcer::Announcer(QWidget *window) : m_window(window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    m_speaker = createSpeaker(window);
#endif
}

void Announcer::readAsAWhole(QWidget *item)
{
    static const bool installed = (QAccessible::installFactory(wholeFactory), true);
    Q_UNUSED(installed);
    item->setProperty(wholeProperty, true);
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
    setName(m_speaker, message);
    QAccessibleEvent shown(m_speaker.data(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
    emit said(message);
}

} // namespace zarnilo
