// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WidgetDisplay.h"

#include "AnswerEdit.h"
#include "FaceBox.h"
#include "FormLabel.h"
#include "FormPanel.h"
#include "FormShape.h"
#include "GlyphButton.h"
#include "HeldSign.h"
#include "PictureItem.h"
#include "FormDescription.h"
#include "LessonTable.h"
#include "Fonts.h"
#include "SpokenText.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringDecoder>

#include <algorithm>

namespace zarnilo {

namespace {

// Every character comes through, a byte order mark at the start included: QString::fromUtf8
// would drop that one, and the mirrored answer "\uFEFF7" would reach MaskEdit1 as the right "7".
QString fromUtf8(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

/// Buttons, edits and panels are windows of their own on the form: they lie above everything
/// their parent draws itself (labels, shapes, pictures, face boxes), whatever the creation order.
bool isWindowed(const QWidget *widget)
{
    return qobject_cast<const FormPanel *>(widget) || qobject_cast<const GlyphButton *>(widget) ||
           qobject_cast<const AnswerEdit *>(widget);
}

/// Watches the window for its first frame and then makes the panels' contents, once the event loop
/// is free again: the frame is on the screen by then.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWidget *window, std::function<void()> afterIt)
        : QObject(window), m_afterIt(std::move(afterIt))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, m_afterIt, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_afterIt;
};

constexpr Item faceBoxes[] = {Item::PaintBox1, Item::PaintBox2};

bool isFaceBox(Item item)
{
    return std::ranges::find(faceBoxes, item) != std::end(faceBoxes);
}

} // namespace

WidgetDisplay::WidgetDisplay(QWidget *window, PanelContents contents) : m_window(window), m_announcer(window)
{
    createItems(false);
    linkTabOrder();
    letWorkedExamplesBeHeard();
    rememberFocusPolicies();
    if (contents == PanelContents::WithTheWindow)
        complete();
    else
        watchForTheFirstFrame();
}

WidgetDisplay::~WidgetDisplay() = default;

QWidget *WidgetDisplay::widget(Item item)
{
    if (!isMade(item))
        complete();
    return m_widgets[item];
}

const QWidget *WidgetDisplay::made(Item item) const
{
    Q_ASSERT_X(isMade(item), "WidgetDisplay", "the logic read an item before it was made");
    return m_widgets[item];
}

void WidgetDisplay::complete()
{
    if (m_complete)
        return;
    m_complete = true;
    createItems(true);
    for (const Told &told : m_toldEarly) {
        if (told.isName)
            m_announcer.setName(m_widgets[told.item], told.text);
        else
            m_announcer.setDescription(m_widgets[told.item], told.text);
    }
    m_toldEarly.clear();
    linkTabOrder();
    letWorkedExamplesBeHeard();
    rememberFocusPolicies();
    nameFacesByTheirVerdict();
    fitFontsToDevicePixelRatio(m_window);
}

// As made and linked: what an item takes again when no panel lies over it any more.
void WidgetDisplay::rememberFocusPolicies()
{
    for (std::size_t i = 0; i < m_widgets.size(); ++i)
        if (m_widgets[i])
            m_focusPolicy[i] = m_widgets[i]->focusPolicy();
}

void WidgetDisplay::whenCreated(std::function<void(Item, QWidget *)> bind)
{
    m_bind = std::move(bind);
    for (int i = 0; i < itemCount; ++i)
        if (QWidget *made = m_widgets[static_cast<std::size_t>(i)])
            m_bind(static_cast<Item>(i), made);
}

void WidgetDisplay::watchForTheFirstFrame()
{
    new FirstFrameWatch(m_window, [this] { complete(); });
}

// The window's own items, or those inside the panels: the panels first (each after its own
// parent), so that every other item finds its parent.
void WidgetDisplay::createItems(bool insidePanels)
{
    ItemArray<QWidget *> before = m_widgets;
    create<FormPanel>(form::panels(), insidePanels);
    create<FormLabel>(form::labels(), insidePanels);
    create<FormShape>(form::shapes(), insidePanels);
    create<PictureItem>(form::pictures(), insidePanels);
    create<FaceBox>(form::paintBoxes(), insidePanels);
    create<GlyphButton>(form::buttons(), insidePanels);
    create<AnswerEdit>(form::edits(), insidePanels);

    ItemArray<QWidget *> made{};
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (before[i] || !m_widgets[i])
            continue;
        made[i] = m_widgets[i];
        m_visible[i] = !m_widgets[i]->isHidden();
    }
    stackAsTheFormDoes(made);
    if (m_bind)
        for (std::size_t i = 0; i < m_widgets.size(); ++i)
            if (made[i])
                m_bind(static_cast<Item>(i), made[i]);
}

