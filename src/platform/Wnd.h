#pragma once

#include "CmdTarget.h"
#include "DeviceContext.h"
#include "GdiObjects.h"
#include "WindowTypes.h"

#include <string>

class NativeWindow;
using HWND = NativeWindow*;

// A window object: attached to one window of the window system, or to none.
class CWnd : public CCmdTarget
{
public:
    CWnd() = default;
    ~CWnd() override;

    BOOL Attach(HWND hWnd);
    HWND Detach();
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The window object of a child control: the attached one, or one that the child owns.
    CWnd* GetDlgItem(int nId) const;

    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    void EnableWindow(BOOL bEnable = TRUE);
    void SetFocus();
    // SW_SHOW shows and activates the window, SW_SHOWNA shows it and leaves the activation
    // where it is; SW_HIDE hides it, and a hidden active window hands the activation to its
    // owner. Returns whether it was visible before.
    BOOL ShowWindow(int nCmdShow);
    void ModifyStyle(DWORD dwRemove, DWORD dwAdd);
    void RedrawWindow(UINT nFlags);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The window asks its control for font, text colour and background before it paints;
    // nullptr leaves the control's own look.
    virtual HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // A right click, or the menu key, on the window where no control takes it itself;
    // point is in screen coordinates.
    virtual void OnContextMenu(CWnd* pWnd, CPoint point);

protected:
    // The window's own handling of the message that is being handled.
    LRESULT Default();

private:
    friend class NativeWindow;
    HWND m_hWnd = nullptr;
};
