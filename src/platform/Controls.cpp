#include "platform/Controls.h"

#include "platform/native/SvgWindow.h"
#include "platform/native/TableWindow.h"

#include <algorithm>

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

int CButton::GetCheck()
{
    return int(SendMessage(BM_GETCHECK));
}

void CButton::SetCheck(int nCheck)
{
    SendMessage(BM_SETCHECK, WPARAM(nCheck));
}

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}

namespace
{
TableWindow* TableOf(HWND hWnd)
{
    return dynamic_cast<TableWindow*>(hWnd);
}

SvgWindow* SvgOf(HWND hWnd)
{
    return dynamic_cast<SvgWindow*>(hWnd);
}
} // namespace

void CTableCtrl::SetColumns(const std::vector<std::string>& captions)
{
    if (TableWindow* pTable = TableOf(GetSafeHwnd()))
        pTable->SetColumns(captions);
}

int CTableCtrl::GetColumnCount() const
{
    const TableWindow* pTable = TableOf(GetSafeHwnd());
    return pTable != nullptr ? pTable->columnCount() : 0;
}

void CTableCtrl::SetRowCount(int nRows)
{
    if (TableWindow* pTable = TableOf(GetSafeHwnd()))
        pTable->SetRowCount(nRows);
}

int CTableCtrl::GetRowCount() const
{
    const TableWindow* pTable = TableOf(GetSafeHwnd());
    return pTable != nullptr ? pTable->rowCount() : 0;
}

void CTableCtrl::InsertRow(int nRow)
{
    if (TableWindow* pTable = TableOf(GetSafeHwnd()); pTable != nullptr && nRow >= 0 && nRow <= pTable->rowCount())
        pTable->InsertRow(nRow);
}

void CTableCtrl::DeleteRow(int nRow)
{
    if (TableWindow* pTable = TableOf(GetSafeHwnd()); pTable != nullptr && nRow >= 0 && nRow < pTable->rowCount())
        pTable->DeleteRow(nRow);
}

void CTableCtrl::SetColumnReadOnly(int nColumn, BOOL bReadOnly)
{
    if (TableWindow* pTable = TableOf(GetSafeHwnd()); pTable != nullptr && nColumn >= 0 && nColumn < pTable->columnCount())
        pTable->SetColumnReadOnly(nColumn, bReadOnly != FALSE);
}

void CTableCtrl::SetItemText(int nRow, int nColumn, const std::string& text)
{
    if (TableWindow* pTable = TableOf(GetSafeHwnd()))
        pTable->SetCellText(nRow, nColumn, text);
}

std::string CTableCtrl::GetItemText(int nRow, int nColumn) const
{
    const TableWindow* pTable = TableOf(GetSafeHwnd());
    return pTable != nullptr ? pTable->CellText(nRow, nColumn) : std::string();
}

void CTableCtrl::SetItemToolTip(int nRow, int nColumn, const std::string& text)
{
    if (TableWindow* pTable = TableOf(GetSafeHwnd()))
        pTable->SetCellToolTip(nRow, nColumn, text);
}

void CTableCtrl::SetRowEmphasis(int nRow, BOOL bEmphasis)
{
    if (TableWindow* pTable = TableOf(GetSafeHwnd()); pTable != nullptr && nRow >= 0 && nRow < pTable->rowCount())
        pTable->SetRowEmphasis(nRow, bEmphasis != FALSE);
}

BOOL CTableCtrl::GetRowEmphasis(int nRow) const
{
    const TableWindow* pTable = TableOf(GetSafeHwnd());
    return pTable != nullptr && pTable->RowEmphasis(nRow) ? TRUE : FALSE;
}

CPoint CTableCtrl::GetCurrentCell() const
{
    const TableWindow* pTable = TableOf(GetSafeHwnd());
    if (pTable == nullptr || !pTable->currentIndex().isValid())
        return {-1, -1};
    return {pTable->currentColumn(), pTable->currentRow()};
}

void CTableCtrl::SetCurrentCell(int nRow, int nColumn)
{
    if (TableWindow* pTable = TableOf(GetSafeHwnd()))
        pTable->SetCurrent(nRow, nColumn);
}

BOOL CTableCtrl::GetSelectedCells(CRect& cells) const
{
    const TableWindow* pTable = TableOf(GetSafeHwnd());
    const QList<QTableWidgetSelectionRange> ranges = pTable != nullptr ? pTable->selectedRanges() : QList<QTableWidgetSelectionRange>{};
    if (ranges.isEmpty())
        return FALSE;
    cells = {ranges.front().leftColumn(), ranges.front().topRow(), ranges.front().rightColumn(), ranges.front().bottomRow()};
    for (const QTableWidgetSelectionRange& range : ranges)
    {
        cells.left = std::min(cells.left, range.leftColumn());
        cells.top = std::min(cells.top, range.topRow());
        cells.right = std::max(cells.right, range.rightColumn());
        cells.bottom = std::max(cells.bottom, range.bottomRow());
    }
    return TRUE;
}

CPoint CTableCtrl::GetChangedCell() const
{
    const TableWindow* pTable = TableOf(GetSafeHwnd());
    if (pTable == nullptr)
        return {-1, -1};
    return {pTable->ChangedColumn(), pTable->ChangedRow()};
}

void CTableCtrl::SetKeyCommands(std::span<const ACCEL> table)
{
    if (TableWindow* pTable = TableOf(GetSafeHwnd()))
        pTable->SetKeyCommands(table);
}

BOOL CSvgPicture::SetSvg(std::string_view svg, std::string_view keyAttribute)
{
    SvgWindow* pPicture = SvgOf(GetSafeHwnd());
    return pPicture != nullptr && pPicture->SetDocument(svg, keyAttribute) ? TRUE : FALSE;
}

std::vector<std::string> CSvgPicture::GetItemKeys() const
{
    const SvgWindow* pPicture = SvgOf(GetSafeHwnd());
    return pPicture != nullptr ? pPicture->ItemKeys() : std::vector<std::string>{};
}

BOOL CSvgPicture::GetItemRect(std::string_view key, CRect& rect) const
{
    const SvgWindow* pPicture = SvgOf(GetSafeHwnd());
    const std::optional<QRect> found = pPicture != nullptr ? pPicture->ItemRect(key) : std::nullopt;
    if (!found)
        return FALSE;
    rect = {found->left(), found->top(), found->right() + 1, found->bottom() + 1};
    return TRUE;
}

std::string CSvgPicture::GetClickedKey() const
{
    const SvgWindow* pPicture = SvgOf(GetSafeHwnd());
    return pPicture != nullptr ? pPicture->ClickedKey() : std::string();
}
