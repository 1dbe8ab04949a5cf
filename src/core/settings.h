#ifndef ZEQA_SETTINGS_H
#define ZEQA_SETTINGS_H

#include <QString>

// The program's settings store and its two keys. Every call opens the
// store anew, so a value another window stored is read as it stands.
namespace zeqa::settings
{

// Names the organisation and the application on the application object,
// so that a default QSettings is the program's store.
void nameApplication();

// The stored interface language, an index into the translation list; 0
// (English) when nothing, or no integer, is stored.
int language();
void setLanguage(int index);

// The stored style name; null when none is stored.
QString style();
void setStyle(const QString &name);

} // namespace zeqa::settings

#endif
