#include "app/SizingApp.h"

#include "dialog/SizingDlg.h"

#include <algorithm>
#include <string_view>

namespace
{
constexpr std::string_view kNetworkOption = "--network";
} // namespace

std::optional<std::string> NetworkFileArgument(const std::vector<std::string>& arguments)
{
    const auto option = std::find(arguments.begin(), arguments.end(), kNetworkOption);
    if (option == arguments.end() || option + 1 == arguments.end())
        return std::nullopt;
    return *(option + 1);
}

const std::array<EventEntry, 1> CSizingApp::kEventEntries = {
    OnEvent(ID_HELP, CN_COMMAND, &CSizingApp::OnHelp),
};
const EventMap CSizingApp::kEventMap{&CWinApp::kEventMap, kEventEntries};

// The one application object.
CSizingApp theApp;

BOOL CSizingApp::InitInstance()
{
    Enable3dControlsStatic();
    CSizingDlg dlg;
    if (const std::optional<std::string> network = NetworkFileArgument(m_arguments))
        dlg.OpenNetworkOnStart(*network);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    return FALSE;
}
