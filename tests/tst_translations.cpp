/*
 * Reads each language's catalogue with readCatalogue and checks it against fixed expectations:
 * message counts per context, the same context and source pairs as Slovak, how many messages are
 * translated or left identical, and that translations keep placeholders and line breaks. The
 * helpers compare HTML sources by the text they show rather than by their markup. All data
 * functions share the language column from addLanguages, except the Slovak comparison, which
 * leaves Slovak out because it is the reference.
 */
#include "catalogue.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QtTest>

// The five catalogues hold the same messages; what each leaves in English,
// on purpose, is fixed, and every other text is translated with its
// placeholders kept.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void messagesPerContext_data();
    void messagesPerContext();
    void sameMessagesAsSlovak_data();
    void sameMessagesAsSlovak();
    void translatedIdenticalAndEmpty_data();
    void translatedIdenticalAndEmpty();
    void placeholdersKept_data();
    void placeholdersKept();

private:
    void addLanguages();
};

namespace
{

// Only sources that start with "<html>" are rendered to plain text; any other source is returned
// as it is, so plain texts are compared verbatim.
QString visibleText(const QString &source)
{
    if (!source.startsWith(QLatin1String("<html>")))
        return source;
    return QTextDocumentFragment::fromHtml(source).toPlainText();
}

// Messages that read the same in every language: numbers and formulas, and
// the main window's labels that show only a piece of a formula.
bool identicalEverywhere(const CatalogueMessage &m)
{
    static const QStringList plain = {"0",
                                      "%1",
                                      "OK",
                                      "Zeqa",
                                      "(%1)*(%2) - (%3)*(%4)",
                                      "(%1) + (%2) + (%3) - (%4) - (%5) - (%6) = %7",
                                      "%1 / %2 = %3",
                                      "%1 / %2 = R",
                                      "%1 / %2 = f(x)",
                                      "[%1;%2]",
                                      "[%1 + 4*%2*%3]",
                                      "[%1 - 4*%2*%3]",
                                      "[%1 - 4*(%2)*(%3)]"};
    // The plain list is matched against the whole raw source.
    if (plain.contains(m.source))
        return true;
    // Apart from the plain list, only HTML labels in MainWindow can qualify.
    if (m.context != QLatin1String("MainWindow") || !m.source.startsWith(QLatin1String("<html>")))
        return false;
    // The visible text may hold only formula characters: "x² + y = 0" matches, but "D = b² - 4ac"
    // does not, because of b, a and c. An empty visible text also matches.
    static const QRegularExpression formulaPiece(QStringLiteral("^[xyzD0-9²±√,/()=+ -]*$"));
    return formulaPiece.match(visibleText(m.source)).hasMatch();
}

// translated and identical are exact expected counts. alsoIdentical entries go through matches,
// while leftEmpty entries are compared with the raw source.
struct LanguageRules {
    int translated;
    int identical;
    QStringList alsoIdentical; // visible texts
    QStringList leftEmpty;
};

// Any code other than sk, cz, de and fr falls through to the Irish Gaelic rules.
LanguageRules rulesFor(const QString &code)
{
    const QString restart =
        QStringLiteral("You need to restart Zeqa for the changes to take effect.");
    if (code == QLatin1String("sk") || code == QLatin1String("cz"))
        return {81, 44, {"Menu"}, {}};
    if (code == QLatin1String("de"))
        return {77, 48, {"Menu", "Input", "Output", "Matrix:", "Zeqa - Information"}, {}};
    if (code == QLatin1String("fr"))
        return {76,
                47,
                {"Menu", "Solution", "Equation", "Zeqa - Information"},
                {"%1 Style", "Switch style"}};
    // Irish Gaelic: two handbook pages, found by their first line.
    return {79, 45, {"Menu\n", "Exporting\n"}, {restart}};
}

// An entry ending in a newline matches a HelpWidget message whose visible text starts with it. Any
// other entry must equal the visible text exactly, in any context. So "Menu" matches only a
// message that shows just "Menu".
bool matches(const CatalogueMessage &m, const QStringList &visibleTexts)
{
    const QString text = visibleText(m.source);
    for (const QString &wanted : visibleTexts) {
        if (wanted.endsWith(QLatin1Char('\n'))
                ? m.context == QLatin1String("HelpWidget") && text.startsWith(wanted)
                : text == wanted)
            return true;
    }
    return false;
}

// The two messages no code asks for take no part in the language counts.
bool askedFor(const CatalogueMessage &m)
{
    // Every @default message is excluded, as is the one LangChooser message with the source
    // "Change language".
    return m.context != QLatin1String("@default") &&
           !(m.context == QLatin1String("LangChooser") &&
             m.source == QLatin1String("Change language"));
}

using MessageKey = QPair<QString, QString>; // context, source

// A set keeps each (context, source) pair once, so it compares which messages exist, not how many
// times each appears.
QSet<MessageKey> messageKeys(const QString &code)
{
    QSet<MessageKey> keys;
    for (const CatalogueMessage &m : readCatalogue(catalogueFile(code)))
        keys.insert({m.context, m.source});
    return keys;
}

// Sorted because a QSet's order is unspecified, which keeps failure messages stable between runs.
QString describe(const QSet<MessageKey> &keys)
{
    QStringList lines;
    for (const MessageKey &key : keys)
        lines << key.first + QStringLiteral(": ") + visibleText(key.second).left(60);
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

// Sorting makes order irrelevant but keeps repeats: "%2 then %1" equals "%1 then %2", while "%1
// %1" differs from "%1".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-7]"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

} // namespace

void TestTranslations::addLanguages()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"sk", "cz", "de", "fr", "ga"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTranslations::messagesPerContext_data()
{
    addLanguages();
}

void TestTranslations::messagesPerContext()
{
    QFETCH(QString, code);

    QMap<QString, int> counts;
    for (const CatalogueMessage &m : readCatalogue(catalogueFile(code))) {
        ++counts[m.context];
        QVERIFY2(m.type.isEmpty(), qPrintable(m.type + ": " + m.source.left(60)));
    }
    // These add up to 130 messages in every catalogue.
    const QMap<QString, int> expected = {{"MainWindow", 91},
                                         {"HelpWidget", 16},
                                         {"AboutWidget", 9},
                                         {"LangChooser", 13},
                                         {"@default", 1}};
    QCOMPARE(counts, expected);
}

void TestTranslations::sameMessagesAsSlovak_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"cz", "de", "fr", "ga"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Equal counts per context could still hide a source text that reads
// differently in one catalogue.
void TestTranslations::sameMessagesAsSlovak()
{
    QFETCH(QString, code);

    const QSet<MessageKey> slovak = messageKeys(QStringLiteral("sk"));
    const QSet<MessageKey> other = messageKeys(code);
    // Without this check, two empty sets would compare equal and the test would pass.
    QVERIFY(!slovak.isEmpty());
    QVERIFY2(other == slovak, qPrintable(QStringLiteral("only in sk:\n") +
                                         describe(slovak - other) + QStringLiteral("\nonly in ") +
                                         code + QStringLiteral(":\n") + describe(other - slovak)));
}

void TestTranslations::translatedIdenticalAndEmpty_data()
{
    addLanguages();
}

void TestTranslations::translatedIdenticalAndEmpty()
{
    QFETCH(QString, code);
    const LanguageRules rules = rulesFor(code);

    // Worked count: 130 messages, minus 2 not asked for, minus 3 empty sources, leaves 125. For
    // example, French has 76 translated, 47 identical and 2 left empty, which is 125.
    int translated = 0, identical = 0, emptySources = 0;
    QStringList wrong;
    for (const CatalogueMessage &m : readCatalogue(catalogueFile(code))) {
        if (!askedFor(m))
            continue;
        // Empty sources are kept out of both counts and must stay untranslated.
        if (m.source.isEmpty()) {
            ++emptySources;
            if (!m.translation.isEmpty())
                wrong << QStringLiteral("empty source translated");
            continue;
        }
        const bool shouldBeEmpty = rules.leftEmpty.contains(m.source);
        const bool shouldBeIdentical = identicalEverywhere(m) || matches(m, rules.alsoIdentical);
        // The counts record what the catalogue holds, whatever the rules expect; breaches of the
        // rules are collected separately in wrong.
        if (m.translation == m.source)
            ++identical;
        else if (!m.translation.isEmpty())
            ++translated;
        // For example, French "Switch style" must have an empty translation. A message in
        // identicalEverywhere must have a translation equal to its source, and any other message
        // must differ from its source.
        if (shouldBeEmpty != m.translation.isEmpty() ||
            shouldBeIdentical != (m.translation == m.source))
            wrong << m.context + QStringLiteral(": ") + visibleText(m.source).left(60);
    }
    // Checked before the counts, so a failure names the offending messages instead of just showing
    // a count that is off.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(emptySources, 3);
    QCOMPARE(translated, rules.translated);
    QCOMPARE(identical, rules.identical);
}

void TestTranslations::placeholdersKept_data()
{
    addLanguages();
}

void TestTranslations::placeholdersKept()
{
    QFETCH(QString, code);
    for (const CatalogueMessage &m : readCatalogue(catalogueFile(code))) {
        // Untranslated messages are skipped here; translatedIdenticalAndEmpty already decides
        // whether each may be empty.
        if (m.translation.isEmpty())
            continue;
        QVERIFY2(placeholders(m.translation) == placeholders(m.source), qPrintable(m.source));
        // Only whether any line break is present is compared, not how many there are.
        QCOMPARE(m.translation.count(QLatin1Char('\n')) > 0, m.source.count(QLatin1Char('\n')) > 0);
    }
}

ZEQA_WINDOWLESS_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
