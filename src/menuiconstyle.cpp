#include "menuiconstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <memory>

namespace
{

// What the base style asked of the icon it was given.
struct Request {
    bool made = false;
    QSize size; // in layout pixels
    QIcon::Mode mode = QIcon::Normal;
    QIcon::State state = QIcon::Off;
};

// An icon of one colour whose pixmaps have as many pixels as layout pixels,
// as every pixmap has on a 96-dpi screen. It notes what is asked of it, so
// that the real icon is drawn at the size and in the mode and state (a
// disabled, active or checked item's) that the base style chose.
class StandIn : public QIconEngine
{
public:
    StandIn(const QColor &colour, std::shared_ptr<Request> request)
        : colour(colour), request(std::move(request))
    {
    }

    // QIcon asks for the size in device pixels.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize layoutSize = (QSizeF(size) / qApp->devicePixelRatio()).toSize();
        *request = {true, layoutSize, mode, state};
        QPixmap pixmap(layoutSize);
        pixmap.fill(colour);
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        *request = {true, rect.size(), mode, state};
        painter->fillRect(rect, colour);
    }

    QIconEngine *clone() const override { return new StandIn(*this); }

private:
    QColor colour;
    std::shared_ptr<Request> request;
};

QStyleOptionMenuItem withStandIn(const QStyleOptionMenuItem &item, const QColor &colour,
                                 const std::shared_ptr<Request> &request)
{
    QStyleOptionMenuItem standIn = item;
    standIn.icon = QIcon(new StandIn(colour, request));
    return standIn;
}

// Where in the item the base style puts the stand-in: what differs between
// the item drawn around a black one and around a white one.
QRect standInPlace(const QStyle *base, const QStyleOptionMenuItem &item, const QWidget *widget,
                   const std::shared_ptr<Request> &request)
{
    QStyleOptionMenuItem probe = item;
    probe.rect.moveTo(0, 0);
    const auto draw = [&](const QColor &colour) {
        QImage image(probe.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const QStyleOptionMenuItem option = withStandIn(probe, colour, request);
        base->drawControl(QStyle::CE_MenuItem, &option, &painter, widget);
        return image;
    };
    const QImage black = draw(Qt::black);
    const QImage white = draw(Qt::white);
    QRect place;
    for (int y = 0; y < black.height(); ++y)
        for (int x = 0; x < black.width(); ++x)
            if (black.pixel(x, y) != white.pixel(x, y))
                place |= QRect(x, y, 1, 1);
    return place.translated(item.rect.topLeft());
}

} // namespace

MenuIconStyle::MenuIconStyle(QStyle *base) : QProxyStyle(base)
{
    setObjectName(base->objectName());
}

void MenuIconStyle::drawControl(ControlElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // An icon's pixmap has more pixels than layout pixels only on a screen
    // denser than 96 dpi (Qt::AA_UseHighDpiPixmaps).
    if (element != CE_MenuItem || !item || item->icon.isNull() ||
        !(qApp->devicePixelRatio() > 1.0)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto request = std::make_shared<Request>();
    const QStyleOptionMenuItem clear = withStandIn(*item, Qt::transparent, request);
    QProxyStyle::drawControl(element, &clear, painter, widget);
    if (!request->made)
        return;
    const QRect place = standInPlace(baseStyle(), *item, widget, request);
    if (place.isEmpty())
        return;
    painter->drawPixmap(place.topLeft(),
                        item->icon.pixmap(request->size, request->mode, request->state));
}
