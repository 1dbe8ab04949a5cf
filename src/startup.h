#ifndef ZEQA_STARTUP_H
#define ZEQA_STARTUP_H

#include <QString>

class QTranslator;

// Settles what must be settled before the application object is created:
// the toolkit draws every window at its laid-out size times the screen's own
// scale factor (1.5 at 144 dpi, 2 at 192 dpi), and a file-size limit or a
// FIFO without a reader fails a write instead of ending the process.
void prepareProcess();

// Sets the default style, then the stored one, and installs `translator`
// with the stored language's translation (installed even when nothing
// loads, which leaves the interface in English). Returns the translation
// path that was handed to the translator.
QString startUp(QTranslator &translator);

// Makes the style the factory knows by `name` the style of every window.
// A name the factory does not know, or an empty one, leaves the style as it
// is.
void applyStyle(const QString &name);

#endif
