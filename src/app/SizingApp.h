#pragma once

#include "platform/WinApp.h"

#include <array>

// The application object: shows the sizing dialog as the main window and ends with it.
class CSizingApp : public CWinApp
{
public:
    CSizingApp() = default;
    ~CSizingApp() override = default;

    BOOL InitInstance() override;

protected:
    static const EventMap kEventMap;
    const EventMap* GetEventMap() const override { return &kEventMap; }

private:
    static const std::array<EventEntry, 1> kEventEntries;
};
