/*
 * Runs the main window's commands on whichever page the two stacked widgets show. pageOnScreen
 * turns their indices into a page kind, and Solve, Clear and both exports start from it, so they
 * do nothing on the start page. Fields are reached through constexpr tables of pointers to form
 * members. Solve reads the inputs in table order, passes them through the core's read and solve
 * functions and writes each text member into its paired output; Clear walks the same tables to
 * reset them. The exports build a report from the same input texts and write it to a file the user
 * picks.
 */
#include "mainwindow.h"

#include "aboutwidget.h"
#include "helpwidget.h"
#include "langchooser.h"
#include "picture.h"
#include "startup.h"

#include "equations.h"
#include "reportfile.h"
#include "reports.h"
#include "screentexts.h"
#include "settings.h"

#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStyleFactory>

#include <array>

// The page actions start disabled; selectLinear and selectQuadratic enable them and goHome
// disables them again.
MainWindow::MainWindow()
{
    setupUi(this);
    setUpPicture(label_icon, QStringLiteral(":/images/images/zeqa.png"));
    setUpStyleMenu();
    setPageActionsEnabled(false);
}

// One checkable entry per style the factory offers; none is marked at
// start, whatever style is in use.
void MainWindow::setUpStyleMenu()
{
    // A QActionGroup is exclusive by default, so checking one style unchecks the one checked
    // before; as the actions' parent the group owns them.
    styleGroup = new QActionGroup(this);
    const QStringList keys = QStyleFactory::keys();
    for (const QString &key : keys) {
        QAction *action = new QAction(styleGroup);
        action->setText(tr("%1 Style").arg(key));
        action->setData(key);
        action->setCheckable(true);
        // The string-based connection is matched only at run time, so renaming the slot would
        // leave the entries without effect; triggered carries the checked state that changeStyle
        // tests.
        connect(action, SIGNAL(triggered(bool)), this, SLOT(changeStyle(bool)));
    }
    menuSwitch_style->addActions(styleGroup->actions());
}

void MainWindow::setPageActionsEnabled(bool enabled)
{
    actionMenu->setEnabled(enabled);
    actionClear->setEnabled(enabled);
    actionSolve->setEnabled(enabled);
    actionExportTXT->setEnabled(enabled);
    actionExportHTML->setEnabled(enabled);
}

