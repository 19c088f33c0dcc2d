#pragma once

#include "platform/Wnd.h"
#include "platform/WindowTypes.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;

// The window-system side of a window: one Qt widget, the identifier and style it was made
// with, and the window object attached to it.
class NativeWindow
{
public:
    NativeWindow(int nId, DWORD dwStyle);
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    virtual ~NativeWindow();

    virtual QWidget& Widget() = 0;
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual std::string Text();
    virtual void SetText(const std::string& text);

    int Id() const { return m_nId; }
    DWORD Style() const { return m_dwStyle; }
    void ModifyStyle(DWORD dwRemove, DWORD dwAdd);

    void SetAttached(CWnd* pWnd);
    CWnd* Attached() const { return m_pAttached; }
    // The attached window object, or one that this window owns for callers without one.
    CWnd& WindowObject();

    // Runs the window's own handling of the message being handled, if one is.
    LRESULT Default();

protected:
    virtual void OnStyleChanged() {}
    // Lets the attached object handle a message, with the given default processing behind Default().
    LRESULT Dispatch(const std::function<LRESULT()>& handler, std::function<LRESULT()> defaultProcessing);

private:
    int m_nId;
    DWORD m_dwStyle;
    CWnd* m_pAttached = nullptr;
    std::unique_ptr<CWnd> m_pTemporary;
    std::function<LRESULT()> m_defaultProcessing;
};

// Qt's widget for a window handle.
QWidget* WidgetOf(HWND hWnd);
