/*
 * Checks the language chooser dialog: its fixed form, that every interface language fits it, which
 * list entry it preselects from the stored lang value, and what OK and the three ways of
 * cancelling do to the settings file and the restart notice. init empties the settings file before
 * each test and each data row, and each test builds its own dialogs. A MessageBoxWatcher has to
 * exist before any click that may open the modal notice, because it is what answers the box so the
 * click can return. The last test shows that OK compares the choice with the value stored at that
 * moment, not with what the dialog showed on opening.
 */
#include "langchooser.h"
#include "settingsfile.h"
#include "windowfixture.h"
#include "windowtexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{

// Builds settings file contents that hold value under the General group's lang key, so
// storedLang("3") gives "[General]\nlang=3\n". Tests compare readSettingsFile against this byte
// for byte, so the layout and the trailing newline must match what QSettings writes.
QByteArray storedLang(const QByteArray &value)
{
    return "[General]\nlang=" + value + "\n";
}

// Answers every message box that opens while it exists, and notes what the
// box said and what the settings file held while it was up.
class MessageBoxWatcher : public QObject
{
public:
    // One record per box answered, taken while the box was still open.
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QWidget *parent;
        // The raw settings file as it read while the box was up, before the box was answered.
        QByteArray storedMeanwhile;
    };
    QVector<Box> boxes;

    MessageBoxWatcher()
    {
        // The timer fires inside the modal box's own event loop. That lets checks made right after
        // a click find the box already recorded and closed.
        connect(&timer, &QTimer::timeout, this, &MessageBoxWatcher::answer);
        timer.start(10);
    }

private:
    void answer()
    {
        // Only a modal QMessageBox is recorded. Any other modal widget, or none, is left alone
        // until the next tick.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The record is taken before the button is clicked, so storedMeanwhile shows the file
        // before the dialog can react to the answer.
        boxes.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                      box->parentWidget(), readSettingsFile()});
        // Clicking the default button answers the box the way the user's Enter key would. A box
        // with no default button is rejected so that it still closes.
        if (QPushButton *button = box->defaultButton())
            button->click();
        else
            box->reject();
    }

    // A member, so polling ends when the watcher goes out of scope. Boxes are only answered within
    // that scope.
    QTimer timer;
};

// The English restart notice that OK shows when the chosen language differs from the stored one.
const char *const noticeText = "You need to restart Zeqa for the changes to take effect.";

} // namespace

class TestLangChooser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void form();
    void nothingCutOff_data();
    void nothingCutOff();
    void preselectsStoredLanguage_data();
    void preselectsStoredLanguage();
    void okStoresChoice_data();
    void okStoresChoice();
    void cancelStoresNothing_data();
    void cancelStoresNothing();
    void secondDialogComparesWithWhatTheFirstStored();
};

void TestLangChooser::initTestCase()
{
    startUpAsTheProgram();
}

// Writes empty contents so that rows cannot see each other's saved languages;
// preselectsStoredLanguage relies on reading this empty file back.
void TestLangChooser::init()
{
    writeSettingsFile(QByteArray());
}

