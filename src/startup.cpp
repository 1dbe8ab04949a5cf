#include "startup.h"

#include "menuiconstyle.h"
#include "settings.h"
#include "translationlist.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <csignal>

void applyStyle(const QString &name)
{
    if (QStyle *style = QStyleFactory::create(name))
        QApplication::setStyle(new MenuIconStyle(style));
}

void prepareProcess()
{
    // The forms are laid out in pixels at 96 dpi. Windows enlarges such a
    // program as a whole on a denser screen; on Linux the toolkit does, once
    // asked. The factor is kept unrounded, as the desktop sets it; the
    // user's own QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS still apply.
    // Icons are drawn from their full files, not from copies shrunk to their
    // 96-dpi size.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    // An export then fails with the write's own reason instead of the
    // program being killed in the middle of it: "File too large" under a
    // file-size limit, "Broken pipe" where a FIFO's reader has gone.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

namespace
{

// The forms are laid out for the Windows dialog font, which they name as
// "MS Shell Dlg" and which is every window's default there. Linux has no
// such font: stand in a face of like width at the same size, so that texts
// fit the fixed geometry they were laid out for.
void useDialogFont()
{
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
}

} // namespace

QString startUp(QTranslator &translator)
{
    useDialogFont();

    // There is no Windows version to ask here: Plastique is the default.
    applyStyle(QStringLiteral("plastique"));

    const QString styleName = zeqa::settings::style();
    if (!styleName.isNull())
        applyStyle(styleName);

    QFile list(QStringLiteral(":/i18n_paths"));
    const QString path = zeqa::translationPath(list, zeqa::settings::language());

    translator.load(path);
    QCoreApplication::installTranslator(&translator);
    return path;
}
