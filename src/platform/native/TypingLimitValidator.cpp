#include "platform/native/TypingLimitValidator.h"

#include <algorithm>

int CodePointCount(QStringView text)
{
    int nCount = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++nCount;
    }
    return nCount;
}

namespace
{
// The UTF-16 length of the first nCodePoints code points of text.
qsizetype PrefixLength(QStringView text, int nCodePoints)
{
    qsizetype nLength = 0;
    for (int n = 0; n < nCodePoints && nLength < text.size(); ++n)
        nLength += (text[nLength].isHighSurrogate() && nLength + 1 < text.size()) ? 2 : 1;
    return nLength;
}
} // namespace

QValidator::State TypingLimitValidator::validate(QString& input, int& nPos) const
{
    // A text the program made longer than the limit may keep its length, no more.
    const int nRoom = std::max(m_nLimit, CodePointCount(m_start.text));
    if (CodePointCount(input) <= nRoom)
        return Acceptable;

    // Only an insertion in place of the selection can be cut to fit; any other change that
    // grows the text past its room is refused.
    const QStringView before = QStringView(m_start.text).left(m_start.nSelStart);
    const QStringView after = QStringView(m_start.text).mid(m_start.nSelEnd);
    if (input.size() < before.size() + after.size() || !input.startsWith(before) || !input.endsWith(after))
        return Invalid;
    const QStringView inserted = QStringView(input).mid(before.size(), input.size() - before.size() - after.size());
    // Never more than the limit itself, also over the whole of a longer text.
    const int nKept = std::min(nRoom - CodePointCount(before) - CodePointCount(after), m_nLimit);
    if (nKept <= 0)
        return Invalid;

    const QStringView kept = inserted.left(PrefixLength(inserted, nKept));
    QString fitted = before.toString();
    fitted.append(kept).append(after);
    input = fitted;
    nPos = int(before.size() + kept.size());
    return Acceptable;
}
