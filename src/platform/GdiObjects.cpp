#include "platform/GdiObjects.h"

#include "platform/native/GdiObjectsImpl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QPalette>
#include <QPixmapCache>
#include <QString>

#include <map>
#include <memory>

namespace
{
// The face and size of dialogs and captions: 7 × 13 pixels per 4 × 8 dialog units, wide enough
// that every caption of a template fits the space the template gives it.
constexpr const char* kGuiFontFace = "DejaVu Sans";
constexpr double kGuiFontPointSize = 8.0;

// The format of every picture in the resources.
constexpr const char* kResourceImageFormat = "PNG";

// Cursors at their top-left corner, like every cursor of the resources.
constexpr int kCursorHotSpotX = 0;
constexpr int kCursorHotSpotY = 0;

GdiObjectCounts g_liveObjects;
HCURSOR g_requestedCursor = nullptr;

// Shared cursors live as long as the window system does.
std::map<int, std::unique_ptr<CursorObject>>& CursorCache()
{
    static std::map<int, std::unique_ptr<CursorObject>> cache;
    return cache;
}

void ReleaseCursors()
{
    CursorCache().clear();
}
} // namespace

BrushObject::BrushObject(QColor color) : color(color)
{
    ++g_liveObjects.nBrushes;
}

BrushObject::~BrushObject()
{
    --g_liveObjects.nBrushes;
}

FontObject::FontObject(QFont font) : font(std::move(font))
{
    ++g_liveObjects.nFonts;
}

FontObject::~FontObject()
{
    --g_liveObjects.nFonts;
}

BitmapObject::BitmapObject(QPixmap pixmap) : pixmap(std::move(pixmap))
{
    ++g_liveObjects.nBitmaps;
}

BitmapObject::~BitmapObject()
{
    --g_liveObjects.nBitmaps;
}

QPixmap LoadResourcePicture(const QString& path)
{
    QImageReader reader(path, kResourceImageFormat);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QColor ToQColor(COLORREF color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QFont ToQFont(const LOGFONT& logFont)
{
    QFont font(QString::fromStdString(logFont.lfFaceName));
    font.setPointSizeF(logFont.lfPointSize);
    font.setWeight(logFont.lfWeight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    return font;
}

LOGFONT GetDefaultGuiFont()
{
    LOGFONT logFont;
    logFont.lfFaceName = kGuiFontFace;
    logFont.lfPointSize = kGuiFontPointSize;
    return logFont;
}

COLORREF GetSysColor(int nIndex)
{
    const QPalette palette = QGuiApplication::palette();
    const QColor color = palette.color(nIndex == COLOR_WINDOWTEXT ? QPalette::WindowText : QPalette::Window);
    return RGB(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return new BrushObject(ToQColor(color));
}

namespace
{
BOOL Delete(GdiObject* pObject)
{
    if (pObject == nullptr)
        return FALSE;
    delete pObject;
    return TRUE;
}
} // namespace

BOOL DeleteObject(HBRUSH hBrush)
{
    return Delete(hBrush);
}

BOOL DeleteObject(HFONT hFont)
{
    return Delete(hFont);
}

BOOL DeleteObject(HBITMAP hBitmap)
{
    return Delete(hBitmap);
}

// Every calculation shows a banner again, the start-up twice: each picture is decoded once and
// its pixels shared by the bitmap objects, which stay one per load.
HBITMAP LoadBitmap(std::string_view name)
{
    const QString path = QStringLiteral(":/bitmap/") + QString::fromUtf8(name.data(), qsizetype(name.size()));
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap))
    {
        pixmap = LoadResourcePicture(path);
        if (pixmap.isNull())
            return nullptr;
        QPixmapCache::insert(path, pixmap);
    }
    return new BitmapObject(std::move(pixmap));
}

HCURSOR LoadCursor(int nResourceId)
{
    auto& cache = CursorCache();
    if (auto it = cache.find(nResourceId); it != cache.end())
        return it->second.get();
    const QPixmap pixmap = LoadResourcePicture(QStringLiteral(":/cursor/%1").arg(nResourceId));
    if (pixmap.isNull())
        return nullptr;
    if (cache.empty())
        qAddPostRoutine(ReleaseCursors);
    auto& slot = cache[nResourceId];
    slot = std::make_unique<CursorObject>(QCursor(pixmap, kCursorHotSpotX, kCursorHotSpotY));
    return slot.get();
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR hPrevious = g_requestedCursor;
    g_requestedCursor = hCursor;
    return hPrevious;
}

HCURSOR RequestedCursor()
{
    return g_requestedCursor;
}

CFont::~CFont()
{
    DeleteObject();
}

BOOL CFont::CreateFontIndirect(const LOGFONT* pLogFont)
{
    DeleteObject();
    m_hObject = new FontObject(ToQFont(*pLogFont));
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    const BOOL bDeleted = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return bDeleted;
}

GdiObjectCounts GetGdiObjectCounts()
{
    return g_liveObjects;
}
