#include "platform/Wnd.h"

#include "platform/native/DialogWindow.h"
#include "platform/native/NativeWindow.h"

#include <QWidget>

CWnd::~CWnd()
{
    Detach();
}

BOOL CWnd::Attach(HWND hWnd)
{
    if (hWnd == nullptr || m_hWnd != nullptr || hWnd->Attached() != nullptr)
        return FALSE;
    m_hWnd = hWnd;
    hWnd->SetAttached(this);
    return TRUE;
}

HWND CWnd::Detach()
{
    const HWND hWnd = m_hWnd;
    if (hWnd != nullptr && hWnd->Attached() == this)
        hWnd->SetAttached(nullptr);
    m_hWnd = nullptr;
    return hWnd;
}

CWnd* CWnd::GetDlgItem(int nId) const
{
    const auto* pDialog = dynamic_cast<const DialogWindow*>(m_hWnd);
    NativeWindow* pControl = pDialog != nullptr ? pDialog->FindControl(nId) : nullptr;
    return pControl != nullptr ? &pControl->WindowObject() : nullptr;
}

std::string CWnd::GetWindowText() const
{
    return m_hWnd != nullptr ? m_hWnd->Text() : std::string();
}

void CWnd::SetWindowText(const std::string& text)
{
    if (m_hWnd != nullptr)
        m_hWnd->SetText(text);
}

void CWnd::EnableWindow(BOOL bEnable)
{
    if (m_hWnd != nullptr)
        m_hWnd->Widget().setEnabled(bEnable != FALSE);
}

void CWnd::SetFocus()
{
    if (m_hWnd != nullptr)
        m_hWnd->Widget().setFocus(Qt::OtherFocusReason);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (m_hWnd == nullptr)
        return FALSE;
    QWidget& widget = m_hWnd->Widget();
    const BOOL bWasVisible = widget.isVisible() ? TRUE : FALSE;
    if (nCmdShow == SW_HIDE)
    {
        const bool bWasActive = widget.isActiveWindow();
        widget.hide();
        if (bWasActive && widget.isWindow() && widget.parentWidget() != nullptr)
            widget.parentWidget()->activateWindow();
        return bWasVisible;
    }
    widget.show();
    if (nCmdShow != SW_SHOWNA)
        widget.activateWindow();
    return bWasVisible;
}

void CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd)
{
    if (m_hWnd != nullptr)
        m_hWnd->ModifyStyle(dwRemove, dwAdd);
}

void CWnd::RedrawWindow(UINT nFlags)
{
    if (m_hWnd == nullptr)
        return;
    if ((nFlags & RDW_UPDATENOW) != 0)
        m_hWnd->Widget().repaint();
    else if ((nFlags & RDW_INVALIDATE) != 0)
        m_hWnd->Widget().update();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd != nullptr ? m_hWnd->OnMessage(message, wParam, lParam) : 0;
}

HBRUSH CWnd::CtlColor(CDC*, UINT)
{
    return nullptr;
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return BOOL(Default());
}

void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}

LRESULT CWnd::Default()
{
    return m_hWnd != nullptr ? m_hWnd->Default() : 0;
}
