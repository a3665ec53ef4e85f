// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerEdit.h"

#include "AccessibleFactory.h"
#include "Announcer.h"
#include "DesignedLook.h"
#include "Fonts.h"
#include "PlainEnter.h"

#include <QAccessibleWidget>
#include <QValidator>

namespace zarnilo {

namespace {

/// Drops the halves of surrogate pairs that the length limit cut off. The edit applies its limit
/// before it asks the validator, and takes the text the validator hands back.
///
/// The limit is kept here as well: an input method's commit that starts past the end of the text
/// makes QLineEdit pad the text with blanks and insert without looking at its maximum length.
class WholeCharacters final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override
    {
        if (input.size() > AnswerEdit::maximumLength)
            input.truncate(AnswerEdit::maximumLength);
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            const bool paired = c.isHighSurrogate()  ? i + 1 < input.size() && input.at(i + 1).isLowSurrogate()
                                : c.isLowSurrogate() ? i > 0 && input.at(i - 1).isHighSurrogate()
                                                     : true;
            if (!paired) {
                input.remove(i--, 1);
                if (position > i + 1)
                    --position;
            }
        }
        position = qMin(position, static_cast<int>(input.size()));
        return Acceptable;
    }
};

/// The edit as a screen reader sees it: Qt's own line edit gives it, but with one run of text
/// attributes that covers the whole text. Qt 6.4 answers every offset with an empty run, and
/// Orca 43, which reads the line run by run, then reads "-9" as "-" and "1" as nothing. The name
/// carries the task too, so that a braille display shows it beside the answer.
class AccessibleAnswerEdit final : public QAccessibleWidget,
                                   public QAccessibleTextInterface,
                                   public QAccessibleEditableTextInterface {
public:
    explicit AccessibleAnswerEdit(AnswerEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return Announcer::heardName(edit());
        case QAccessible::Description: return {};
        case QAccessible::Value: return edit()->text();
        default: return QAccessibleWidget::text(t);
        }
    }

    // Qt drops the events of an interface that is not valid: see AnswerEdit::focusInEvent.
    bool isValid() const override { return QAccessibleWidget::isValid() && !edit()->isQuietForScreenReader(); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    // The text and where it stands
    QString text(int startOffset, int endOffset) const override
    {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QRect characterRect(int offset) const override
    {
        const QRect area = edit()->characterArea(offset);
        return QRect(edit()->mapToGlobal(area.topLeft()), area.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // The cursor and the selection
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = *startOffset + edit()->selectionLength();
        }
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    // Editing, through the edit's own limit and validator
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }

private:
    AnswerEdit *edit() const { return static_cast<AnswerEdit *>(widget()); }
};

} // namespace

AnswerEdit::AnswerEdit(const form::EditEntry &entry, QWidget *parent) : QLineEdit(parent)
{
    // before anything the edit does tells a screen reader of it
    installAccessibleInterface<AnswerEdit, AccessibleAnswerEdit>();
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setGeometry(entry.place.left, entry.place.top, entry.size.width, entry.size.height);
    setFont(arialFont({entry.fontHeight, form::FontStyle::Regular}));
    setMaxLength(maximumLength);
    setValidator(new WholeCharacters(this));
    setTextMargins(0, 0, 0, 0);
    showBorder();
}

// Fusion draws an edit's border a shade darker than the window's colour: in high contrast too
// faint on the panel. There the edit takes its text colour for its window colour, so that its
// border comes out a shade off the text's and reaches the contrast a sign needs. Nothing else of
// an edit is drawn in the window's colour.
void AnswerEdit::showBorder()
{
    if (lookContrast() == Contrast::Designed) {
        if (testAttribute(Qt::WA_SetPalette))
            setPalette(QPalette()); // the window's again
        return;
    }
    QPalette colours;
    colours.setColor(QPalette::Window, lookPalette(lookContrast()).color(QPalette::Text));
    setPalette(colours);
}

bool AnswerEdit::event(QEvent *event)
{
    if (event->type() == lookChangeEvent())
        showBorder();
    return QLineEdit::event(event);
}

// Where the cursor stands is known to the edit; each character lies that far from it.
QRect AnswerEdit::characterArea(int offset) const
{
    const QFontMetrics metrics = fontMetrics();
    const QRect cursor = cursorRect();
    const int textLeft = cursor.center().x() - metrics.horizontalAdvance(text().left(cursorPosition()));
    return QRect(textLeft + metrics.horizontalAdvance(text().left(offset)), cursor.top(),
                 metrics.horizontalAdvance(text().mid(offset, 1)), cursor.height());
}

// Reached with Tab, the edit selects what it holds, so that the pupil's typing replaces it. Qt 6.4
// tells the screen reader of that selection before it tells of the focus, and Orca 43 then says the
// answer and "zaznaczono" before the edit's name, then the answer again with the focus; leaving,
// it says "Odznaczono tekst". Kept from the screen reader, the selection is said once, with the
// focus, after the name and the task: the order in which the pupil needs them. (Qt 6.8 with Orca 48
// hears them in that order either way.)
void AnswerEdit::focusInEvent(QFocusEvent *event)
{
    m_quiet = true;
    QLineEdit::focusInEvent(event);
    m_quiet = false;
    emit keyboardArrived();
}

void AnswerEdit::focusOutEvent(QFocusEvent *event)
{
    m_quiet = true;
    QLineEdit::focusOutEvent(event);
    m_quiet = false;
}

// The edit keeps the keyboard: what Enter asks for is the window's business.
void AnswerEdit::keyPressEvent(QKeyEvent *event)
{
    if (isPlainEnter(*event)) {
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zarnilo
