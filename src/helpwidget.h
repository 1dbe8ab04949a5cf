#ifndef ZEQA_HELPWIDGET_H
#define ZEQA_HELPWIDGET_H

#include "ui_helpwidget.h"

#include <QWidget>

// The handbook: one read-only page per part of the program.
class HelpWidget : public QWidget, private Ui::HelpWidget
{
    Q_OBJECT

public:
    HelpWidget();
};

#endif
