#pragma once

#include "WindowTypes.h"

#include <string>

class CDialog;
class CWnd;

// One exchange between a dialog's record and its controls. After a failed validation
// the later exchanges of the same run do nothing.
class CDataExchange
{
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;

    bool HasFailed() const { return m_bFailed; }
    // The control that the next validation is about.
    CWnd* PrepareCtrl(int nIdc);
    CWnd* PrepareEditCtrl(int nIdc);
    int LastControl() const { return m_idLastControl; }
    // Ends the exchange; the last prepared control gets the focus, an edit with its text selected.
    void Fail();

private:
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
    bool m_bFailed = false;
};

void DDX_Control(CDataExchange* pDX, int nIdc, CWnd& rControl);
void DDX_Text(CDataExchange* pDX, int nIdc, std::string& value);
void DDX_Radio(CDataExchange* pDX, int nIdc, int& value);
void DDX_Check(CDataExchange* pDX, int nIdc, int& value);
// Towards the controls: the user can type at most nChars characters into the last edit.
// Towards the record: a longer value is refused with a message.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars);
