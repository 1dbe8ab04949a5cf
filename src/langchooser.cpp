#include "langchooser.h"

#include "settings.h"

#include <QMessageBox>

LangChooser::LangChooser()
{
    setupUi(this);
    loadLang();
}

// A value outside the list is handed over as it is and leaves no entry
// selected.
void LangChooser::loadLang()
{
    comboBox->setCurrentIndex(zeqa::settings::language());
}

// The notice compares with what is stored now, which another dialog may
// have changed since this one opened.
void LangChooser::saveLang()
{
    const int chosen = comboBox->currentIndex();
    if (chosen != zeqa::settings::language())
        QMessageBox::information(this, tr("Zeqa - Information"),
                                 tr("You need to restart Zeqa for the changes to take effect."));
    zeqa::settings::setLanguage(chosen);
    close();
}
