/*
 * Qt Test suite that checks the window built by MainWindow against the expected form. It covers
 * the names, classes and parents of the form's objects, their geometry and size limits, layout
 * contents, frames, fonts, texts, icons, pages, focus order and menu entries. Most tests are
 * data-driven: a *_data slot adds rows whose tag is an object name, and the matching slot reads
 * that tag back with QTest::currentDataTag() to look the object up through find. One MainWindow,
 * created in initTestCase and destroyed in cleanupTestCase, is shared by every test that only
 * reads it. determinantMatricesFit and picturesDrawnForTheScreen show and change a MainWindow of
 * their own. The formObjects table drives objectTree, noObjectOutsideTheTable and layoutSpacing,
 * while label texts are parsed into RichText runs by runsOf and compared as describe strings.
 */
#include "mainwindow.h"
#include "pictures.h"
#include "startup.h"
#include "windowfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace
{

// One named object of the main-window form as Qt reports it once the form is
// built. The parent is the object name of parent(): for a layout the widget
// it is set on, for a nested layout the layout holding it, for a page of a
// QStackedWidget the stacked widget, and for a tab page the tab widget's own
// stack "qt_tabwidget_stackedwidget".
struct FormObject {
    // Object name, used unchanged as the data tag of the objectTree and layoutSpacing rows and as
    // the key findChildren searches for.
    QString name;
    // Compared with the exact meta-object class name, so an object of a subclass reports its own
    // class and does not match its base.
    QString className;
    QString parent;
};

// Rows "prefix<first>" .. "prefix<last>", numbers zero-padded to width.
void addNumbered(QVector<FormObject> &rows, const QString &prefix, int first, int last,
                 const QString &className, const QString &parent, int width = 0)
{
    // The number is formatted in base 10 and padded with '0' to width. Width 0 means no padding;
    // with width 2, n = 3 gives "03", so "inputLineEdit" becomes "inputLineEdit03". If first is
    // greater than last, no row is added.
    for (int n = first; n <= last; ++n)
        rows.append(
            {prefix + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')), className, parent});
}

// Builds the whole table of expected named objects. The literal rows list single objects, and the
// addNumbered calls and the loop add the numbered families. The table is rebuilt on every call, so
// each caller gets its own copy. It holds 219 rows: 92 literal ones, 46 from the first eight
// addNumbered calls, 68 from the four determinant tabs and 13 after them.
QVector<FormObject> formObjects()
{
    // Each literal row is name, class, parent. The row order has no meaning to the tests, which
    // look each name up or collect the rows into a set.
    QVector<FormObject> rows = {
        {"actionClear", "QAction", "MainWindow"},
        {"actionSolve", "QAction", "MainWindow"},
        {"actionExportTXT", "QAction", "MainWindow"},
        {"actionExportHTML", "QAction", "MainWindow"},
        {"actionHelp", "QAction", "MainWindow"},
        {"actionChange_language", "QAction", "MainWindow"},
        {"actionMenu", "QAction", "MainWindow"},
        {"actionQuit", "QAction", "MainWindow"},
        {"actionAbout", "QAction", "MainWindow"},
        {"centralWidget", "QWidget", "MainWindow"},
        {"stackedWidget", "QStackedWidget", "centralWidget"},
        {"toolBar", "QToolBar", "MainWindow"},
        {"menuBar", "QMenuBar", "MainWindow"},
        {"menuSettings", "QMenu", "menuBar"},
        {"menuSwitch_style", "QMenu", "menuSettings"},
        {"menuFile", "QMenu", "menuBar"},
        {"menuEquation", "QMenu", "menuBar"},
        {"menuHelp", "QMenu", "menuBar"},
        // Start page.
        {"selectionPage", "QWidget", "stackedWidget"},
        {"line", "QFrame", "selectionPage"},
        {"label_question", "QLabel", "selectionPage"},
        {"label_welcome", "QLabel", "selectionPage"},
        {"widget", "QWidget", "selectionPage"},
        {"gridLayout", "QGridLayout", "widget"},
        {"line_2", "QFrame", "widget"},
        {"tbtnLinear", "QToolButton", "widget"},
        {"tbtnQuadratic", "QToolButton", "widget"},
        {"label_example_linear", "QLabel", "widget"},
        {"label_quadratic_comment", "QLabel", "widget"},
        {"label_example_quadratic", "QLabel", "widget"},
        {"label_linear_comment", "QLabel", "widget"},
        {"label_icon", "QLabel", "selectionPage"},
        // Linear-systems page.
        {"zeqaPage", "QWidget", "stackedWidget"},
        {"widget1", "QWidget", "zeqaPage"},
        {"hboxLayout", "QHBoxLayout", "widget1"},
        {"label_matrix", "QLabel", "widget1"},
        {"matrix2x2_radioButton", "QRadioButton", "widget1"},
        {"matrix3x3_radioButton", "QRadioButton", "widget1"},
        {"linear_stackedWidget", "QStackedWidget", "zeqaPage"},
        {"matrix_2x2_page", "QWidget", "linear_stackedWidget"},
        {"lin2x2_inputGroupBox", "QGroupBox", "matrix_2x2_page"},
        {"lin2x2_inputWidget", "QWidget", "lin2x2_inputGroupBox"},
        {"gridLayout1", "QGridLayout", "lin2x2_inputWidget"},
        {"lin2x2_outputGroupBox", "QGroupBox", "matrix_2x2_page"},
        {"lin2x2_outputWidget", "QWidget", "lin2x2_outputGroupBox"},
        {"hboxLayout1", "QHBoxLayout", "lin2x2_outputWidget"},
        {"lin2x2_outputLineEdit_x", "QLineEdit", "lin2x2_outputWidget"},
        {"lin2x2_outputLineEdit_y", "QLineEdit", "lin2x2_outputWidget"},
        {"lin2x2_solutionWidget", "QWidget", "lin2x2_outputGroupBox"},
        {"gridLayout2", "QGridLayout", "lin2x2_solutionWidget"},
        {"lin2x2_outputLineEdit_solution_D", "QLineEdit", "lin2x2_solutionWidget"},
        {"lin2x2_outputLineEdit_solution_x", "QLineEdit", "lin2x2_solutionWidget"},
        {"lin2x2_outputLineEdit_solution_y", "QLineEdit", "lin2x2_solutionWidget"},
        {"lin2x2_label_output_solution_1", "QLabel", "lin2x2_outputGroupBox"},
        {"matrix_3x3_page", "QWidget", "linear_stackedWidget"},
        {"lin3x3_inputGroupBox", "QGroupBox", "matrix_3x3_page"},
        {"lin3x3_inputWidget", "QWidget", "lin3x3_inputGroupBox"},
        {"gridLayout3", "QGridLayout", "lin3x3_inputWidget"},
        {"lin3x3_outputGroupBox", "QGroupBox", "matrix_3x3_page"},
        {"lin3x3_outputWidget1", "QWidget", "lin3x3_outputGroupBox"},
        {"hboxLayout2", "QHBoxLayout", "lin3x3_outputWidget1"},
        {"lin3x3_outputTabWidget", "QTabWidget", "lin3x3_outputGroupBox"},
        {"tab_solution", "QWidget", "qt_tabwidget_stackedwidget"},
        {"lin3x3_solutionWidget", "QWidget", "tab_solution"},
        {"gridLayout8", "QGridLayout", "lin3x3_solutionWidget"},
        // Quadratic page.
        {"kvadfPage", "QWidget", "stackedWidget"},
        {"qe_outputGroupBox", "QGroupBox", "kvadfPage"},
        {"qe_outputWidget", "QWidget", "qe_outputGroupBox"},
        {"gridLayout9", "QGridLayout", "qe_outputWidget"},
        {"gridLayout10", "QGridLayout", "gridLayout9"},
        {"hboxLayout3", "QHBoxLayout", "gridLayout10"},
        {"qe_label_output_formula1", "QLabel", "qe_outputWidget"},
        {"qe_label_output_formula2", "QLabel", "qe_outputWidget"},
        {"qe_label_output_formula3", "QLabel", "qe_outputWidget"},
        {"qe_label_output_vertex", "QLabel", "qe_outputWidget"},
        {"qe_label_output_interval_falling", "QLabel", "qe_outputWidget"},
        {"qe_label_output_interval_rising", "QLabel", "qe_outputWidget"},
        {"qe_label_output_roots", "QLabel", "qe_outputWidget"},
        {"qe_label_output_root1", "QLabel", "qe_outputWidget"},
        {"qe_label_output_root2", "QLabel", "qe_outputWidget"},
        {"qe_outputLineEdit_formula1_1", "QLineEdit", "qe_outputWidget"},
        {"qe_outputLineEdit_formula1_2", "QLineEdit", "qe_outputWidget"},
        {"qe_outputLineEdit_formula2", "QLineEdit", "qe_outputWidget"},
        {"qe_outputLineEdit_vertex", "QLineEdit", "qe_outputWidget"},
        {"qe_outputLineEdit_interval_falling", "QLineEdit", "qe_outputWidget"},
        {"qe_outputLineEdit_interval_rising", "QLineEdit", "qe_outputWidget"},
        {"qe_outputLineEdit_root1", "QLineEdit", "qe_outputWidget"},
        {"qe_outputLineEdit_root2", "QLineEdit", "qe_outputWidget"},
        {"line_3", "QFrame", "qe_outputWidget"},
        {"qe_inputGroupBox", "QGroupBox", "kvadfPage"},
        {"qe_inputWidget", "QWidget", "qe_inputGroupBox"},
        {"hboxLayout4", "QHBoxLayout", "qe_inputWidget"},
    };
    // Numbered families are added after the literal rows. Their order in the table only affects
    // the order of objectTree rows, not any check.
    addNumbered(rows, "lin2x2_inputLineEdit", 1, 6, "QLineEdit", "lin2x2_inputWidget");
    addNumbered(rows, "lin2x2_label_input", 1, 4, "QLabel", "lin2x2_inputWidget");
    addNumbered(rows, "lin2x2_label_output", 1, 3, "QLabel", "lin2x2_outputWidget");
    // Starts at 2 because lin2x2_label_output_solution_1 is listed above with a different parent,
    // the output group box.
    addNumbered(rows, "lin2x2_label_output_solution_", 2, 6, "QLabel", "lin2x2_solutionWidget");
    // Width 2 gives inputLineEdit01 to inputLineEdit12, the zero-padded names fieldsAtStart and
    // tabOrder3x3 also build.
    addNumbered(rows, "inputLineEdit", 1, 12, "QLineEdit", "lin3x3_inputWidget", 2);
    addNumbered(rows, "label_input", 1, 9, "QLabel", "lin3x3_inputWidget");
    addNumbered(rows, "label_output", 1, 4, "QLabel", "lin3x3_outputWidget1");
    addNumbered(rows, "outputLineEdit", 1, 3, "QLineEdit", "lin3x3_outputWidget1");
    // Each pass adds the 17 objects of one determinant tab: the tab page, its container, the
    // container's grid, two labels, two lines, nine cells and a text browser.
    for (int d = 0; d < 4; ++d) {
        // For d = 0 this gives "tab_D0", whose parent, like every tab page's, is the tab widget's
        // internal stack.
        const QString page = QStringLiteral("tab_D%1").arg(d);
        const QString box = QStringLiteral("lin3x3_D%1_outputWidget").arg(d);
        rows.append({page, "QWidget", "qt_tabwidget_stackedwidget"});
        rows.append({box, "QWidget", page});
        // gridLayout4 to gridLayout7 for d = 0 to 3, so the grid numbering continues after
        // gridLayout3 and stops before gridLayout8.
        rows.append({QStringLiteral("gridLayout%1").arg(4 + d), "QGridLayout", box});
        // Gives lin3x3_label_D<d>_1 and lin3x3_label_D<d>_2; for d = 2, "lin3x3_label_D2_1" and
        // "lin3x3_label_D2_2".
        addNumbered(rows, QStringLiteral("lin3x3_label_D%1_").arg(d), 1, 2, "QLabel", box);
        // Two lines per tab: d = 0 gives line_4 and line_5, and d = 3 gives line_10 and line_11.
        // The four tabs thus cover line_4 to line_11, the vertical lines frames_data lists.
        addNumbered(rows, "line_", 4 + 2 * d, 5 + 2 * d, "QFrame", box);
        // Nine cells per determinant, lin3x3_outputLineEdit_D<d>_1 to _9, unpadded.
        addNumbered(rows, QStringLiteral("lin3x3_outputLineEdit_D%1_").arg(d), 1, 9, "QLineEdit",
                    box);
        rows.append({QStringLiteral("lin3x3_outputTextBrowser_D%1").arg(d), "QTextBrowser", box});
    }
    // The solution tab's labels and fields come after the loop because their parent is
    // lin3x3_solutionWidget, not a determinant container.
    addNumbered(rows, "lin3x3_label_solution_", 1, 3, "QLabel", "lin3x3_solutionWidget");
    addNumbered(rows, "lin3x3_outputLineEdit_solution_", 1, 3, "QLineEdit",
                "lin3x3_solutionWidget");
    // The quadratic page's four input labels and three input fields, all held by qe_inputWidget.
    addNumbered(rows, "qe_label_input", 1, 4, "QLabel", "qe_inputWidget");
    addNumbered(rows, "qe_inputLineEdit", 1, 3, "QLineEdit", "qe_inputWidget");
    return rows;
}

// The look of a run of rich text: family, point size (0: none of its own)
// and QFont weight.
struct Format {
    QString family;
    // Kept as qreal because QTextCharFormat::fontPointSize returns a double. The comparison goes
    // through describe, where arg prints 10.0 as "10".
    qreal pointSize;
    // A QFont weight value as QTextCharFormat::fontWeight reports it, which gives QFont::Normal
    // when the format sets no weight.
    int weight;
};

// Qt reads a CSS font-weight w as the QFont weight w / 8, so 600 gives 75.
constexpr int semiBold = 600 / 8;

// Expected formats for richTextLabels_data. They are compared only through their describe strings,
// never field by field.
const Format shell8{"MS Shell Dlg", 8, QFont::Normal};
const Format shell8Bold{"MS Shell Dlg", 8, semiBold};
const Format shell10{"MS Shell Dlg", 10, QFont::Normal};
const Format shell10Bold{"MS Shell Dlg", 10, semiBold};
const Format shell12{"MS Shell Dlg", 12, QFont::Normal};
const Format shell16{"MS Shell Dlg", 16, QFont::Normal};
// A point size of 0 is what QTextCharFormat::fontPointSize returns when a run sets no size, so
// these runs take the size of the document they are shown in.
const Format sans{"Sans Serif", 0, QFont::Normal};
const Format sans10{"Sans Serif", 10, QFont::Normal};

// A stretch of text in one look. runsOf merges neighbouring fragments with equal describe strings,
// so one Run may cover several fragments of the parsed document.
struct Run {
    Format format;
    QString text;
};
using Paragraph = QVector<Run>;
using RichText = QVector<Paragraph>;

// Text form used both for comparing formats and in failure messages. For example, family "Sans
// Serif", size 10 and weight 75 give "Sans Serif 10pt weight 75".
QString describe(const Format &format)
{
    return QStringLiteral("%1 %2pt weight %3")
        .arg(format.family)
        .arg(format.pointSize)
        .arg(format.weight);
}

// The text is quoted so that leading and trailing spaces, as in "y) = ", stay visible in a failure
// message and count in the comparison.
QString describe(const Run &run)
{
    return QLatin1Char('"') + run.text + QLatin1String("\" in ") + describe(run.format);
}

// Every run of the document, one list entry per run, "|" between paragraphs.
QStringList describe(const RichText &text)
{
    // Two paragraphs of one run each give three entries: the first run, "|", then the second run.
    // The separator is added only once out already holds something.
    QStringList out;
    for (const Paragraph &paragraph : text) {
        if (!out.isEmpty())
            out << QStringLiteral("|");
        // An empty paragraph adds no run entries of its own, only the separator before the next
        // one.
        for (const Run &run : paragraph)
            out << describe(run);
    }
    return out;
}

// Reads every fragment of every block in document order, turning each block into one Paragraph. Qt
// starts a new fragment whenever any character property changes, including ones describe ignores,
// such as colour. Merging fragments with equal describe strings lets the comparison ignore such
// splits and look only at family, size and weight.
RichText runsOf(const QTextDocument &doc)
{
    RichText text;
    // Blocks are walked from begin() until an invalid block. An empty block still adds an empty
    // Paragraph, keeping paragraph counts aligned with toPlainText lines.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Unset properties read as defaults: an empty family, size 0 and weight QFont::Normal.
            // This is why the sans format expects size 0.
            const Run run{{f.fontFamily(), f.fontPointSize(), f.fontWeight()},
                          it.fragment().text()};
            // Merge only with the last run of the same paragraph, so runs never join across
            // blocks. Two bold fragments in a row become one run, but bold, normal, bold stays
            // three runs.
            if (!paragraph.isEmpty() && describe(paragraph.last().format) == describe(run.format))
                paragraph.last().text += run.text;
            else
                paragraph << run;
        }
        // The paragraph is added even when its block held no fragments.
        text << paragraph;
    }
    return text;
}

// Joins each paragraph's runs and separates paragraphs with "\n", the same shape
// QTextDocument::toPlainText gives. richTextLabels compares this first, so a wrong text shows as
// one readable string before the run-by-run comparison.
QString plainText(const RichText &text)
{
    QStringList lines;
    for (const Paragraph &paragraph : text) {
        QString line;
        for (const Run &run : paragraph)
            line += run.text;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Turns one entry of a menu bar, menu or tool bar into its table form. A separator is "-", and an
// action that opens a submenu is named by that menu's objectName, so the Settings menu lists
// "menuSwitch_style".
QString actionEntry(const QAction *action)
{
    if (action->isSeparator())
        return QStringLiteral("-");
    return action->menu() ? action->menu()->objectName() : action->objectName();
}

// A layout item as "name at row,column span rows x columns" (grids) or
// "name" (boxes); spacers as "spacer WxH horizontal|vertical".
QString layoutEntry(QLayout *layout, int index)
{
    // Called only with indexes from 0 to count() - 1, as layoutItems does.
    QLayoutItem *item = layout->itemAt(index);
    QString entry;
    // Widgets and nested layouts are named by objectName, which is how gridLayout10 shows up as an
    // item of gridLayout9.
    if (item->widget()) {
        entry = item->widget()->objectName();
    } else if (item->layout()) {
        entry = item->layout()->objectName();
    } else {
        // The remaining branch expects the item to be a spacer.
        const QSpacerItem *spacer = item->spacerItem();
        const QSizePolicy policy = spacer->sizePolicy();
        // Expanding by Minimum is reported as "horizontal" and Minimum by Expanding as "vertical",
        // the two usual spacer shapes. Any other pair of policies prints "other". For example, a
        // 40x20 spacer that expands in width gives "spacer 40x20 horizontal".
        QString direction = QStringLiteral("other");
        if (policy.horizontalPolicy() == QSizePolicy::Expanding &&
            policy.verticalPolicy() == QSizePolicy::Minimum)
            direction = QStringLiteral("horizontal");
        else if (policy.horizontalPolicy() == QSizePolicy::Minimum &&
                 policy.verticalPolicy() == QSizePolicy::Expanding)
            direction = QStringLiteral("vertical");
        entry = QStringLiteral("spacer %1x%2 %3")
                    .arg(spacer->sizeHint().width())
                    .arg(spacer->sizeHint().height())
                    .arg(direction);
    }
    // Only grid layouts report positions; items of box layouts keep just their name, and their
    // order alone is compared.
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row, column, rows, columns;
        // The index is the one passed to itemAt, so the position read here belongs to the same
        // item that was named above.
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        entry += QStringLiteral(" at %1,%2").arg(row).arg(column);
        // The span is printed only when it is not 1x1. Row 2, column 0, one row by two columns
        // gives "line_2 at 2,0 span 1x2".
        if (rows != 1 || columns != 1)
            entry += QStringLiteral(" span %1x%2").arg(rows).arg(columns);
    }
    return entry;
}

bool takesTabFocus(const QWidget *widget)
{
    // The TabFocus bit is also part of StrongFocus and WheelFocus, so those count as tab stops,
    // while NoFocus and ClickFocus widgets do not. The enabled state is not looked at.
    return widget->focusPolicy() & Qt::TabFocus;
}

// Labels stay in the focus chain between the fields; Tab passes over them.
QWidget *nextTabStop(QWidget *widget)
{
    // Starts with the widget after the given one, so the given widget is returned only if the
    // circular chain comes back round to it.
    do
        widget = widget->nextInFocusChain();
    while (!takesTabFocus(widget));
    return widget;
}

// The widgets under a page that the Tab key can reach, in focus-chain order.
QStringList tabStopsUnder(QWidget *window, QWidget *page)
{
    QStringList names;
    // Walks the circular focus chain once, starting after the window and stopping when it returns
    // to the window. Names come out in chain order, not in geometry or creation order.
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && takesTabFocus(w))
            names << w->objectName();
    return names;
}

// Qt's own helpers inside the form: the "qt_" objects, the main window's
// layout and the tab bar's scroll buttons.
bool isQtHelper(const QObject *object, const QMainWindow *window)
{
    // The tab bar's scroll buttons are recognised by their parent being a QTabBar, and the main
    // window's own layout by identity.
    return object->objectName().startsWith(QLatin1String("qt_")) || object == window->layout() ||
           qobject_cast<const QTabBar *>(object->parent());
}

// Inputs are enabled and keep the default font; outputs start disabled, the
// line edits among them with the output font, the matrix cells without it.
enum class Field { Input, Output, MatrixCell, Expansion };

// Empty when `widget` looks as it does once `showExpected` has put the
// picture it should show in the place of its own, which the widget then
// draws where and as it drew its own; otherwise how it differs. Once
// `removePicture` has taken the picture away the widget must look
// otherwise, or it does not show that picture at all.
QString grabDifference(QWidget *widget, const std::function<void()> &showExpected,
                       const std::function<void()> &removePicture)
{
    // Three grabs: the widget as built, then after showExpected, then after removePicture. The
    // third grab shows whether the picture affects the image at all; without it, an equal first
    // pair would prove nothing.
    const QImage shown = widget->grab().toImage();
    // The callbacks change the widget for good, leaving it without its picture, so callers run
    // this on a window of their own.
    showExpected();
    const QImage expected = widget->grab().toImage();
    removePicture();
    // If the widget looks the same with and without the picture, the picture is not drawn, and
    // that message is returned instead of an image comparison.
    if (widget->grab().toImage() == expected)
        return QStringLiteral("the picture is not drawn");
    // The result of imageDifference is returned as is. Callers treat an empty string as a match.
    return imageDifference(shown, expected);
}

} // namespace

