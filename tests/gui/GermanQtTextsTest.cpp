// The texts that Qt supplies speak German like the rest of the program.
#include "GuiTestSupport.h"

#include "dialog/SizingDlg.h"
#include "dialog/ControlIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace
{
// The entries of the context menu that a right click on the widget opens, as a user reads
// them: without the mnemonic's '&' and the shortcut after the tab. The menu is closed again.
QStringList ContextMenuEntries(QWidget* pWidget)
{
    QWidget* pWindow = pWidget->window();
    QTest::mouseClick(pWindow->windowHandle(), Qt::RightButton, {}, pWidget->mapTo(pWindow, pWidget->rect().center()));
    QStringList entries;
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (pMenu == nullptr)
        return entries;
    for (const QAction* pAction : pMenu->actions())
        entries << pAction->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    QTest::keyClick(pMenu, Qt::Key_Escape);
    return entries;
}
} // namespace

TEST(GermanQtTexts, EditContextMenuIsGerman)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        const QStringList entries = ContextMenuEntries(Edit(dlg, IDC_VELOCITY));
        EXPECT_TRUE(entries.contains(QStringLiteral("Alles auswählen"))) << entries.join(u',').toStdString();
        EXPECT_TRUE(entries.contains(QStringLiteral("Einfügen"))) << entries.join(u',').toStdString();
        EXPECT_FALSE(entries.contains(QStringLiteral("Select All")));
    });
}
