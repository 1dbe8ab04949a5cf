/*
 * Builds the About page from the form generated for it: the form's widgets are created first, then
 * the logo label gets its picture and the text browser gets a translated rich-text page. The
 * page's %1 marker is replaced with the Qt version string read at run time. It has no other state
 * or behaviour: everything happens once, in the constructor.
 */
#include "aboutwidget.h"

#include "picture.h"

AboutWidget::AboutWidget()
{
    // Creates label_zeqa_icon, textBrowser and the rest of the form, so it has to run before
    // either widget is touched below; the calls after it would otherwise go through pointers that
    // setupUi has not yet set.
    setupUi(this);
    // The 48-pixel rendering of the logo, the one written as zeqa-48x48.png next to the 128-pixel
    // zeqa.png, taken from the program's resources. A translated page must still hold the %1
    // marker, or QString::arg has nothing to replace and the version is left out.
    setUpPicture(label_zeqa_icon, QStringLiteral(":/images/images/zeqa-48x48.png"));
    // Filled in after translation, so every language names the Qt the
    // program really runs on.
    textBrowser->setHtml(
        tr("<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
           "p, li { white-space: pre-wrap; }\n"
           "</style></head><body style=\" font-family:'MS Shell Dlg'; font-size:8.25pt; "
           "font-weight:400; font-style:normal; text-decoration:none;\">\n"
           "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
           "-qt-block-indent:0; text-indent:0px; font-family:'Sans Serif'; font-size:12pt; "
           "font-weight:600; font-style:italic;\">About Qt</p>\n"
           "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
           "-qt-block-indent:0; text-indent:0px; font-family:'Sans Serif'; font-size:8pt;\"><span "
           "style=\" font-style:italic;\">This program uses Qt version %1.</span></p>\n"
           "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; "
           "margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; "
           "font-family:'Sans Serif'; font-size:8pt;\"><br /></p>\n"
           "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
           "-qt-block-indent:0; text-indent:0px; font-family:'Sans Serif'; font-size:8pt;\">Qt is "
           "a C++ toolkit for cross-platform application development.</p>\n"
           "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; "
           "margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; "
           "font-family:'Sans Serif'; font-size:8pt;\"><br /></p>\n"
           "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
           "-qt-block-indent:0; text-indent:0px; font-family:'Sans Serif'; font-size:8pt;\">Qt "
           "provides single-source portability across Windows, Mac OS X, Linux and all major "
           "commercial Unix variants. Qt is also available for embedded devices.</p>\n"
           "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; "
           "margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; "
           "font-family:'Sans Serif'; font-size:8pt;\"><br /></p>\n"
           "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
           "-qt-block-indent:0; text-indent:0px; font-family:'Sans Serif'; font-size:8pt;\">Qt is "
           "a product of The Qt Company. See https://www.qt.io for more information.</p>\n"
           "</body></html>")
            .arg(QString::fromLatin1(qVersion())));
}
