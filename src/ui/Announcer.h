// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace zarnilo {

/// Everything the main window tells a screen reader goes through here: what an item is called,
/// what it says beyond its name, and messages said once, such as a verdict. The words are the
/// lesson logic's; this only chooses the way that the screen reader really speaks them and shows
/// them on a braille display.
///
/// A message is said without moving the keyboard focus and without leaving anything behind on
/// the focused item, so it is said once, at once, and never again when the focus moves. From Qt
/// 6.8 on it is an announcement, which Orca speaks and flashes on braille. Before that, Qt's AT-SPI
/// bridge sends a changed name or description as the object itself rather than its text, which
/// Orca cannot speak; what Orca 43 does speak, and flash on braille, is a notification that becomes
/// showing, by the labels inside it (its own name would be left off braille). So there the window
/// carries an unseen notification holding one label, which takes each message, and tells that the
/// notification is showing.
class Announcer final : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    /// Only a change is told: an unchanged name or description is not read out again.
    void setName(QWidget *item, const QString &name);
    void setDescription(QWidget *item, const QString &description);

    /// The item is heard as one whole when it takes the focus, by its name and description, which
    /// `heardName` puts together: the items inside it are left out of what the screen reader sees,
    /// since they show pieces of the same thing, some of them hidden at any moment.
    static void readAsAWhole(QWidget *item);

    /// What a screen reader is given as the name of an item that tells more than its name (a worked
    /// example, an answer edit and its task): the name, then the description, joined as the spoken
    /// texts join them (`spoken::heardWhole`). Orca puts a name on braille but a description only
    /// into speech, and Orca 48 speaks a panel's description twice; given as one name, all of it is
    /// shown and all of it is said once.
    static QString heardName(const QWidget *item);

    /// Says `message` once, now; the same message said again is heard again.
    void say(const QString &message);

    /// The unseen notification that says the messages (none where Qt has announcements).
    QWidget *speaker() const { return m_speaker; }

signals:
    /// A message was handed to the screen reader to say.
    void said(const QString &message);

private:
    QWidget *m_window;
    QPointer<QWidget> m_speaker;
    QPointer<QWidget> m_message;
};

} // namespace zarnilo
