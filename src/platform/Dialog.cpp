#include "platform/Dialog.h"

#include "platform/DataExchange.h"
#include "platform/WinApp.h"
#include "platform/native/DialogWindow.h"

#include <memory>

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd)
    : m_template(dialogTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    if (m_bModeless)
        delete Detach();
}

int CDialog::DoModal()
{
    auto pWindow = std::make_unique<DialogWindow>(m_template, WidgetOf(m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr));
    Attach(pWindow.get());
    if (OnInitDialog() != FALSE)
        pWindow->FocusFirstTabStop();
    const int nResult = pWindow->HasEnded() ? pWindow->result() : pWindow->exec();

    Detach();
    pWindow.reset();
    if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && pApp->m_pMainWnd == this)
        pApp->m_pMainWnd = nullptr;
    return nResult;
}

BOOL CDialog::Create(CWnd* pParentWnd)
{
    if (GetSafeHwnd() != nullptr)
        return FALSE;
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    QWidget* pOwner = WidgetOf(m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr);
    auto* pWindow = new DialogWindow(m_template, pOwner);
    if (pOwner != nullptr)
        pWindow->PlaceBeside(*pOwner);
    Attach(pWindow);
    m_bModeless = true;
    if (OnInitDialog() != FALSE)
        pWindow->FocusFirstTabStop();
    return TRUE;
}

void CDialog::SetAccelerators(std::span<const ACCEL> table)
{
    if (auto* pWindow = dynamic_cast<DialogWindow*>(GetSafeHwnd()))
    {
        for (const ACCEL& accel : table)
            pWindow->AddShortcut(accel);
    }
}

void CDialog::EndDialog(int nResult)
{
    if (auto* pWindow = dynamic_cast<DialogWindow*>(GetSafeHwnd()))
        pWindow->End(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return dx.HasFailed() ? FALSE : TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE) == FALSE)
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnCmdMsg(int nId, UINT nCode)
{
    if (CWnd::OnCmdMsg(nId, nCode) != FALSE)
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr ? pApp->OnCmdMsg(nId, nCode) : FALSE;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

const std::array<EventEntry, 2> CDialog::kEventEntries = {
    OnEvent(IDOK, CN_COMMAND, &CDialog::OnOK),
    OnEvent(IDCANCEL, CN_COMMAND, &CDialog::OnCancel),
};
const EventMap CDialog::kEventMap{&CWnd::kEventMap, kEventEntries};
