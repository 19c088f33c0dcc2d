#include "platform/DeviceContext.h"

CFont* CDC::SelectObject(CFont* pFont)
{
    CFont* pPrevious = m_pFont;
    m_pFont = pFont;
    return pPrevious;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF previous = m_clrText;
    m_clrText = color;
    m_bTextColor = true;
    return previous;
}

int CDC::SetBkMode(int nBkMode)
{
    const int nPrevious = m_nBkMode;
    m_nBkMode = nBkMode;
    return nPrevious;
}
