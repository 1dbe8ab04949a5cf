#ifndef ZEQA_MAINWINDOW_H
#define ZEQA_MAINWINDOW_H

#include "ui_mainwindow.h"

#include <QMainWindow>

class QActionGroup;

// The one main window: the start page, the linear-systems page and the
// quadratic page, with the commands that work on them.
class MainWindow : public QMainWindow, private Ui::MainWindow
{
    Q_OBJECT

public:
    MainWindow();

private slots:
    void solve();
    void clear();
    void exportTXT();
    void exportHTML();
    void help();
    void about();
    void selectLinear();
    void selectQuadratic();
    void selectLin2x2(bool checked);
    void selectLin3x3(bool checked);
    void goHome();
    void changeLanguage();
    void changeStyle(bool checked);

private:
    void setUpStyleMenu();
    void setPageActionsEnabled(bool enabled);

    QActionGroup *styleGroup;
};

#endif
