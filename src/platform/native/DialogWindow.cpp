#include "platform/native/DialogWindow.h"

#include "platform/native/WindowPlacement.h"

#include "platform/GdiObjects.h"
#include "platform/native/DialogUnits.h"
#include "platform/native/GdiObjectsImpl.h"
#include "platform/native/KeyCombination.h"
#include "platform/native/SvgWindow.h"
#include "platform/native/TableWindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace
{
// How a screen reader hears a button's shortcut where Qt does not tell it.
constexpr std::string_view kShortcutDescription = "Tastenkürzel ";

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A closed drop-down list is as high as the font needs; the template's height is that of the open list.
int OpenListRows(int nOpenHeight, int nClosedHeight, int nRowHeight)
{
    return std::max(1, (nOpenHeight - nClosedHeight) / std::max(1, nRowHeight));
}

// Pixels between a window and the one it is placed beside.
constexpr int kBesideGap = 8;
} // namespace

DialogWindow::DialogWindow(const DialogTemplate& dialogTemplate, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      NativeWindow(dialogTemplate.nId, 0)
{
    setFont(ToQFont(GetDefaultGuiFont()));
    setWindowTitle(FromUtf8(dialogTemplate.caption));
    CreateControls(dialogTemplate);
    SetShortcuts(dialogTemplate.shortcuts);
    SetCaptions(dialogTemplate.captions);
}

void DialogWindow::CreateControls(const DialogTemplate& dialogTemplate)
{
    const DialogBaseUnits units = BaseUnitsOf(font());
    const QRect client = DialogUnitsToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy, units);
    setFixedSize(client.size());

    QButtonGroup* pRadioGroup = nullptr;
    std::vector<QGroupBox*> frames;
    for (const ControlTemplate& control : dialogTemplate.controls)
    {
        if ((control.dwStyle & WS_GROUP) != 0)
            pRadioGroup = nullptr;
        const QString text = FromUtf8(control.text);
        QRect geometry = DialogUnitsToPixels(control.x, control.y, control.cx, control.cy, units);
        NativeWindow* pWindow = nullptr;
        switch (control.kind)
        {
        case ControlKind::Edit:
            pWindow = new EditWindow(this, *this, control.nId, control.dwStyle);
            break;
        case ControlKind::DropDownList:
        {
            auto* pCombo = new ComboWindow(this, *this, control.nId, control.dwStyle);
            const int nClosedHeight = pCombo->sizeHint().height();
            pCombo->setMaxVisibleItems(OpenListRows(geometry.height(), nClosedHeight, pCombo->fontMetrics().height()));
            geometry.setHeight(nClosedHeight);
            pWindow = pCombo;
            break;
        }
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
        {
            auto* pButton = new ButtonWindow<QPushButton>(this, *this, control.nId, control.dwStyle);
            pButton->setAutoDefault(true);
            pButton->setDefault(control.kind == ControlKind::DefPushButton);
            pWindow = pButton;
            break;
        }
        case ControlKind::AutoRadioButton:
        {
            auto* pRadio = new ButtonWindow<QRadioButton>(this, *this, control.nId, control.dwStyle);
            if (pRadioGroup == nullptr)
                pRadioGroup = new QButtonGroup(this);
            pRadioGroup->addButton(pRadio);
            pWindow = pRadio;
            break;
        }
        case ControlKind::AutoCheckBox:
            pWindow = new ButtonWindow<QCheckBox>(this, *this, control.nId, control.dwStyle);
            break;
        case ControlKind::Label:
            pWindow = new StaticWindow(this, control.nId, control.dwStyle, false);
            break;
        case ControlKind::Picture:
            pWindow = new StaticWindow(this, control.nId, control.dwStyle, true);
            break;
        case ControlKind::Table:
            pWindow = new TableWindow(this, *this, control.nId, control.dwStyle);
            break;
        case ControlKind::SvgPicture:
            pWindow = new SvgWindow(this, *this, control.nId, control.dwStyle);
            break;
        case ControlKind::GroupBox:
        {
            auto* pFrame = new GroupWindow(this, control.nId, control.dwStyle);
            frames.push_back(pFrame);
            pWindow = pFrame;
            break;
        }
        }

        QWidget& widget = pWindow->Widget();
        widget.installEventFilter(this);
        widget.setGeometry(geometry);
        if (control.kind != ControlKind::Label && control.kind != ControlKind::Picture && control.kind != ControlKind::GroupBox &&
            control.kind != ControlKind::SvgPicture)
            widget.setFocusPolicy(FocusPolicyOf(control.dwStyle));
        if (!text.isEmpty())
            pWindow->SetText(text.toStdString());
        if (!control.accessibleName.empty())
            widget.setAccessibleName(FromUtf8(control.accessibleName));
        m_controls.push_back(pWindow);
    }

    // A caption whose text is a control's name labels it: some screen readers name lists only that way.
    for (NativeWindow* pWindow : m_controls)
    {
        const QString name = pWindow->Widget().accessibleName();
        for (NativeWindow* pCaption : m_controls)
        {
            auto* pLabel = dynamic_cast<StaticWindow*>(pCaption);
            if (!name.isEmpty() && pLabel != nullptr && pLabel->text() == name)
                pLabel->setBuddy(&pWindow->Widget());
        }
    }

    // Creation order is the tab order; the first control lies on top, frames beneath everything.
    QWidget* pPrevious = nullptr;
    for (NativeWindow* pWindow : m_controls)
    {
        QWidget& widget = pWindow->Widget();
        widget.lower();
        if (widget.focusPolicy() == Qt::NoFocus)
            continue;
        if (pPrevious != nullptr)
            setTabOrder(pPrevious, &widget);
        pPrevious = &widget;
    }
    for (QGroupBox* pFrame : frames)
        pFrame->lower();
}