// Declared so QTest::addColumn and QFETCH can hold RichText and Field values in their
// QVariant-based test data.
Q_DECLARE_METATYPE(RichText)
Q_DECLARE_METATYPE(Field)

class TestMainWindowForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Each *_data slot fills the table that the slot of the same name without the suffix runs once
    // per row; QtTest pairs them by name.
    void objectTree_data();
    void objectTree();
    void noObjectOutsideTheTable();
    void windowFrame();
    void geometry_data();
    void geometry();
    void sizeLimits_data();
    void sizeLimits();
    void layoutSpacing_data();
    void layoutSpacing();
    void layoutItems_data();
    void layoutItems();
    void frames_data();
    void frames();
    void fieldsAtStart_data();
    void fieldsAtStart();
    void formulaFields_data();
    void formulaFields();
    void plainTexts_data();
    void plainTexts();
    void richTextLabels_data();
    void richTextLabels();
    void sameLookSameSourceText();
    void startPage();
    void determinantMatricesFit_data();
    void determinantMatricesFit();
    void pagesAndTabs();
    void icons_data();
    void icons();
    void picturesDrawnForTheScreen();
    void tabOrder3x3();
    void defaultFocusOrder_data();
    void defaultFocusOrder();
    void buddies();
    void menuAndToolBarEntries_data();
    void menuAndToolBarEntries();