template <typename Widget, typename Entry>
void WidgetDisplay::create(std::span<const Entry> entries, bool insidePanels)
{
    for (const Entry &entry : entries)
        if (entry.parent.has_value() == insidePanels)
            m_widgets[entry.item] = new Widget(entry, parentOf(entry.parent));
}

QWidget *WidgetDisplay::parentOf(const std::optional<Item> &parent) const
{
    return parent ? m_widgets[*parent] : m_window;
}

// Items are stacked in creation order, except that windowed items always lie above the drawn
// ones. Raising each group in creation order builds exactly that. The window's own items and the
// panels' contents have no parent in common, so each lot is stacked on its own.
void WidgetDisplay::stackAsTheFormDoes(std::span<QWidget *const> made)
{
    for (QWidget *widget : made)
        if (widget && !isWindowed(widget))
            widget->raise();
    for (QWidget *widget : made)
        if (widget && isWindowed(widget))
            widget->raise();
}

// Items not made yet take their place when they are.
void WidgetDisplay::linkTabOrder()
{
    QWidget *previous = nullptr;
    for (Item item : form::tabOrder()) {
        if (!isMade(item))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, m_widgets[item]);
        previous = m_widgets[item];
    }
}

// Each worked example takes the focus right after its own lesson's button, so that the pupil who
// chose a lesson hears its example with the next Tab, whatever the animation shows at the moment.
// It shows a focus mark only while Tab has brought the keyboard there; a click gives it no focus,
// so a mouse pupil sees nothing new. Each lesson button is named as the cue names its lesson: the
// captions' "cz. 1" and "cz. 2" would be spelt out letter by letter.
void WidgetDisplay::letWorkedExamplesBeHeard()
{
    for (const Lesson &lesson : lessonTable) {
        m_announcer.setName(widget(lesson.button), fromUtf8(spokenName(lesson)));
        QWidget *example = widget(lesson.explanationPanel);
        Announcer::readAsAWhole(example);
        example->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(widget(lesson.button), example);
    }
}

// A right answer leaves the answer label empty, so the face is the only sign of it: while it
// shows, its box is called by the verdict. The announcer goes before the boxes, which are wiped
// as the window destroys them: the connections end with it.
void WidgetDisplay::nameFacesByTheirVerdict()
{
    for (Item item : faceBoxes) {
        FaceBox *box = faceBox(item);
        QObject::connect(box, &FaceBox::faceDrawn, &m_announcer, [this, box](ImageSet set) {
            m_announcer.setName(box, fromUtf8(set == ImageSet::buzia1 ? spoken::right : spoken::wrong));
        });
        QObject::connect(box, &FaceBox::wiped, &m_announcer, [this, box] { m_announcer.setName(box, QString()); });
    }
}

FaceBox *WidgetDisplay::faceBox(Item item)
{
    return qobject_cast<FaceBox *>(widget(item));
}

void WidgetDisplay::setVisible(Item item, bool visible)
{
    bool &flag = m_visible[item];
    if (FaceBox *box = faceBox(item)) {
        flag = visible;
        box->setBoxVisible(visible);
        return;
    }
    if (flag == visible)
        return;
    flag = visible;
    followCovering(item);
    wipeFacesUnder(item);
}

