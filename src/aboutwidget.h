#ifndef ZEQA_ABOUTWIDGET_H
#define ZEQA_ABOUTWIDGET_H

#include "ui_aboutwidget.h"

#include <QWidget>

// The program's name, version and credits, and the Qt it runs on.
class AboutWidget : public QWidget, private Ui::AboutWidget
{
    Q_OBJECT

public:
    AboutWidget();
};

#endif