namespace
{

// Selecting all makes the next keystrokes replace the text, such as the "0" that Clear leaves in
// each 3x3 input.
void focusAndSelect(QLineEdit *input)
{
    input->setFocus(Qt::OtherFocusReason);
    input->selectAll();
}

// The fields that follow a pattern, as tables of the form's members, so that
// the lookup costs nothing at run time. One table of a page's outputs serves
// Solve, which fills them, and Clear, which empties them.
using LineEditField = QLineEdit *Ui_MainWindow::*;
using TextBrowserField = QTextBrowser *Ui_MainWindow::*;

// An output field and the member of the page's screen texts that Solve
// writes into it.
template <class Texts> struct Output {
    // A pointer to a member of the form; applied to the window, which inherits the form, it gives
    // the window's own widget.
    LineEditField field;
    QString Texts::*text;
};

// Order matters: inputTexts hands these texts in this order to fieldTexts<6> and readLin2x2System,
// and to the report, so swapping two rows swaps which coefficient each field feeds.
constexpr std::array<LineEditField, 6> lin2x2Inputs{
    &Ui_MainWindow::lin2x2_inputLineEdit1, &Ui_MainWindow::lin2x2_inputLineEdit2,
    &Ui_MainWindow::lin2x2_inputLineEdit3, &Ui_MainWindow::lin2x2_inputLineEdit4,
    &Ui_MainWindow::lin2x2_inputLineEdit5, &Ui_MainWindow::lin2x2_inputLineEdit6};

// Five rows, one for each member of Lin2x2Texts, so Solve writes every member and Clear empties
// every field.
constexpr std::array<Output<zeqa::Lin2x2Texts>, 5> lin2x2Outputs{{
    {&Ui_MainWindow::lin2x2_outputLineEdit_x, &zeqa::Lin2x2Texts::x},
    {&Ui_MainWindow::lin2x2_outputLineEdit_y, &zeqa::Lin2x2Texts::y},
    {&Ui_MainWindow::lin2x2_outputLineEdit_solution_D, &zeqa::Lin2x2Texts::workingD},
    {&Ui_MainWindow::lin2x2_outputLineEdit_solution_x, &zeqa::Lin2x2Texts::workingX},
    {&Ui_MainWindow::lin2x2_outputLineEdit_solution_y, &zeqa::Lin2x2Texts::workingY},
}};

constexpr std::array<LineEditField, 12> lin3x3Inputs{
    &Ui_MainWindow::inputLineEdit01, &Ui_MainWindow::inputLineEdit02,
    &Ui_MainWindow::inputLineEdit03, &Ui_MainWindow::inputLineEdit04,
    &Ui_MainWindow::inputLineEdit05, &Ui_MainWindow::inputLineEdit06,
    &Ui_MainWindow::inputLineEdit07, &Ui_MainWindow::inputLineEdit08,
    &Ui_MainWindow::inputLineEdit09, &Ui_MainWindow::inputLineEdit10,
    &Ui_MainWindow::inputLineEdit11, &Ui_MainWindow::inputLineEdit12};

// The results and the quotients; the determinant tabs' fields are the two
// tables below.
constexpr std::array<Output<zeqa::Lin3x3Texts>, 6> lin3x3Outputs{{
    {&Ui_MainWindow::outputLineEdit1, &zeqa::Lin3x3Texts::resultX},
    {&Ui_MainWindow::outputLineEdit2, &zeqa::Lin3x3Texts::resultY},
    {&Ui_MainWindow::outputLineEdit3, &zeqa::Lin3x3Texts::resultZ},
    {&Ui_MainWindow::lin3x3_outputLineEdit_solution_1, &zeqa::Lin3x3Texts::quotientX},
    {&Ui_MainWindow::lin3x3_outputLineEdit_solution_2, &zeqa::Lin3x3Texts::quotientY},
    {&Ui_MainWindow::lin3x3_outputLineEdit_solution_3, &zeqa::Lin3x3Texts::quotientZ},
}};

// Row k holds the cells of the tab of Dk (D0 is D), row by row.
constexpr std::array<std::array<LineEditField, 9>, 4> determinantCells{{
    {&Ui_MainWindow::lin3x3_outputLineEdit_D0_1, &Ui_MainWindow::lin3x3_outputLineEdit_D0_2,
     &Ui_MainWindow::lin3x3_outputLineEdit_D0_3, &Ui_MainWindow::lin3x3_outputLineEdit_D0_4,
     &Ui_MainWindow::lin3x3_outputLineEdit_D0_5, &Ui_MainWindow::lin3x3_outputLineEdit_D0_6,
     &Ui_MainWindow::lin3x3_outputLineEdit_D0_7, &Ui_MainWindow::lin3x3_outputLineEdit_D0_8,
     &Ui_MainWindow::lin3x3_outputLineEdit_D0_9},
    {&Ui_MainWindow::lin3x3_outputLineEdit_D1_1, &Ui_MainWindow::lin3x3_outputLineEdit_D1_2,
     &Ui_MainWindow::lin3x3_outputLineEdit_D1_3, &Ui_MainWindow::lin3x3_outputLineEdit_D1_4,
     &Ui_MainWindow::lin3x3_outputLineEdit_D1_5, &Ui_MainWindow::lin3x3_outputLineEdit_D1_6,
     &Ui_MainWindow::lin3x3_outputLineEdit_D1_7, &Ui_MainWindow::lin3x3_outputLineEdit_D1_8,
     &Ui_MainWindow::lin3x3_outputLineEdit_D1_9},
    {&Ui_MainWindow::lin3x3_outputLineEdit_D2_1, &Ui_MainWindow::lin3x3_outputLineEdit_D2_2,
     &Ui_MainWindow::lin3x3_outputLineEdit_D2_3, &Ui_MainWindow::lin3x3_outputLineEdit_D2_4,
     &Ui_MainWindow::lin3x3_outputLineEdit_D2_5, &Ui_MainWindow::lin3x3_outputLineEdit_D2_6,
     &Ui_MainWindow::lin3x3_outputLineEdit_D2_7, &Ui_MainWindow::lin3x3_outputLineEdit_D2_8,
     &Ui_MainWindow::lin3x3_outputLineEdit_D2_9},
    {&Ui_MainWindow::lin3x3_outputLineEdit_D3_1, &Ui_MainWindow::lin3x3_outputLineEdit_D3_2,
     &Ui_MainWindow::lin3x3_outputLineEdit_D3_3, &Ui_MainWindow::lin3x3_outputLineEdit_D3_4,
     &Ui_MainWindow::lin3x3_outputLineEdit_D3_5, &Ui_MainWindow::lin3x3_outputLineEdit_D3_6,
     &Ui_MainWindow::lin3x3_outputLineEdit_D3_7, &Ui_MainWindow::lin3x3_outputLineEdit_D3_8,
     &Ui_MainWindow::lin3x3_outputLineEdit_D3_9},
}};

// Entry k is the expansion browser of the tab whose cells are row k of determinantCells, and it
// receives determinants[k].expansion.
constexpr std::array<TextBrowserField, 4> determinantExpansions{
    &Ui_MainWindow::lin3x3_outputTextBrowser_D0, &Ui_MainWindow::lin3x3_outputTextBrowser_D1,
    &Ui_MainWindow::lin3x3_outputTextBrowser_D2, &Ui_MainWindow::lin3x3_outputTextBrowser_D3};

constexpr std::array<LineEditField, 3> quadraticInputs{&Ui_MainWindow::qe_inputLineEdit1,
                                                       &Ui_MainWindow::qe_inputLineEdit2,
                                                       &Ui_MainWindow::qe_inputLineEdit3};

// Eight rows cover every member of QuadraticTexts, so the empty texts solveQuadratic gives for
// unwritten cases also overwrite an earlier result.
constexpr std::array<Output<zeqa::QuadraticTexts>, 8> quadraticOutputs{{
    {&Ui_MainWindow::qe_outputLineEdit_formula1_1, &zeqa::QuadraticTexts::minusB},
    {&Ui_MainWindow::qe_outputLineEdit_formula1_2, &zeqa::QuadraticTexts::discriminant},
    {&Ui_MainWindow::qe_outputLineEdit_formula2, &zeqa::QuadraticTexts::twoA},
    {&Ui_MainWindow::qe_outputLineEdit_vertex, &zeqa::QuadraticTexts::vertex},
    {&Ui_MainWindow::qe_outputLineEdit_interval_falling, &zeqa::QuadraticTexts::intervalFalling},
    {&Ui_MainWindow::qe_outputLineEdit_interval_rising, &zeqa::QuadraticTexts::intervalRising},
    {&Ui_MainWindow::qe_outputLineEdit_root1, &zeqa::QuadraticTexts::root1},
    {&Ui_MainWindow::qe_outputLineEdit_root2, &zeqa::QuadraticTexts::root2},
}};

// Called with *this from MainWindow's members, where the window converts to its form base; gives
// one text per field in table order, so N fields give N texts.
template <std::size_t N>
QStringList textsOf(const Ui_MainWindow &form, const std::array<LineEditField, N> &fields)
{
    QStringList texts;
    for (LineEditField field : fields)
        texts << (form.*field)->text();
    return texts;
}

// Writing also enables the field, even when the text is empty; emptyOutput below undoes both
// steps.
void showOutput(QLineEdit *output, const QString &text)
{
    output->setText(text);
    output->setEnabled(true);
}

void emptyOutput(QLineEdit *output)
{
    output->setText(QString());
    output->setEnabled(false);
}

template <class Texts, std::size_t N>
void showOutputs(const Ui_MainWindow &form, const std::array<Output<Texts>, N> &outputs,
                 const Texts &texts)
{
    for (const Output<Texts> &output : outputs)
        showOutput(form.*output.field, texts.*output.text);
}

template <class Texts, std::size_t N>
void emptyOutputs(const Ui_MainWindow &form, const std::array<Output<Texts>, N> &outputs)
{
    for (const Output<Texts> &output : outputs)
        emptyOutput(form.*output.field);
}

} // namespace

