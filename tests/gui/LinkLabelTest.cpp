// The captions and the banner: underlining, the link, the cursor, the picture, and that
// none of them leaves a drawing object behind.
#include "GuiTestSupport.h"
#include "UrlCatcher.h"

#include "dialog/SizingDlg.h"
#include "dialog/SizingResources.h"
#include "dialog/ControlIds.h"
#include "platform/DataExchange.h"
#include "platform/DeviceContext.h"
#include "platform/GdiObjects.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
bool HasPixelNear(const QImage& image, QColor color)
{
    constexpr int kTolerance = 60;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) < kTolerance && std::abs(pixel.green() - color.green()) < kTolerance &&
                std::abs(pixel.blue() - color.blue()) < kTolerance)
                return true;
        }
    }
    return false;
}

// Sets the application's palette for as long as it lives.
class PaletteChange
{
public:
    explicit PaletteChange(const QPalette& palette) : m_previous(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~PaletteChange() { QApplication::setPalette(m_previous); }
    PaletteChange(const PaletteChange&) = delete;
    PaletteChange& operator=(const PaletteChange&) = delete;

private:
    QPalette m_previous;
};

// A dialog with one label alone, for what the sizing dialog never asks of its labels.
constexpr int kLabelId = 100;
constexpr ControlTemplate kLabelControls[] = {
    {ControlKind::Label, kLabelId, "Kanalseite 1", 10, 10, 60, 8, WS_GROUP},
};
constexpr DialogTemplate kLabelTemplate{1, "Label", 100, 40, kLabelControls};

class CLabelDlg : public CDialog
{
public:
    CLabelDlg() : CDialog(kLabelTemplate) {}
    CLinkLabel m_label;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kLabelId, m_label); }
};

// Counts the presses that reach a widget.
class PressCounter : public QObject
{
public:
    int nPresses = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::MouseButtonPress)
            ++nPresses;
        return false;
    }
};
} // namespace

// Colours are taken when the label object is made; a later change of the desktop's colours
// reaches the plain captions but not the labels.
TEST(LinkLabel, ColoursAreThoseOfTheLabelsConstruction)
{
    const QColor text(Qt::red);
    const QColor background(Qt::yellow);
    CSizingDlg dlg;
    QPalette changed = QApplication::palette();
    changed.setColor(QPalette::WindowText, text);
    changed.setColor(QPalette::Window, background);
    const PaletteChange change(changed);
    RunModal(dlg, [&](QDialog&) {
        const QImage plain = Rendered(Control(dlg, IDC_LBL_MATERIAL));
        ASSERT_TRUE(HasPixelNear(plain, text));
        ASSERT_TRUE(HasPixelNear(plain, background));
        for (const int nId : {IDC_LBL_FLOW_M3H, IDC_LBL_SIDE1, IDC_LBL_SIDE2})
        {
            const QImage label = Rendered(Control(dlg, nId));
            EXPECT_FALSE(HasPixelNear(label, text)) << nId;
            EXPECT_FALSE(HasPixelNear(label, background)) << nId;
        }
    });
}

TEST(LinkLabel, UnderliningFollowsTheModeAndComesBackTheSame)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        // ModeDimensions underlines side 1; ModeFlow does not.
        QWidget* pSide1 = Control(dlg, IDC_LBL_SIDE1);
        const QImage underlined = Rendered(pSide1);
        QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
        const QImage plain = Rendered(pSide1);
        EXPECT_NE(underlined, plain);
        QTest::mouseClick(Control(dlg, IDC_MODE_DIMENSIONS), Qt::LeftButton);
        EXPECT_EQ(Rendered(pSide1), underlined);

        // The current mode's button again rebuilds the font; the caption looks the same.
        QTest::mouseClick(Control(dlg, IDC_MODE_DIMENSIONS), Qt::LeftButton);
        EXPECT_EQ(Rendered(pSide1), underlined);
    });
}

TEST(LinkLabel, BannerClickOpensTheMakersAddressWhileCaptionsStaySilent)
{
    UrlCatcher catcher("https");
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        for (const int nId : {IDC_LBL_FLOW_M3H, IDC_LBL_SIDE1, IDC_LBL_DIAMETER})
            QTest::mouseClick(Control(dlg, nId), Qt::LeftButton);
        EXPECT_TRUE(catcher.Opened().empty());

        QTest::mouseClick(Control(dlg, IDC_BANNER), Qt::LeftButton);
        ASSERT_EQ(catcher.Opened().size(), 1u);
        EXPECT_EQ(catcher.Opened()[0].toString().toStdString(), kMakerWebAddress);
        EXPECT_EQ(catcher.Opened()[0].host(), "www.example.com");
    });
}

