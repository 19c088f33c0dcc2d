#pragma once

#include "GdiObjects.h"
#include "Wnd.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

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
public:
    // BST_CHECKED or BST_UNCHECKED, for a check box or a radio button.
    int GetCheck();
    void SetCheck(int nCheck);
};

class CStatic : public CWnd
{
public:
    // Shows the bitmap at its own size and returns the one it showed before.
    HBITMAP SetBitmap(HBITMAP hBitmap);
};

// A table of text cells under column captions, edited in place as in a spreadsheet. A change
// by the user reports TBN_CELLCHANGED; the program's own changes report nothing.
class CTableCtrl : public CWnd
{
public:
    void SetColumns(const std::vector<std::string>& captions);
    int GetColumnCount() const;
    void SetRowCount(int nRows);
    int GetRowCount() const;
    // An empty row before nRow (GetRowCount() appends one).
    void InsertRow(int nRow);
    void DeleteRow(int nRow);
    // A read-only column shows results: the user can select and copy its cells, not edit them.
    void SetColumnReadOnly(int nColumn, BOOL bReadOnly = TRUE);
    void SetItemText(int nRow, int nColumn, const std::string& text);
    std::string GetItemText(int nRow, int nColumn) const;
    // Empty for none.
    void SetItemToolTip(int nRow, int nColumn, const std::string& text);
    // A row that stands out, bold and in colour.
    void SetRowEmphasis(int nRow, BOOL bEmphasis);
    BOOL GetRowEmphasis(int nRow) const;
    // The cell with the focus, x its column and y its row; -1, -1 when there is none.
    CPoint GetCurrentCell() const;
    // Makes the cell current and scrolls it into view.
    void SetCurrentCell(int nRow, int nColumn);
    // The rectangle of cells selected, rows top to bottom and columns left to right
    // (right and bottom inclusive); FALSE when nothing is selected.
    BOOL GetSelectedCells(CRect& cells) const;
    // The cell of the last TBN_CELLCHANGED, x its column and y its row.
    CPoint GetChangedCell() const;
    // While the table has the focus and no cell is being edited, each key sends its command.
    void SetKeyCommands(std::span<const ACCEL> table);
};

// A picture drawn from an SVG document, scaled to the control and keeping its proportions.
// Elements with the key attribute are its items: a click on one reports STN_CLICKED.
class CSvgPicture : public CWnd
{
public:
    // FALSE, and an empty picture, when the text is not an SVG document.
    BOOL SetSvg(std::string_view svg, std::string_view keyAttribute);
    // The key attributes' values, in document order.
    std::vector<std::string> GetItemKeys() const;
    // Where the item lies, in the control's pixels; FALSE when there is no such item.
    BOOL GetItemRect(std::string_view key, CRect& rect) const;
    // The key of the item that was clicked last.
    std::string GetClickedKey() const;
};
