// Ten thousand recalculations in one dialog: drawing objects and memory must stay flat, the
// banner must keep its order, and the dialog must still calculate right at the end. Then the
// same dialog object runs again, as often as it runs, with the same drawing objects.
#include "GuiTestSupport.h"

#include "dialog/SizingDlg.h"
#include "dialog/SizingResources.h"
#include "dialog/ControlIds.h"
#include "platform/GdiObjects.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

// Beside the type, so that the test macros find them.
static bool operator==(const GdiObjectCounts& a, const GdiObjectCounts& b)
{
    return a.nBrushes == b.nBrushes && a.nFonts == b.nFonts && a.nBitmaps == b.nBitmaps;
}

static std::ostream& operator<<(std::ostream& out, const GdiObjectCounts& counts)
{
    return out << counts.nBrushes << " brushes, " << counts.nFonts << " fonts, " << counts.nBitmaps << " bitmaps";
}

namespace
{
constexpr int kRecalculations = 10000;
// Enough runs for every kind of step to have happened once, so caches Qt fills on first use are full.
constexpr int kWarmUpRecalculations = 100;
// Far above the noise of Qt's caches and the allocator (tens of KiB); a leak of about 1 KiB per run reaches it.
constexpr long kRssGrowthBoundKiB = 10000;
// Runs of the same dialog object: a picture kept from an earlier run would show from the second on.
constexpr int kModalRuns = 3;
// Long enough for the whole soak under the sanitizers; the harness's default is for short tests.
constexpr int kSoakSafetyMilliseconds = 540000;

long ResidentKiB()
{
    long nTotalPages = 0;
    long nResidentPages = 0;
    std::ifstream("/proc/self/statm") >> nTotalPages >> nResidentPages;
    return nResidentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

constexpr bool kUnderAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

// Texts typed into the fields in turn: plain, comma and point decimals, zero, empty, junk,
// exponent, sign, and as many digits as the narrowest field takes.
constexpr std::array<const char*, 10> kTypedTexts = {"400", "3,5", "1008", "0", "", "abc", "2e2", "-7", "12.75", "99999"};
constexpr std::array<int, 7> kTypedFields = {IDC_FLOW_M3H, IDC_FLOW_LS,  IDC_VELOCITY,   IDC_SIDE1,
                                             IDC_SIDE2,    IDC_DIAMETER, IDC_TEMPERATURE};
constexpr std::array<int, 3> kModes = {IDC_MODE_FLOW, IDC_MODE_VELOCITY, IDC_MODE_DIMENSIONS};

// The next entry of a list, back to the first after the last, with the keys a user would press.
void StepList(QComboBox* pCombo)
{
    pCombo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pCombo, pCombo->currentIndex() + 1 < pCombo->count() ? Qt::Key_Down : Qt::Key_Home);
}

// One user action that ends in exactly one recalculation; which one depends on the run's number.
void RecalculateByUserAction(CWnd& dlg, int nRun)
{
    switch (nRun % 8)
    {
    case 0:
    {
        QTest::mouseClick(Control(dlg, kModes[std::size_t(nRun / 8) % kModes.size()]), Qt::LeftButton);
        const int nField = kTypedFields[std::size_t(nRun / 8) % kTypedFields.size()];
        const char* text = kTypedTexts[std::size_t(nRun / 8) % kTypedTexts.size()];
        TypeInto(dlg, nField, text);
        if (*text == '\0')
            QTest::keyClick(Edit(dlg, nField), Qt::Key_Delete);
        PressEnter();
        break;
    }
    case 1:
    case 5:
        StepList(Combo(dlg, IDC_MATERIAL));
        break;
    case 2:
    case 6:
        QTest::mouseClick(Control(dlg, IDC_CALC), Qt::LeftButton);
        break;
    case 3:
        StepList(Combo(dlg, IDC_MEDIUM));
        break;
    case 4:
        QTest::mouseClick(Control(dlg, nRun % 16 < 8 ? IDC_LITRES : IDC_ROUND), Qt::LeftButton);
        QTest::mouseClick(Edit(dlg, IDC_TEMPERATURE), Qt::LeftButton);
        PressEnter();
        break;
    default:
        PressEnter();
        break;
    }
}

void ClickIfChecked(CWnd& dlg, int nId)
{
    if (qobject_cast<QAbstractButton*>(Control(dlg, nId))->isChecked())
        QTest::mouseClick(Control(dlg, nId), Qt::LeftButton);
}

void SelectFirstEntry(QComboBox* pCombo)
{
    pCombo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pCombo, Qt::Key_Home);
}

