#include "translationlist.h"

#include <QIODevice>
#include <QTextStream>

namespace zeqa
{

QString translationPath(QIODevice &list, int index)
{
    QString path;
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return path;

    QTextStream stream(&list);
    if (stream.readLine(translationListLineLimit) != QLatin1String("[I18N_PATHS]"))
        return path;

    for (int i = 0; i <= index; ++i) {
        // Every read past the end gives the same null line, so the loop can
        // stop there instead of reading once per index step.
        if (stream.atEnd()) {
            path = QStringLiteral(":/");
            break;
        }
        path = QStringLiteral(":/%1").arg(stream.readLine(translationListLineLimit));
    }
    return path;
}

} // namespace zeqa
