// The floor for a dialog that shows text: an empty QDialog with one caption, so that font
// loading and text shaping are counted, shown modally and ended once it has been painted.
#include "FirstShow.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    int nArgs = argc > 0 ? 1 : 0;
    QApplication application(nArgs, argv);
    QDialog dialog;
    QLabel caption(QStringLiteral("Volumenstrom [m³/h]"), &dialog);
    FirstShow firstShow(dialog, [&dialog] { dialog.reject(); });
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
