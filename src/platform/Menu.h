#pragma once

#include "WindowTypes.h"

#include <string>
#include <vector>

class CWnd;

// A pop-up menu: entries of text and command, shown at a point until the user chooses one.
class CMenu
{
public:
    BOOL CreatePopupMenu();
    // MF_STRING: an entry that sends nIDNewItem; a tab in the text sets off its shortcut.
    BOOL AppendMenu(UINT nFlags, UINT nIDNewItem, const std::string& text);
    // Shows the menu at a point of the screen and waits; the entry chosen goes to pWnd's
    // event table as a command. Qt's menu opens to the right and below and follows either
    // mouse button, as TPM_LEFTALIGN | TPM_RIGHTBUTTON ask. False when nothing was chosen.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

private:
    struct Item
    {
        UINT nId;
        std::string text;
    };
    std::vector<Item> m_items;
};