// The second click of a double click is a double-click message, not another press.
TEST(LinkLabel, DoubleClickOnTheBannerOpensTheAddressOnce)
{
    UrlCatcher catcher("https");
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        QWidget* pBanner = Control(dlg, IDC_BANNER);
        const QPoint centre = pBanner->mapTo(&window, pBanner->rect().center());
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(catcher.Opened().size(), 1u);
    });
}

TEST(LinkLabel, LinkCursorOverTheBannerOnlyWithItsHotSpotTopLeft)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QWidget* pBanner = Control(dlg, IDC_BANNER);
        QTest::mouseMove(pBanner);
        const QCursor cursor = pBanner->cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));

        QWidget* pCaption = Control(dlg, IDC_LBL_VELOCITY);
        QTest::mouseMove(pCaption);
        EXPECT_NE(pCaption->cursor().shape(), Qt::BitmapCursor);
    });
}

TEST(LinkLabel, BannerShowsItsPictureAtItsOwnSize)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QWidget* pBanner = Control(dlg, IDC_BANNER);
        EXPECT_EQ(pBanner->size(), QSize(207, 44));
        EXPECT_EQ(Rendered(pBanner), ResourceImage(":/bitmap/IDB_1"));
    });
}

TEST(LinkLabel, NoDrawingObjectOutlivesTheDialogAndOneBannerAtATime)
{
    const GdiObjectCounts before = GetGdiObjectCounts();
    {
        CSizingDlg dlg;
        RunModal(dlg, [&](QDialog&) {
            for (int nRun = 0; nRun < 12; ++nRun)
                PressEnter();
            EXPECT_EQ(GetGdiObjectCounts().nBitmaps, before.nBitmaps + 1);
            QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
            QTest::mouseClick(Control(dlg, IDC_MODE_VELOCITY), Qt::LeftButton);
            // Seven labels, each with one font and one brush, however often the underlining changed.
            EXPECT_EQ(GetGdiObjectCounts().nFonts, before.nFonts + 7);
            EXPECT_EQ(GetGdiObjectCounts().nBrushes, before.nBrushes + 7);
        });
    }
    const GdiObjectCounts after = GetGdiObjectCounts();
    EXPECT_EQ(after.nBitmaps, before.nBitmaps);
    EXPECT_EQ(after.nFonts, before.nFonts);
    EXPECT_EQ(after.nBrushes, before.nBrushes);
}

TEST(LinkLabel, SwitchedOffLinkLeavesClicksToTheDialog)
{
    UrlCatcher catcher("https");
    CLabelDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        QWidget* pLabel = Control(dlg, kLabelId);
        PressCounter labelPresses;
        pLabel->installEventFilter(&labelPresses);
        const QPoint centre = pLabel->mapTo(&window, pLabel->rect().center());

        dlg.m_label.SetLinkTarget(true, "https://www.example.com/on");
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(catcher.Opened().size(), 1u);
        EXPECT_EQ(labelPresses.nPresses, 1);

        dlg.m_label.SetLinkTarget(false, "https://www.example.com/off");
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(catcher.Opened().size(), 1u);
        EXPECT_EQ(labelPresses.nPresses, 1) << "the press went to the label, not to the dialog beneath";
        pLabel->removeEventFilter(&labelPresses);
    });
}

TEST(LinkLabel, LinkWithoutHoverCursorKeepsTheOrdinaryCursor)
{
    UrlCatcher catcher("https");
    CLabelDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QWidget* pLabel = Control(dlg, kLabelId);
        dlg.m_label.SetLinkTarget(true, "https://www.example.com/");
        QTest::mouseMove(pLabel);
        EXPECT_NE(pLabel->cursor().shape(), Qt::BitmapCursor);
        QTest::mouseClick(pLabel, Qt::LeftButton);
        EXPECT_EQ(catcher.Opened().size(), 1u);
    });
}

// Only a static control's colour request sets font, colour and background mode; every
// request gets the label's brush.
TEST(LinkLabel, OtherColourRequestsLeaveTheDeviceContextAndGetTheBrush)
{
    constexpr UINT kCtlColorEdit = 1;
    CLinkLabel label;
    CDC staticDc;
    const HBRUSH hBrush = label.CtlColor(&staticDc, CTLCOLOR_STATIC);
    ASSERT_NE(hBrush, nullptr);
    EXPECT_NE(staticDc.GetCurrentFont(), nullptr);
    EXPECT_TRUE(staticDc.HasTextColor());
    EXPECT_EQ(staticDc.GetBkMode(), TRANSPARENT);

    CDC editDc;
    EXPECT_EQ(label.CtlColor(&editDc, kCtlColorEdit), hBrush);
    EXPECT_EQ(editDc.GetCurrentFont(), nullptr);
    EXPECT_FALSE(editDc.HasTextColor());
    EXPECT_EQ(editDc.GetBkMode(), OPAQUE);
}
