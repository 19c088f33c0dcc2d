#pragma once

#include <QString>
#include <QValidator>

// Keeps the user from typing or pasting more than a number of characters into an edit.
// It compares each change with the text before it, so a longer text that the program set
// stays whole and can still be shortened; a paste is cut to what fits.
class TypingLimitValidator final : public QValidator
{
public:
    explicit TypingLimitValidator(QObject* pParent) : QValidator(pParent) {}

    void SetLimit(int nChars) { m_nLimit = nChars; }
    int Limit() const { return m_nLimit; }
    void SetPrevious(const QString& text) { m_previous = text; }

    State validate(QString& input, int& nPos) const override;

private:
    int m_nLimit = 0;
    QString m_previous;
};

// Characters as the user counts them: Unicode code points, not UTF-16 units or bytes.
int CodePointCount(QStringView text);