form::Rect WidgetDisplay::rect(Item item) const
{
    const QRect r = made(item)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// A panel shown or hidden may cover or uncover what lies below it with all that holds, and so may
// every panel inside it.
void WidgetDisplay::followCovering(Item changed)
{
    showAsSeen(changed);
    for (const form::PanelEntry &panel : form::panels())
        if (panel.item == changed || form::isInside(panel.item, changed))
            for (Item below : form::itemsUnder(panel.item)) {
                showAsSeen(below);
                for (int i = 0; i < itemCount; ++i)
                    if (form::isInside(static_cast<Item>(i), below))
                        showAsSeen(static_cast<Item>(i));
            }
}

// The item's own reason first, then that of each panel around it.
WidgetDisplay::Hidden WidgetDisplay::whyHidden(Item item) const
{
    if (!isMade(item))
        return Hidden::NotMadeYet;
    for (form::Parent link = item; link; link = form::parentOf(*link))
        if (const Hidden reason = whyHidden(*link, form::sightOf(*link, *this)); reason != Hidden::No)
            return reason;
    return Hidden::No;
}

// A face box's own flag hides none of it: the faces drawn into it show on its panel either way.
WidgetDisplay::Hidden WidgetDisplay::whyHidden(Item item, form::Sight sight) const
{
    if (!visibleFlag(item) && !isFaceBox(item))
        return Hidden::ByItsVisibleProperty;
    return sight == form::Sight::Covered ? Hidden::UnderAPanel : Hidden::No;
}

// What lies partly under a panel shows, but takes no focus: the pupil would not see the focus
// reach it.
void WidgetDisplay::showAsSeen(Item item)
{
    QWidget *w = widget(item);
    const form::Sight sight = form::sightOf(item, *this);
    const bool shown = whyHidden(item, sight) == Hidden::No;
    if (w->isHidden() == shown)
        w->setVisible(shown);
    const Qt::FocusPolicy policy = sight == form::Sight::Clear ? m_focusPolicy[item] : Qt::NoFocus;
    if (w->focusPolicy() != policy)
        w->setFocusPolicy(policy);
}

// Whatever is shown or hidden over a face box repaints its area, and the face drawn there is gone.
void WidgetDisplay::wipeFacesUnder(Item changed)
{
    for (Item box : faceBoxes)
        if (form::liesOver(changed, box))
            faceBox(box)->wipe();
}

void WidgetDisplay::setCaption(Item item, std::string_view text)
{
    const QString caption = fromUtf8(text);
    if (auto *label = qobject_cast<FormLabel *>(widget(item))) {
        label->setCaption(caption);
        showAsSeen(item); // a longer caption may reach out from under a panel
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget(item)); edit && edit->text() != caption)
        edit->setText(caption);
}

std::string WidgetDisplay::caption(Item item) const
{
    if (auto *label = qobject_cast<const QLabel *>(made(item)))
        return label->text().toStdString();
    if (auto *edit = qobject_cast<const QLineEdit *>(made(item)))
        return edit->text().toStdString();
    return {};
}

int WidgetDisplay::left(Item item) const
{
    return made(item)->x();
}

void WidgetDisplay::setLeft(Item item, int left)
{
    QWidget *w = widget(item);
    w->move(left, w->y());
    showAsSeen(item);
}

void WidgetDisplay::setTop(Item item, int top)
{
    QWidget *w = widget(item);
    w->move(w->x(), top);
    showAsSeen(item);
}

int WidgetDisplay::width(Item item) const
{
    return made(item)->width();
}

void WidgetDisplay::copyPicture(Item from, Item to)
{
    auto *source = qobject_cast<PictureItem *>(widget(from));
    auto *target = qobject_cast<PictureItem *>(widget(to));
    if (source && target && target->picture() != source->picture())
        target->setPicture(source->picture());
}

// The face painter ticks from the start. A face box not made yet lies in a panel never shown, where
// nothing is drawn, so its ticks need not make the panels' contents before the first frame.
void WidgetDisplay::drawFrame(Item box, ImageSet set, int frame)
{
    if (!isMade(box))
        return;
    if (FaceBox *face = faceBox(box))
        face->drawFrame(set, frame);
}

void WidgetDisplay::wipeFace(Item box)
{
    if (FaceBox *face = faceBox(box))
        face->wipe();
}

// Made the first time the example is held; it lies over everything the panel holds.
void WidgetDisplay::showHeld(Item panel, bool held)
{
    QWidget *example = widget(panel);
    auto *sign = example->findChild<HeldSign *>(QString(), Qt::FindDirectChildrenOnly);
    if (!held) {
        if (sign)
            sign->hide();
        return;
    }
    if (!sign)
        sign = new HeldSign(example);
    sign->raise();
    sign->show();
}

void WidgetDisplay::setAccessibleName(Item item, std::string_view name)
{
    if (!isMade(item))
        m_toldEarly.push_back({item, true, fromUtf8(name)});
    else
        m_announcer.setName(widget(item), fromUtf8(name));
}

void WidgetDisplay::setAccessibleDescription(Item item, std::string_view description)
{
    if (!isMade(item))
        m_toldEarly.push_back({item, false, fromUtf8(description)});
    else
        m_announcer.setDescription(widget(item), fromUtf8(description));
}

void WidgetDisplay::announce(std::string_view message)
{
    m_announcer.say(fromUtf8(message));
}

} // namespace zarnilo
