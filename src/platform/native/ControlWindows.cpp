#include "platform/native/ControlWindows.h"

#include "platform/native/GdiObjectsImpl.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>

#include <string>

Qt::FocusPolicy FocusPolicyOf(DWORD dwStyle)
{
    return (dwStyle & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

EditWindow::EditWindow(QWidget* pParent, NotificationSink& sink, int nId, DWORD dwStyle)
    : QLineEdit(pParent), NativeWindow(nId, dwStyle), m_sink(sink), m_limit(this)
{
    // Qt's validator sees only the text after a change; what the change replaced is the
    // selection before it, which these signals report only once the change is through.
    const auto rememberStart = [this] { m_limit.SetStart(Start()); };
    connect(this, &QLineEdit::textChanged, this, rememberStart);
    connect(this, &QLineEdit::selectionChanged, this, rememberStart);
    connect(this, &QLineEdit::cursorPositionChanged, this, rememberStart);
    connect(this, &QLineEdit::textChanged, this, [this] { m_sink.Notify(Id(), EN_CHANGE); });
}

EditStart EditWindow::Start() const
{
    if (!hasSelectedText())
        return {text(), cursorPosition(), cursorPosition()};
    return {text(), selectionStart(), selectionEnd()};
}

LRESULT EditWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case EM_SETSEL:
    {
        const int nStart = int(wParam);
        const int nEnd = lParam < 0 ? int(text().size()) : int(lParam);
        if (nStart < 0)
            deselect();
        else
            setSelection(nStart, nEnd - nStart);
        return 0;
    }
    case EM_SCROLLCARET:
        // The line edit keeps its cursor in view by itself.
        return TRUE;
    case EM_SETREADONLY:
        setReadOnly(wParam != 0);
        return TRUE;
    case EM_LIMITTEXT:
        m_limit.SetLimit(int(wParam));
        setValidator(wParam != 0 ? &m_limit : nullptr);
        return 0;
    default:
        return NativeWindow::OnMessage(message, wParam, lParam);
    }
}

std::string EditWindow::Text()
{
    return text().toStdString();
}

void EditWindow::SetText(const std::string& text)
{
    const QValidator* pValidator = validator();
    setValidator(nullptr);
    setText(QString::fromStdString(text));
    setValidator(pValidator);
}

void EditWindow::focusInEvent(QFocusEvent* pEvent)
{
    QLineEdit::focusInEvent(pEvent);
    m_sink.Notify(Id(), EN_SETFOCUS);
}

ComboWindow::ComboWindow(QWidget* pParent, NotificationSink& sink, int nId, DWORD dwStyle)
    : QComboBox(pParent), NativeWindow(nId, dwStyle)
{
    connect(this, &QComboBox::activated, this, [this, &sink](int nIndex) {
        if (nIndex == m_nSelection)
            return;
        m_nSelection = nIndex;
        sink.Notify(Id(), CBN_SELCHANGE);
    });
}

LRESULT ComboWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case CB_ADDSTRING:
        addItem(QString::fromStdString(*reinterpret_cast<const std::string*>(lParam)));
        return count() - 1;
    case CB_SETCURSEL:
        setCurrentIndex(int(wParam));
        m_nSelection = currentIndex();
        return m_nSelection >= 0 ? m_nSelection : CB_ERR;
    case CB_GETCURSEL:
        return currentIndex() >= 0 ? currentIndex() : CB_ERR;
    default:
        return NativeWindow::OnMessage(message, wParam, lParam);
    }
}

std::string ComboWindow::Text()
{
    return currentText().toStdString();
}

template <class TButton>
ButtonWindow<TButton>::ButtonWindow(QWidget* pParent, NotificationSink& sink, int nId, DWORD dwStyle)
    : TButton(pParent), NativeWindow(nId, dwStyle)
{
    QObject::connect(this, &QAbstractButton::clicked, this, [this, &sink] { sink.Notify(Id(), BN_CLICKED); });
}

template <class TButton>
LRESULT ButtonWindow<TButton>::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case BM_GETCHECK:
        return this->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
    {
        // An exclusive group refuses to uncheck its checked button; the exchange may uncheck all.
        QButtonGroup* pGroup = this->group();
        const bool bExclusive = pGroup != nullptr && pGroup->exclusive();
        if (bExclusive)
            pGroup->setExclusive(false);
        this->setChecked(wParam == BST_CHECKED);
        if (bExclusive)
            pGroup->setExclusive(true);
        return 0;
    }
    default:
        return NativeWindow::OnMessage(message, wParam, lParam);
    }
}

template <class TButton>
std::string ButtonWindow<TButton>::Text()
{
    return this->text().toStdString();
}

template <class TButton>
void ButtonWindow<TButton>::SetText(const std::string& text)
{
    this->setText(QString::fromStdString(text));
}