// What tells Export HTML from Export TXT. The dialog texts are never
// translated; the caption, translated, is also the failure box's title.
struct MainWindow::ExportCommand {
    const char *caption;
    const char *proposedName;
    const char *filter;
    zeqa::ReportFormat format;
};

// Both indices decide: stackedWidget index 1 with inner index 1 gives Lin3x3, index 2 gives
// Quadratic, and index 0, or a linear index other than 0 or 1, gives none.
std::optional<zeqa::PageKind> MainWindow::pageOnScreen() const
{
    switch (stackedWidget->currentIndex()) {
    case 1:
        switch (linear_stackedWidget->currentIndex()) {
        case 0:
            return zeqa::PageKind::Lin2x2;
        case 1:
            return zeqa::PageKind::Lin3x3;
        }
        return std::nullopt;
    case 2:
        return zeqa::PageKind::Quadratic;
    }
    return std::nullopt;
}

QStringList MainWindow::inputTexts(zeqa::PageKind page) const
{
    switch (page) {
    case zeqa::PageKind::Lin2x2:
        return textsOf(*this, lin2x2Inputs);
    case zeqa::PageKind::Lin3x3:
        return textsOf(*this, lin3x3Inputs);
    case zeqa::PageKind::Quadratic:
        return textsOf(*this, quadraticInputs);
    }
    return {};
}

