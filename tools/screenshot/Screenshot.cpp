// Opens the sizing dialog offscreen, works the duct example with real key and mouse events,
// and saves the dialog as a PNG: talvoro-screenshot OUTPUT.png
#include "dialog/SizingDlg.h"
#include "dialog/logic/ControlIds.h"
#include "platform/native/NativeWindow.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace
{
QWidget* Control(CWnd& dlg, int nId)
{
    return WidgetOf(dlg.GetDlgItem(nId)->GetSafeHwnd());
}

void TypeInto(CWnd& dlg, int nId, const char* text)
{
    QWidget* pEdit = Control(dlg, nId);
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pEdit, text);
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int nArgs = 1;
    QApplication application(nArgs, argv);

    CSizingDlg dlg;
    bool bSaved = false;
    QTimer::singleShot(0, [&] {
        auto* pWindow = qobject_cast<QDialog*>(WidgetOf(dlg.GetSafeHwnd()));
        pWindow->activateWindow();
        if (!QTest::qWaitForWindowActive(pWindow))
        {
            dlg.EndDialog(IDCANCEL);
            return;
        }
        QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
        TypeInto(dlg, IDC_SIDE1, "400");
        TypeInto(dlg, IDC_SIDE2, "200");
        TypeInto(dlg, IDC_VELOCITY, "3.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        bSaved = pWindow->grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    dlg.DoModal();
    if (!bSaved)
    {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