private:
    // findChild searches all descendants, not just direct children, and returns one match or null.
    // Tests QVERIFY the result before use, and objectTree separately checks that each name is
    // unique.
    template <class T = QObject> T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    // Shared by every test that only reads the form. Tests that show or change a window build
    // their own MainWindow, so this one stays as it was built for the others.
    std::unique_ptr<MainWindow> window;
};

void TestMainWindowForm::initTestCase()
{
    // Built once for the whole run. The order of the test slots therefore cannot affect what the
    // read-only checks see.
    window = std::make_unique<MainWindow>();
}

void TestMainWindowForm::cleanupTestCase()
{
    // Destroys the window and all its children while the test run, and so the application object,
    // still exists.
    window.reset();
}

void TestMainWindowForm::objectTree_data()
{
    // The object name is not a column: it is the row's data tag, which objectTree reads back.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");

    // One row per table entry, 219 in all. qPrintable is safe here because every name is plain
    // ASCII.
    for (const FormObject &row : formObjects())
        QTest::newRow(qPrintable(row.name)) << row.className << row.parent;
}

void TestMainWindowForm::objectTree()
{
    QFETCH(QString, className);
    QFETCH(QString, parent);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // findChildren with a name searches recursively. Requiring exactly one match fails duplicate
    // names, which find would quietly reduce to one.
    const QList<QObject *> found = window->findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    // Compares the exact class name from the meta-object, so a subclass of the expected class
    // fails.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    // Checked before parent() is dereferenced, so a parentless object fails here rather than
    // crashing.
    QVERIFY(found.first()->parent());
    // For a tab page the expected parent is the tab widget's internal stack, as the table rows
    // say.
    QCOMPARE(found.first()->parent()->objectName(), parent);
}

// The window's named objects are the table's, no more and no fewer, apart
// from Qt's own helpers; the style entries have no names.
void TestMainWindowForm::noObjectOutsideTheTable()
{
    // Collecting into a set collapses duplicate rows. If a name were listed twice, the set would
    // hold 218 names and the size check below would fail.
    QSet<QString> table;
    for (const FormObject &row : formObjects())
        table.insert(row.name);

    QSet<QString> seen;
    // Every descendant is visited. Unnamed ones, such as the style entries, and Qt's helpers are
    // skipped before the table lookup.
    for (QObject *object : window->findChildren<QObject *>()) {
        const QString name = object->objectName();
        if (name.isEmpty() || isQtHelper(object, window.get()))
            continue;
        // Fails on the first named object the table does not list, naming it in the message.
        QVERIFY2(table.contains(name), qPrintable(name + " is not in the table"));
        seen.insert(name);
    }
    // Sorted so the failure message lists the differences in a stable order.
    const auto names = [](const QSet<QString> &set) {
        QStringList sorted(set.cbegin(), set.cend());
        sorted.sort();
        return sorted.join(QStringLiteral(", "));
    };
    // Set equality catches names missing from the window as well as extra ones; the message spells
    // out both differences.
    QVERIFY2(seen == table,
             qPrintable(QStringLiteral("missing from the window: ") + names(table - seen) +
                        QStringLiteral("; not in the table: ") + names(seen - table)));
    // Pins the table at 219 distinct names, so an entry dropped from formObjects together with its
    // widget does not pass unnoticed.
    QCOMPARE(table.size(), 219);
    QCOMPARE(seen.size(), 219);
}

