/*
 * Reads a translation catalogue source into a flat list for the tests. catalogueFile gives the .ts
 * path of a language code under the source tree, and readCatalogue walks its XML once, keeping the
 * latest name element as the context.
 */
#ifndef ZEQA_TESTS_CATALOGUE_H
#define ZEQA_TESTS_CATALOGUE_H

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

// One message of a translation catalogue source (.ts) as the tests see it.
struct CatalogueMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // empty when finished
};

inline QString catalogueFile(const QString &code)
{
    return QStringLiteral(ZEQA_SOURCE_DIR "/i18n/%1/zeqa_%1.ts").arg(code);
}

inline QList<CatalogueMessage> readCatalogue(const QString &path)
{
    QList<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage message;
    // Each source starts a message and its translation adds it, so a source with no translation
    // after it is never listed; an unopened file gives an empty list.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            message = {context, xml.readElementText(), QString(), QString()};
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    return messages;
}

#endif
