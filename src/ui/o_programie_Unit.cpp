#include "o_programie_Unit.h"

#include "ui/AboutSettings.h"
#include "Fonts.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include <functional>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace zarnilo {

namespace {

constexpr QRgb navy = 0x000080;

/// A label of the About window that may be clicked like a link.
class LinkLabel final : public QLabel {
public:
    LinkLabel(const QString &text, std::function<void()> onClick, QWidget *parent)
        : QLabel(text, parent), m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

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

} // namespace

TFO_programie::TFO_programie(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FO_programie"));
    setWindowTitle(QStringLiteral("O programie"));
    setFixedSize(281, 179);
    setModal(true);
    move(443, 183); // its designed place the first time; after that, wherever the user leaves it

    const QRgb text = palette().color(QPalette::WindowText).rgb();
    const LabelLook title{sansSerifFont(16, true), navy};
    const LabelLook plain{sansSerifFont(13), text};
    QFont underlined = sansSerifFont(13);
    underlined.setUnderline(true);
    const LabelLook link{underlined, navy};
    QFont arialBold = arialFont({13, form::FontStyle::Bold});

    place(new QLabel(QStringLiteral("Zarnilo"), this), 8, 8, title)->setObjectName(QStringLiteral("Label13"));
    place(new QLabel(QStringLiteral("Autor:"), this), 8, 32, plain)->setObjectName(QStringLiteral("Label2"));
    place(new QLabel(QString::fromUtf8(about::authorName) + u',', this), 48, 32, plain)
        ->setObjectName(QStringLiteral("Label6"));
    place(new QLabel(QString::fromUtf8(about::rightsNotice), this), 8, 56, {arialBold, text})
        ->setObjectName(QStringLiteral("Label1"));
    place(new QLabel(QStringLiteral("Wersja produktu: 2.0"), this), 8, 80, plain)
        ->setObjectName(QStringLiteral("Label15"));
    place(new QLabel(QStringLiteral("Rok produkcji: 2008"), this), 8, 96, plain)
        ->setObjectName(QStringLiteral("Label16"));

    Label5 = place(new LinkLabel(QString::fromUtf8(about::webHost), [this] { L(); }, this), 8, 120, link);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label17 = place(new LinkLabel(QString::fromUtf8(about::mailAddress), [this] { Label17Click(); }, this), 8, 136, link);
    Label17->setObjectName(QStringLiteral("Label17"));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(168, 128, 97, 25);
    Button1->setFont(arialFont({13, form::FontStyle::Regular}));
    connect(Button1, &QPushButton::clicked, this, &TFO_programie::Button1Click);
    Button1->setFocus(); // the only item that takes the focus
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
        QUrl(QStringLiteral("mailto:") + QString::fromUtf8(about::mailAddress) + QStringLiteral("?subject=Brindel2.0")));
}

void TFO_programie::Button1Click()
{
    reject();
}

// Escape does not close this window; Enter or Space on the focused OK button does.
void TFO_programie::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zarnilo
