#include "mainwindow.h"
#include "settings.h"
#include "startup.h"

#include <QApplication>
#include <QTranslator>

#include <csignal>

int main(int argc, char *argv[])
{
    // A file-size limit then fails the write with "File too large" instead
    // of ending the program in the middle of an export.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    zeqa::settings::nameApplication();
    QTranslator translator;
    startUp(translator);

    // Never deleted: the window lives until the process ends.
    MainWindow *window = new MainWindow;
    window->show();
    return application.exec();
}
