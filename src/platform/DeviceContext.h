#pragma once

#include "GdiObjects.h"
#include "WindowTypes.h"

// What a control-colour request may change before a static control draws itself:
// the font, the text colour and whether the text background is filled.
class CDC
{
public:
    CFont* SelectObject(CFont* pFont);
    COLORREF SetTextColor(COLORREF color);
    int SetBkMode(int nBkMode);

    CFont* GetCurrentFont() const { return m_pFont; }
    bool HasTextColor() const { return m_bTextColor; }
    COLORREF GetTextColor() const { return m_clrText; }
    int GetBkMode() const { return m_nBkMode; }

private:
    CFont* m_pFont = nullptr;
    bool m_bTextColor = false;
    COLORREF m_clrText = 0;
    int m_nBkMode = OPAQUE;
};