void TestLangChooser::form()
{
    const auto dialog = std::make_unique<LangChooser>();
    QVERIFY(showOnScreen(dialog.get()));
    verifyFixedWindow(dialog.get(), QStringLiteral("LangChooser"), QSize(310, 150),
                      QStringLiteral("Zeqa - Change Language"));
    // The fixed-window checks fail inside a helper without returning from here, so this stops the
    // test before it looks up children of a wrong window.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!dialog->isModal());

    auto *widget = child<QWidget>(dialog.get(), "widget");
    QCOMPARE(widget->geometry(), QRect(10, 10, 291, 131));
    QCOMPARE(child<QGridLayout>(dialog.get(), "gridLayout")->parentWidget(), widget);
    QVERIFY(child<QHBoxLayout>(dialog.get(), "hboxLayout"));

    auto *label = child<QLabel>(dialog.get(), "label");
    QCOMPARE(plainText(label->text()), QStringLiteral("Select your language:"));
    // The label holds rich text. Parsing it and reading the first fragment of the first block
    // gives the font that the markup sets, which the two checks below hold at Sans Serif, 9 pt.
    QTextDocument labelText;
    labelText.setHtml(label->text());
    const QTextCharFormat labelFont = labelText.begin().begin().fragment().charFormat();
    QCOMPARE(labelFont.fontFamily(), QStringLiteral("Sans Serif"));
    QCOMPARE(labelFont.fontPointSize(), 9.0);

    auto *ok = child<QPushButton>(dialog.get(), "btnOK");
    auto *cancel = child<QPushButton>(dialog.get(), "btnCancel");
    for (QPushButton *button : {ok, cancel}) {
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), QSize(22, 22));
        QCOMPARE(button->minimumSize(), QSize(70, 32));
    }
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));

    auto *languages = child<QComboBox>(dialog.get(), "comboBox");
    QStringList items;
    for (int i = 0; i < languages->count(); ++i)
        items << languages->itemText(i);
    // The list order fixes the indexes that the lang value stores: 0 English, 1 Slovak, 2 Czech, 3
    // German, 4 French, 5 Irish Gaelic.
    QCOMPARE(
        items,
        QStringList({QString::fromUtf8("English (default)"),
                     QString::fromUtf8("Slovak (slovenčina)"), QString::fromUtf8("Czech (čeština)"),
                     QString::fromUtf8("German (Deutsch)"), QString::fromUtf8("French (français)"),
                     QString::fromUtf8("Irish Gaelic (Gaeilge)")}));

    // Top to bottom: prompt, list, buttons at the right end.
    QVERIFY(label->geometry().bottom() < languages->geometry().top());
    QVERIFY(languages->geometry().bottom() < ok->geometry().top());
    QCOMPARE(ok->geometry().top(), cancel->geometry().top());
    QVERIFY(ok->geometry().right() < cancel->geometry().left());
    // geometry().right() is x + width - 1, so this puts Cancel flush against the container's right
    // edge.
    QCOMPARE(cancel->geometry().right(), widget->width() - 1);

    const QMetaObject *meta = dialog->metaObject();
    // methodOffset is where the dialog's own meta methods begin, so the dialog adds exactly two:
    // loadLang then saveLang, both private slots.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 2);
    const QMetaMethod load = meta->method(meta->methodOffset());
    const QMetaMethod save = meta->method(meta->methodOffset() + 1);
    QCOMPARE(load.methodSignature(), QByteArray("loadLang()"));
    QCOMPARE(save.methodSignature(), QByteArray("saveLang()"));
    for (const QMetaMethod &slot : {load, save}) {
        QCOMPARE(slot.methodType(), QMetaMethod::Slot);
        QCOMPARE(slot.access(), QMetaMethod::Private);
    }
}

void TestLangChooser::nothingCutOff_data()
{
    addInterfaceLanguages();
}

// The translations are the longer texts: each language must fit the fixed
// geometry laid out for English.
void TestLangChooser::nothingCutOff()
{
    // One row per interface language, with the code that WindowInLanguage opens the dialog in.
    QFETCH(QString, code);
    WindowInLanguage<LangChooser> dialog(code);
    dialog.open(QStringLiteral("Zeqa - Change Language"));
    if (QTest::currentTestFailed())
        return;

    // Both get the room they ask for; the list asks for its longest entry.
    const auto fits = [](const QWidget *widget) {
        return widget->width() >= widget->sizeHint().width() &&
               widget->height() >= widget->sizeHint().height();
    };
    auto *label = child<QLabel>(dialog.get(), "label");
    // On failure the message shows the text that did not fit.
    QVERIFY2(fits(label), qPrintable(plainText(label->text())));
    auto *languages = child<QComboBox>(dialog.get(), "comboBox");
    QStringList entries;
    for (int i = 0; i < languages->count(); ++i)
        entries << languages->itemText(i);
    QVERIFY2(fits(languages), qPrintable(entries.join(" | ")));
}

