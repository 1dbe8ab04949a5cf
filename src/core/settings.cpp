#include "settings.h"

#include <QCoreApplication>
#include <QSettings>

namespace zeqa::settings
{

namespace
{
const QString languageKey = QStringLiteral("lang");
const QString styleKey = QStringLiteral("style");
} // namespace

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvinel"));
    QCoreApplication::setApplicationName(QStringLiteral("Zeqa"));
}

// QVariant::toInt wraps numbers beyond the int range, so a huge stored value
// could come back as a valid index; going through the text makes it read as
// 0, like any other value that is not an integer.
int language()
{
    return QSettings().value(languageKey).toString().toInt();
}

void setLanguage(int index)
{
    QSettings().setValue(languageKey, index);
}

QString style()
{
    return QSettings().value(styleKey).toString();
}

void setStyle(const QString &name)
{
    QSettings().setValue(styleKey, name);
}

} // namespace zeqa::settings
