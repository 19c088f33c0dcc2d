// How the dialog ends, the validation that can keep it open, and the application around it.
#include "GuiTestSupport.h"

#include "app/SizingApp.h"
#include "dialog/SizingDlg.h"
#include "dialog/SizingTemplate.h"
#include "dialog/companion/NetworkLabels.h"
#include "dialog/ControlIds.h"
#include "platform/WinApp.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <string>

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

// Every field too long at once, as a calculation may leave them: each press of the exit
// button names the first of them in the order of the exchange, until all are short again.
TEST(Closing, ExitNamesTheOverlongFieldsOneAtATimeInExchangeOrder)
{
    struct Overlong
    {
        int nId;
        int nLimit;
    };
    constexpr Overlong kOrder[] = {
        {IDC_DIAMETER, 5}, {IDC_VELOCITY, 6}, {IDC_SIDE1, 5}, {IDC_FLOW_M3H, 8}, {IDC_FLOW_LS, 9}, {IDC_SIDE2, 5},
    };
    CSizingDlg dlg;
    MessageBoxCloser boxes;
    const int nResult = RunModal(dlg, [&](QDialog& window) {
        for (const Overlong& field : kOrder)
            dlg.GetDlgItem(field.nId)->SetWindowText(std::string(std::size_t(field.nLimit) + 1, '1'));
        for (std::size_t n = 0; n < std::size(kOrder); ++n)
        {
            QTest::mouseClick(Control(dlg, IDC_EXIT), Qt::LeftButton);
            ASSERT_EQ(boxes.Seen().size(), n + 1);
            EXPECT_EQ(boxes.Seen()[n].text, QStringLiteral("Geben Sie bitte nicht mehr als %1 Zeichen ein.")
                                                .arg(kOrder[n].nLimit));
            ASSERT_TRUE(window.isVisible());
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            EXPECT_EQ(FocusedId(dlg), kOrder[n].nId);
            EXPECT_TRUE(HasWholeTextSelected(Edit(dlg, kOrder[n].nId)));
            // Exactly the limit passes; some of these fields are read-only in the start mode.
            dlg.GetDlgItem(kOrder[n].nId)->SetWindowText(std::string(std::size_t(kOrder[n].nLimit), '1'));
        }
        QTest::mouseClick(Control(dlg, IDC_EXIT), Qt::LeftButton);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(boxes.Seen().size(), std::size(kOrder));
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
        for (const ControlShortcut& shortcut : kSizingTemplate.shortcuts)
        {
            const QString keys = QString::fromUtf8(shortcut.keys.data(), qsizetype(shortcut.keys.size()));
            EXPECT_TRUE(boxes.Seen()[0].text.contains(keys)) << keys.toStdString();
        }
        EXPECT_TRUE(boxes.Seen()[0].text.contains(
            QString::fromUtf8("F2 öffnet neben dem Rechner das Fenster „Talvoro – Auslegung“")));
        EXPECT_TRUE(boxes.Seen()[0].text.contains(QString::fromUtf8("F3 öffnet neben dem Rechner das Fenster „Talvoro – Netz“")));
        // The network table's keys, as its right-click menu names them.
        for (const std::string_view entry : {kMenuInsertRow, kMenuDeleteRow, kMenuCopyCells, kMenuPasteCells})
        {
            const std::string_view keys = entry.substr(entry.find('\t') + 1);
            EXPECT_TRUE(boxes.Seen()[0].text.contains(QString::fromUtf8(keys.data(), qsizetype(keys.size())))) << keys;
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(FocusedId(dlg), IDC_FLOW_M3H);
    });
}
