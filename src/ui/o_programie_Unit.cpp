// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "o_programie_Unit.h"

#include "AboutSettings.h"
#include "AccessibleFactory.h"
#include "DesignedLook.h"
#include "DesignedSize.h"
#include "FocusMark.h"
#include "Fonts.h"
#include "PlainEnter.h"
#include "ScreenPlace.h"

#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QPainter>
#include <QStyle>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <optional>
#include <vector>

namespace zarnilo {

namespace {

// The window as designed: its name, title, size and place on the screen.
const QString formName = QStringLiteral("FO_programie");
const QString formCaption = QStringLiteral("O programie");
constexpr QSize formSize(281, 179);
const QPoint designedPlace(443, 183);

/// How a label looks: the product's name, the plain lines, the rights notice, the two links.
enum class Look { Title,
                  Plain,
                  Rights,
                  Link };

/// A label of the window, by the name the form gives it, with its text and its place; a link also
/// with its handler and the member that keeps it.
struct LabelEntry {
    const char *name;
    QString text;
    QPoint place;
    Look look;
    void (TFO_programie::*click)() = nullptr;
    QLabel *TFO_programie::*member = nullptr;
};

/// The window's labels, top to bottom.
std::vector<LabelEntry> labels()
{
    const auto setting = [](const char *text) { return QString::fromUtf8(text); };
    return {
        {"Label13", QStringLiteral("Zarnilo"), {8, 8}, Look::Title},
        {"Label2", QStringLiteral("Autor:"), {8, 32}, Look::Plain},
        {"Label6", setting(about::authorName) + u',', {48, 32}, Look::Plain},
        {"Label1", setting(about::rightsNotice), {8, 56}, Look::Rights},
        {"Label15", QStringLiteral("Wersja produktu: ") + setting(about::version), {8, 80}, Look::Plain},
        {"Label16", QStringLiteral("Rok produkcji: 2008"), {8, 96}, Look::Plain},
        {"Label5", setting(about::webHost), {8, 120}, Look::Link, &TFO_programie::L, &TFO_programie::Label5},
        {"Label17", setting(about::mailAddress), {8, 136}, Look::Link, &TFO_programie::Label17Click, &TFO_programie::Label17},
    };
}

/// OK, the window's one button.
const QString okName = QStringLiteral("Button1");
const QString okCaption = QStringLiteral("OK");
constexpr QRect okPlace(168, 128, 97, 25);

/// A label of the About window: sized to its text, also when a screen of another pixel ratio
/// hints its font otherwise. In the window's text colour, or in a designed colour of its own as
/// the look shows it.
class AboutLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setDesignedColour(form::Rgb colour)
    {
        m_colour = colour;
        showColour();
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == lookChangeEvent())
            showColour();
        return QLabel::event(event);
    }

    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            adjustSize();
    }

private:
    void showColour()
    {
        if (!m_colour)
            return;
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, lookColour(*m_colour));
        setPalette(colours);
    }

    std::optional<form::Rgb> m_colour;
};

/// A label of the About window that may be clicked like a link, or reached with Tab and opened
/// with Enter. A click does not take the focus, so the mouse works as it always has.
class LinkLabel final : public AboutLabel {
    Q_OBJECT
public:
    LinkLabel(const QString &text, std::function<void()> onClick, QWidget *parent)
        : AboutLabel(text, parent), m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }

    void click() { m_onClick(); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (isPlainEnter(*event)) {
            m_onClick();
            return;
        }
        AboutLabel::keyPressEvent(event);
    }

    // The link the keyboard is on stands out as a selection does: its text in the highlighted
    // text's colour on the colour of the focus marks. Its text fills it to its edges and the links
    // stand one line apart, so no line round it would leave the texts clear. Only while the link
    // has the focus: the window opens looking as it always has.
    void paintEvent(QPaintEvent *event) override
    {
        if (!showsFocusMark(*this)) {
            AboutLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.fillRect(rect(), focusMarkColour(palette()));
        style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), text(), QPalette::HighlightedText);
    }

private:
    std::function<void()> m_onClick;
};

/// A screen reader finds each link as a link named by its text, whose "press" action does what a
/// click does: no mouse is needed to reach the maker.
class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<LinkLabel *>(widget())->click();
    }
};

/// A label's font, and its colour where it is not the window's text colour.
struct LabelLook {
    QFont font;
    std::optional<form::Rgb> colour;
};

LabelLook lookOf(Look look)
{
    switch (look) {
    case Look::Title:
        return {sansSerifFont(16, true), navy};
    case Look::Plain:
        return {sansSerifFont(13), {}};
    case Look::Rights:
        return {arialFont({13, form::FontStyle::Bold}), {}};
    case Look::Link:
        break;
    }
    QFont underlined = sansSerifFont(13);
    underlined.setUnderline(true);
    return {underlined, navy};
}