void TestMainWindowForm::windowFrame()
{
    QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
    // 559x463 is also the form's minimum and maximum size, as sizeLimits checks.
    QCOMPARE(window->size(), QSize(559, 463));
    // The form's members hide QMainWindow's accessors of the same names.
    QMainWindow *frame = window.get();
    // Called through a QMainWindow pointer, so the comparison is with the widget QMainWindow
    // actually installed as central widget.
    QCOMPARE(frame->centralWidget(), find<QWidget>("centralWidget"));
    QCOMPARE(frame->menuBar(), find<QMenuBar>("menuBar"));

    auto *toolBar = find<QToolBar>("toolBar");
    // toolBarArea is asked of the window that holds the tool bar; Qt::TopToolBarArea means it sits
    // above the central widget.
    QCOMPARE(window->toolBarArea(toolBar), Qt::TopToolBarArea);
    QVERIFY(toolBar->isEnabled());
    QVERIFY(!toolBar->isMovable());
    QCOMPARE(toolBar->orientation(), Qt::Horizontal);
    QCOMPARE(toolBar->iconSize(), QSize(32, 32));
    QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void TestMainWindowForm::geometry_data()
{
    // Rects are in the coordinates of each widget's parent, as QWidget::geometry reports them.
    QTest::addColumn<QRect>("rect");

    QTest::newRow("stackedWidget") << QRect(0, 0, 561, 391);
    QTest::newRow("menuBar") << QRect(0, 0, 559, 31);
    QTest::newRow("line") << QRect(10, 40, 541, 16);
    QTest::newRow("label_question") << QRect(10, 50, 541, 25);
    QTest::newRow("label_welcome") << QRect(10, 10, 511, 34);
    QTest::newRow("widget") << QRect(170, 80, 381, 280);
    QTest::newRow("label_icon") << QRect(17, 77, 171, 291);
    QTest::newRow("widget1") << QRect(10, 0, 281, 31);
    QTest::newRow("linear_stackedWidget") << QRect(9, 29, 541, 351);
    QTest::newRow("lin2x2_inputGroupBox") << QRect(0, 0, 541, 91);
    QTest::newRow("lin2x2_inputWidget") << QRect(90, 20, 381, 61);
    QTest::newRow("lin2x2_outputGroupBox") << QRect(0, 100, 541, 251);
    QTest::newRow("lin2x2_outputWidget") << QRect(10, 20, 521, 25);
    QTest::newRow("lin2x2_solutionWidget") << QRect(110, 100, 301, 101);
    QTest::newRow("lin2x2_label_output_solution_1") << QRect(110, 70, 51, 22);
    QTest::newRow("lin3x3_inputGroupBox") << QRect(0, 0, 541, 121);
    QTest::newRow("lin3x3_inputWidget") << QRect(10, 20, 521, 91);
    QTest::newRow("lin3x3_outputGroupBox") << QRect(0, 130, 541, 221);
    QTest::newRow("lin3x3_outputWidget1") << QRect(10, 20, 521, 25);
    QTest::newRow("lin3x3_outputTabWidget") << QRect(10, 50, 521, 161);
    // The four determinant containers share one rect: each sits in its own tab page at the same
    // place.
    for (int d = 0; d < 4; ++d)
        QTest::newRow(qPrintable(QStringLiteral("lin3x3_D%1_outputWidget").arg(d)))
            << QRect(10, 10, 491, 111);
    QTest::newRow("lin3x3_solutionWidget") << QRect(90, 20, 341, 91);
    QTest::newRow("qe_outputGroupBox") << QRect(10, 80, 541, 301);
    QTest::newRow("qe_outputWidget") << QRect(11, 18, 511, 271);
    QTest::newRow("qe_inputGroupBox") << QRect(10, 10, 541, 61);
    QTest::newRow("qe_inputWidget") << QRect(70, 20, 409, 31);
}

void TestMainWindowForm::geometry()
{
    QFETCH(QRect, rect);

    // The row tag is the widget name; QVERIFY stops the row before a null widget is used.
    auto *widget = find<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    // Read from the shared window as built, so these are the geometries set on the form.
    QCOMPARE(widget->geometry(), rect);
}

void TestMainWindowForm::sizeLimits_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // A minimum of 0x0 and a maximum of QWIDGETSIZE_MAX in both directions are QWidget's defaults,
    // so these rows check that only the listed limit is set.
    const QSize none(0, 0);
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Equal minimum and maximum mean the window cannot be resized.
    QTest::newRow("MainWindow") << QSize(559, 463) << QSize(559, 463);
    QTest::newRow("tbtnLinear") << QSize(161, 31) << unlimited;
    QTest::newRow("tbtnQuadratic") << QSize(161, 31) << unlimited;
    QTest::newRow("label_example_linear") << none << QSize(131, 76);
    QTest::newRow("label_example_quadratic") << none << QSize(131, 39);
    // Only the width is capped, at 61; the height keeps the default maximum.
    QTest::newRow("qe_outputLineEdit_formula1_1") << none << QSize(61, QWIDGETSIZE_MAX);
    // Adds 36 rows, one per determinant cell, each fixed at 41x20, the size determinantMatricesFit
    // also expects once the window is shown.
    for (int d = 0; d < 4; ++d)
        for (int n = 1; n <= 9; ++n)
            QTest::newRow(qPrintable(QStringLiteral("lin3x3_outputLineEdit_D%1_%2").arg(d).arg(n)))
                << QSize(41, 20) << QSize(41, 20);
}

void TestMainWindowForm::sizeLimits()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // The window itself is not among its own descendants, so find cannot return it and it is
    // picked by name.
    auto *widget = name == QLatin1String("MainWindow") ? window.get() : find<QWidget>(name);
    QVERIFY(widget);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

void TestMainWindowForm::layoutSpacing_data()
{
    QTest::addColumn<QString>("name");

    // Picks rows whose class ends in "Layout", giving 16 layouts: the 12 literal ones and
    // gridLayout4 to gridLayout7.
    for (const FormObject &row : formObjects())
        if (row.className.endsWith(QLatin1String("Layout")))
            QTest::newRow(qPrintable(row.name)) << row.name;
}

void TestMainWindowForm::layoutSpacing()
{
    QFETCH(QString, name);

    auto *layout = find<QLayout>(name);
    QVERIFY(layout);
    // For a grid, spacing() returns -1 when horizontal and vertical spacing differ, so 6 here
    // means both are 6.
    QCOMPARE(layout->spacing(), 6);
    // Zero margins on every layout of the form.
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
}

