#include "platform/native/WindowPlacement.h"

#include <algorithm>
#include <optional>

namespace
{
// The start of a span of nLength within [nFirst, nLast], as near to nWanted as it can be.
int Within(int nWanted, int nLength, int nFirst, int nLast)
{
    return std::max(nFirst, std::min(nWanted, nLast + 1 - nLength));
}

std::optional<QPoint> BesideWithoutMoving(const QRect& owner, const QSize& size, const QRect& available, int nGap)
{
    const int nY = Within(owner.top(), size.height(), available.top(), available.bottom());
    const int nX = Within(owner.left(), size.width(), available.left(), available.right());
    if (owner.right() + nGap + size.width() <= available.right())
        return QPoint(owner.right() + 1 + nGap, nY);
    if (owner.left() - nGap - size.width() >= available.left())
        return QPoint(owner.left() - nGap - size.width(), nY);
    if (owner.bottom() + nGap + size.height() <= available.bottom())
        return QPoint(nX, owner.bottom() + 1 + nGap);
    if (owner.top() - nGap - size.height() >= available.top())
        return QPoint(nX, owner.top() - nGap - size.height());
    return std::nullopt;
}
} // namespace

WindowPlacement PlaceBesideOwner(const QRect& owner, const QSize& size, const QRect& available, int nGap)
{
    if (const std::optional<QPoint> topLeft = BesideWithoutMoving(owner, size, available, nGap))
        return {*topLeft, owner.topLeft()};

    if (owner.width() + nGap + size.width() <= available.width())
    {
        const int nOwnerX = std::min(owner.left(), available.right() + 1 - nGap - size.width() - owner.width());
        const int nY = Within(owner.top(), size.height(), available.top(), available.bottom());
        return {QPoint(nOwnerX + owner.width() + nGap, nY), QPoint(nOwnerX, owner.top())};
    }
    if (owner.height() + nGap + size.height() <= available.height())
    {
        const int nOwnerY = std::min(owner.top(), available.bottom() + 1 - nGap - size.height() - owner.height());
        const int nX = Within(owner.left(), size.width(), available.left(), available.right());
        return {QPoint(nX, nOwnerY + owner.height() + nGap), QPoint(owner.left(), nOwnerY)};
    }
    return {QPoint(Within(available.right() + 1 - size.width(), size.width(), available.left(), available.right()),
                   Within(owner.top(), size.height(), available.top(), available.bottom())),
            owner.topLeft()};
}