template <class TButton>
void ButtonWindow<TButton>::focusInEvent(QFocusEvent* pEvent)
{
    TButton::focusInEvent(pEvent);
    // Qt makes the focused button of a group a tab stop; here only WS_TABSTOP makes one.
    QButtonGroup* pGroup = this->group();
    const QList<QAbstractButton*> buttons = pGroup != nullptr ? pGroup->buttons() : QList<QAbstractButton*>{this};
    for (QAbstractButton* pButton : buttons)
    {
        if (const auto* pWindow = dynamic_cast<const NativeWindow*>(pButton))
            pButton->setFocusPolicy(FocusPolicyOf(pWindow->Style()));
    }
}

template class ButtonWindow<QPushButton>;
template class ButtonWindow<QRadioButton>;
template class ButtonWindow<QCheckBox>;

StaticWindow::StaticWindow(QWidget* pParent, int nId, DWORD dwStyle, bool bBitmap)
    : QLabel(pParent), NativeWindow(nId, dwStyle), m_bBitmap(bBitmap)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OnStyleChanged();
}

LRESULT StaticWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != STM_SETIMAGE || wParam != IMAGE_BITMAP || !m_bBitmap)
        return NativeWindow::OnMessage(message, wParam, lParam);
    const HBITMAP hPrevious = m_hBitmap;
    m_hBitmap = reinterpret_cast<HBITMAP>(lParam);
    if (m_hBitmap != nullptr)
        resize(m_hBitmap->pixmap.deviceIndependentSize().toSize());
    update();
    return reinterpret_cast<LRESULT>(hPrevious);
}

std::string StaticWindow::Text()
{
    return text().toStdString();
}

void StaticWindow::SetText(const std::string& text)
{
    setText(QString::fromStdString(text));
}

void StaticWindow::OnStyleChanged()
{
    const bool bNotify = (Style() & SS_NOTIFY) != 0;
    setAttribute(Qt::WA_TransparentForMouseEvents, !bNotify);
    setMouseTracking(bNotify);
    if (!bNotify)
        unsetCursor();
}

void StaticWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CDC dc;
    const HBRUSH hBrush = Attached() != nullptr ? Attached()->CtlColor(&dc, CTLCOLOR_STATIC) : nullptr;
    if (hBrush != nullptr)
        painter.fillRect(rect(), hBrush->color);
    if (m_bBitmap)
    {
        if (m_hBitmap != nullptr)
            painter.drawPixmap(0, 0, m_hBitmap->pixmap);
        return;
    }

    const CFont* pFont = dc.GetCurrentFont();
    const QFont font = pFont != nullptr && pFont->GetSafeHandle() != nullptr ? pFont->GetSafeHandle()->font : this->font();
    painter.setFont(font);
    const int nFlags = int(alignment()) | Qt::TextSingleLine;
    if (dc.GetBkMode() == OPAQUE)
        painter.fillRect(painter.boundingRect(rect(), nFlags, text()), palette().color(QPalette::Window));
    painter.setPen(dc.HasTextColor() ? ToQColor(dc.GetTextColor()) : palette().color(QPalette::WindowText));
    painter.drawText(rect(), nFlags, text());
}

void StaticWindow::mousePressEvent(QMouseEvent* pEvent)
{
    if (Attached() == nullptr || pEvent->button() != Qt::LeftButton)
    {
        QLabel::mousePressEvent(pEvent);
        return;
    }
    const QPoint point = pEvent->position().toPoint();
    Dispatch(
        [&] {
            Attached()->OnLButtonDown(MK_LBUTTON, CPoint{point.x(), point.y()});
            return LRESULT{0};
        },
        [&] {
            QLabel::mousePressEvent(pEvent);
            return LRESULT{0};
        });
}

void StaticWindow::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // The second click of a double click is a message of its own, which no label handles;
    // Qt would otherwise hand it on as a second press.
    pEvent->accept();
}

void StaticWindow::mouseMoveEvent(QMouseEvent* pEvent)
{
    AnswerCursorRequest();
    QLabel::mouseMoveEvent(pEvent);
}

void StaticWindow::enterEvent(QEnterEvent* pEvent)
{
    AnswerCursorRequest();
    QLabel::enterEvent(pEvent);
}

void StaticWindow::AnswerCursorRequest()
{
    CWnd* pWnd = Attached();
    if (pWnd == nullptr)
        return;
    SetCursor(nullptr);
    const LRESULT bHandled = Dispatch([&] { return LRESULT{pWnd->OnSetCursor(pWnd, HTCLIENT, WM_MOUSEMOVE)}; },
                                      [] { return LRESULT{FALSE}; });
    if (bHandled != FALSE && RequestedCursor() != nullptr)
        setCursor(RequestedCursor()->cursor);
    else
        unsetCursor();
}

GroupWindow::GroupWindow(QWidget* pParent, int nId, DWORD dwStyle) : QGroupBox(pParent), NativeWindow(nId, dwStyle)
{
    // A frame only: it never takes the mouse or the focus from what it frames.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}