// The items of each layout in the order they were added, which is also the
// order the widgets were created in.
void TestMainWindowForm::layoutItems_data()
{
    QTest::addColumn<QStringList>("items");

    // Two spacer sizes: 40x20 in the 2x2 result row and the matrix selector, 31x20 in the 3x3
    // result row.
    const QString hSpacer40 = QStringLiteral("spacer 40x20 horizontal");
    const QString hSpacer31 = QStringLiteral("spacer 31x20 horizontal");
    // Grid items are listed in the order they were added, not by position, which is why line_2 at
    // row 2 comes first.
    QTest::newRow("gridLayout") << QStringList{"line_2 at 2,0 span 1x2",
                                               "tbtnLinear at 0,0",
                                               "tbtnQuadratic at 3,0",
                                               "label_example_linear at 0,1",
                                               "label_quadratic_comment at 4,0 span 1x2",
                                               "label_example_quadratic at 3,1",
                                               "label_linear_comment at 1,0 span 1x2"};
    QTest::newRow("hboxLayout") << QStringList{"label_matrix",          hSpacer40,
                                               "matrix2x2_radioButton", hSpacer40,
                                               "matrix3x3_radioButton", hSpacer40};
    // The ten items of the 2x2 input grid. Fields sit in columns 0, 2 and 4 and labels in columns
    // 1 and 3, on two rows.
    QTest::newRow("gridLayout1") << QStringList{
        "lin2x2_inputLineEdit1 at 0,0", "lin2x2_inputLineEdit5 at 1,2",
        "lin2x2_inputLineEdit6 at 1,4", "lin2x2_inputLineEdit3 at 0,4",
        "lin2x2_label_input1 at 0,1",   "lin2x2_label_input2 at 0,3",
        "lin2x2_label_input4 at 1,3",   "lin2x2_label_input3 at 1,1",
        "lin2x2_inputLineEdit2 at 0,2", "lin2x2_inputLineEdit4 at 1,0"};
    QTest::newRow("hboxLayout1") << QStringList{
        "lin2x2_label_output1",    hSpacer40, "lin2x2_label_output2",
        "lin2x2_outputLineEdit_x", hSpacer40, "lin2x2_label_output3",
        "lin2x2_outputLineEdit_y", hSpacer40};
    QTest::newRow("gridLayout2") << QStringList{
        "lin2x2_label_output_solution_2 at 0,0",   "lin2x2_outputLineEdit_solution_D at 0,1",
        "lin2x2_outputLineEdit_solution_y at 2,1", "lin2x2_label_output_solution_5 at 2,0",
        "lin2x2_outputLineEdit_solution_x at 1,1", "lin2x2_label_output_solution_6 at 2,2",
        "lin2x2_label_output_solution_4 at 1,2",   "lin2x2_label_output_solution_3 at 1,0"};
    // The 3x3 input grid holds 21 items in three rows. Fields sit in columns 0, 2, 4 and 6 and
    // labels in columns 1, 3 and 5.
    QTest::newRow("gridLayout3") << QStringList{
        "label_input2 at 0,3",    "label_input4 at 1,1",    "inputLineEdit09 at 2,0",
        "inputLineEdit08 at 1,6", "label_input8 at 2,3",    "label_input7 at 2,1",
        "inputLineEdit12 at 2,6", "label_input9 at 2,5",    "inputLineEdit11 at 2,4",
        "inputLineEdit05 at 1,0", "inputLineEdit06 at 1,2", "label_input1 at 0,1",
        "inputLineEdit03 at 0,4", "inputLineEdit07 at 1,4", "inputLineEdit02 at 0,2",
        "label_input6 at 1,5",    "inputLineEdit01 at 0,0", "label_input3 at 0,5",
        "label_input5 at 1,3",    "inputLineEdit10 at 2,2", "inputLineEdit04 at 0,6"};
    QTest::newRow("hboxLayout2") << QStringList{"label_output1",   hSpacer31, "label_output2",
                                                "outputLineEdit1", hSpacer31, "label_output3",
                                                "outputLineEdit2", hSpacer31, "label_output4",
                                                "outputLineEdit3", hSpacer31};
    // The four determinant grids match item for item apart from the d-dependent names, so one list
    // serves all four.
    for (int d = 0; d < 4; ++d) {
        // For d = 2, cell(3, "0,4") gives "lin3x3_outputLineEdit_D2_3 at 0,4".
        const auto cell = [d](int n, const char *at) {
            return QStringLiteral("lin3x3_outputLineEdit_D%1_%2 at %3")
                .arg(d)
                .arg(n)
                .arg(QLatin1String(at));
        };
        // Rows 0, 2 and 4 hold the cells and rows 1 and 3 the vertical spacers. The labels and
        // lines span all five rows, and the text browser spans rows 1 to 3 of column 7.
        QTest::newRow(qPrintable(QStringLiteral("gridLayout%1").arg(4 + d)))
            << QStringList{"spacer 141x21 vertical at 3,2 span 1x3",
                           QStringLiteral("lin3x3_label_D%1_2 at 0,6 span 5x1").arg(d),
                           QStringLiteral("line_%1 at 0,1 span 5x1").arg(4 + 2 * d),
                           "spacer 141x21 vertical at 1,2 span 1x3",
                           QStringLiteral("lin3x3_label_D%1_1 at 0,0 span 5x1").arg(d),
                           cell(3, "0,4"),
                           cell(8, "4,3"),
                           QStringLiteral("lin3x3_outputTextBrowser_D%1 at 1,7 span 3x1").arg(d),
                           cell(5, "2,3"),
                           cell(7, "4,2"),
                           cell(2, "0,3"),
                           cell(1, "0,2"),
                           cell(9, "4,4"),
                           QStringLiteral("line_%1 at 0,5 span 5x1").arg(5 + 2 * d),
                           cell(4, "2,2"),
                           cell(6, "2,4"),
                           "spacer 241x20 vertical at 4,7",
                           "spacer 241x20 vertical at 0,7"};
    }
    QTest::newRow("gridLayout8") << QStringList{
        "lin3x3_outputLineEdit_solution_2 at 1,1", "lin3x3_label_solution_1 at 0,0",
        "lin3x3_label_solution_2 at 1,0",          "lin3x3_outputLineEdit_solution_3 at 2,1",
        "lin3x3_outputLineEdit_solution_1 at 0,1", "lin3x3_label_solution_3 at 2,0"};
    // The quadratic output grid holds the nested gridLayout10 as an item, named by its objectName.
    QTest::newRow("gridLayout9") << QStringList{"qe_outputLineEdit_interval_rising at 3,4",
                                                "qe_label_output_formula1 at 0,0",
                                                "qe_label_output_root2 at 5,3",
                                                "qe_label_output_interval_falling at 2,0 span 1x4",
                                                "qe_label_output_root1 at 4,3",
                                                "gridLayout10 at 0,1 span 1x4",
                                                "qe_outputLineEdit_interval_falling at 2,4",
                                                "qe_label_output_interval_rising at 3,0 span 1x4",
                                                "qe_outputLineEdit_root2 at 5,4",
                                                "qe_outputLineEdit_vertex at 1,4",
                                                "qe_outputLineEdit_root1 at 4,4",
                                                "spacer 139x51 horizontal at 4,2 span 2x1",
                                                "qe_label_output_roots at 4,0 span 1x2",
                                                "qe_label_output_vertex at 1,0"};
    QTest::newRow("gridLayout10") << QStringList{
        "hboxLayout3 at 0,1", "qe_label_output_formula2 at 0,0 span 3x1", "line_3 at 1,1",
        "qe_outputLineEdit_formula2 at 2,1"};
    // The formula field, the sign label and the second formula field in a row; formulaFields
    // checks how the two fields align towards the label.
    QTest::newRow("hboxLayout3") << QStringList{
        "qe_outputLineEdit_formula1_1", "qe_label_output_formula3", "qe_outputLineEdit_formula1_2"};
    QTest::newRow("hboxLayout4") << QStringList{
        "qe_label_input1", "qe_inputLineEdit1", "qe_label_input2", "qe_inputLineEdit2",
        "qe_label_input3", "qe_inputLineEdit3", "qe_label_input4"};
}

void TestMainWindowForm::layoutItems()
{
    QFETCH(QStringList, items);

    auto *layout = find<QLayout>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(layout);
    QStringList actual;
    // Item indexes run from 0 to count() - 1 in the order items were added, matching the expected
    // lists.
    for (int i = 0; i < layout->count(); ++i)
        actual << layoutEntry(layout, i);
    QCOMPARE(actual, items);
}

void TestMainWindowForm::frames_data()
{
    // The shape is stored as int so the data column needs no metatype registration for
    // QFrame::Shape.
    QTest::addColumn<int>("shape");

    // A QStackedWidget is a QFrame, so its frame settings are checked here as well.
    QTest::newRow("stackedWidget") << int(QFrame::NoFrame);
    QTest::newRow("line") << int(QFrame::HLine);
    QTest::newRow("line_2") << int(QFrame::HLine);
    QTest::newRow("line_3") << int(QFrame::HLine);
    // line_4 to line_11 are the two vertical lines of each determinant tab.
    for (int n = 4; n <= 11; ++n)
        QTest::newRow(qPrintable(QStringLiteral("line_%1").arg(n))) << int(QFrame::VLine);
}

void TestMainWindowForm::frames()
{
    QFETCH(int, shape);

    auto *frame = find<QFrame>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(frame);
    // Cast to int to match the data column's type.
    QCOMPARE(int(frame->frameShape()), shape);
    QCOMPARE(frame->frameShadow(), QFrame::Plain);
    QCOMPARE(frame->lineWidth(), 1);
}

void TestMainWindowForm::fieldsAtStart_data()
{
    QTest::addColumn<Field>("kind");
    QTest::addColumn<QString>("text");

    // Rows without a given text expect an empty field.
    const auto add = [](const QString &name, Field kind, const QString &text = QString()) {
        QTest::newRow(qPrintable(name)) << kind << text;
    };
    for (int n = 1; n <= 6; ++n)
        add(QStringLiteral("lin2x2_inputLineEdit%1").arg(n), Field::Input);
    // Only the 3x3 inputs start with "0"; the 2x2 and quadratic inputs start empty.
    for (int n = 1; n <= 12; ++n)
        add(QStringLiteral("inputLineEdit%1").arg(n, 2, 10, QLatin1Char('0')), Field::Input, "0");
    for (int n = 1; n <= 3; ++n)
        add(QStringLiteral("qe_inputLineEdit%1").arg(n), Field::Input);
    // The 19 result fields of the three pages, which are expected disabled and with their own
    // font.
    for (const char *name :
         {"lin2x2_outputLineEdit_x", "lin2x2_outputLineEdit_y", "lin2x2_outputLineEdit_solution_D",
          "lin2x2_outputLineEdit_solution_x", "lin2x2_outputLineEdit_solution_y", "outputLineEdit1",
          "outputLineEdit2", "outputLineEdit3", "lin3x3_outputLineEdit_solution_1",
          "lin3x3_outputLineEdit_solution_2", "lin3x3_outputLineEdit_solution_3",
          "qe_outputLineEdit_formula1_1", "qe_outputLineEdit_formula1_2",
          "qe_outputLineEdit_formula2", "qe_outputLineEdit_vertex",
          "qe_outputLineEdit_interval_falling", "qe_outputLineEdit_interval_rising",
          "qe_outputLineEdit_root1", "qe_outputLineEdit_root2"})
        add(name, Field::Output);
    // Per determinant: nine cells that start disabled without a font of their own, and the text
    // browser for its expansion.
    for (int d = 0; d < 4; ++d) {
        for (int n = 1; n <= 9; ++n)
            add(QStringLiteral("lin3x3_outputLineEdit_D%1_%2").arg(d).arg(n), Field::MatrixCell);
        add(QStringLiteral("lin3x3_outputTextBrowser_D%1").arg(d), Field::Expansion);
    }
}

