#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes beside its owner, both as frames on the screen, and where the owner stays.
struct WindowPlacement
{
    QPoint topLeft;
    QPoint ownerTopLeft;
};

// Right of the owner, else left, else below, else above, wherever the available area holds the
// whole window; where none does but the two fit side by side (or one above the other), the owner
// moves just so far that they do. Only where the area holds neither does the window cover the owner,
// at the area's right edge.
WindowPlacement PlaceBesideOwner(const QRect& owner, const QSize& size, const QRect& available, int nGap);
