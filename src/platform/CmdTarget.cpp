#include "platform/CmdTarget.h"

BOOL CCmdTarget::OnCmdMsg(int nId, UINT nCode)
{
    for (const EventMap* pMap = GetEventMap(); pMap != nullptr; pMap = pMap->pBaseMap)
    {
        for (const EventEntry& entry : pMap->entries)
        {
            if (entry.nId == nId && entry.nCode == nCode)
            {
                (this->*entry.pfn)();
                return TRUE;
            }
        }
    }
    return FALSE;
}

constinit const EventMap CCmdTarget::kEventMap{nullptr, {}};
