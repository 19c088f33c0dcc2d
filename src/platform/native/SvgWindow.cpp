#include "platform/native/SvgWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace
{
// Qt finds an element's place only by its id; items without one are given one of these.
constexpr QLatin1StringView kItemIdPrefix("talvoro-item-");
// A thin line is hit within this many pixels of it.
constexpr double kHitTolerance = 4.0;

struct KeyedDocument
{
    QByteArray bytes;
    std::vector<std::pair<QString, std::string>> items; // element id, key
};

// The document again, with an id on every element that carries the key attribute.
std::optional<KeyedDocument> WithItemIds(std::string_view svg, const QString& keyAttribute)
{
    KeyedDocument document;
    QXmlStreamReader reader(QByteArray(svg.data(), qsizetype(svg.size())));
    QXmlStreamWriter writer(&document.bytes);
    while (!reader.atEnd())
    {
        reader.readNext();
        if (reader.hasError())
            return std::nullopt;
        writer.writeCurrentToken(reader);
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!attributes.hasAttribute(keyAttribute))
            continue;
        QString id = attributes.value(QLatin1StringView("id")).toString();
        if (id.isEmpty())
        {
            id = kItemIdPrefix + QString::number(document.items.size());
            writer.writeAttribute(QStringLiteral("id"), id);
        }
        document.items.emplace_back(id, attributes.value(keyAttribute).toString().toStdString());
    }
    return document;
}
} // namespace

SvgWindow::SvgWindow(QWidget* pParent, NotificationSink& sink, int nId, DWORD dwStyle)
    : QWidget(pParent), NativeWindow(nId, dwStyle), m_sink(sink)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

bool SvgWindow::SetDocument(std::string_view svg, std::string_view keyAttribute)
{
    m_items.clear();
    m_clickedKey.clear();
    const std::optional<KeyedDocument> document = WithItemIds(svg, QString::fromUtf8(keyAttribute.data(), qsizetype(keyAttribute.size())));
    const bool bLoaded = document.has_value() && m_renderer.load(document->bytes);
    if (!bLoaded)
        m_renderer.load(QByteArray());
    else
    {
        for (const auto& [elementId, key] : document->items)
            m_items.push_back({elementId, key});
    }
    update();
    return bLoaded;
}

std::vector<std::string> SvgWindow::ItemKeys() const
{
    std::vector<std::string> keys;
    for (const Item& item : m_items)
        keys.push_back(item.key);
    return keys;
}

std::optional<QRect> SvgWindow::ItemRect(std::string_view key) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) { return item.key == key; });
    if (found == m_items.end())
        return std::nullopt;
    return ItemBounds(*found).toAlignedRect();
}

// The document's view box fitted into the control, centred.
QRectF SvgWindow::Target() const
{
    const QSizeF document = m_renderer.viewBoxF().size();
    if (document.isEmpty())
        return {};
    const QSizeF fitted = document.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QRectF SvgWindow::ItemBounds(const Item& item) const
{
    const QRectF viewBox = m_renderer.viewBoxF();
    const QRectF target = Target();
    if (viewBox.isEmpty() || target.isEmpty())
        return {};
    const QRectF inDocument = m_renderer.transformForElement(item.elementId).mapRect(m_renderer.boundsOnElement(item.elementId));
    QTransform toControl;
    toControl.translate(target.left(), target.top());
    toControl.scale(target.width() / viewBox.width(), target.height() / viewBox.height());
    toControl.translate(-viewBox.left(), -viewBox.top());
    return toControl.mapRect(inDocument);
}

void SvgWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (m_renderer.isValid())
        m_renderer.render(&painter, Target());
}

// Of the items under the mouse, the smallest: a branch lies inside the box of the line that feeds it.
void SvgWindow::mousePressEvent(QMouseEvent* pEvent)
{
    const QPointF point = pEvent->position();
    const Item* pHit = nullptr;
    double dHitArea = 0.0;
    for (const Item& item : m_items)
    {
        const QRectF bounds = ItemBounds(item).adjusted(-kHitTolerance, -kHitTolerance, kHitTolerance, kHitTolerance);
        const double dArea = bounds.width() * bounds.height();
        if (bounds.contains(point) && (pHit == nullptr || dArea < dHitArea))
        {
            pHit = &item;
            dHitArea = dArea;
        }
    }
    if (pHit == nullptr || pEvent->button() != Qt::LeftButton)
    {
        QWidget::mousePressEvent(pEvent);
        return;
    }
    m_clickedKey = pHit->key;
    m_sink.Notify(Id(), STN_CLICKED);
}
