#pragma once

#include "platform/Controls.h"
#include "platform/GdiObjects.h"

#include <string>

// A static control with its own font and text colour on the dialog's background,
// switchable underlining, and optionally a link that opens its target when clicked.
class CLinkLabel : public CStatic
{
public:
    CLinkLabel();
    ~CLinkLabel() override;

    CLinkLabel& SetUnderlined(bool bUnderline);
    CLinkLabel& SetLinkTarget(bool bEnable, std::string strTarget);
    CLinkLabel& SetHoverCursor(HCURSOR hCursor);

    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;

private:
    void RebuildFont();

    COLORREF m_clrText;
    HBRUSH m_hbrBack;
    LOGFONT m_logFont;
    CFont m_fontLabel;
    HCURSOR m_hHoverCursor = nullptr;
    std::string m_strTarget;
};
