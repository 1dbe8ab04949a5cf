#ifndef ZEQA_MAINWINDOW_H
#define ZEQA_MAINWINDOW_H

#include "ui_mainwindow.h"

#include <QMainWindow>

class QActionGroup;
class QTextStream;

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
    // The pages Solve, Clear and the exports work on; None is any other page.
    enum class Page { None, Lin2x2, Lin3x3, Quadratic };
    struct ExportCommand;

    void setUpStyleMenu();
    void setPageActionsEnabled(bool enabled);
    Page pageOnScreen() const;
    void solveLin2x2Page();
    void solveLin3x3Page();
    void solveQuadraticPage();
    void clearLin2x2Page();
    void clearLin3x3Page();
    void clearQuadraticPage();
    void exportReport(const ExportCommand &command);
    void writeReport(QTextStream &out, Page page, const ExportCommand &command) const;

    QActionGroup *styleGroup;
};

#endif
