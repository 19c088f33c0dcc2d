// The floor: an empty QDialog, shown modally and ended once it has been painted.
#include "FirstShow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    int nArgs = argc > 0 ? 1 : 0;
    QApplication application(nArgs, argv);
    QDialog dialog;
    FirstShow firstShow(dialog, [&dialog] { dialog.reject(); });
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
