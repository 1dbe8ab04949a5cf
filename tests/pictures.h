#ifndef ZEQA_TESTS_PICTURES_H
#define ZEQA_TESTS_PICTURES_H

// The pictures a screen should show, for the window tests: a resource
// picture as drawn for the screen's factor, what tells two pictures apart,
// and the check of a label's picture.

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QtMath>

// The resource picture whose 1x file is `path`, at that file's size, as a
// QIcon made from the file gives it to a screen of the application's
// factor, worked out from the files themselves: the variant drawn for the
// next whole factor up (the file itself at 1, `name@2x.png` up to 2,
// `name@3x.png` above), shrunk smoothly to the screen's pixels where it is
// larger; a QIcon never enlarges one.
inline QPixmap pictureForTheScreen(const QString &path)
{
    const qreal factor = qGuiApp->devicePixelRatio();
    const int whole = qBound(1, qCeil(factor), 3);
    QString variant = path;
    if (whole > 1)
        variant.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(whole));
    QPixmap picture(variant);
    const QSize size = QImageReader(path).size();
    qreal ratio = qreal(picture.width()) / size.width();
    if (ratio > factor) {
        picture = picture.scaled(size * factor, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        ratio = factor;
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// Empty when the two images hold the same pixels, premultiplied as a pixmap
// holds them; otherwise how they differ.
inline QString imageDifference(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("%1x%2 pixels, not %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    if (differing == 0)
        return QString();
    return QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(a.width() * a.height());
}

// Fails the test unless the label shows the resource picture `path` as
// drawn for the screen (pictureForTheScreen), in the same pixels at the
// same ratio.
inline void verifyPictureForTheScreen(const QLabel *label, const QString &path)
{
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    const QPixmap expected = pictureForTheScreen(path);
    QVERIFY2(!expected.isNull(), qPrintable(path));
    const QString where = label->objectName() + QStringLiteral(" against ") + path +
                          QStringLiteral(" drawn for the screen: ");
    QVERIFY2(shown.devicePixelRatio() == expected.devicePixelRatio(),
             qPrintable(where + QStringLiteral("a ratio of %1, not %2")
                                    .arg(shown.devicePixelRatio())
                                    .arg(expected.devicePixelRatio())));
    const QString difference = imageDifference(shown.toImage(), expected.toImage());
    QVERIFY2(difference.isEmpty(), qPrintable(where + difference));
}

#endif
