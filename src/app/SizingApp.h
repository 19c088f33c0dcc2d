#pragma once

#include "platform/WinApp.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The file of "--network FILE" among the program's arguments.
std::optional<std::string> NetworkFileArgument(const std::vector<std::string>& arguments);

// The application object: shows the sizing dialog as the main window and ends with it;
// "talvoro --network FILE" starts it with the network window open on the file.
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
