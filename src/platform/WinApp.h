#pragma once

#include "CmdTarget.h"
#include "WindowTypes.h"

#include <string>
#include <vector>

class CWnd;

// The application object; exactly one exists, built before the entry point runs.
class CWinApp : public CCmdTarget
{
public:
    // Without a name the title is the executable's file name without its extension.
    explicit CWinApp(const char* pszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();

    std::string GetAppTitle() const;

    CWnd* m_pMainWnd = nullptr;
    // The command line after the program's name, as given.
    std::vector<std::string> m_arguments;

protected:
    BOOL Enable3dControlsStatic();
    // Shows the program's help text, when it has one.
    void OnHelp();

private:
    std::string m_strAppName;
};

CWinApp* AfxGetApp();
// The entry point: starts the window system, runs the application object, returns the exit status.
int AfxWinMain(int argc, char* argv[]);
// A message box over the active window, captioned with the application's title.
int AfxMessageBox(const std::string& text, UINT nType = MB_OK);
// Opens a document or an address with the desktop's program for it; false when none took it.
bool ShellOpen(const std::string& target);