void TestLangChooser::preselectsStoredLanguage_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("selected");

    // Rows 0 to 5 select their own entry. Anything that is not a whole number within int range
    // selects 0, as an empty file does. Whole numbers in int range but outside 0 to 5 leave the
    // list with no selection (-1). The 2^32 + 1 row checks that the value is not wrapped to 32
    // bits, which would wrongly select entry 1.
    QTest::newRow("nothing stored") << QByteArray() << 0;
    for (int i = 0; i <= 5; ++i)
        QTest::addRow("%d stored", i) << storedLang(QByteArray::number(i)) << i;
    QTest::newRow("text") << storedLang("abc") << 0;
    QTest::newRow("empty text") << storedLang("") << 0;
    QTest::newRow("fraction") << storedLang("2.5") << 0;
    QTest::newRow("invalid value") << storedLang("@Invalid()") << 0;
    QTest::newRow("one past the list") << storedLang("6") << -1;
    QTest::newRow("-1") << storedLang("-1") << -1;
    QTest::newRow("negative") << storedLang("-7") << -1;
    QTest::newRow("largest int") << storedLang("2147483647") << -1;
    QTest::newRow("beyond int") << storedLang("99999999999") << 0;
    QTest::newRow("beyond int, negative") << storedLang("-99999999999") << 0;
    QTest::newRow("2^32 + 1, 1 when cut to 32 bits") << storedLang("4294967297") << 0;
}

void TestLangChooser::preselectsStoredLanguage()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, selected);
    writeSettingsFile(stored);

    const auto dialog = std::make_unique<LangChooser>();
    QVERIFY(showOnScreen(dialog.get()));
    QCOMPARE(child<QComboBox>(dialog.get(), "comboBox")->currentIndex(), selected);
    // Opening the dialog writes nothing: the file is unchanged, and stays empty when nothing was
    // stored.
    QCOMPARE(readSettingsFile(), stored.isNull() ? QByteArray() : stored);
}

void TestLangChooser::okStoresChoice_data()
{
    QTest::addColumn<QByteArray>("stored");
    // The notice column is true exactly when the index at OK differs from the stored value read as
    // an int, with non-numbers and out-of-range numbers read as 0. storedAfter is the index
    // written. In the "7 stored" row the list opens with no selection, -1 differs from 7, so the
    // notice shows and -1 is written.
    QTest::addColumn<int>("choice"); // -2: the entry the dialog opened with
    QTest::addColumn<bool>("notice");
    QTest::addColumn<QByteArray>("storedAfter");

    QTest::newRow("nothing stored, English kept") << QByteArray() << -2 << false << QByteArray("0");
    QTest::newRow("nothing stored, German chosen") << QByteArray() << 3 << true << QByteArray("3");
    QTest::newRow("German stored, German kept")
        << storedLang("3") << -2 << false << QByteArray("3");
    QTest::newRow("German stored, English chosen")
        << storedLang("3") << 0 << true << QByteArray("0");
    QTest::newRow("Irish stored, Slovak chosen") << storedLang("5") << 1 << true << QByteArray("1");
    QTest::newRow("text stored, English kept")
        << storedLang("abc") << -2 << false << QByteArray("0");
    QTest::newRow("text stored, Czech chosen") << storedLang("abc") << 2 << true << QByteArray("2");
    QTest::newRow("beyond int stored, English kept")
        << storedLang("99999999999") << -2 << false << QByteArray("0");
    QTest::newRow("7 stored, nothing picked") << storedLang("7") << -2 << true << QByteArray("-1");
    QTest::newRow("-1 stored, nothing picked")
        << storedLang("-1") << -2 << false << QByteArray("-1");
    QTest::newRow("-7 stored, French chosen") << storedLang("-7") << 4 << true << QByteArray("4");
}