// ModeFlow, 400 × 200 mm at 3.5 m/s, air at 20 °C through a folded sheet duct, from whatever
// state the soak left behind.
void EnterDuctFlowExample(CWnd& dlg)
{
    SelectFirstEntry(Combo(dlg, IDC_MEDIUM));
    SelectFirstEntry(Combo(dlg, IDC_MATERIAL));
    // Both boxes can be changed in this mode.
    QTest::mouseClick(Control(dlg, IDC_MODE_VELOCITY), Qt::LeftButton);
    ClickIfChecked(dlg, IDC_ROUND);
    ClickIfChecked(dlg, IDC_LITRES);
    QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
    TypeInto(dlg, IDC_TEMPERATURE, "20");
    TypeInto(dlg, IDC_SIDE1, "400");
    TypeInto(dlg, IDC_SIDE2, "200");
    TypeInto(dlg, IDC_VELOCITY, "3,5");
    PressEnter();
}
} // namespace

TEST(Soak, TenThousandRecalculationsAndFurtherRunsLeaveDrawingObjectsMemoryAndTheBannerOrderAsTheyWere)
{
    std::array<QImage, kBannerCount> banners;
    for (int n = 1; n <= kBannerCount; ++n)
        banners[std::size_t(n - 1)] = ResourceImage(QStringLiteral(":/bitmap/IDB_%1").arg(n));

    const GdiObjectCounts beforeDialog = GetGdiObjectCounts();
    {
        CSizingDlg dlg;
        GdiObjectCounts firstShown;
        RunModal(
            dlg,
            [&](QDialog&) {
                firstShown = GetGdiObjectCounts();
                QWidget* pBanner = Control(dlg, IDC_BANNER);
                GdiObjectCounts warm;
                long nWarmRss = 0;
                int nWrongBanners = 0;
                int nCountChanges = 0;
                for (int nRun = 1; nRun <= kWarmUpRecalculations + kRecalculations; ++nRun)
                {
                    RecalculateByUserAction(dlg, nRun);
                    // The start-up calculation showed IDB_1, so run n shows IDB_(n mod 5 + 1).
                    // Only the first failure of each kind is told, not thousands.
                    if (Rendered(pBanner) != banners[std::size_t(nRun % kBannerCount)] && nWrongBanners++ == 0)
                    {
                        ADD_FAILURE() << "run " << nRun << " shows another banner than IDB_" << nRun % kBannerCount + 1;
                    }
                    if (nRun == kWarmUpRecalculations)
                    {
                        warm = GetGdiObjectCounts();
                        nWarmRss = ResidentKiB();
                    }
                    else if (nRun > kWarmUpRecalculations && !(GetGdiObjectCounts() == warm) && nCountChanges++ == 0)
                    {
                        ADD_FAILURE() << "run " << nRun << ": " << GetGdiObjectCounts() << " after warm-up " << warm;
                    }
                }
                const GdiObjectCounts after = GetGdiObjectCounts();
                const long nAfterRss = ResidentKiB();
                EXPECT_EQ(nWrongBanners, 0);
                EXPECT_EQ(nCountChanges, 0);
                std::printf("[ soak ] %d recalculations; drawing objects after warm-up: %d brushes, %d fonts, %d "
                            "bitmaps; after: %d brushes, %d fonts, %d bitmaps; resident %ld KiB -> %ld KiB\n",
                            kRecalculations, warm.nBrushes, warm.nFonts, warm.nBitmaps, after.nBrushes, after.nFonts,
                            after.nBitmaps, nWarmRss, nAfterRss);
                // The sanitizer keeps freed memory in quarantine, so its resident size says nothing here.
                if (!kUnderAddressSanitizer)
                {
                    EXPECT_LT(nAfterRss - nWarmRss, kRssGrowthBoundKiB);
                }

                EnterDuctFlowExample(dlg);
                EXPECT_EQ(TextOf(dlg, IDC_DUCT_SIZE), "(400×200) mm");
                EXPECT_EQ(TextOf(dlg, IDC_DUCT_GRADIENT), "= 0.61 Pa/m");
                EXPECT_EQ(TextOf(dlg, IDC_PIPE_GRADIENT), "= 0.49 Pa/m");
                EXPECT_EQ(TextOf(dlg, IDC_FLOW_M3H), "1008");
            },
            kSoakSafetyMilliseconds);

        // The same dialog object shown again holds what it held the first time, and keeps it.
        const GdiObjectCounts afterFirstRun = GetGdiObjectCounts();
        for (int nRun = 2; nRun <= kModalRuns; ++nRun)
        {
            RunModal(dlg, [&](QDialog&) {
                EXPECT_EQ(GetGdiObjectCounts(), firstShown) << "shown for the " << nRun << ". time";
                for (int nAction = 1; nAction <= kWarmUpRecalculations; ++nAction)
                    RecalculateByUserAction(dlg, nAction);
                EnterDuctFlowExample(dlg);
                EXPECT_EQ(TextOf(dlg, IDC_DUCT_GRADIENT), "= 0.61 Pa/m");
            });
            EXPECT_EQ(GetGdiObjectCounts(), afterFirstRun) << "closed for the " << nRun << ". time";
        }
    }
    EXPECT_EQ(GetGdiObjectCounts(), beforeDialog) << "every drawing object of the dialog is gone with it";
}
