#ifndef ZEQA_PICTURE_H
#define ZEQA_PICTURE_H

#include <QString>

class QLabel;

// Gives `label` the picture of the resource `path` at the size of that 1x
// file, in the screen's own pixels: on a denser screen from the variant
// drawn for it (`@2x` or `@3x` beside the file), where a pixmap set in a
// form would be the 1x file enlarged.
void setUpPicture(QLabel *label, const QString &path);

#endif
