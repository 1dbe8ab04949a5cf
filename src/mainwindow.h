#ifndef ZEQA_MAINWINDOW_H
#define ZEQA_MAINWINDOW_H

#include "equations.h"
#include "ui_mainwindow.h"

#include <QMainWindow>

#include <optional>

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
    struct ExportCommand;

    void setUpStyleMenu();
    void setPageActionsEnabled(bool enabled);
    // The page Solve, Clear and the exports work on; none on the start page.
    std::optional<zeqa::PageKind> pageOnScreen() const;
    // The page's input texts in reading order, as Solve and the exports
    // hand them to the core.
    QStringList inputTexts(zeqa::PageKind page) const;
    void solveLin2x2Page(const QStringList &inputs);
    void solveLin3x3Page(const QStringList &inputs);
    void solveQuadraticPage(const QStringList &inputs);
    void clearLin2x2Page();
    void clearLin3x3Page();
    void clearQuadraticPage();
    void exportReport(const ExportCommand &command);

    QActionGroup *styleGroup;
};

#endif
