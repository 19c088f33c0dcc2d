#pragma once

#include "platform/WindowTypes.h"
#include "platform/native/ControlWindows.h"
#include "platform/native/NativeWindow.h"

#include <QTableWidget>

#include <span>
#include <vector>

// A table of text cells under column captions, edited in place as in a spreadsheet: typing
// starts an edit, Tab and Enter end it and move on. Changes by the user, never by the
// program, report TBN_CELLCHANGED; the keys given to SetKeyCommands send their commands
// while no cell is being edited. Tab leaves the table from its last cell, Shift+Tab from its first.
class TableWindow final : public QTableWidget, public NativeWindow
{
public:
    TableWindow(QWidget* pParent, NotificationSink& sink, int nId, DWORD dwStyle);

    QWidget& Widget() override { return *this; }

    void SetColumns(const std::vector<std::string>& captions);
    void SetRowCount(int nRows);
    void InsertRow(int nRow);
    void DeleteRow(int nRow);
    void SetColumnReadOnly(int nColumn, bool bReadOnly);
    void SetCellText(int nRow, int nColumn, const std::string& text);
    std::string CellText(int nRow, int nColumn) const;
    void SetCellToolTip(int nRow, int nColumn, const std::string& text);
    void SetRowEmphasis(int nRow, bool bEmphasis);
    bool RowEmphasis(int nRow) const;
    void SetKeyCommands(std::span<const ACCEL> table);
    int ChangedRow() const { return m_nChangedRow; }
    int ChangedColumn() const { return m_nChangedColumn; }
    // The current cell, scrolled into view.
    void SetCurrent(int nRow, int nColumn);
    // The current cell one row down, as Enter moves it.
    void MoveDown();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool focusNextPrevChild(bool bNext) override;

private:
    QTableWidgetItem& Cell(int nRow, int nColumn);
    void StyleCell(QTableWidgetItem& item, int nColumn, bool bEmphasis) const;
    int CommandOf(const QKeyEvent& event) const;

    NotificationSink& m_sink;
    std::vector<bool> m_readOnlyColumns;
    std::vector<bool> m_emphasis;
    std::vector<ACCEL> m_keyCommands;
    // Cells the program fills report no change.
    bool m_bProgramChange = false;
    int m_nChangedRow = -1;
    int m_nChangedColumn = -1;
};