void TestLangChooser::okStoresChoice()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, choice);
    QFETCH(bool, notice);
    QFETCH(QByteArray, storedAfter);
    writeSettingsFile(stored);

    const auto dialog = std::make_unique<LangChooser>();
    QVERIFY(showOnScreen(dialog.get()));
    // Without a choice the preselected entry stays, which tests the comparison against the stored
    // value.
    if (choice != -2)
        child<QComboBox>(dialog.get(), "comboBox")->setCurrentIndex(choice);
    // Created before the click, since the notice is modal and would block the click otherwise.
    MessageBoxWatcher watcher;
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnOK"), Qt::LeftButton);

    QCOMPARE(watcher.boxes.size(), notice ? 1 : 0);
    if (notice) {
        const MessageBoxWatcher::Box &box = watcher.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Zeqa - Information"));
        QCOMPARE(box.text, QString::fromLatin1(noticeText));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.parent, dialog.get());
        // Nothing is written before the notice is dismissed.
        QCOMPARE(box.storedMeanwhile, stored.isNull() ? QByteArray() : stored);
    }
    // Even when the file was empty before, OK writes the lang key, for example lang=0 when English
    // is kept.
    QCOMPARE(readSettingsFile(), storedLang(storedAfter));
    // Reading back through QSettings gives the same number as the raw file.
    QCOMPARE(QSettings().value("lang").toInt(), storedAfter.toInt());
    QVERIFY(!dialog->isVisible());
}

void TestLangChooser::cancelStoresNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window closed") << "close";
}

void TestLangChooser::cancelStoresNothing()
{
    QFETCH(QString, how);
    // A stored 2 with French (4) selected below means any wrongful save would change the file.
    writeSettingsFile(storedLang("2"));

    {
        // The inner scope destroys the dialog and the watcher before the file is checked, so
        // destruction is shown to write nothing as well.
        const auto dialog = std::make_unique<LangChooser>();
        QVERIFY(showOnScreen(dialog.get()));
        child<QComboBox>(dialog.get(), "comboBox")->setCurrentIndex(4);
        MessageBoxWatcher watcher;
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(child<QPushButton>(dialog.get(), "btnCancel"), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(child<QComboBox>(dialog.get(), "comboBox"), Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
        // All three ways, Cancel, Escape and closing the window, end in Rejected and no notice.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(watcher.boxes.isEmpty());
    }
    QCOMPARE(readSettingsFile(), storedLang("2"));
    // A fresh dialog still preselects the untouched stored value 2.
    const auto later = std::make_unique<LangChooser>();
    QVERIFY(showOnScreen(later.get()));
    QCOMPARE(child<QComboBox>(later.get(), "comboBox")->currentIndex(), 2);
}

void TestLangChooser::secondDialogComparesWithWhatTheFirstStored()
{
    // init left the file empty, so both dialogs open on English (0).
    const auto first = std::make_unique<LangChooser>();
    QVERIFY(showOnScreen(first.get()));
    const auto second = std::make_unique<LangChooser>();
    QVERIFY(showOnScreen(second.get()));
    auto *secondList = child<QComboBox>(second.get(), "comboBox");
    QCOMPARE(secondList->currentIndex(), 0);

    MessageBoxWatcher watcher;
    child<QComboBox>(first.get(), "comboBox")->setCurrentIndex(3);
    QTest::mouseClick(child<QPushButton>(first.get(), "btnOK"), Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), 1);
    // The first dialog's save does not change the second dialog's open list.
    QCOMPARE(secondList->currentIndex(), 0);

    secondList->setCurrentIndex(3);
    QTest::mouseClick(child<QPushButton>(second.get(), "btnOK"), Qt::LeftButton);
    // No second notice: German (3) is already stored when the second dialog's OK compares.
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(readSettingsFile(), storedLang("3"));

    // And back to the running language: the notice again.
    const auto third = std::make_unique<LangChooser>();
    QVERIFY(showOnScreen(third.get()));
    auto *thirdList = child<QComboBox>(third.get(), "comboBox");
    QCOMPARE(thirdList->currentIndex(), 3);
    thirdList->setCurrentIndex(0);
    QTest::mouseClick(child<QPushButton>(third.get(), "btnOK"), Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), 2);
    QCOMPARE(readSettingsFile(), storedLang("0"));
}

ZEQA_TEST_MAIN(TestLangChooser)
#include "tst_langchooser.moc"
