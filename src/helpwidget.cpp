/*
 * Builds the handbook window from its form, then sets its icon picture.
 */
#include "helpwidget.h"

#include "picture.h"

HelpWidget::HelpWidget()
{
    setupUi(this);
    setUpPicture(label_zeqa_icon, QStringLiteral(":/images/images/contents.png"));
}