void TestMainWindowForm::fieldsAtStart()
{
    QFETCH(Field, kind);
    QFETCH(QString, text);

    auto *field = find<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(field);
    // Only inputs start enabled. Outputs, matrix cells and expansions all start disabled.
    QCOMPARE(field->isEnabled(), kind == Field::Input);
    // Line edits, inputs included, are checked for their text and for not being read-only, so
    // outputs are blocked by being disabled, not by the read-only flag.
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        QCOMPARE(edit->text(), text);
        QVERIFY(!edit->isReadOnly());
    } else {
        // Any other field must be one of the text browsers of the Expansion rows.
        auto *browser = qobject_cast<QTextBrowser *>(field);
        QVERIFY(browser);
        QCOMPARE(browser->toPlainText(), QString());
        // The empty document still holds a first block whose character format fixes the family and
        // the 8-point size text will start in.
        const QTextCharFormat f = browser->document()->firstBlock().charFormat();
        QCOMPARE(f.fontFamily(), QStringLiteral("MS Shell Dlg"));
        QCOMPARE(f.fontPointSize(), 8.0);
    }

    // WA_SetFont is set only when a font was set on the widget itself, so outputs have one and
    // inputs, cells and browsers inherit theirs.
    QCOMPARE(field->testAttribute(Qt::WA_SetFont), kind == Field::Output);
    if (kind == Field::Output) {
        const QFont font = field->font();
        QCOMPARE(font.family(), QStringLiteral("MS Shell Dlg"));
        // Output fields use 11 points at normal weight with no italic, underline or strike-out.
        QCOMPARE(font.pointSize(), 11);
        QCOMPARE(font.weight(), int(QFont::Normal));
        QVERIFY(!font.italic());
        QVERIFY(!font.underline());
        QVERIFY(!font.strikeOut());
    }
}

void TestMainWindowForm::formulaFields_data()
{
    QTest::addColumn<int>("alignment");

    // The first formula field is right-aligned and the second left-aligned, so both hug the sign
    // label between them in hboxLayout3; the third field is centred.
    QTest::newRow("qe_outputLineEdit_formula1_1") << int(Qt::AlignRight);
    QTest::newRow("qe_outputLineEdit_formula1_2") << int(Qt::AlignLeft);
    QTest::newRow("qe_outputLineEdit_formula2") << int(Qt::AlignHCenter);
}

void TestMainWindowForm::formulaFields()
{
    QFETCH(int, alignment);

    auto *edit = find<QLineEdit>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(edit);
    // Masking with AlignHorizontal_Mask drops the vertical flags, so only the horizontal alignment
    // is compared.
    QCOMPARE(int(edit->alignment() & Qt::AlignHorizontal_Mask), alignment);
}

void TestMainWindowForm::plainTexts_data()
{
    QTest::addColumn<QString>("object");
    // Kept as a QByteArray because QObject::property takes the property name as a char pointer.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");

    const auto add = [](const char *object, const char *property, const char *text) {
        // The tag is the object name; the texts are read as UTF-8.
        QTest::newRow(object) << QString::fromLatin1(object) << QByteArray(property)
                              << QString::fromUtf8(text);
    };
    add("MainWindow", "windowTitle", "Zeqa");
    add("actionClear", "text", "Clear");
    add("actionSolve", "text", "Solve");
    add("actionExportTXT", "text", "Export TXT");
    add("actionExportHTML", "text", "Export HTML");
    add("actionHelp", "text", "Handbook");
    add("actionChange_language", "text", "Change language");
    add("actionMenu", "text", "Menu");
    add("actionQuit", "text", "Quit");
    add("actionAbout", "text", "About");
    add("tbtnLinear", "text", "Linear equations");
    add("tbtnQuadratic", "text", "Quadratic equation");
    // The logo label's text is expected empty; startPage checks that it shows a picture instead.
    add("label_icon", "text", "");
    add("matrix2x2_radioButton", "text", "2 by 2");
    add("matrix3x3_radioButton", "text", "3 by 3");
    add("lin2x2_inputGroupBox", "title", "Input");
    add("lin2x2_outputGroupBox", "title", "Output");
    add("lin3x3_inputGroupBox", "title", "Input");
    add("lin3x3_outputGroupBox", "title", "Output");
    add("qe_outputGroupBox", "title", "Output");
    add("qe_inputGroupBox", "title", "Input");
    add("menuFile", "title", "File");
    add("menuEquation", "title", "Equation");
    add("menuSettings", "title", "Settings");
    add("menuSwitch_style", "title", "Switch style");
    add("menuHelp", "title", "Help");
}

void TestMainWindowForm::plainTexts()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QString, text);

    // find defaults to QObject, so actions, which are not widgets, are found too; the window
    // itself is taken directly.
    QObject *target = object == QLatin1String("MainWindow") ? window.get() : find(object);
    QVERIFY(target);
    // Read through the meta-object property system, so title, text and windowTitle are all
    // compared as QVariant strings.
    QCOMPARE(target->property(property.constData()).toString(), text);
}

void TestMainWindowForm::richTextLabels_data()
{
    QTest::addColumn<RichText>("expected");

    const auto add = [](const QString &name, const RichText &text) {
        QTest::newRow(qPrintable(name)) << text;
    };
    // One paragraph with one run in one format.
    const auto plain = [&](const QString &name, const Format &format, const QString &text) {
        add(name, {{{format, text}}});
    };
    // One paragraph per string, all in the same format, so the number of lines is part of the
    // expectation.
    const auto lines = [&](const QString &name, const Format &format, const QStringList &texts) {
        RichText text;
        for (const QString &line : texts)
            text << Paragraph{{format, line}};
        add(name, text);
    };

    plain("label_welcome", shell16, "Welcome to Zeqa");
    plain("label_question", shell10, "What kind of mathematical problem would you like to solve?");
    // Four paragraphs: a bold heading in the larger size, then three equations in the sans format
    // at 10 points.
    add("label_example_linear", {{{shell10Bold, "Example:"}},
                                 {{sans10, "5x - y + z = 4"}},
                                 {{sans10, "2x + y - 3z = 8"}},
                                 {{sans10, "x - 2y + 5z = -7"}}});
    // Trailing spaces are part of the expected runs and are compared, because runs are quoted in
    // describe.
    lines("label_linear_comment", shell10,
          {"Solve a system of 2 or 3 simultaneous equations ",
           "with 2 or 3 unknown variables - display the whole ", "procedure and the results."});
    lines("label_quadratic_comment", shell10,
          {"Solve a quadratic equation/function, display",
           "the position of the vertex of the function's", "graph..."});
    add("label_example_quadratic",
        {{{shell10Bold, "Example:"}}, {{shell10, QString::fromUtf8("y = x\u00b2 + 3x - 2")}}});

    plain("label_matrix", shell8Bold, "Matrix:");
    plain("lin2x2_label_input1", shell8, "x + (");
    plain("lin2x2_label_input2", shell8, "y) = ");
    plain("lin2x2_label_input3", shell8, "x + (");
    plain("lin2x2_label_input4", shell8, "y) = ");
    plain("lin2x2_label_output1", shell8, "Results:");
    plain("lin2x2_label_output2", shell8, "x = ");
    plain("lin2x2_label_output3", shell8, "y = ");
    plain("lin2x2_label_output_solution_1", shell8, "Solution:");
    plain("lin2x2_label_output_solution_2", shell8, "D = ");
    plain("lin2x2_label_output_solution_3", shell8, "x = (");
    plain("lin2x2_label_output_solution_4", shell8, ") / D");
    plain("lin2x2_label_output_solution_5", shell8, "y = (");
    plain("lin2x2_label_output_solution_6", shell8, ") / D");
    // Cycles through the three texts: n = 1 gives "x + (", n = 2 "y) + (", n = 3 "z) =", and n = 4
    // starts again with "x + (".
    for (int n = 1; n <= 9; ++n) {
        const char *texts[] = {"x + (", "y) + (", "z) ="};
        plain(QStringLiteral("label_input%1").arg(n), sans, texts[(n - 1) % 3]);
    }
    plain("label_output1", sans, "Results: ");
    plain("label_output2", sans, "x = ");
    plain("label_output3", sans, "y = ");
    plain("label_output4", sans, "z = ");
    plain("lin3x3_label_D0_1", shell8, "D = ");
    // The first label of each tab: "D = " for the main determinant, then "D1 = " to "D3 = " for d
    // = 1 to 3.
    for (int d = 1; d < 4; ++d)
        plain(QStringLiteral("lin3x3_label_D%1_1").arg(d), shell8, QStringLiteral("D%1 = ").arg(d));
    for (int d = 0; d < 4; ++d)
        plain(QStringLiteral("lin3x3_label_D%1_2").arg(d), shell8, " = ");
    plain("lin3x3_label_solution_1", shell8, "x = D1 / D = ");
    plain("lin3x3_label_solution_2", shell8, "y = D2 / D = ");
    plain("lin3x3_label_solution_3", shell8, "z = D3 / D = ");

    // Three runs in one paragraph with only the middle one bold. Each run must keep its own
    // weight, since neighbours merge only when they look alike.
    add("qe_label_output_formula1",
        {{{shell8, "The "}, {shell8Bold, "quadratic formula"}, {shell8, ":"}}});
    plain("qe_label_output_formula2", shell8, "x1,2 = ");
    // The one label at 12 points, the sign between the two formula fields.
    plain("qe_label_output_formula3", shell12, QString::fromUtf8("\u00b1 \u221a"));
    add("qe_label_output_vertex",
        {{{shell8, "The "}, {shell8Bold, "vertex"}, {shell8, " of the parabola:"}}});
    add("qe_label_output_interval_falling", {{{shell8, "The function is "},
                                              {shell8Bold, "falling"},
                                              {shell8, " (descending) at the interval of:"}}});
    add("qe_label_output_interval_rising", {{{shell8, "The function is "},
                                             {shell8Bold, "rising"},
                                             {shell8, " (ascending) at the interval of:"}}});
    add("qe_label_output_roots",
        {{{shell8, "The "}, {shell8Bold, "roots"}, {shell8, " (solutions) of the function:"}}});
    plain("qe_label_output_root1", shell8, "x1 = ");
    plain("qe_label_output_root2", shell8, "x2 = ");
    plain("qe_label_input1", shell8, "y = ");
    plain("qe_label_input2", shell8, QString::fromUtf8("x\u00b2 + ("));
    plain("qe_label_input3", shell8, "x) + (");
    plain("qe_label_input4", shell8, ")");
}

