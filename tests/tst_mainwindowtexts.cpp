#include "mainwindow.h"
#include "windowfixture.h"
#include "windowtexts.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// The main window's texts, solved pages' results among them, in every
// interface language within the geometry laid out for English.
class TestMainWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingCutOff_data();
    void nothingCutOff();
};

namespace
{

// The part of `widget` that its parents leave on screen, in its own
// coordinates.
QRect shownRect(const QWidget *widget)
{
    QRect shown = widget->rect();
    QPoint offset;
    for (const QWidget *w = widget; !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        shown &= w->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

// Whether the label's text, placed as the label aligns it, lies within the
// part of the label on screen. A wrapping label takes its width and asks
// for height.
bool showsWholeText(const QLabel *label)
{
    QSize needed = label->sizeHint();
    if (label->wordWrap()) {
        if (label->minimumSizeHint().width() > label->width())
            return false;
        needed = QSize(label->width(), label->heightForWidth(label->width()));
    }
    const QRect placed =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed, label->rect());
    return shownRect(label).contains(placed);
}

// Whether the field shows its text without scrolling it, by the rule the
// line edit itself follows: the text, a pixel and the cursor within the
// contents less the margins and the edit's own 2 pixels on either side.
bool showsWholeText(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    const QFontMetrics metrics(edit->font());
    const int cursorWidth = edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, edit);
    return metrics.horizontalAdvance(edit->text()) + 1 + cursorWidth <= contents.width() - 4 &&
           metrics.height() <= contents.height() && shownRect(edit).contains(edit->rect());
}

// Whether the button's text fits beside or under its icon as the style
// lays them out (the icon takes 4 pixels more than its size).
bool showsWholeText(const QToolButton *button)
{
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.toolButtonStyle = button->toolButtonStyle();
    option.subControls = QStyle::SC_ToolButton;
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    QRect text = button->style()
                     ->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, button)
                     .adjusted(frame, frame, -frame, -frame);
    const QSize icon = button->icon().actualSize(button->iconSize());
    if (button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        text.setTop(text.top() + icon.height() + 3);
    else if (button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        text.setLeft(text.left() + icon.width() + 4);
    const QFontMetrics metrics(button->font());
    return metrics.horizontalAdvance(button->text()) <= text.width() &&
           metrics.height() <= text.height() && shownRect(button).contains(button->rect());
}

bool showsWholeText(const QRadioButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    return metrics.horizontalAdvance(button->text()) <= contents.width() &&
           metrics.height() <= contents.height() && shownRect(button).contains(button->rect());
}

bool showsWholeTitle(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return shownRect(box).contains(title);
}

// Every text the window shows in whole: its name and text for each one
// that is cut off.
QStringList cutOffTexts(const QMainWindow *window)
{
    QStringList cut;
    const auto note = [&cut](const QWidget *widget, const QString &text) {
        cut << QStringLiteral("%1: \"%2\"").arg(widget->objectName(), text);
    };
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty() && !showsWholeText(label))
            note(label, plainText(label->text()));
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (edit->isVisible() && !showsWholeText(edit))
            note(edit, edit->text());
    for (const QTextBrowser *browser : window->findChildren<QTextBrowser *>())
        if (browser->isVisible() &&
            (browser->document()->size().height() > browser->viewport()->height() ||
             browser->horizontalScrollBar()->maximum() > 0))
            note(browser, browser->toPlainText());
    for (const QToolButton *button : window->findChildren<QToolButton *>())
        if (button->isVisible() && !button->text().isEmpty() && !showsWholeText(button))
            note(button, button->text());
    for (const QRadioButton *button : window->findChildren<QRadioButton *>())
        if (button->isVisible() && !showsWholeText(button))
            note(button, button->text());
    for (const QGroupBox *box : window->findChildren<QGroupBox *>())
        if (box->isVisible() && !showsWholeTitle(box))
            note(box, box->title());
    for (const QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (tabs->isVisible() && tabs->tabBar()->sizeHint().width() > tabs->width()) {
            QStringList titles;
            for (int i = 0; i < tabs->count(); ++i)
                titles << tabs->tabText(i);
            note(tabs, titles.join(" | "));
        }
    }
    // Entries that do not fit the bars are moved into an overflow menu.
    const QMenuBar *menus = window->menuBar();
    for (QAction *action : menus->actions())
        if (!menus->rect().contains(menus->actionGeometry(action)))
            note(menus, action->text());
    for (const QToolBar *bar : window->findChildren<QToolBar *>())
        for (QAction *action : bar->actions())
            if (!action->isSeparator() && !bar->widgetForAction(action)->isVisible())
                note(bar, action->text());
    return cut;
}

} // namespace

void TestMainWindowTexts::initTestCase()
{
    startUpAsTheProgram();
}

void TestMainWindowTexts::nothingCutOff_data()
{
    addInterfaceLanguages();
}

// The start page, then each page solved for the handbook's example, the
// 3x3 page on each of its tabs: whatever is on screen shows its texts whole.
void TestMainWindowTexts::nothingCutOff()
{
    QFETCH(QString, code);
    WindowInLanguage<MainWindow> window(code);
    window.open(QString());
    if (QTest::currentTestFailed())
        return;

    QStringList cut;
    const auto look = [&](const QString &where) {
        QCoreApplication::processEvents();
        for (const QString &text : cutOffTexts(window.get()))
            cut << where + QStringLiteral(", ") + text;
    };
    look(QStringLiteral("start page"));

    QAction *solve = child<QAction>(window.get(), "actionSolve");
    const auto solvePage = [&](zeqa::PageKind page, const QStringList &inputs) {
        openPage(window.get(), page);
        if (!typeInputs(window.get(), page, inputs))
            return false;
        solve->trigger();
        return true;
    };
    QVERIFY(solvePage(zeqa::PageKind::Lin2x2, {"5", "-4", "-3", "1", "4", "6"}));
    look(QStringLiteral("2x2 page"));
    QVERIFY(solvePage(zeqa::PageKind::Quadratic, {"1", "-3", "2"}));
    look(QStringLiteral("quadratic page"));
    QVERIFY(solvePage(zeqa::PageKind::Lin3x3,
                      {"5", "-1", "1", "4", "2", "1", "-3", "8", "1", "-2", "5", "-7"}));
    auto *tabs = child<QTabWidget>(window.get(), "lin3x3_outputTabWidget");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        look(QStringLiteral("3x3 page, tab \"%1\"").arg(tabs->tabText(i)));
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

ZEQA_TEST_MAIN(TestMainWindowTexts)
#include "tst_mainwindowtexts.moc"
