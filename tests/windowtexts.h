#ifndef ZEQA_TESTS_WINDOWTEXTS_H
#define ZEQA_TESTS_WINDOWTEXTS_H

// Helpers shared by the suites of the handbook, the about window and the
// language dialog: reading their rich texts, watching translation and
// showing them in each interface language, as the main window's cut-off
// check does too.

#include "settingsfile.h"
#include "startup.h"
#include "windowfixture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPair>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTranslator>
#include <QVector>
#include <QtMath>

#include <memory>

using Message = QPair<QString, QString>; // context, source text

// Notes every text the program asks to translate and answers from
// `translations`; anything else stays untranslated.
class RecordingTranslator : public QTranslator
{
public:
    QHash<Message, QString> translations;
    mutable QVector<Message> asked;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const Message message(QString::fromUtf8(context), QString::fromUtf8(source));
        asked.append(message);
        return translations.value(message);
    }
};

// Starts up as the program does with nothing stored: English, the default
// style and the dialog font the forms were laid out for. Whether a text
// fits can only be told in that font; the fallback face is wider.
inline void startUpAsTheProgram()
{
    writeSettingsFile(QByteArray());
    QTranslator english;
    startUp(english);
    QCoreApplication::removeTranslator(&english);
}

// A column "code" with a row for each interface language; "en" is the
// English source, which has no translation file.
inline void addInterfaceLanguages()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"en", "sk", "cz", "de", "fr", "ga"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The language's translation, installed for as long as this lives: windows
// made meanwhile show their texts in it.
class InstalledLanguage
{
public:
    explicit InstalledLanguage(const QString &code)
    {
        if (code == QLatin1String("en"))
            return;
        loaded = translator.load(QStringLiteral(":/i18n/%1/zeqa_%1.qm").arg(code));
        QCoreApplication::installTranslator(&translator);
    }
    ~InstalledLanguage() { QCoreApplication::removeTranslator(&translator); }
    InstalledLanguage(const InstalledLanguage &) = delete;
    InstalledLanguage &operator=(const InstalledLanguage &) = delete;

    // False when a translation file would not load.
    bool isLoaded() const { return loaded; }

private:
    QTranslator translator;
    bool loaded = true;
};

struct PageStyle {
    QStringList headings; // texts of the 12 pt paragraphs, in order
    QStringList faults;
};

// The pages' style: every paragraph without margins or indents, every
// character in "Sans Serif" at `bodySize` or, in headings, at 12 pt italic
// with bold words; an empty paragraph before each heading that is not the
// first paragraph; no links and no images.
inline PageStyle readPageStyle(const QTextDocument &page, qreal bodySize)
{
    PageStyle style;
    QTextBlock previous;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const QString where = QStringLiteral("paragraph \"%1\": ").arg(block.text());
        const QTextBlockFormat format = block.blockFormat();
        if (format.topMargin() != 0 || format.bottomMargin() != 0 || format.leftMargin() != 0 ||
            format.rightMargin() != 0 || format.indent() != 0 || format.textIndent() != 0)
            style.faults << where + QStringLiteral("has margins or indents");
        bool heading = !block.text().isEmpty();
        bool hasBold = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat chars = it.fragment().charFormat();
            const QString piece = QStringLiteral("\"%1\" ").arg(it.fragment().text());
            if (chars.fontFamily() != QLatin1String("Sans Serif"))
                style.faults << where + piece + QStringLiteral("in ") + chars.fontFamily();
            const qreal size = chars.fontPointSize();
            if (size != bodySize && size != 12)
                style.faults << where + piece + QStringLiteral("at %1 pt").arg(size);
            if (size == 12 && !chars.fontItalic())
                style.faults << where + piece + QStringLiteral("12 pt but not italic");
            if (chars.isAnchor() || chars.isImageFormat())
                style.faults << where + piece + QStringLiteral("is a link or an image");
            heading = heading && size == 12;
            hasBold = hasBold || chars.fontWeight() == QFont::Bold;
        }
        if (heading) {
            style.headings << block.text();
            if (!hasBold)
                style.faults << where + QStringLiteral("heading without bold");
            if (previous.isValid() && !previous.text().isEmpty())
                style.faults << where + QStringLiteral("heading without an empty paragraph before");
        }
        previous = block;
    }
    return style;
}

