// Starts like the program: an application object that runs the sizing dialog modally,
// and ends as soon as the dialog has been painted once.
#include "FirstShow.h"

#include "dialog/SizingDlg.h"
#include "platform/WinApp.h"
#include "platform/native/NativeWindow.h"

#include <memory>

namespace
{
class CStartupApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        CSizingDlg dlg;
        m_pMainWnd = &dlg;
        std::unique_ptr<FirstShow> pFirstShow;
        QTimer::singleShot(0, [&] {
            auto* pWindow = qobject_cast<QDialog*>(WidgetOf(dlg.GetSafeHwnd()));
            pFirstShow = std::make_unique<FirstShow>(*pWindow, [&dlg] { dlg.EndDialog(IDCANCEL); });
        });
        dlg.DoModal();
        return FALSE;
    }
};

CStartupApp theApp;
} // namespace

int main(int argc, char* argv[])
{
    return AfxWinMain(argc, argv);
}
