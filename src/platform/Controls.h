#pragma once

#include "GdiObjects.h"
#include "Wnd.h"

#include <string>

class CEdit : public CWnd
{
public:
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
};

class CComboBox : public CWnd
{
public:
    int AddString(const std::string& text);
    int SetCurSel(int nSelect);
    int GetCurSel();
};

class CButton : public CWnd
{
};

class CStatic : public CWnd
{
public:
    // Shows the bitmap at its own size and returns the one it showed before.
    HBITMAP SetBitmap(HBITMAP hBitmap);
};