inline QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Whether the button's icon and text fit inside its frame as the style
// lays them out (the label is drawn centred, the icon 4 pixels before it).
inline bool showsWholeText(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return metrics.horizontalAdvance(button->text()) + iconWidth <= contents.width() &&
           qMax(metrics.height(), button->iconSize().height()) <= contents.height();
}

// The screen's scale factor this run was started for: the density that
// run-at-dpi.sh hands on, over the 96 dpi the windows are laid out for.
inline qreal expectedScreenFactor()
{
    const int dpi = qEnvironmentVariableIntValue("ZEQA_SCREEN_DPI");
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

// The opening of every window's cut-off check: the window made in the
// interface language `code`, which stays installed while this lives.
template <class Window> class WindowInLanguage
{
public:
    explicit WindowInLanguage(const QString &code) : code(code), language(code) {}

    // Makes the window, shows it and checks what every window shows alike:
    // its title, which is `englishTitle` in English only (unless null, for
    // a title that is the same in every language); every push
    // button's whole text; and a size on the screen of at least its laid-out
    // size times the screen's factor. Check QTest::currentTestFailed() after.
    void open(const QString &englishTitle)
    {
        QVERIFY(language.isLoaded());
        window = std::make_unique<Window>();
        QWidget *shown = window.get();
        QVERIFY(showOnScreen(shown));
        if (!englishTitle.isNull())
            QCOMPARE(shown->windowTitle() == englishTitle, code == QLatin1String("en"));
        for (const QPushButton *button : shown->findChildren<QPushButton *>())
            QVERIFY2(showsWholeText(button), qPrintable(button->text()));

        // A grab of the window is as large as the X server has made it.
        const QSize laidOut = shown->size();
        const QSize onScreen = shown->screen()->grabWindow(shown->winId()).size();
        const qreal factor = expectedScreenFactor();
        // The window system rounds the scaled size to whole pixels.
        QVERIFY2(onScreen.width() >= qFloor(laidOut.width() * factor) &&
                     onScreen.height() >= qFloor(laidOut.height() * factor),
                 qPrintable(QStringLiteral("%1x%2 shown as %3x%4 at a factor of %5")
                                .arg(laidOut.width())
                                .arg(laidOut.height())
                                .arg(onScreen.width())
                                .arg(onScreen.height())
                                .arg(factor)));
    }

    Window *get() const { return window.get(); }
    Window *operator->() const { return window.get(); }

private:
    const QString code;
    const InstalledLanguage language;
    std::unique_ptr<Window> window;
};

// A top-level window of its own: no parent, the fixed size, its title and
// an icon.
inline void verifyFixedWindow(const QWidget *window, const QString &objectName, QSize size,
                              const QString &title)
{
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->objectName(), objectName);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(!window->windowIcon().isNull());
}

// A page is read-only, its text can be selected and copied, and every line
// of it can be scrolled into view.
inline void verifyPageReadable(QTextBrowser *text)
{
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Selected text can be copied (the X clipboard itself is shared with
    // other tests running at the same time).
    QSignalSpy copyAvailable(text, &QTextEdit::copyAvailable);
    text->selectAll();
    QCOMPARE(copyAvailable.count(), 1);
    QCOMPARE(copyAvailable.first().first().toBool(), true);
    QCOMPARE(text->textCursor().selection().toPlainText(), text->toPlainText());

    const int pageHeight = qCeil(text->document()->size().height());
    QVERIFY(text->verticalScrollBar()->maximum() >= pageHeight - text->viewport()->height() - 1);
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
}

// What the program asked `translator` for, Qt's own texts left out: the
// contexts, the source texts, and of those the rich-text ones.
inline void collectAsked(const RecordingTranslator &translator, QSet<QString> *contexts,
                         QStringList *sources, QStringList *pages)
{
    for (const Message &message : qAsConst(translator.asked)) {
        if (message.first.startsWith('Q'))
            continue;
        *contexts << message.first;
        *sources << message.second;
        if (message.second.startsWith("<html>"))
            *pages << message.second;
    }
}

#endif
