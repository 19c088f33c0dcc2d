#pragma once

#include "platform/GdiObjects.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>

class GdiObject
{
public:
    GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    virtual ~GdiObject() = default;
};

class BrushObject final : public GdiObject
{
public:
    explicit BrushObject(QColor color);
    ~BrushObject() override;
    const QColor color;
};

class FontObject final : public GdiObject
{
public:
    explicit FontObject(QFont font);
    ~FontObject() override;
    const QFont font;
};

class BitmapObject final : public GdiObject
{
public:
    explicit BitmapObject(QPixmap pixmap);
    ~BitmapObject() override;
    const QPixmap pixmap;
};

class CursorObject
{
public:
    explicit CursorObject(QCursor cursor) : cursor(std::move(cursor)) {}
    const QCursor cursor;
};

// A picture of the resources, read as PNG without asking every image plugin whether it knows the file.
QPixmap LoadResourcePicture(const QString& path);

QColor ToQColor(COLORREF color);
QFont ToQFont(const LOGFONT& logFont);
// The cursor that the last SetCursor asked for.
HCURSOR RequestedCursor();
