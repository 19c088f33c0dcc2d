#pragma once

#include <QFont>
#include <QRect>

// Pixels per 4 horizontal and per 8 vertical dialog units, from a font's metrics.
struct DialogBaseUnits
{
    int cx = 0;
    int cy = 0;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);
QRect DialogUnitsToPixels(int x, int y, int cx, int cy, DialogBaseUnits units);
