#include "platform/DataExchange.h"

#include "platform/Dialog.h"
#include "platform/WinApp.h"
#include "platform/native/DialogWindow.h"

#include <string_view>

namespace
{
constexpr std::string_view kMaxCharsMessage = "Geben Sie bitte nicht mehr als %1 Zeichen ein.";
constexpr std::string_view kPlaceholder = "%1";

int CodePointCount(const std::string& utf8)
{
    int nCount = 0;
    for (const char c : utf8)
    {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++nCount;
    }
    return nCount;
}

DialogWindow* DialogWindowOf(const CDataExchange* pDX)
{
    return dynamic_cast<DialogWindow*>(pDX->m_pDlgWnd->GetSafeHwnd());
}
} // namespace

CDataExchange::CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

CWnd* CDataExchange::PrepareCtrl(int nIdc)
{
    m_idLastControl = nIdc;
    m_bEditLastControl = false;
    return m_pDlgWnd->GetDlgItem(nIdc);
}

CWnd* CDataExchange::PrepareEditCtrl(int nIdc)
{
    CWnd* pControl = PrepareCtrl(nIdc);
    m_bEditLastControl = true;
    return pControl;
}

void CDataExchange::Fail()
{
    m_bFailed = true;
    CWnd* pControl = m_pDlgWnd->GetDlgItem(m_idLastControl);
    if (pControl == nullptr)
        return;
    pControl->SetFocus();
    if (m_bEditLastControl)
        pControl->SendMessage(EM_SETSEL, 0, -1);
}

void DDX_Control(CDataExchange* pDX, int nIdc, CWnd& rControl)
{
    if (pDX->HasFailed() || rControl.GetSafeHwnd() != nullptr)
        return;
    DialogWindow* pDialog = DialogWindowOf(pDX);
    if (pDialog != nullptr)
        rControl.Attach(pDialog->FindControl(nIdc));
}

void DDX_Text(CDataExchange* pDX, int nIdc, std::string& value)
{
    if (pDX->HasFailed())
        return;
    CWnd* pControl = pDX->PrepareEditCtrl(nIdc);
    if (pControl == nullptr)
        return;
    if (pDX->m_bSaveAndValidate != FALSE)
        value = pControl->GetWindowText();
    else
        pControl->SetWindowText(value);
}

void DDX_Radio(CDataExchange* pDX, int nIdc, int& value)
{
    if (pDX->HasFailed())
        return;
    pDX->PrepareCtrl(nIdc);
    const DialogWindow* pDialog = DialogWindowOf(pDX);
    if (pDialog == nullptr)
        return;

    // The group runs from the first button to the next control that starts a group.
    const auto& controls = pDialog->Controls();
    auto it = controls.begin();
    while (it != controls.end() && (*it)->Id() != nIdc)
        ++it;
    if (pDX->m_bSaveAndValidate != FALSE)
        value = -1;
    int nPosition = 0;
    for (auto first = it; it != controls.end() && (it == first || ((*it)->Style() & WS_GROUP) == 0); ++it)
    {
        if (dynamic_cast<ButtonWindow<QRadioButton>*>(*it) == nullptr)
            continue;
        if (pDX->m_bSaveAndValidate != FALSE)
        {
            if ((*it)->OnMessage(BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = nPosition;
        }
        else
        {
            (*it)->OnMessage(BM_SETCHECK, nPosition == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++nPosition;
    }
}

void DDX_Check(CDataExchange* pDX, int nIdc, int& value)
{
    if (pDX->HasFailed())
        return;
    CWnd* pControl = pDX->PrepareCtrl(nIdc);
    if (pControl == nullptr)
        return;
    if (pDX->m_bSaveAndValidate != FALSE)
    {
        value = int(pControl->SendMessage(BM_GETCHECK));
        return;
    }
    if (value < 0 || value > int(BST_INDETERMINATE))
        value = 0;
    pControl->SendMessage(BM_SETCHECK, WPARAM(value));
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars)
{
    if (pDX->HasFailed())
        return;
    if (pDX->m_bSaveAndValidate == FALSE)
    {
        if (CWnd* pControl = pDX->m_pDlgWnd->GetDlgItem(pDX->LastControl()))
            pControl->SendMessage(EM_LIMITTEXT, WPARAM(nChars));
        return;
    }
    if (CodePointCount(value) <= nChars)
        return;
    std::string message(kMaxCharsMessage);
    message.replace(message.find(kPlaceholder), kPlaceholder.size(), std::to_string(nChars));
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}
