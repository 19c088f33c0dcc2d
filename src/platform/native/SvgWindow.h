#pragma once

#include "platform/WindowTypes.h"
#include "platform/native/ControlWindows.h"
#include "platform/native/NativeWindow.h"

#include <QSvgRenderer>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A picture drawn from an SVG document, scaled to the control and keeping its proportions.
// Elements that carry a key attribute are its items; a click on one reports STN_CLICKED.
class SvgWindow final : public QWidget, public NativeWindow
{
public:
    SvgWindow(QWidget* pParent, NotificationSink& sink, int nId, DWORD dwStyle);

    QWidget& Widget() override { return *this; }

    // False, and an empty picture, when the text is not an SVG document.
    bool SetDocument(std::string_view svg, std::string_view keyAttribute);
    std::vector<std::string> ItemKeys() const;
    // Where the item is drawn, in the control's pixels.
    std::optional<QRect> ItemRect(std::string_view key) const;
    const std::string& ClickedKey() const { return m_clickedKey; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    struct Item
    {
        QString elementId;
        std::string key;
    };

    QRectF Target() const;
    QRectF ItemBounds(const Item& item) const;

    NotificationSink& m_sink;
    QSvgRenderer m_renderer;
    std::vector<Item> m_items;
    std::string m_clickedKey;
};