QLabel *place(AboutLabel *label, const LabelEntry &entry, const LabelLook &look)
{
    label->setObjectName(QString::fromLatin1(entry.name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(look.font);
    if (look.colour)
        label->setDesignedColour(*look.colour);
    label->move(entry.place);
    label->adjustSize();
    return label;
}

// A screen reader opening the window reads its title and then the labels that stand on their own,
// passing over any of fewer than three words, as if they named a field: the product's name and
// the author would go unsaid. The title line therefore names both for the ear, and "Autor:" is
// told to be the label of the author's name, so that the name is not read a second time.
void sayProductAndAuthor(QLabel *productName, QLabel *author, QLabel *authorName)
{
    productName->setAccessibleName(productName->text() + QStringLiteral(", autor: ") + QString::fromUtf8(about::authorName));
    author->setBuddy(authorName);
}

} // namespace

/// Whether the pupil's last press was a key or a mouse button (or a touch): the window opened by
/// keys shows at once where the keys go, as a web page's focus-visible does. One for the program.
class LastInput final : public QObject {
    Q_OBJECT
public:
    explicit LastInput(QObject *parent) : QObject(parent)
    {
        setObjectName(lastInputName);
        qApp->installEventFilter(this);
    }

    static LastInput &ofTheProgram()
    {
        auto *watch = qApp->findChild<LastInput *>(lastInputName, Qt::FindDirectChildrenOnly);
        return watch ? *watch : *new LastInput(qApp);
    }

    bool wasKeys() const { return m_keys; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_keys = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            m_keys = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    static inline const QString lastInputName = QStringLiteral("ZarniloLastInput");
    bool m_keys = false;
};

void TFO_programie::followTheKeys()
{
    LastInput::ofTheProgram();
}

TFO_programie::TFO_programie(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint)
{
    installAccessibleInterface<LinkLabel, AccessibleLink>();
    setObjectName(formName);
    setWindowTitle(formCaption);
    setFixedSize(formSize);
    keepDesignedSize(this);
    setModal(true);
    move(designedPlace); // checked against the screen when first shown

    for (const LabelEntry &entry : labels()) {
        if (!entry.click) {
            place(new AboutLabel(entry.text, this), entry, lookOf(entry.look));
            continue;
        }
        auto *link = new LinkLabel(
            entry.text, [this, click = entry.click] { (this->*click)(); }, this);
        this->*entry.member = place(link, entry, lookOf(entry.look));
    }
    sayProductAndAuthor(findChild<QLabel *>(QStringLiteral("Label13")), findChild<QLabel *>(QStringLiteral("Label2")),
                        findChild<QLabel *>(QStringLiteral("Label6")));

    Button1 = new QPushButton(okCaption, this);
    Button1->setObjectName(okName);
    Button1->setGeometry(okPlace);
    Button1->setFont(arialFont({13, form::FontStyle::Regular}));
    // Neither the default button nor made one when it has the focus: Enter clicks it only as the
    // focused button, and no style draws it as the default.
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TFO_programie::Button1Click);
    // OK has the focus when the window opens; Tab goes on to the two links and back to OK.
    Button1->setFocus();
    setTabOrder(Button1, Label5);
    setTabOrder(Label5, Label17);

    followDevicePixelRatio(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TFO_programie::keepTheKeyboard);
    followTheKeys();
}

// Its designed place the first time, where the screen has room for it there (title bar included);
// after that, wherever the user leaves it.
void TFO_programie::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        const QScreen *screen = QGuiApplication::screenAt(designedPlace);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect frame(designedPlace, size().grownBy(frameMargins(*this)));
        move(placeWithin(frame, screen->availableGeometry()));
    }
    // Opened by keys, OK shows its focus frame at once, as the main window's buttons do once Tab
    // has moved among them; opened by a click, the window looks as it always has.
    setAttribute(Qt::WA_KeyboardFocusChange, LastInput::ofTheProgram().wasKeys());
    QDialog::showEvent(event);
}

// GNOME's compositor on Wayland gives the keyboard to the blocked main window when it is clicked,
// and the keys then reach neither window. Asked again for the activation (which the compositor
// grants for the click's sake), it hands the keyboard back, as X11's window managers and KDE's
// never let it go.
void TFO_programie::keepTheKeyboard(QWindow *focused)
{
    if (focused && focused != windowHandle() && isVisible() && QGuiApplication::modalWindow() == windowHandle())
        activateWindow();
}

// However it was closed, the window opens again with OK focused, as it did the first time.
void TFO_programie::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    Button1->setFocus();
}

// The desktop's answer is not looked at: with no browser or mail program the user sees what the
// desktop shows, and this window stays open.
void TFO_programie::L()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(about::webAddress)));
}

void TFO_programie::Label17Click()
{
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + QString::fromUtf8(about::mailAddress) + QStringLiteral("?subject=Brindel") +
             QString::fromUtf8(about::version)));
}

void TFO_programie::Button1Click()
{
    reject();
}

// Escape does not close this window; Enter or Space on the focused OK button does. A button that
// is not auto-default leaves Enter to its window, so the window passes it on to the focused OK.
void TFO_programie::keyPressEvent(QKeyEvent *event)
{
    if (isPlainEnter(*event) && Button1->hasFocus()) {
        Button1->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zarnilo

#include "o_programie_Unit.moc"
