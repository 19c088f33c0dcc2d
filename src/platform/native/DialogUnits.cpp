#include "platform/native/DialogUnits.h"

#include <QFontMetrics>
#include <QString>

namespace
{
constexpr int kUnitsPerBaseX = 4;
constexpr int kUnitsPerBaseY = 8;
constexpr int kAlphabetLetters = 26;

int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    return (nNumber * nNumerator + nDenominator / 2) / nDenominator;
}
} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average width of the letters, rounded as the classic dialog manager does.
    const int nAlphabets = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(nAlphabets / kAlphabetLetters + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(int x, int y, int cx, int cy, DialogBaseUnits units)
{
    return QRect(MulDiv(x, units.cx, kUnitsPerBaseX), MulDiv(y, units.cy, kUnitsPerBaseY),
                 MulDiv(cx, units.cx, kUnitsPerBaseX), MulDiv(cy, units.cy, kUnitsPerBaseY));
}
