#include "platform/native/NativeWindow.h"

#include <QWidget>

#include <utility>

NativeWindow::NativeWindow(int nId, DWORD dwStyle) : m_nId(nId), m_dwStyle(dwStyle)
{
}

NativeWindow::~NativeWindow()
{
    if (m_pAttached != nullptr)
        m_pAttached->Detach();
    if (m_pTemporary != nullptr)
        m_pTemporary->Detach();
}

LRESULT NativeWindow::OnMessage(UINT, WPARAM, LPARAM)
{
    return 0;
}

std::string NativeWindow::Text()
{
    return Widget().windowTitle().toStdString();
}

void NativeWindow::SetText(const std::string& text)
{
    Widget().setWindowTitle(QString::fromStdString(text));
}

void NativeWindow::ModifyStyle(DWORD dwRemove, DWORD dwAdd)
{
    m_dwStyle = (m_dwStyle & ~dwRemove) | dwAdd;
    OnStyleChanged();
}

void NativeWindow::SetAttached(CWnd* pWnd)
{
    m_pAttached = pWnd;
}

CWnd& NativeWindow::WindowObject()
{
    if (m_pAttached != nullptr)
        return *m_pAttached;
    if (m_pTemporary == nullptr)
    {
        m_pTemporary = std::make_unique<CWnd>();
        m_pTemporary->m_hWnd = this;
    }
    return *m_pTemporary;
}

LRESULT NativeWindow::Default()
{
    return m_defaultProcessing ? m_defaultProcessing() : 0;
}

LRESULT NativeWindow::Dispatch(const std::function<LRESULT()>& handler, std::function<LRESULT()> defaultProcessing)
{
    std::function<LRESULT()> outer = std::exchange(m_defaultProcessing, std::move(defaultProcessing));
    const LRESULT result = handler();
    m_defaultProcessing = std::move(outer);
    return result;
}

QWidget* WidgetOf(HWND hWnd)
{
    return hWnd != nullptr ? &hWnd->Widget() : nullptr;
}
