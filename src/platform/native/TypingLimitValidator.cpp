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
    const int nNew = CodePointCount(input);
    const int nPrevious = CodePointCount(m_previous);
    const int nRoom = std::max(m_nLimit, nPrevious);
    if (nNew <= nRoom)
        return Acceptable;

    // The change grew the text past the room: keep of the inserted part what fits.
    qsizetype nPrefix = 0;
    const qsizetype nCommon = std::min(input.size(), m_previous.size());
    while (nPrefix < nCommon && input[nPrefix] == m_previous[nPrefix])
        ++nPrefix;
    qsizetype nSuffix = 0;
    while (nSuffix < nCommon - nPrefix && input[input.size() - 1 - nSuffix] == m_previous[m_previous.size() - 1 - nSuffix])
        ++nSuffix;
    if (nPrefix > 0 && input[nPrefix - 1].isHighSurrogate())
        --nPrefix;

    const QStringView inserted = QStringView(input).mid(nPrefix, input.size() - nPrefix - nSuffix);
    const int nKept = nRoom - (nNew - CodePointCount(inserted));
    if (nKept <= 0)
        return Invalid;
    const QString kept = inserted.left(PrefixLength(inserted, nKept)).toString();
    input = input.left(nPrefix) + kept + input.right(nSuffix);
    nPos = int(nPrefix + kept.size());
    return Acceptable;
}
