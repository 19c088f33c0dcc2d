// What the user can type and paste into the edits, and what the program can write there.
#include "GuiTestSupport.h"

#include "dialog/SizingDlg.h"
#include "dialog/ControlIds.h"
#include "platform/native/TypingLimitValidator.h"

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

// A paste replaces the selection with the longest start of the pasted text that fits.
struct PasteCase
{
    const char* name;
    int nId;
    const char* start; // set by the program
    int nSelStart;
    int nSelLength; // 0: the caret at nSelStart
    const char* pasted;
    const char* expected;
    int nCaret;
};
const PasteCase kPasteCases[] = {
    {"whole text, pasted text ends like it", IDC_SIDE2, "250", 0, 3, "123450", "12345", 5},
    {"whole text, pasted text holds its digits", IDC_VELOCITY, "3.50", 0, 4, "1234567890", "123456", 6},
    {"whole text, pasted text ends with it", IDC_FLOW_M3H, "1000", 0, 4, "99999991000", "99999991", 8},
    {"selection at the start", IDC_SIDE2, "250", 0, 1, "9876", "98750", 3},
    {"selection in the middle, pasted its own character", IDC_SIDE2, "250", 1, 1, "5555", "25550", 4},
    {"selection at the end, pasted text starts like it", IDC_FLOW_LS, "12.50", 3, 2, "5012345", "12.501234", 9},
    {"caret at the end, pasted text like the tail", IDC_SIDE2, "250", 3, 0, "0000", "25000", 5},
    {"caret in the middle", IDC_FLOW_M3H, "1000", 1, 0, "000000000", "10000000", 5},
    {"paste that fits whole", IDC_VELOCITY, "3.50", 0, 1, "12", "12.50", 2},
    {"full text, caret at the end", IDC_SIDE2, "12345", 5, 0, "6", "12345", 5},
    {"characters beyond the basic plane count once", IDC_SIDE2, "", 0, 0, "😀😀😀😀😀😀", "😀😀😀😀😀", 10},
    {"longer text set by the program, all selected", IDC_SIDE1, "2777778", 0, 7, "123456789", "12345", 5},
    {"longer text set by the program, caret at the end", IDC_SIDE1, "2777778", 7, 0, "1", "2777778", 7},
    {"longer text set by the program, part selected", IDC_SIDE1, "2777778", 2, 2, "12345", "2712778", 4},
};

void SelectWithKeys(QLineEdit* pEdit, int nSelStart, int nSelLength)
{
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QTest::keyClick(pEdit, Qt::Key_Home);
    for (int n = 0; n < nSelStart; ++n)
        QTest::keyClick(pEdit, Qt::Key_Right);
    for (int n = 0; n < nSelLength; ++n)
        QTest::keyClick(pEdit, Qt::Key_Right, Qt::ShiftModifier);
}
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

TEST(TypingLimit, PasteKeepsTheLongestStartOfThePastedTextThatFits)
{
    struct PasteKey
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifier modifier;
    };
    const PasteKey pasteKeys[] = {{"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
                                  {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier}};
    FirstExchangeDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        for (const PasteKey& paste : pasteKeys)
        {
            for (const PasteCase& test : kPasteCases)
            {
                SCOPED_TRACE(testing::Message() << test.name << ", " << paste.name);
                dlg.GetDlgItem(test.nId)->SetWindowText(test.start);
                QLineEdit* pEdit = Edit(dlg, test.nId);
                SelectWithKeys(pEdit, test.nSelStart, test.nSelLength);
                QApplication::clipboard()->setText(QString::fromUtf8(test.pasted));
                QTest::keyClick(pEdit, paste.key, paste.modifier);
                EXPECT_EQ(pEdit->text(), QString::fromUtf8(test.expected));
                EXPECT_EQ(pEdit->cursorPosition(), test.nCaret);
            }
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

// Changes that no paste or key in these tests makes: Qt's undo, or an input method that
// rewrites text before the caret, can grow a text in other places than the selection.
TEST(TypingLimit, GrowthOutsideTheSelectionIsRefusedNotCut)
{
    struct Change
    {
        const char* name;
        EditStart start;
        const char* input;
    };
    const Change changes[] = {
        {"grown before the caret", {QStringLiteral("250"), 3, 3}, "999250"},
        {"grown after the selection", {QStringLiteral("2505"), 0, 1}, "125059"},
        {"selection replaced and the rest changed", {QStringLiteral("250"), 0, 1}, "999991"},
    };
    TypingLimitValidator validator(nullptr);
    validator.SetLimit(5);
    for (const Change& change : changes)
    {
        validator.SetStart(change.start);
        QString input = QString::fromUtf8(change.input);
        int nPos = int(input.size());
        EXPECT_EQ(validator.validate(input, nPos), QValidator::Invalid) << change.name;
        EXPECT_EQ(input, QString::fromUtf8(change.input)) << change.name;
    }
}
