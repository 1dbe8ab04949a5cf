#ifndef ZEQA_LANGCHOOSER_H
#define ZEQA_LANGCHOOSER_H

#include "ui_langchooser.h"

#include <QDialog>

// Picks the interface language for the next start; the running interface
// is not retranslated.
class LangChooser : public QDialog, private Ui::LangChooser
{
    Q_OBJECT

public:
    LangChooser();

private slots:
    void loadLang();
    void saveLang();
};

#endif
