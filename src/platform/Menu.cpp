#include "platform/Menu.h"

#include "platform/Wnd.h"
#include "platform/native/NativeWindow.h"

#include <QAction>
#include <QMenu>

BOOL CMenu::CreatePopupMenu()
{
    m_items.clear();
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const std::string& text)
{
    if (nFlags != MF_STRING)
        return FALSE;
    m_items.push_back({nIDNewItem, text});
    return TRUE;
}

BOOL CMenu::TrackPopupMenu(UINT, int x, int y, CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    QMenu menu(WidgetOf(pWnd->GetSafeHwnd()));
    for (const Item& item : m_items)
        menu.addAction(QString::fromStdString(item.text))->setData(item.nId);
    const QAction* pChosen = menu.exec(QPoint(x, y));
    if (pChosen == nullptr)
        return FALSE;
    pWnd->OnCmdMsg(pChosen->data().toInt(), CN_COMMAND);
    return TRUE;
}
