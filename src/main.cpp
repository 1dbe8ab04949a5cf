#include "mainwindow.h"
#include "settings.h"
#include "startup.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    prepareProcess();
    QApplication application(argc, argv);
    zeqa::settings::nameApplication();
    QTranslator translator;
    startUp(translator);

    // Never deleted: the window lives until the process ends.
    MainWindow *window = new MainWindow;
    window->show();
    return application.exec();
}
