#include "platform/Controls.h"

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    return BOOL(SendMessage(EM_SETREADONLY, WPARAM(bReadOnly)));
}

int CComboBox::AddString(const std::string& text)
{
    return int(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&text)));
}

int CComboBox::SetCurSel(int nSelect)
{
    return int(SendMessage(CB_SETCURSEL, WPARAM(nSelect)));
}

int CComboBox::GetCurSel()
{
    return int(SendMessage(CB_GETCURSEL));
}

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
