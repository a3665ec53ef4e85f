// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "o_programie_Unit.h"

#include "AboutSettings.h"
#include "DesignedSize.h"
#include "Fonts.h"
#include "ScreenPlace.h"

#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QUrl>

#include <functional>

namespace zarnilo {

namespace {

constexpr QRgb navy = 0x000080;
const QPoint designedPlace(443, 183);

/// A label of the About window: sized to its text, also when a screen of another pixel ratio
/// hints its font otherwise.
class AboutLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            adjustSize();
    }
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
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            m_onClick();
            return;
        }
        AboutLabel::keyPressEvent(event);
    }

    // The focus is drawn only while the link has it: the window opens looking as it always has.
    void paintEvent(QPaintEvent *event) override
    {
        AboutLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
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

QAccessibleInterface *accessibleLink(const QString &, QObject *object)
{
    auto *link = qobject_cast<LinkLabel *>(object);
    return link ? new AccessibleLink(link) : nullptr;
}

struct LabelLook {
    QFont font;
    QRgb colour;
};

QLabel *place(QLabel *label, int left, int top, const LabelLook &look)
{
    label->setTextFormat(Qt::PlainText);
    label->setFont(look.font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(look.colour));
    label->setPalette(colours);
    label->move(left, top);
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

TFO_programie::TFO_programie(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint)
{
    QAccessible::installFactory(accessibleLink);
    setObjectName(QStringLiteral("FO_programie"));
    setWindowTitle(QStringLiteral("O programie"));
    setFixedSize(281, 179);
    keepDesignedSize(this);
    setModal(true);
    move(designedPlace); // checked against the screen when first shown

    const QRgb text = palette().color(QPalette::WindowText).rgb();
    const LabelLook title{sansSerifFont(16, true), navy};
    const LabelLook plain{sansSerifFont(13), text};
    QFont underlined = sansSerifFont(13);
    underlined.setUnderline(true);
    const LabelLook link{underlined, navy};
    QFont arialBold = arialFont({13, form::FontStyle::Bold});

    QLabel *productName = place(new AboutLabel(QStringLiteral("Zarnilo"), this), 8, 8, title);
    productName->setObjectName(QStringLiteral("Label13"));
    QLabel *author = place(new AboutLabel(QStringLiteral("Autor:"), this), 8, 32, plain);
    author->setObjectName(QStringLiteral("Label2"));
    QLabel *authorName = place(new AboutLabel(QString::fromUtf8(about::authorName) + u',', this), 48, 32, plain);
    authorName->setObjectName(QStringLiteral("Label6"));
    sayProductAndAuthor(productName, author, authorName);
    place(new AboutLabel(QString::fromUtf8(about::rightsNotice), this), 8, 56, {arialBold, text})
        ->setObjectName(QStringLiteral("Label1"));
    place(new AboutLabel(QStringLiteral("Wersja produktu: ") + QString::fromUtf8(about::version), this), 8, 80, plain)
        ->setObjectName(QStringLiteral("Label15"));
    place(new AboutLabel(QStringLiteral("Rok produkcji: 2008"), this), 8, 96, plain)
        ->setObjectName(QStringLiteral("Label16"));

    Label5 = place(new LinkLabel(
                       QString::fromUtf8(about::webHost), [this] { L(); }, this),
                   8, 120, link);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label17 = place(new LinkLabel(
                        QString::fromUtf8(about::mailAddress), [this] { Label17Click(); }, this),
                    8, 136, link);
    Label17->setObjectName(QStringLiteral("Label17"));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(168, 128, 97, 25);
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
    QDialog::showEvent(event);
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
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && Button1->hasFocus()) {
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
