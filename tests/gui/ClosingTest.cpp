// How the dialog ends, the validation that can keep it open, and the application around it.
#include "GuiTestSupport.h"

#include "app/SizingApp.h"
#include "dialog/SizingDlg.h"
#include "dialog/logic/ControlIds.h"
#include "platform/WinApp.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(Closing, EscapeEndsAtOnceWithCancel)
{
    CSizingDlg dlg;
    const int nResult = RunModal(dlg, [&](QDialog& window) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(nResult, IDCANCEL);
}

TEST(Closing, CloseBoxEndsAtOnceWithCancel)
{
    CSizingDlg dlg;
    const int nResult = RunModal(dlg, [&](QDialog& window) { EXPECT_TRUE(window.close()); });
    EXPECT_EQ(nResult, IDCANCEL);
}

TEST(Closing, ExitButtonClickedOrEnteredEndsWithOk)
{
    {
        CSizingDlg dlg;
        EXPECT_EQ(RunModal(dlg, [&](QDialog&) { QTest::mouseClick(Control(dlg, IDC_EXIT), Qt::LeftButton); }), IDOK);
    }
    {
        CSizingDlg dlg;
        const int nResult = RunModal(dlg, [&](QDialog&) {
            Control(dlg, IDC_EXIT)->setFocus(Qt::TabFocusReason);
            PressEnter();
        });
        EXPECT_EQ(nResult, IDOK);
    }
}

TEST(Closing, ExitWithOverlongTextNamesTheLimitAndKeepsTheDialogOpen)
{
    CSizingDlg dlg;
    MessageBoxCloser boxes;
    const int nResult = RunModal(dlg, [&](QDialog& window) {
        TypeInto(dlg, IDC_SIDE2, "1");
        TypeInto(dlg, IDC_FLOW_M3H, "10000");
        TypeInto(dlg, IDC_VELOCITY, "1");
        PressEnter();
        ASSERT_EQ(TextOf(dlg, IDC_SIDE1), "2777778");

        QTest::mouseClick(Control(dlg, IDC_EXIT), Qt::LeftButton);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_EQ(boxes.Seen()[0].text, "Geben Sie bitte nicht mehr als 5 Zeichen ein.");
        EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(boxes.Seen()[0].title, ExpectedAppTitle());
        EXPECT_TRUE(window.isVisible());
        // The dialog is active again once the message box has gone.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(FocusedId(dlg), IDC_SIDE1);
        EXPECT_TRUE(HasWholeTextSelected(Edit(dlg, IDC_SIDE1)));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(boxes.Seen().size(), 1u);
}

TEST(Closing, ExitCountsCharactersNotBytes)
{
    CSizingDlg dlg;
    MessageBoxCloser boxes;
    const int nResult = RunModal(dlg, [&](QDialog&) {
        TypeInto(dlg, IDC_SIDE2, QStringLiteral("ääää"));
        QTest::mouseClick(Control(dlg, IDC_EXIT), Qt::LeftButton);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(boxes.Seen().empty());
}

TEST(Application, RunsTheDialogAsMainWindowAndReturnsFalse)
{
    CWinApp* pApp = AfxGetApp();
    ASSERT_NE(dynamic_cast<CSizingApp*>(pApp), nullptr);
    bool bSawMainWindow = false;
    QTimer::singleShot(0, [&] {
        auto* pWindow = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(pWindow, nullptr);
        ASSERT_NE(pApp->m_pMainWnd, nullptr);
        bSawMainWindow = Control(*pApp->m_pMainWnd, IDC_FLOW_M3H) != nullptr;
        QTest::keyClick(pWindow, Qt::Key_Escape);
    });
    EXPECT_EQ(pApp->InitInstance(), FALSE);
    EXPECT_TRUE(bSawMainWindow);
    EXPECT_EQ(pApp->m_pMainWnd, nullptr);
}

TEST(Application, HelpKeyShowsTheModesInAMessageBox)
{
    CSizingDlg dlg;
    MessageBoxCloser boxes;
    RunModal(dlg, [&](QDialog& window) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::Information);
        EXPECT_EQ(boxes.Seen()[0].title, ExpectedAppTitle());
        for (const char* mode : {"Volumenstrom berechnen", "Geschwindigkeit berechnen", "Kanalseite und Ø berechnen"})
            EXPECT_TRUE(boxes.Seen()[0].text.contains(QString::fromUtf8(mode))) << mode;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(FocusedId(dlg), IDC_FLOW_M3H);
    });
}
