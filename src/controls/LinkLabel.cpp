#include "controls/LinkLabel.h"

#include "platform/WinApp.h"

#include <utility>

CLinkLabel::CLinkLabel()
    : m_clrText(GetSysColor(COLOR_WINDOWTEXT)), m_hbrBack(CreateSolidBrush(GetSysColor(COLOR_BTNFACE))),
      m_logFont(GetDefaultGuiFont())
{
    m_fontLabel.CreateFontIndirect(&m_logFont);
}

CLinkLabel::~CLinkLabel()
{
    m_fontLabel.DeleteObject();
    DeleteObject(m_hbrBack);
}

CLinkLabel& CLinkLabel::SetUnderlined(bool bUnderline)
{
    m_logFont.lfUnderline = bUnderline ? 1 : 0;
    RebuildFont();
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return *this;
}

CLinkLabel& CLinkLabel::SetLinkTarget(bool bEnable, std::string strTarget)
{
    m_strTarget = std::move(strTarget);
    if (bEnable)
        ModifyStyle(0, SS_NOTIFY);
    else
        ModifyStyle(SS_NOTIFY, 0);
    return *this;
}

CLinkLabel& CLinkLabel::SetHoverCursor(HCURSOR hCursor)
{
    m_hHoverCursor = hCursor;
    return *this;
}

HBRUSH CLinkLabel::CtlColor(CDC* pDC, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_STATIC)
    {
        pDC->SelectObject(&m_fontLabel);
        pDC->SetTextColor(m_clrText);
        pDC->SetBkMode(TRANSPARENT);
    }
    return m_hbrBack;
}

void CLinkLabel::OnLButtonDown(UINT, CPoint)
{
    ShellOpen(m_strTarget);
    Default();
}

BOOL CLinkLabel::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_hHoverCursor != nullptr)
    {
        SetCursor(m_hHoverCursor);
        return TRUE;
    }
    return CStatic::OnSetCursor(pWnd, nHitTest, message);
}

void CLinkLabel::RebuildFont()
{
    m_fontLabel.DeleteObject();
    m_fontLabel.CreateFontIndirect(&m_logFont);
}
