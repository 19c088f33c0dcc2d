#include "platform/native/TableWindow.h"

#include "platform/native/KeyCombination.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace
{
// Rows that stand out: bold, in a dark red that reads on white and on the window's grey.
constexpr QRgb kEmphasisColour = qRgb(0xB0, 0x1C, 0x1C);

// Enter ends an edit and moves down, as in a spreadsheet; Qt's own delegate stays on the cell.
class CellDelegate final : public QStyledItemDelegate
{
public:
    explicit CellDelegate(TableWindow& table) : QStyledItemDelegate(&table), m_table(table) {}

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        auto* pEditor = qobject_cast<QWidget*>(pObject);
        if (pEditor != nullptr && pEvent->type() == QEvent::KeyPress)
        {
            const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
            if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter)
            {
                emit commitData(pEditor);
                emit closeEditor(pEditor, QAbstractItemDelegate::NoHint);
                m_table.MoveDown();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(pObject, pEvent);
    }

private:
    TableWindow& m_table;
};
} // namespace

TableWindow::TableWindow(QWidget* pParent, NotificationSink& sink, int nId, DWORD dwStyle)
    : QTableWidget(pParent), NativeWindow(nId, dwStyle), m_sink(sink)
{
    setItemDelegate(new CellDelegate(*this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + fontMetrics().height() / 2);
    // Every caption and every figure whole: the table scrolls sideways instead.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* pItem) {
        if (m_bProgramChange)
            return;
        m_nChangedRow = pItem->row();
        m_nChangedColumn = pItem->column();
        m_sink.Notify(Id(), TBN_CELLCHANGED);
    });
}

void TableWindow::SetColumns(const std::vector<std::string>& captions)
{
    m_bProgramChange = true;
    setColumnCount(int(captions.size()));
    QStringList labels;
    for (const std::string& caption : captions)
        labels.push_back(QString::fromStdString(caption));
    setHorizontalHeaderLabels(labels);
    m_readOnlyColumns.assign(captions.size(), false);
    m_bProgramChange = false;
}

void TableWindow::SetRowCount(int nRows)
{
    m_bProgramChange = true;
    setRowCount(nRows);
    m_emphasis.resize(std::size_t(std::max(0, nRows)), false);
    m_bProgramChange = false;
}

void TableWindow::InsertRow(int nRow)
{
    m_bProgramChange = true;
    insertRow(nRow);
    m_emphasis.insert(m_emphasis.begin() + nRow, false);
    for (int nColumn = 0; nColumn < columnCount(); ++nColumn)
        Cell(nRow, nColumn);
    m_bProgramChange = false;
}

void TableWindow::DeleteRow(int nRow)
{
    m_bProgramChange = true;
    removeRow(nRow);
    m_emphasis.erase(m_emphasis.begin() + nRow);
    m_bProgramChange = false;
}

void TableWindow::SetColumnReadOnly(int nColumn, bool bReadOnly)
{
    m_readOnlyColumns.at(std::size_t(nColumn)) = bReadOnly;
    m_bProgramChange = true;
    for (int nRow = 0; nRow < rowCount(); ++nRow)
        StyleCell(Cell(nRow, nColumn), nColumn, RowEmphasis(nRow));
    m_bProgramChange = false;
}

void TableWindow::SetCellText(int nRow, int nColumn, const std::string& text)
{
    m_bProgramChange = true;
    Cell(nRow, nColumn).setText(QString::fromStdString(text));
    m_bProgramChange = false;
}

std::string TableWindow::CellText(int nRow, int nColumn) const
{
    const QTableWidgetItem* pItem = item(nRow, nColumn);
    return pItem != nullptr ? pItem->text().toStdString() : std::string();
}

void TableWindow::SetCellToolTip(int nRow, int nColumn, const std::string& text)
{
    m_bProgramChange = true;
    Cell(nRow, nColumn).setToolTip(QString::fromStdString(text));
    m_bProgramChange = false;
}

void TableWindow::SetRowEmphasis(int nRow, bool bEmphasis)
{
    if (RowEmphasis(nRow) == bEmphasis)
        return;
    m_emphasis.at(std::size_t(nRow)) = bEmphasis;
    m_bProgramChange = true;
    for (int nColumn = 0; nColumn < columnCount(); ++nColumn)
        StyleCell(Cell(nRow, nColumn), nColumn, bEmphasis);
    m_bProgramChange = false;
}

bool TableWindow::RowEmphasis(int nRow) const
{
    return nRow >= 0 && std::size_t(nRow) < m_emphasis.size() && m_emphasis[std::size_t(nRow)];
}

void TableWindow::SetKeyCommands(std::span<const ACCEL> table)
{
    m_keyCommands.assign(table.begin(), table.end());
}

void TableWindow::SetCurrent(int nRow, int nColumn)
{
    setCurrentCell(nRow, nColumn);
    if (QTableWidgetItem* pItem = item(nRow, nColumn))
        scrollToItem(pItem);
}

void TableWindow::MoveDown()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() + 1 < rowCount())
        setCurrentCell(current.row() + 1, current.column());
}

// Every cell has an item, so that each one is styled as its column and row say.
QTableWidgetItem& TableWindow::Cell(int nRow, int nColumn)
{
    QTableWidgetItem* pItem = item(nRow, nColumn);
    if (pItem == nullptr)
    {
        pItem = new QTableWidgetItem;
        StyleCell(*pItem, nColumn, RowEmphasis(nRow));
        setItem(nRow, nColumn, pItem);
    }
    return *pItem;
}

void TableWindow::StyleCell(QTableWidgetItem& cell, int nColumn, bool bEmphasis) const
{
    const bool bReadOnly = std::size_t(nColumn) < m_readOnlyColumns.size() && m_readOnlyColumns[std::size_t(nColumn)];
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!bReadOnly)
        flags |= Qt::ItemIsEditable;
    cell.setFlags(flags);
    // Results lie on the window's colour, inputs on the colour of an edit.
    if (bReadOnly)
        cell.setBackground(palette().brush(QPalette::Window));
    else
        cell.setBackground(QBrush());
    QFont font = this->font();
    font.setBold(bEmphasis);
    cell.setFont(font);
    if (bEmphasis)
        cell.setForeground(QColor(kEmphasisColour));
    else
        cell.setForeground(QBrush());
}

int TableWindow::CommandOf(const QKeyEvent& event) const
{
    const QKeyCombination key(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    const auto found = std::find_if(m_keyCommands.begin(), m_keyCommands.end(),
                                    [&](const ACCEL& accel) { return KeyOf(accel) == key; });
    return found != m_keyCommands.end() ? found->cmd : 0;
}

void TableWindow::keyPressEvent(QKeyEvent* pEvent)
{
    if (const int nCommand = CommandOf(*pEvent); nCommand != 0)
    {
        m_sink.Notify(nCommand, CN_COMMAND);
        pEvent->accept();
        return;
    }
    // Enter moves on here too, and never reaches the dialog's default button.
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)
    {
        MoveDown();
        pEvent->accept();
        return;
    }
    QTableWidget::keyPressEvent(pEvent);
}

bool TableWindow::focusNextPrevChild(bool bNext)
{
    const QModelIndex current = currentIndex();
    const bool bAtEnd = !current.isValid() || (bNext ? current.row() == rowCount() - 1 && current.column() == columnCount() - 1
                                                     : current.row() == 0 && current.column() == 0);
    if (bAtEnd)
        return QWidget::focusNextPrevChild(bNext);
    return QTableWidget::focusNextPrevChild(bNext);
}
