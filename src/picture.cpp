#include "picture.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>

void setUpPicture(QLabel *label, const QString &path)
{
    // An icon finds the variant for the screen and scales it smoothly where
    // the factor falls between the variants. Its pixmap is made for the
    // application's factor (Qt::AA_UseHighDpiPixmaps), which is also the
    // label's own until its window is shown.
    const QIcon picture(path);
    label->setPixmap(picture.pixmap(QImageReader(path).size()));
}
