#pragma once

#include <QString>
#include <QValidator>

#include <utility>

// The text of an edit and its selection, or its caret where start and end are equal, in
// UTF-16 positions: what the user's next change starts from.
struct EditStart
{
    QString text;
    int nSelStart = 0;
    int nSelEnd = 0;
};

// Keeps the user from typing or pasting more than a number of characters into an edit.
// A change replaces the selection the edit had before it; an insertion that does not fit
// keeps the longest start of the inserted text that does. A longer text that the program
// set stays whole and can still be shortened, but the user never makes it longer.
class TypingLimitValidator final : public QValidator
{
public:
    explicit TypingLimitValidator(QObject* pParent) : QValidator(pParent) {}

    void SetLimit(int nChars) { m_nLimit = nChars; }
    int Limit() const { return m_nLimit; }
    void SetStart(EditStart start) { m_start = std::move(start); }

    State validate(QString& input, int& nPos) const override;

private:
    int m_nLimit = 0;
    EditStart m_start;
};

// Characters as the user counts them: Unicode code points, not UTF-16 units or bytes.
int CodePointCount(QStringView text);