void MainWindow::solve()
{
    // Override cursors stack, so each set needs exactly one restore; the restore at the end runs
    // on every path.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // No early return here, unlike clear, because that would skip the restore and leave the wait
    // cursor on.
    if (const std::optional<zeqa::PageKind> page = pageOnScreen()) {
        const QStringList inputs = inputTexts(*page);
        switch (*page) {
        case zeqa::PageKind::Lin2x2:
            solveLin2x2Page(inputs);
            break;
        case zeqa::PageKind::Lin3x3:
            solveLin3x3Page(inputs);
            break;
        case zeqa::PageKind::Quadratic:
            solveQuadraticPage(inputs);
            break;
        }
    }
    QApplication::restoreOverrideCursor();
}

// The six texts go through fieldTexts<6>, readLin2x2System and solveLin2x2, and every text of the
// result is shown in its field.
void MainWindow::solveLin2x2Page(const QStringList &inputs)
{
    showOutputs(*this, lin2x2Outputs,
                zeqa::solveLin2x2(zeqa::readLin2x2System(zeqa::fieldTexts<6>(inputs))));
}

void MainWindow::solveLin3x3Page(const QStringList &inputs)
{
    const zeqa::Lin3x3Texts texts =
        zeqa::solveLin3x3(zeqa::readLin3x3System(zeqa::fieldTexts<12>(inputs)));
    showOutputs(*this, lin3x3Outputs, texts);
    // The tabs' fields are not in lin3x3Outputs, so k walks D0 to D3 and n the nine cells,
    // matching determinantCells[k][n] with cells[n].
    for (std::size_t k = 0; k < 4; ++k) {
        const zeqa::DeterminantTexts &determinant = texts.determinants[k];
        for (std::size_t n = 0; n < 9; ++n)
            showOutput(this->*determinantCells[k][n], determinant.cells[n]);
        QTextBrowser *expansion = this->*determinantExpansions[k];
        // A browser is not a line edit, so showOutput cannot serve it; it is enabled and filled by
        // hand in the same way.
        expansion->setEnabled(true);
        expansion->setPlainText(determinant.expansion);
    }
}

void MainWindow::solveQuadraticPage(const QStringList &inputs)
{
    showOutputs(*this, quadraticOutputs,
                zeqa::solveQuadratic(zeqa::readQuadraticFunction(zeqa::fieldTexts<3>(inputs))));
}

void MainWindow::clear()
{
    const std::optional<zeqa::PageKind> page = pageOnScreen();
    if (!page)
        return;
    switch (*page) {
    case zeqa::PageKind::Lin2x2:
        clearLin2x2Page();
        break;
    case zeqa::PageKind::Lin3x3:
        clearLin3x3Page();
        break;
    case zeqa::PageKind::Quadratic:
        clearQuadraticPage();
        break;
    }
}

void MainWindow::clearLin2x2Page()
{
    for (LineEditField input : lin2x2Inputs)
        (this->*input)->setText(QString());
    emptyOutputs(*this, lin2x2Outputs);
    focusAndSelect(lin2x2_inputLineEdit1);
}

void MainWindow::clearLin3x3Page()
{
    // The 3x3 inputs reset to "0", not to empty text as on the other two pages.
    for (LineEditField input : lin3x3Inputs)
        (this->*input)->setText(QStringLiteral("0"));
    emptyOutputs(*this, lin3x3Outputs);
    for (std::size_t k = 0; k < 4; ++k) {
        for (LineEditField cell : determinantCells[k])
            emptyOutput(this->*cell);
        QTextBrowser *expansion = this->*determinantExpansions[k];
        expansion->setPlainText(QString());
        expansion->setEnabled(false);
    }
    focusAndSelect(inputLineEdit01);
}

void MainWindow::clearQuadraticPage()
{
    for (LineEditField input : quadraticInputs)
        (this->*input)->setText(QString());
    emptyOutputs(*this, quadraticOutputs);
    focusAndSelect(qe_inputLineEdit1);
}

