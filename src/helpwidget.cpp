#include "helpwidget.h"

HelpWidget::HelpWidget()
{
    setupUi(this);
}
