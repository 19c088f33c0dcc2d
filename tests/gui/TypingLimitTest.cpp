// What the user can type and paste into the edits, and what the program can write there.
#include "GuiTestSupport.h"

#include "dialog/SizingDlg.h"
#include "dialog/logic/ControlIds.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Every edit editable, with the limits the first exchange sets.
class FirstExchangeDlg : public CSizingDlg
{
protected:
    BOOL OnInitDialog() override { return CDialog::OnInitDialog(); }
};

struct Limit
{
    int nId;
    int nChars;
};
constexpr Limit kLimits[] = {
    {IDC_DIAMETER, 5}, {IDC_VELOCITY, 6}, {IDC_SIDE1, 5}, {IDC_FLOW_M3H, 8}, {IDC_FLOW_LS, 9}, {IDC_SIDE2, 5},
};
const QString kDigits = QStringLiteral("123456789012");
} // namespace

TEST(TypingLimit, TypingStopsAtEachEditsLimit)
{
    FirstExchangeDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        for (const Limit& limit : kLimits)
        {
            TypeInto(dlg, limit.nId, kDigits);
            EXPECT_EQ(TextOf(dlg, limit.nId), kDigits.left(limit.nChars)) << limit.nId;
        }
    });
}

TEST(TypingLimit, PasteIsCutToTheLimit)
{
    FirstExchangeDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QApplication::clipboard()->setText(kDigits);
        for (const Limit& limit : kLimits)
        {
            QLineEdit* pEdit = Edit(dlg, limit.nId);
            QTest::mouseClick(pEdit, Qt::LeftButton);
            QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(pEdit->text(), kDigits.left(limit.nChars)) << limit.nId;
        }
    });
}

TEST(TypingLimit, LimitCountsCharactersNotBytes)
{
    FirstExchangeDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        TypeInto(dlg, IDC_DIAMETER, QStringLiteral("ääääääää"));
        EXPECT_EQ(TextOf(dlg, IDC_DIAMETER), QStringLiteral("äääää"));
    });
}

TEST(TypingLimit, TemperatureTakesAnyLength)
{
    FirstExchangeDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        const QString longText = kDigits + kDigits;
        TypeInto(dlg, IDC_TEMPERATURE, longText);
        EXPECT_EQ(TextOf(dlg, IDC_TEMPERATURE), longText);
    });
}

// 10000 m³/h at 1 m/s with side 2 of 1 mm needs a side 1 of 2777778 mm: seven characters
// in a field whose limit is five.
TEST(TypingLimit, ProgramTextStaysWholeAndCanBeShortenedButNotLengthened)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        TypeInto(dlg, IDC_SIDE2, "1");
        TypeInto(dlg, IDC_FLOW_M3H, "10000");
        TypeInto(dlg, IDC_VELOCITY, "1");
        PressEnter();
        ASSERT_EQ(TextOf(dlg, IDC_SIDE1), "2777778");

        // Side 1 is an input in ModeFlow; the mode change leaves its text.
        QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
        QLineEdit* pSide1 = Edit(dlg, IDC_SIDE1);
        QTest::mouseClick(pSide1, Qt::LeftButton);
        QTest::keyClick(pSide1, Qt::Key_End);
        QTest::keyClick(pSide1, Qt::Key_Backspace);
        EXPECT_EQ(pSide1->text(), "277777");
        QTest::keyClick(pSide1, Qt::Key_9);
        EXPECT_EQ(pSide1->text(), "277777");
        QTest::keyClick(pSide1, Qt::Key_Backspace);
        QTest::keyClick(pSide1, Qt::Key_Backspace);
        QTest::keyClicks(pSide1, "12");
        EXPECT_EQ(pSide1->text(), "27771");
    });
}