void TestMainWindowForm::richTextLabels()
{
    QFETCH(RichText, expected);

    auto *label = find<QLabel>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    // Each of these labels must hold rich text; plain text would not carry the run formats being
    // compared.
    QVERIFY(Qt::mightBeRichText(label->text()));
    QTextDocument doc;
    // Parsed into a fresh document, so the runs reflect only the formats written in the label's
    // HTML, not the label's own font.
    doc.setHtml(label->text());
    // Plain text is compared first so a wrong word fails with a readable message before the
    // run-by-run check.
    QCOMPARE(doc.toPlainText(), plainText(expected));
    QCOMPARE(describe(runsOf(doc)), describe(expected));
    // Every block must carry zero margins and indents, so the HTML adds no spacing or indentation
    // around the text.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat f = block.blockFormat();
        QCOMPARE(f.topMargin() + f.bottomMargin() + f.leftMargin() + f.rightMargin(), 0.0);
        QCOMPARE(f.indent(), 0);
        QCOMPARE(f.textIndent(), 0.0);
    }
}

// The catalogue is keyed by source text: labels that look alike must share
// one source text, except on the quadratic page, whose documents have their
// own base font.
void TestMainWindowForm::sameLookSameSourceText()
{
    // Labels under this page get a distinct key, so they are grouped apart from same-looking
    // labels elsewhere.
    auto *quadraticPage = find<QWidget>("kvadfPage");
    QHash<QString, QLabel *> firstWithLook;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // Labels with no text, such as the logo label, are skipped.
        if (label->text().isEmpty())
            continue;
        QTextDocument doc;
        doc.setHtml(label->text());
        // The key is every run's description joined with spaces. For example, two labels reading
        // "x = " in one format share a key and must hold identical HTML.
        const QString look = describe(runsOf(doc)).join(QLatin1Char(' ')) +
                             (quadraticPage->isAncestorOf(label) ? " (quadratic page)" : "");
        // A reference into the hash: the first lookup inserts a null entry, which the next line
        // fills with the first label of that look.
        QLabel *&first = firstWithLook[look];
        if (!first)
            first = label;
        // Compares HTML source, not parsed output, so two sources that render the same but differ
        // in markup fail here.
        QVERIFY2(first->text() == label->text(),
                 qPrintable(first->objectName() + " and " + label->objectName()));
    }
}

void TestMainWindowForm::determinantMatricesFit_data()
{
    QTest::addColumn<QString>("style");
    // One row per style name; the row tag is the name itself.
    for (const char *style : {"plastique", "Fusion", "Windows", "cleanlooks", "motif", "cde"})
        QTest::newRow(style) << QString::fromLatin1(style);
}

// The expansion field would ask for more height than the fixed container
// has, squeezing the matrix rows; it takes the height the rows leave it.
void TestMainWindowForm::determinantMatricesFit()
{
    QFETCH(QString, style);
    // inUse lives until the end of the function, so the window below is built, shown and measured
    // while it exists.
    const StyleInUse inUse(style);
    // A window of its own, so showing it under each style leaves the shared window untouched.
    MainWindow shown;
    QVERIFY(showOnScreen(&shown));
    for (int d = 0; d < 4; ++d) {
        auto *container = child<QWidget>(&shown, QStringLiteral("lin3x3_D%1_outputWidget").arg(d));
        // Forces the layout to compute geometries now instead of waiting for the event loop.
        container->layout()->activate();
        // The cells and the browser are children of the container, so their geometries are in the
        // same coordinates as this rect.
        const QRect inside(QPoint(0, 0), container->size());
        for (int n = 1; n <= 9; ++n) {
            auto *cell = child<QLineEdit>(
                &shown, QStringLiteral("lin3x3_outputLineEdit_D%1_%2").arg(d).arg(n));
            // Each cell must stay exactly 41x20 under every style, its minimum and maximum size,
            // after the layout runs.
            QCOMPARE(cell->size(), QSize(41, 20));
            QVERIFY2(inside.contains(cell->geometry()), qPrintable(cell->objectName()));
        }
        auto *browser =
            child<QTextBrowser>(&shown, QStringLiteral("lin3x3_outputTextBrowser_D%1").arg(d));
        // The browser must fit inside the container too, which holds only when it takes the height
        // the cell rows leave.
        QVERIFY(inside.contains(browser->geometry()));
    }
}

void TestMainWindowForm::startPage()
{
    for (const char *name : {"label_example_linear", "label_example_quadratic"}) {
        // Both example labels are fixed in size with no stretch, so the grid cannot grow or shrink
        // them.
        const QSizePolicy policy = find<QWidget>(name)->sizePolicy();
        QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(policy.verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(policy.horizontalStretch(), 0);
        QCOMPARE(policy.verticalStretch(), 0);
    }
    for (const char *name : {"tbtnLinear", "tbtnQuadratic"})
        QCOMPARE(find<QToolButton>(name)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    // The empty text of the text step must leave the logo shown, the file
    // itself on a screen of 96 dpi, drawn for the screen on any other.
    auto *logo = find<QLabel>("label_icon");
    // Taken by value, so the check does not depend on the label keeping a pixmap pointer alive.
    const QPixmap logoPicture = logo->pixmap(Qt::ReturnByValue);
    QVERIFY(!logoPicture.isNull());
    verifyPictureForTheScreen(logo, QStringLiteral(":/images/images/zeqa.png"));
    // Centred both horizontally and vertically.
    QCOMPARE(logo->alignment(), Qt::Alignment(Qt::AlignCenter));
}

void TestMainWindowForm::pagesAndTabs()
{
    // Lists a stacked widget's pages in index order by object name.
    const auto pageNames = [](QStackedWidget *stack) {
        QStringList names;
        for (int i = 0; i < stack->count(); ++i)
            names << stack->widget(i)->objectName();
        return names;
    };
    auto *stack = find<QStackedWidget>("stackedWidget");
    QCOMPARE(pageNames(stack), (QStringList{"selectionPage", "zeqaPage", "kvadfPage"}));
    // The window opens on the start page, index 0.
    QCOMPARE(stack->currentIndex(), 0);
    auto *linearStack = find<QStackedWidget>("linear_stackedWidget");
    QCOMPARE(pageNames(linearStack), (QStringList{"matrix_2x2_page", "matrix_3x3_page"}));
    // The linear page opens on the 3x3 matrix, index 1, and the radio buttons agree: 3x3 checked,
    // 2x2 not.
    QCOMPARE(linearStack->currentIndex(), 1);
    QVERIFY(!find<QRadioButton>("matrix2x2_radioButton")->isChecked());
    QVERIFY(find<QRadioButton>("matrix3x3_radioButton")->isChecked());

    auto *tabs = find<QTabWidget>("lin3x3_outputTabWidget");
    QStringList tabPages, titles;
    // Pages and titles are read per index, so a page paired with the wrong title fails.
    for (int i = 0; i < tabs->count(); ++i) {
        tabPages << tabs->widget(i)->objectName();
        titles << tabs->tabText(i);
    }
    QCOMPARE(tabPages, (QStringList{"tab_D0", "tab_D1", "tab_D2", "tab_D3", "tab_solution"}));
    QCOMPARE(titles, (QStringList{"Main determinant", "1st determinant", "2nd determinant",
                                  "3rd determinant", "Solution"}));
    // The main determinant tab, index 0, is current at start.
    QCOMPARE(tabs->currentIndex(), 0);
}

void TestMainWindowForm::icons_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("file");

    const auto add = [](const char *object, const char *property, const char *file) {
        QTest::newRow(object) << QString::fromLatin1(object) << QByteArray(property)
                              << QString::fromLatin1(file);
    };
    // File names are relative to the ":/images/images/" resource folder that icons prepends.
    add("MainWindow", "windowIcon", "zeqa.png");
    add("actionClear", "icon", "filenew.png");
    add("actionSolve", "icon", "button_ok.png");
    add("actionExportTXT", "icon", "txt.png");
    add("actionExportHTML", "icon", "html.png");
    add("actionHelp", "icon", "contents.png");
    add("actionChange_language", "icon", "locale.png");
    add("actionMenu", "icon", "gohome.png");
    add("actionQuit", "icon", "fileclose.png");
    add("actionAbout", "icon", "zeqa.png");
    add("tbtnLinear", "icon", "math_matrix.png");
    add("tbtnQuadratic", "icon", "math_lsub.png");
    add("menuSwitch_style", "icon", "looknfeel.png");
}

void TestMainWindowForm::icons()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QString, file);

    QObject *target = object == QLatin1String("MainWindow") ? window.get() : find(object);
    QVERIFY(target);
    // The property's QVariant is converted to a QIcon; a null icon fails before the pixel
    // comparison.
    const QIcon icon = target->property(property.constData()).value<QIcon>();
    QVERIFY(!icon.isNull());
    const QIcon expected(QStringLiteral(":/images/images/") + file);
    // Compared pixel by pixel at 32x32, the tool bar's icon size, so any icon built from the same
    // file matches even when it is a different QIcon object.
    QCOMPARE(icon.pixmap(32, 32).toImage(), expected.pixmap(32, 32).toImage());
}

