#ifndef ZEQA_PICTURE_H
#define ZEQA_PICTURE_H

#include <QString>

class QLabel;

// Gives `label` the picture of the resource `path` at the size of that 1x
// file, in the screen's own pixels: on a denser screen from the variant
// drawn for it (`@2x` or `@3x` beside the file), where the pixmap the form
// sets is the 1x file enlarged. Called once the form is built, with the
// form's own picture.
void setUpPicture(QLabel *label, const QString &path);

#endif
