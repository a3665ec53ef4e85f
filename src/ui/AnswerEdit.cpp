// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerEdit.h"

#include "Fonts.h"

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

} // namespace

AnswerEdit::AnswerEdit(const form::EditEntry &entry, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setGeometry(entry.place.left, entry.place.top, entry.size.width, entry.size.height);
    setFont(arialFont({entry.fontHeight, form::FontStyle::Regular}));
    setMaxLength(maximumLength);
    setValidator(new WholeCharacters(this));
    setTextMargins(0, 0, 0, 0);
}

} // namespace zarnilo
