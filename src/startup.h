#ifndef ZEQA_STARTUP_H
#define ZEQA_STARTUP_H

#include <QString>

class QTranslator;

// Sets the default style, then the stored one, and installs `translator`
// with the stored language's translation (installed even when nothing
// loads, which leaves the interface in English). Returns the translation
// path that was handed to the translator.
QString startUp(QTranslator &translator);

#endif
