#include "langchooser.h"

#include <QMessageBox>
#include <QSettings>

// QVariant::toInt wraps numbers beyond the int range, so a huge stored value
// could come back as a valid index; going through the text makes it read as
// 0, like any other value that is not an integer.
static int storedLanguage()
{
    QSettings settings(QStringLiteral("Tarvinel"), QStringLiteral("Zeqa"));
    return settings.value(QStringLiteral("lang")).toString().toInt();
}

LangChooser::LangChooser()
{
    setupUi(this);
    loadLang();
}

// A value outside the list is handed over as it is and leaves no entry
// selected.
void LangChooser::loadLang()
{
    comboBox->setCurrentIndex(storedLanguage());
}

// The notice compares with what is stored now, which another dialog may
// have changed since this one opened.
void LangChooser::saveLang()
{
    const int chosen = comboBox->currentIndex();
    if (chosen != storedLanguage())
        QMessageBox::information(this, tr("Zeqa - Information"),
                                 tr("You need to restart Zeqa for the changes to take effect."));
    QSettings settings(QStringLiteral("Tarvinel"), QStringLiteral("Zeqa"));
    settings.setValue(QStringLiteral("lang"), chosen);
    close();
}
