#include "referencereports.h"
#include "reports.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

// Writes every reference report into the folder given, as the bytes an
// export writes, so that a change meant to alter the reports shows as a
// diff of tests/data/reports (tools/write-reports).
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream errors(stderr);
    if (arguments.size() != 2) {
        errors << "usage: " << arguments.value(0) << " FOLDER" << Qt::endl;
        return 2;
    }
    const QDir folder(arguments[1]);
    for (const ReferenceReport &report : referenceReports()) {
        QSaveFile file(folder.filePath(report.file));
        const QByteArray bytes = zeqa::composeReport(report.format, report.page, report.inputs);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            errors << file.fileName() << ": " << file.errorString() << Qt::endl;
            return 1;
        }
    }
    return 0;
}
