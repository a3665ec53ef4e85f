// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zarnilo {

/// The About window: the product's name, author, rights, version and year, and two links that hand
/// the maker's web and mail addresses to the desktop. Created once, hidden; shown modally and
/// hidden again, so it comes back unchanged where the user left it.
class TFO_programie final : public QDialog {
    Q_OBJECT
public:
    explicit TFO_programie(QWidget *parent = nullptr);

    /// Starts following whether the pupil's last press was a key, which the window asks as it
    /// opens, to show its focus at once. The main window starts it as it is made, so that the key
    /// that makes and opens this window the first time counts too.
    static void followTheKeys();

    /// The web link `Label5`, clicked (the form names its handler plain `L`): asks the desktop to
    /// open the maker's site.
    void L();
    /// The mail link: asks the desktop to start a mail to the maker.
    void Label17Click();
    /// OK: closes the window.
    void Button1Click();

    QLabel *Label5 = nullptr;  // the web link
    QLabel *Label17 = nullptr; // the mail link
    QPushButton *Button1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void keepTheKeyboard(QWindow *focused);

    bool m_placed = false;
};

} // namespace zarnilo