// The logo and the tool-bar icons are drawn as the screen should show them
// (pictureForTheScreen): on a screen of a whole factor above 1 from the
// variant made for it, not from the 1x file enlarged, pixel by pixel or
// smoothly. Run at such densities and between them by run-at-dpi.sh
// (tests/CMakeLists.txt).
void TestMainWindowForm::picturesDrawnForTheScreen()
{
    // A window of its own, because grabDifference leaves the logo cleared and the icon replaced.
    MainWindow shown;
    QVERIFY(showOnScreen(&shown));

    auto *logo = child<QLabel>(&shown, "label_icon");
    // The expected logo is the picture pictureForTheScreen makes from the same resource file;
    // afterwards clear() removes it for the third grab.
    const QString logoDifference = grabDifference(
        logo,
        [logo] {
            logo->setPixmap(pictureForTheScreen(QStringLiteral(":/images/images/zeqa.png")));
        },
        [logo] { logo->clear(); });
    // An empty difference means the shown logo matched the expected picture and the picture
    // visibly mattered.
    QVERIFY2(logoDifference.isEmpty(), qPrintable(logoDifference));

    // On a page, where the tool bar's commands are enabled. A blank picture of
    // the icon's size leaves the button's text where it was.
    child<QToolButton>(&shown, "tbtnLinear")->click();
    // widgetForAction returns the button the tool bar made for the action; the cast must give a
    // QToolButton for the icon to be set on it.
    auto *solve = qobject_cast<QToolButton *>(
        child<QToolBar>(&shown, "toolBar")->widgetForAction(child<QAction>(&shown, "actionSolve")));
    QVERIFY(solve);
    QVERIFY(solve->isEnabled());
    QPixmap blank(solve->iconSize());
    blank.fill(Qt::transparent);
    const QString iconDifference = grabDifference(
        solve,
        [solve] {
            solve->setIcon(
                QIcon(pictureForTheScreen(QStringLiteral(":/images/images/button_ok.png"))));
        },
        [&] { solve->setIcon(QIcon(blank)); });
    QVERIFY2(iconDifference.isEmpty(), qPrintable(iconDifference));
}

void TestMainWindowForm::tabOrder3x3()
{
    QStringList chain;
    // Builds the 12 zero-padded input names, inputLineEdit01 to inputLineEdit12, then appends the
    // three result fields.
    for (int n = 1; n <= 12; ++n)
        chain << QStringLiteral("inputLineEdit%1").arg(n, 2, 10, QLatin1Char('0'));
    chain << "outputLineEdit1"
          << "outputLineEdit2"
          << "outputLineEdit3";
    // Checks the 14 consecutive pairs. nextTabStop looks only at focus policy, so labels between
    // fields are passed over while the disabled result fields still count as stops.
    for (int i = 0; i + 1 < chain.size(); ++i)
        QCOMPARE(nextTabStop(find<QWidget>(chain[i]))->objectName(), chain[i + 1]);
}

// Pages without a tab order of their own: Tab follows the creation order.
void TestMainWindowForm::defaultFocusOrder_data()
{
    QTest::addColumn<QStringList>("order");

    // Follows the order the fields were created in, the same order as the items of gridLayout1 and
    // gridLayout2 without their labels, not their position on screen.
    QTest::newRow("matrix_2x2_page") << QStringList{"lin2x2_inputLineEdit1",
                                                    "lin2x2_inputLineEdit5",
                                                    "lin2x2_inputLineEdit6",
                                                    "lin2x2_inputLineEdit3",
                                                    "lin2x2_inputLineEdit2",
                                                    "lin2x2_inputLineEdit4",
                                                    "lin2x2_outputLineEdit_x",
                                                    "lin2x2_outputLineEdit_y",
                                                    "lin2x2_outputLineEdit_solution_D",
                                                    "lin2x2_outputLineEdit_solution_y",
                                                    "lin2x2_outputLineEdit_solution_x"};
    QTest::newRow("kvadfPage") << QStringList{"qe_outputLineEdit_interval_rising",
                                              "qe_outputLineEdit_formula1_1",
                                              "qe_outputLineEdit_formula1_2",
                                              "qe_outputLineEdit_formula2",
                                              "qe_outputLineEdit_interval_falling",
                                              "qe_outputLineEdit_root2",
                                              "qe_outputLineEdit_vertex",
                                              "qe_outputLineEdit_root1",
                                              "qe_inputLineEdit1",
                                              "qe_inputLineEdit2",
                                              "qe_inputLineEdit3"};
}

void TestMainWindowForm::defaultFocusOrder()
{
    QFETCH(QStringList, order);

    auto *page = find<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(page);
    // Runs on the shared window; pages that are not current are still in the focus chain, so every
    // page can be checked.
    QCOMPARE(tabStopsUnder(window.get(), page), order);
}

void TestMainWindowForm::buddies()
{
    // Only these three labels have a buddy.
    const QHash<QString, QString> expected = {{"label_output2", "outputLineEdit1"},
                                              {"label_output3", "outputLineEdit2"},
                                              {"label_output4", "outputLineEdit3"}};
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A label without a buddy gives an empty name, which equals what expected.value returns
        // for a missing key, so every other label must have no buddy.
        const QString buddy = label->buddy() ? label->buddy()->objectName() : QString();
        QVERIFY2(buddy == expected.value(label->objectName()), qPrintable(label->objectName()));
    }
}

void TestMainWindowForm::menuAndToolBarEntries_data()
{
    QTest::addColumn<QStringList>("entries");

    // The tool bar shows four of the actions; exporting as text is only in the Equation menu.
    QTest::newRow("toolBar") << QStringList{"actionMenu", "actionClear", "actionSolve",
                                            "actionExportHTML"};
    QTest::newRow("menuBar") << QStringList{"menuFile", "menuEquation", "menuSettings", "menuHelp"};
    QTest::newRow("menuFile") << QStringList{"actionMenu", "-", "actionQuit"};
    QTest::newRow("menuEquation") << QStringList{"actionClear", "actionSolve", "-",
                                                 "actionExportTXT", "actionExportHTML"};
    QTest::newRow("menuSettings") << QStringList{"actionChange_language", "menuSwitch_style"};
    QTest::newRow("menuHelp") << QStringList{"actionHelp", "actionAbout"};
}

void TestMainWindowForm::menuAndToolBarEntries()
{
    QFETCH(QStringList, entries);

    // QToolBar, QMenuBar and QMenu are all widgets, so one lookup serves every row.
    auto *container = find<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(container);
    QStringList actual;
    // actions() lists entries in the order they were added, which is the order shown.
    for (const QAction *action : container->actions())
        actual << actionEntry(action);
    QCOMPARE(actual, entries);
}

ZEQA_TEST_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
