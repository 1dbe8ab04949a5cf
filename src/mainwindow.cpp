#include "mainwindow.h"

#include "aboutwidget.h"
#include "helpwidget.h"
#include "langchooser.h"

#include <QActionGroup>
#include <QApplication>
#include <QSettings>
#include <QStyleFactory>

MainWindow::MainWindow()
{
    setupUi(this);
    setUpStyleMenu();
    setPageActionsEnabled(false);
}

// One checkable entry per style the factory offers; none is marked at
// start, whatever style is in use.
void MainWindow::setUpStyleMenu()
{
    styleGroup = new QActionGroup(this);
    const QStringList keys = QStyleFactory::keys();
    for (const QString &key : keys) {
        QAction *action = new QAction(styleGroup);
        action->setText(tr("%1 Style").arg(key));
        action->setData(key);
        action->setCheckable(true);
        connect(action, SIGNAL(triggered(bool)), this, SLOT(changeStyle(bool)));
    }
    menuSwitch_style->addActions(styleGroup->actions());
}

void MainWindow::setPageActionsEnabled(bool enabled)
{
    actionMenu->setEnabled(enabled);
    actionClear->setEnabled(enabled);
    actionSolve->setEnabled(enabled);
    actionExportTXT->setEnabled(enabled);
    actionExportHTML->setEnabled(enabled);
}

static void focusAndSelect(QLineEdit *input)
{
    input->setFocus(Qt::OtherFocusReason);
    input->selectAll();
}

void MainWindow::solve() {}

void MainWindow::clear() {}

void MainWindow::exportTXT() {}

void MainWindow::exportHTML() {}

void MainWindow::help()
{
    (new HelpWidget)->show();
}

void MainWindow::about()
{
    (new AboutWidget)->show();
}

void MainWindow::selectLinear()
{
    stackedWidget->setCurrentIndex(1);
    setPageActionsEnabled(true);
    switch (linear_stackedWidget->currentIndex()) {
    case 0:
        focusAndSelect(lin2x2_inputLineEdit1);
        break;
    case 1:
        focusAndSelect(inputLineEdit01);
        break;
    }
}

void MainWindow::selectQuadratic()
{
    stackedWidget->setCurrentIndex(2);
    setPageActionsEnabled(true);
    focusAndSelect(qe_inputLineEdit1);
}

void MainWindow::selectLin2x2(bool checked)
{
    if (!checked)
        return;
    linear_stackedWidget->setCurrentIndex(0);
    focusAndSelect(lin2x2_inputLineEdit1);
}

void MainWindow::selectLin3x3(bool checked)
{
    if (!checked)
        return;
    linear_stackedWidget->setCurrentIndex(1);
    focusAndSelect(inputLineEdit01);
}

void MainWindow::goHome()
{
    stackedWidget->setCurrentIndex(0);
    setPageActionsEnabled(false);
}

void MainWindow::changeLanguage()
{
    (new LangChooser)->show();
}

// The name is stored before it is applied, and on every choice, so the next
// start uses it even when the factory cannot make it now.
void MainWindow::changeStyle(bool checked)
{
    if (!checked)
        return;
    const auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString name = action->data().toString();
    QSettings settings(QStringLiteral("Tarvinel"), QStringLiteral("Zeqa"));
    settings.setValue(QStringLiteral("style"), name);
    if (QStyle *style = QStyleFactory::create(name))
        QApplication::setStyle(style);
}
