#include "mainwindow.h"
#include "windowfixture.h"

#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QtTest>

#include <algorithm>
#include <iterator>

namespace
{

// The pictures a style may choose for an item: one colour for each.
struct Picture {
    QIcon::Mode mode;
    QIcon::State state;
    QRgb colour;
};

const Picture pictures[] = {
    {QIcon::Normal, QIcon::Off, qRgb(255, 0, 0)},  {QIcon::Disabled, QIcon::Off, qRgb(0, 255, 0)},
    {QIcon::Active, QIcon::Off, qRgb(0, 0, 255)},  {QIcon::Selected, QIcon::Off, qRgb(255, 255, 0)},
    {QIcon::Normal, QIcon::On, qRgb(255, 0, 255)}, {QIcon::Disabled, QIcon::On, qRgb(0, 255, 255)},
    {QIcon::Active, QIcon::On, qRgb(128, 0, 0)},   {QIcon::Selected, QIcon::On, qRgb(0, 128, 0)},
};

// Icons whose pixmaps have as many pixels as layout pixels, as every pixmap
// has on a 96-dpi screen, so that the style places them as it places any
// icon there. The marked one is all of one colour, the colour telling which
// picture the style chose; the clear one shows the item without a picture.
QIcon markedStandIn(const QSize &size)
{
    QIcon icon;
    for (const Picture &picture : pictures) {
        QPixmap pixmap(size);
        pixmap.fill(QColor(picture.colour));
        icon.addPixmap(pixmap, picture.mode, picture.state);
    }
    return icon;
}

QIcon clearStandIn(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}

// In the grab's own format, in which the style drew it: a picture drawn
// over it again rounds alike.
QImage grabOf(QMenu *menu)
{
    return menu->grab().toImage();
}

// Where two grabs differ within `area`, in device pixels.
QRect difference(const QImage &one, const QImage &other, const QRect &area)
{
    QRect where;
    const QRect inside = area & one.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                where |= QRect(x, y, 1, 1);
    return where;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The action's item as the style draws it, compared with the item drawn
// around the stand-in with the action's own picture, the one the style
// chose, put where the stand-in went: empty when they are alike, otherwise
// what differs.
QString misplacement(QMenu *menu, QAction *action)
{
    const QIcon icon = action->icon();
    const int extent = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
    const QSize size(extent, extent);
    action->setIcon(markedStandIn(size));
    const QImage marked = grabOf(menu);
    action->setIcon(clearStandIn(size));
    const QImage without = grabOf(menu);
    action->setIcon(icon);
    const QImage drawn = grabOf(menu);

    // The item's own part of the grab.
    const qreal ratio = marked.devicePixelRatio();
    const QRectF item = menu->actionGeometry(action);
    const QRect itemPart = QRectF(item.topLeft() * ratio, item.size() * ratio).toAlignedRect();
    const QRect place = difference(marked, without, itemPart);
    if (place.isEmpty())
        return QStringLiteral("the style draws no picture for it");
    const QRgb chosen = marked.pixel(place.center());
    const Picture *picture = std::find_if(std::begin(pictures), std::end(pictures),
                                          [&](const Picture &p) { return p.colour == chosen; });
    if (picture == std::end(pictures))
        return QStringLiteral("the style draws the picture blended (%1)").arg(chosen, 8, 16);

    QImage expected = without;
    {
        QPainter painter(&expected);
        painter.drawPixmap(QPointF(place.topLeft()) / ratio,
                           icon.pixmap(size, picture->mode, picture->state));
    }
    if (drawn == expected)
        return QString();
    return QStringLiteral("its picture covers %1, where the style puts one %2")
        .arg(describe(difference(drawn, without, drawn.rect())), describe(place));
}

} // namespace

// Menu icons on a screen of any density, run at several by run-at-dpi.sh
// (tests/CMakeLists.txt).
class TestMenuIcons : public QObject
{
    Q_OBJECT

private slots:
    void iconsWhereTheStylePutsThem_data();
    void iconsWhereTheStylePutsThem();
};

void TestMenuIcons::iconsWhereTheStylePutsThem_data()
{
    QTest::addColumn<QString>("style");
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

// Each icon of the four menus lies where the style puts a picture of its
// size on a 96-dpi screen, drawn for the screen from the variant for its
// density, and it is the picture the style chooses for the item: enabled or
// disabled (the page commands on the start page), active, checked.
void TestMenuIcons::iconsWhereTheStylePutsThem()
{
    QFETCH(QString, style);
    const StyleInUse inUse(style);
    QCOMPARE(QApplication::style()->objectName(), style.toLower());
    MainWindow window;
    QVERIFY(showOnScreen(&window));

    for (const bool onAPage : {false, true}) {
        if (onAPage)
            openPage(&window, zeqa::PageKind::Quadratic);
        for (const char *name : {"menuFile", "menuEquation", "menuSettings", "menuHelp"}) {
            auto *menu = child<QMenu>(&window, QLatin1String(name));
            // Grabbed as it is laid out once opened; the grab itself needs no
            // window on screen.
            menu->popup(window.mapToGlobal(QPoint(0, 0)));
            for (QAction *action : menu->actions()) {
                if (action->icon().isNull())
                    continue;
                const QString item = QStringLiteral("%1, %2 (%3)")
                                         .arg(QLatin1String(name), action->text(),
                                              action->isEnabled() ? "enabled" : "disabled");
                QString wrong = misplacement(menu, action);
                QVERIFY2(wrong.isEmpty(), qPrintable(item + QStringLiteral(": ") + wrong));
                menu->setActiveAction(action);
                wrong = misplacement(menu, action);
                QVERIFY2(wrong.isEmpty(), qPrintable(item + QStringLiteral(", active: ") + wrong));
                menu->setActiveAction(nullptr);
                action->setCheckable(true);
                action->setChecked(true);
                wrong = misplacement(menu, action);
                action->setCheckable(false);
                QVERIFY2(wrong.isEmpty(), qPrintable(item + QStringLiteral(", checked: ") + wrong));
            }
            menu->hide();
        }
    }
}

ZEQA_TEST_MAIN(TestMenuIcons)
#include "tst_menuicons.moc"
