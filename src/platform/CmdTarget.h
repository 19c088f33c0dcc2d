#pragma once

#include "WindowTypes.h"

#include <span>

class CCmdTarget;
using CmdHandler = void (CCmdTarget::*)();

// One line of an event table: a control identifier and a notification bound to a handler.
struct EventEntry
{
    int nId;
    UINT nCode;
    CmdHandler pfn;
};

// An event table and the table of the base class, which is searched after it.
struct EventMap
{
    const EventMap* pBaseMap;
    std::span<const EventEntry> entries;
};

// Binds a handler of a derived class without a cast at every table line.
template <class T>
inline EventEntry OnEvent(int nId, UINT nCode, void (T::*pfn)())
{
    return {nId, nCode, static_cast<CmdHandler>(pfn)};
}

// Anything that receives commands through an event table.
class CCmdTarget
{
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the first handler bound to the pair; false when there is none.
    virtual BOOL OnCmdMsg(int nId, UINT nCode);

protected:
    // Each class with an event table has its own kEventMap and returns it here.
    static const EventMap kEventMap;
    virtual const EventMap* GetEventMap() const { return &kEventMap; }
};
