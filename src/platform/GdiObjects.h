#pragma once

#include "WindowTypes.h"

#include <string>
#include <string_view>

// Drawing objects: brushes, fonts and bitmaps are created and deleted by their owners;
// cursors loaded from the resources are shared and never deleted.
class GdiObject;
class BrushObject;
class FontObject;
class BitmapObject;
class CursorObject;
using HBRUSH = BrushObject*;
using HFONT = FontObject*;
using HBITMAP = BitmapObject*;
using HCURSOR = const CursorObject*;

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

// Description of a font, from which a font object is created.
struct LOGFONT
{
    std::string lfFaceName;
    double lfPointSize = 0.0;
    int lfWeight = FW_NORMAL;
    unsigned char lfItalic = 0;
    unsigned char lfUnderline = 0;
};

// The font of dialogs and of the default GUI font, sampled from the window system.
LOGFONT GetDefaultGuiFont();

COLORREF GetSysColor(int nIndex);
HBRUSH CreateSolidBrush(COLORREF color);
BOOL DeleteObject(HBRUSH hBrush);
BOOL DeleteObject(HFONT hFont);
BOOL DeleteObject(HBITMAP hBitmap);

// A bitmap of the program's resources by name, at its own size; none if there is no such bitmap.
HBITMAP LoadBitmap(std::string_view name);
// A cursor of the program's resources by number; none if there is no such cursor.
HCURSOR LoadCursor(int nResourceId);
// Sets the cursor that answers the current cursor request.
HCURSOR SetCursor(HCURSOR hCursor);

// Owner of one font object; deletes it when it is replaced or dies.
class CFont
{
public:
    CFont() = default;
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    BOOL CreateFontIndirect(const LOGFONT* pLogFont);
    BOOL DeleteObject();
    HFONT GetSafeHandle() const { return m_hObject; }

private:
    HFONT m_hObject = nullptr;
};

// How many drawing objects exist right now, so that a long run can show it leaks none.
struct GdiObjectCounts
{
    int nBrushes = 0;
    int nFonts = 0;
    int nBitmaps = 0;
};
GdiObjectCounts GetGdiObjectCounts();
