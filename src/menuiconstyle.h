#ifndef ZEQA_MENUICONSTYLE_H
#define ZEQA_MENUICONSTYLE_H

#include <QProxyStyle>

// The style `base`, with menu icons where it puts them on a 96-dpi screen.
// Plastique, Cleanlooks, Motif and CDE place a menu item's icon by its
// pixmap's size in device pixels but draw it at its size in layout pixels,
// so on a denser screen it lands half that size up and to the left, cut off
// by the menu. Here the base style lays the item out around a stand-in
// whose pixels are its layout size, as on a 96-dpi screen, and the icon,
// drawn for the screen, goes where the stand-in went. Every other style
// puts the icon there too, so it is drawn the same either way; on a screen
// of 96 dpi or less the base style draws everything itself.
class MenuIconStyle : public QProxyStyle
{
public:
    // Takes `base` over, and its name, which the style is known by.
    explicit MenuIconStyle(QStyle *base);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

#endif