void DialogWindow::SetShortcuts(std::span<const ControlShortcut> shortcuts)
{
    for (const ControlShortcut& shortcut : shortcuts)
    {
        NativeWindow* pWindow = FindControl(shortcut.nId);
        auto* pButton = pWindow != nullptr ? qobject_cast<QAbstractButton*>(&pWindow->Widget()) : nullptr;
        if (pButton == nullptr)
            continue;
        const QKeySequence keys = QKeySequence::fromString(FromUtf8(shortcut.keys), QKeySequence::PortableText);
        pButton->setShortcut(keys);
        // Qt tells a screen reader the shortcut of a push button, not that of a box or a radio button.
        pButton->setAccessibleDescription(FromUtf8(kShortcutDescription) + keys.toString(QKeySequence::NativeText));
        // A box or radio button without a caption of its own says under the mouse what it does and which key does it.
        if (!pButton->accessibleName().isEmpty())
            pButton->setToolTip(pButton->accessibleName() + " (" + keys.toString(QKeySequence::NativeText) + ")");
        m_shortcuts.push_back(keys);
    }
}

void DialogWindow::SetCaptions(std::span<const ControlCaption> captions)
{
    for (const ControlCaption& caption : captions)
    {
        NativeWindow* pWindow = FindControl(caption.nId);
        NativeWindow* pCaption = FindControl(caption.nCaptionId);
        if (pWindow != nullptr && pCaption != nullptr)
            pWindow->Widget().setAccessibleDescription(QString::fromStdString(pCaption->Text()));
    }
}

bool DialogWindow::IsShortcut(const QKeyEvent& event) const
{
    // Qt's shortcuts match a key of the number pad like the same key elsewhere.
    const QKeySequence key(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    return std::find(m_shortcuts.begin(), m_shortcuts.end(), key) != m_shortcuts.end();
}

bool DialogWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A shortcut reaches a control as a key only while its button is disabled, and must not
    // then type into an edit or pick an entry of a list.
    if (pEvent->type() == QEvent::KeyPress && IsShortcut(*static_cast<QKeyEvent*>(pEvent)))
        return true;
    return QDialog::eventFilter(pWatched, pEvent);
}

void DialogWindow::Notify(int nId, UINT nCode)
{
    if (Attached() != nullptr)
        Attached()->OnCmdMsg(nId, nCode);
}

NativeWindow* DialogWindow::FindControl(int nId) const
{
    for (NativeWindow* pWindow : m_controls)
    {
        if (pWindow->Id() == nId)
            return pWindow;
    }
    return nullptr;
}

void DialogWindow::FocusFirstTabStop()
{
    for (NativeWindow* pWindow : m_controls)
    {
        QWidget& widget = pWindow->Widget();
        if ((pWindow->Style() & WS_TABSTOP) == 0 || !widget.isEnabled())
            continue;
        widget.setFocus(Qt::TabFocusReason);
        pWindow->OnMessage(EM_SETSEL, 0, -1);
        return;
    }
}

void DialogWindow::End(int nResult)
{
    m_bEnded = true;
    done(nResult);
}

// The window has no frame of its own until it is shown; it will get one like its owner's.
void DialogWindow::PlaceBeside(QWidget& owner)
{
    const QRect frame = owner.frameGeometry();
    const QSize frameExtra = frame.size() - owner.size();
    const QScreen* pScreen = owner.screen();
    if (pScreen == nullptr)
    {
        move(frame.right() + 1 + kBesideGap, frame.top());
        return;
    }
    const WindowPlacement placement =
        PlaceBesideOwner(frame, size() + frameExtra, pScreen->availableGeometry(), kBesideGap);
    if (placement.ownerTopLeft != frame.topLeft())
        owner.move(placement.ownerTopLeft);
    move(placement.topLeft);
}

void DialogWindow::AddShortcut(const ACCEL& accel)
{
    const int nCommand = accel.cmd;
    auto* pShortcut = new QShortcut(QKeySequence(KeyOf(accel)), this);
    connect(pShortcut, &QShortcut::activated, this, [this, nCommand] { Notify(nCommand, CN_COMMAND); });
}

void DialogWindow::reject()
{
    Notify(IDCANCEL, CN_COMMAND);
}

void DialogWindow::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_F1 && pEvent->modifiers() == Qt::NoModifier)
    {
        Notify(ID_HELP, CN_COMMAND);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* pEvent)
{
    if (Attached() == nullptr)
        return;
    const QPoint point = pEvent->globalPos();
    Dispatch(
        [&] {
            Attached()->OnContextMenu(Attached(), CPoint{point.x(), point.y()});
            return LRESULT{0};
        },
        [] { return LRESULT{0}; });
}