void MainWindow::exportTXT()
{
    // QT_TRANSLATE_NOOP only marks the caption for translation in context "MainWindow", the
    // context in which tr() in exportReport looks it up for the failure box.
    static constexpr ExportCommand command{QT_TRANSLATE_NOOP("MainWindow", "Export TXT"),
                                           "untitled.txt", "Text documents (*.txt)",
                                           zeqa::ReportFormat::Text};
    exportReport(command);
}

void MainWindow::exportHTML()
{
    static constexpr ExportCommand command{QT_TRANSLATE_NOOP("MainWindow", "Export HTML"),
                                           "untitled.html", "HTML documents (*.html *.htm)",
                                           zeqa::ReportFormat::Html};
    exportReport(command);
}

void MainWindow::exportReport(const ExportCommand &command)
{
    // The dialog comes first, before the page is checked; its caption, proposed name and filter
    // are shown untranslated.
    const QString fileName = QFileDialog::getSaveFileName(
        this, QString::fromLatin1(command.caption), QString::fromLatin1(command.proposedName),
        QString::fromLatin1(command.filter));
    // getSaveFileName gives a null text on Cancel; nothing is written and no box appears.
    if (fileName.isNull())
        return;

    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const std::optional<zeqa::PageKind> page = pageOnScreen();
    // On the start page nothing is written and the user sees no message; the cursor is restored
    // before returning.
    if (!page) {
        QApplication::restoreOverrideCursor();
        return;
    }
    // The report is built from the input texts, not from the output fields, so it follows the
    // current inputs whether or not Solve has run.
    const QByteArray report = zeqa::composeReport(command.format, *page, inputTexts(*page));
    QString reason;
    // writeReportFile fills reason when it fails; the text is then shown in the error box.
    const bool written = zeqa::writeReportFile(fileName, report, reason);
    // Restored before either box so the wait cursor does not stay over a modal box.
    QApplication::restoreOverrideCursor();

    // On failure the box title is the caption translated, and the message puts the file name and
    // the reason in place of %1 and %2.
    if (written)
        QMessageBox::information(this, tr("Done"), tr("File exported successfully."));
    else
        QMessageBox::critical(this, tr(command.caption),
                              tr("Cannot write file %1:\n%2.").arg(fileName, reason));
}

void MainWindow::help()
{
    // Never deleted: closing only hides it; it lives until the program ends.
    (new HelpWidget)->show();
}

void MainWindow::about()
{
    // Never deleted: closing only hides it; it lives until the program ends.
    (new AboutWidget)->show();
}

// Focuses the first input of whichever linear page the inner stack currently holds; another inner
// index focuses nothing but still enables the page actions.
void MainWindow::selectLinear()
{
    stackedWidget->setCurrentIndex(1);
    setPageActionsEnabled(true);
    switch (linear_stackedWidget->currentIndex()) {
    case 0:
        focusAndSelect(lin2x2_inputLineEdit1);
        break;
    case 1:
        focusAndSelect(inputLineEdit01);
        break;
    }
}

void MainWindow::selectQuadratic()
{
    stackedWidget->setCurrentIndex(2);
    setPageActionsEnabled(true);
    focusAndSelect(qe_inputLineEdit1);
}

void MainWindow::selectLin2x2(bool checked)
{
    if (!checked)
        return;
    linear_stackedWidget->setCurrentIndex(0);
    focusAndSelect(lin2x2_inputLineEdit1);
}

void MainWindow::selectLin3x3(bool checked)
{
    if (!checked)
        return;
    linear_stackedWidget->setCurrentIndex(1);
    focusAndSelect(inputLineEdit01);
}

// Back to the start page, where pageOnScreen gives no page, so the page actions are turned off.
void MainWindow::goHome()
{
    stackedWidget->setCurrentIndex(0);
    setPageActionsEnabled(false);
}

// A new dialog each time; its constructor reads the stored language, so it shows what is stored
// now.
void MainWindow::changeLanguage()
{
    // Never deleted: closing only hides it; it lives until the program ends.
    (new LangChooser)->show();
}

// The name is stored before it is applied, and on every choice, so the next
// start uses it even when the factory cannot make it now.
void MainWindow::changeStyle(bool checked)
{
    // Only a checked entry stores and applies its style.
    if (!checked)
        return;
    // sender() is null when the slot is called directly, and the cast is null for a sender that is
    // not an action; both cases do nothing.
    const auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString name = action->data().toString();
    zeqa::settings::setStyle(name);
    applyStyle(name);
}
