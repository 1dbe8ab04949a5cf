#include "callfilter.h"
#include "mainwindow.h"
#include "scratchfiles.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace
{

// What a modal window showed when it came up.
struct Shown {
    QString kind; // class name
    QString title;
    QString text; // a box's text; a file dialog's proposed file name
    QStringList filters;
    int icon = QMessageBox::NoIcon;
    bool parentIsMainWindow = false;
    int cursor = -1; // shape of the override cursor on top, -1 for none

    QJsonObject toJson() const
    {
        return {{"kind", kind},    {"title", title},
                {"text", text},    {"filters", QJsonArray::fromStringList(filters)},
                {"icon", icon},    {"parentIsMainWindow", parentIsMainWindow},
                {"cursor", cursor}};
    }
    static Shown fromJson(const QJsonObject &json)
    {
        Shown shown;
        shown.kind = json.value("kind").toString();
        shown.title = json.value("title").toString();
        shown.text = json.value("text").toString();
        for (const QJsonValue &filter : json.value("filters").toArray())
            shown.filters << filter.toString();
        shown.icon = json.value("icon").toInt();
        shown.parentIsMainWindow = json.value("parentIsMainWindow").toBool();
        shown.cursor = json.value("cursor").toInt();
        return shown;
    }
    bool operator==(const Shown &other) const { return toJson() == other.toJson(); }
};

// What QCOMPARE prints of a window.
char *toString(const Shown &shown)
{
    return qstrdup(QJsonDocument(shown.toJson()).toJson(QJsonDocument::Compact).constData());
}

using Answer = std::function<void(QWidget *)>;

void closeModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

// Types the full path into Qt's own save dialog and accepts it.
Answer saveAs(const QString &path)
{
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *name = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!dialog || !name)
            return closeModal(modal);
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept(); // protected in QFileDialog
    };
}

Answer cancel()
{
    return closeModal;
}

// Presses a box's button; the dialog's question whether to replace a file
// is answered with Yes, the command's own boxes with OK.
Answer press(QMessageBox::StandardButton which)
{
    return [which](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || !box->button(which))
            return closeModal(modal);
        box->button(which)->click();
    };
}

// Answers the modal windows of one command in turn and notes what each
// showed. A window with no answer left is noted and closed, so that a
// missing or extra window fails the test instead of hanging it.
class ModalAnswers : public QObject
{
public:
    ModalAnswers(QWidget *mainWindow, QList<Answer> answers)
        : mainWindow(mainWindow), answers(std::move(answers))
    {
        poll();
    }

    QList<Shown> shown;

private:
    // A fresh single shot each time, so that polling goes on inside the
    // event loop of a box that an answer opens.
    void poll()
    {
        QTimer::singleShot(10, this, [this] { poll(); });
        // Answered once on screen: a window closed before it is mapped
        // upsets the X server's focus handling.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        shown << describe(modal);
        if (answers.isEmpty())
            closeModal(modal);
        else
            answers.takeFirst()(modal);
    }

    Shown describe(QWidget *modal) const
    {
        Shown seen;
        seen.kind = QString::fromLatin1(modal->metaObject()->className());
        seen.title = modal->windowTitle();
        seen.parentIsMainWindow = modal->parentWidget() == mainWindow;
        if (const QCursor *cursor = QApplication::overrideCursor())
            seen.cursor = cursor->shape();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.text = box->text();
            seen.icon = box->icon();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                seen.text = name->text();
            seen.filters = dialog->nameFilters();
        }
        return seen;
    }

    QWidget *mainWindow;
    QList<Answer> answers;
};

// A few texts of the main window in another language; the rest untranslated.
class TestTranslator : public QTranslator
{
public:
    QHash<QString, QString> texts;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        return texts.value(QString::fromUtf8(source));
    }
};

// A link's own text, not cleaned up as a path.
QString linkText(const QString &link)
{
    char text[4096];
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), text, sizeof text);
    return length < 0 ? QStringLiteral("<no link>")
                      : QFile::decodeName(QByteArray(text, int(length)));
}

zeqa::ReportFormat formatOf(bool html)
{
    return html ? zeqa::ReportFormat::Html : zeqa::ReportFormat::Text;
}

const char *actionName(bool html)
{
    return html ? "actionExportHTML" : "actionExportTXT";
}

// The case as two rows, "HTML, <what>" and "TXT, <what>" ("HTML" and "TXT"
// when `what` is empty): the column "html" first, then the case's own
// values.
template <typename... Values> void addBothFormats(const QString &what, const Values &...values)
{
    for (const bool html : {true, false}) {
        const QString format = html ? QStringLiteral("HTML") : QStringLiteral("TXT");
        QTestData &row = QTest::newRow(
            qPrintable(what.isEmpty() ? format : format + QStringLiteral(", ") + what));
        ((row << html) << ... << values);
    }
}

// A column "html" and a row for each format, for cases that differ in
// nothing else.
void addFormats()
{
    QTest::addColumn<bool>("html");
    addBothFormats(QString());
}

QString captionOf(bool html)
{
    return html ? QStringLiteral("Export HTML") : QStringLiteral("Export TXT");
}

// The windows of the export, each the main window's child and shown under
// no override cursor.
Shown fileDialog(bool html)
{
    return {QStringLiteral("QFileDialog"),
            captionOf(html),
            html ? QStringLiteral("untitled.html") : QStringLiteral("untitled.txt"),
            {html ? QStringLiteral("HTML documents (*.html *.htm)")
                  : QStringLiteral("Text documents (*.txt)")},
            QMessageBox::NoIcon,
            true,
            -1};
}

Shown successBox()
{
    return {QStringLiteral("QMessageBox"),
            QStringLiteral("Done"),
            QStringLiteral("File exported successfully."),
            {},
            QMessageBox::Information,
            true,
            -1};
}

// The reason is the system's own words for the error that the test caused.
Shown failureBox(bool html, const QString &path, int error)
{
    return {QStringLiteral("QMessageBox"),
            captionOf(html),
            QStringLiteral("Cannot write file ") + path + QStringLiteral(":\n") +
                QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.'),
            {},
            QMessageBox::Critical,
            true,
            -1};
}

// How a child process is held back while it runs one export.
const char childTargetVariable[] = "ZEQA_TEST_EXPORT_TARGET";
const char childFormatVariable[] = "ZEQA_TEST_EXPORT_HTML";
const char childLimitVariable[] = "ZEQA_TEST_EXPORT_LIMIT";
const char sizeLimit[] = "size";            // files may not grow beyond 512 bytes
const char sizeLimitOnly[] = "size, named"; // nor be made unnamed (O_TMPFILE)
const char withoutRoot[] = "unrooted";      // runs as nobody when started with root's rights
const char asItIs[] = "as it is";           // held back by nothing

// Exit codes of the child beside 0.
enum ChildFailure {
    CannotLimit = 2,
    NotExposed = 3,
    CannotDropRoot = 4,
    CannotFilter = 5,
    NobodyShutOut = 6
};

// 0 once the child is held back by `limit`, otherwise what kept it from it.
int limitChild(const QByteArray &limit)
{
    if (limit == sizeLimit || limit == sizeLimitOnly) {
        // The program's own preparation makes the limit fail the write
        // rather than end the process.
        const rlim_t bytes = 512;
        const rlimit fileSize{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            return CannotLimit;
        // As on a file system without unnamed temporary files.
        return limit == sizeLimit || filterThisThread(Filter::NoUnnamedFiles) == 0 ? 0
                                                                                   : CannotFilter;
    }
    if (limit == asItIs)
        return 0;
    if (limit == withoutRoot) {
        if (!overridesPermissions())
            return 0;
        const pid_t parent = ::getppid();
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 &&
                             ::setuid(nobody) == 0 && ::geteuid() == nobody;
        // The kernel forgets the parent it was to end with once the user changes.
        endWithParent(parent);
        if (!dropped)
            return CannotDropRoot;
        // Its home and the test's files lie in the test's temporary folder,
        // which one closed to other users may hold.
        const QByteArray temporary = qgetenv("TMPDIR");
        if (::access(temporary.constData(), W_OK | X_OK) != 0) {
            qWarning("nobody may not enter %s: %s", temporary.constData(), std::strerror(errno));
            return NobodyShutOut;
        }
        return 0;
    }
    return CannotLimit;
}

// Why a child that was to run without root's rights did not run; none
// where it did.
const char *withoutRootRefusal(int exitCode)
{
    switch (exitCode) {
    case CannotDropRoot:
        return "this machine does not let the test run as nobody";
    case NobodyShutOut:
        return "nobody may not enter the test's folders: one above them is closed to other users";
    default:
        return nullptr;
    }
}

// Runs one export of the 3x3 page in a child process held back by `limit`,
// and prints what the modal windows showed. The parent test checks the file.
// The child draws offscreen: it shows the same windows there, starting in
// half the time it takes on the X server, and nobody may not read the
// server's key.
int exportInChild(int argc, char **argv, const QString &target, bool html, const QByteArray &limit)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const int failure = limitChild(limit))
        return failure;
    // After the limit, so that a child run as nobody gets a home it may write.
    const TestHome home;
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return NotExposed;
    openPage(&window, zeqa::PageKind::Lin3x3);
    ModalAnswers answers(&window,
                         {saveAs(target), press(QMessageBox::Yes), press(QMessageBox::Ok)});
    window.findChild<QAction *>(QLatin1String(actionName(html)))->trigger();
    QJsonArray shown;
    for (const Shown &seen : answers.shown)
        shown.append(seen.toJson());
    QTextStream(stdout) << QJsonDocument(shown).toJson(QJsonDocument::Compact) << Qt::endl;
    return 0;
}

} // namespace

// Export HTML and Export TXT through the real window, Qt's own save dialog
// and the real message boxes.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesThePageOnScreen_data();
    void writesThePageOnScreen();
    void reportFollowsTheInputs();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void startPageWritesNothing_data();
    void startPageWritesNothing();
    void replacesAnExistingFileWhole_data();
    void replacesAnExistingFileWhole();
    void failedOpenLeavesFilesAlone_data();
    void failedOpenLeavesFilesAlone();
    void readOnlyTargetIsLeftAlone_data();
    void readOnlyTargetIsLeftAlone();
    void failedWriteKeepsThePreviousFile_data();
    void failedWriteKeepsThePreviousFile();
    void fullDiskWritesWhatFitsTheOldFile_data();
    void fullDiskWritesWhatFitsTheOldFile();
    void writesThroughWhatIsNotARegularFile_data();
    void writesThroughWhatIsNotARegularFile();
    void replacesAFileWithALongName_data();
    void replacesAFileWithALongName();
    void writesAFileInAFolderItMayNotChange_data();
    void writesAFileInAFolderItMayNotChange();
    void refusesAFileItMayNotWrite();
    void writesTheFileTheNameLeadsTo_data();
    void writesTheFileTheNameLeadsTo();
    void refusesALinkChainBeyondTheKernelsLimit_data();
    void refusesALinkChainBeyondTheKernelsLimit();
    void waitCursorIsTakenDownOnce_data();
    void waitCursorIsTakenDownOnce();
    void waitCursorIsUpWhileTheReportIsWritten();
    void reportsAReaderThatLeaves();
    void boxesFollowTheTranslation();

private:
    QList<Shown> run(const char *command, const QList<Answer> &answers);
    int exportInChildProcess(const QString &path, bool html, const char *limit,
                             QList<Shown> &shown);
    QStringList scratchFiles() const { return entriesOf(scratch->path()); }
    QString scratchPath(const QString &name) const { return scratch->filePath(name); }

    MainWindow *window = nullptr;
    QTemporaryDir *scratch = nullptr;
};

void TestExport::init()
{
    scratch = new QTemporaryDir;
    QVERIFY(scratch->isValid());
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestExport::cleanup()
{
    delete window;
    window = nullptr;
    delete scratch;
    scratch = nullptr;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Triggers the action, or calls the slot where the action is disabled.
QList<Shown> TestExport::run(const char *command, const QList<Answer> &answers)
{
    ModalAnswers modals(window, answers);
    QAction *action = window->findChild<QAction *>(QLatin1String(command));
    if (action && action->isEnabled())
        action->trigger();
    else
        QMetaObject::invokeMethod(window, command);
    return modals.shown;
}

void TestExport::writesThePageOnScreen_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<zeqa::PageKind>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("shows");

    const QStringList lin2x2{"1", "1", "2", "1", "-1", "0"};
    const QStringList lin3x3{"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"};
    const QStringList quadratic{"1", "-3", "2"};
    QTest::newRow("HTML, 2x2") << true << zeqa::PageKind::Lin2x2 << lin2x2 << "report.html"
                               << QByteArray("(2)*(-1) - (0)*(1)");
    QTest::newRow("HTML, 3x3") << true << zeqa::PageKind::Lin3x3 << lin3x3 << "report.htm"
                               << QByteArray("-11");
    QTest::newRow("HTML, quadratic")
        << true << zeqa::PageKind::Quadratic << quadratic << "report.html" << QByteArray("1.5");
    QTest::newRow("TXT, 2x2") << false << zeqa::PageKind::Lin2x2 << lin2x2 << "report.txt"
                              << QByteArray("(2)*(-1) - (0)*(1)");
    QTest::newRow("TXT, 3x3") << false << zeqa::PageKind::Lin3x3 << lin3x3 << "report.txt"
                              << QByteArray("-11");
    QTest::newRow("TXT, quadratic")
        << false << zeqa::PageKind::Quadratic << quadratic << "report.txt" << QByteArray("1.5");
    QTest::newRow("TXT, 3x3 as after start, name without extension")
        << false << zeqa::PageKind::Lin3x3 << lin3x3AtStart() << "report" << QByteArray("0");
}

// No Solve first: the report comes from the inputs alone, and the screen
// stays as it was.
void TestExport::writesThePageOnScreen()
{
    QFETCH(bool, html);
    QFETCH(zeqa::PageKind, page);
    QFETCH(QStringList, inputs);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, shows);

    openPage(window, page);
    QVERIFY(typeInputs(window, page, inputs));
    const ScreenState before = screenState(window);
    const QString path = scratchPath(fileName);

    const QList<Shown> shown = run(actionName(html), {saveAs(path), press(QMessageBox::Ok)});
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], fileDialog(html));
    QCOMPARE(shown[1], successBox());
    QVERIFY(!QApplication::overrideCursor());

    QCOMPARE(scratchFiles(), QStringList(fileName));
    const QByteArray report = readFile(path);
    QCOMPARE(report, expectedReport(formatOf(html), page, inputs));
    QVERIFY(report.contains(shows));
    QCOMPARE(report.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"),
             html);
    QVERIFY(report.endsWith(html ? "Output created by Zeqa version 4.1.1</span></body></html>\n"
                                 : "Output created by Zeqa version 4.1.1\n"));
    for (const char byte : report)
        QVERIFY2(byte == '\n' || uchar(byte) >= 0x20, qPrintable(QString::number(uchar(byte))));
    QCOMPARE(screenState(window), before);
}

// After a Solve the inputs change; the report follows them while the
// screen keeps the earlier results.
void TestExport::reportFollowsTheInputs()
{
    openPage(window, zeqa::PageKind::Lin2x2);
    QVERIFY(typeInputs(window, zeqa::PageKind::Lin2x2, {"1", "1", "2", "1", "-1", "0"}));
    window->findChild<QAction *>(QStringLiteral("actionSolve"))->trigger();
    const QStringList changed{"1", "1", "2", "1", "-1", "4"};
    QVERIFY(typeInputs(window, zeqa::PageKind::Lin2x2, changed));
    const ScreenState before = screenState(window);
    QCOMPARE(before.value(QStringLiteral("lin2x2_outputLineEdit_x")).first, QStringLiteral("1"));

    for (const bool html : {true, false}) {
        const QString path = scratchPath(html ? QStringLiteral("a.html") : QStringLiteral("a.txt"));
        const QList<Shown> shown = run(actionName(html), {saveAs(path), press(QMessageBox::Ok)});
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1], successBox());
        QCOMPARE(readFile(path), expectedReport(formatOf(html), zeqa::PageKind::Lin2x2, changed));
        QVERIFY(readFile(path) != expectedReport(formatOf(html), zeqa::PageKind::Lin2x2,
                                                 {"1", "1", "2", "1", "-1", "0"}));
        QCOMPARE(screenState(window), before);
    }
}

void TestExport::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<zeqa::PageKind>("page");

    addBothFormats(QStringLiteral("2x2"), zeqa::PageKind::Lin2x2);
    addBothFormats(QStringLiteral("3x3"), zeqa::PageKind::Lin3x3);
    addBothFormats(QStringLiteral("quadratic"), zeqa::PageKind::Quadratic);
}

void TestExport::cancelChangesNothing()
{
    QFETCH(bool, html);
    QFETCH(zeqa::PageKind, page);

    openPage(window, page);
    QStringList threes;
    for (int i = 0; i < inputNames(page).size(); ++i)
        threes << QStringLiteral("3");
    QVERIFY(typeInputs(window, page, threes));
    const ScreenState before = screenState(window);

    const QList<Shown> shown = run(actionName(html), {cancel()});
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0], fileDialog(html));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(scratchFiles().isEmpty());
    QCOMPARE(screenState(window), before);
}

void TestExport::startPageWritesNothing_data()
{
    addFormats();
}

// Only a direct call gets there, as both actions are disabled.
void TestExport::startPageWritesNothing()
{
    QFETCH(bool, html);

    const ScreenState before = screenState(window);
    const QList<Shown> shown =
        run(html ? "exportHTML" : "exportTXT", {saveAs(scratchPath(QStringLiteral("start")))});
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0], fileDialog(html));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(scratchFiles().isEmpty());
    QCOMPARE(screenState(window), before);
}

void TestExport::replacesAnExistingFileWhole_data()
{
    addFormats();
}

// The old file is longer than the report: nothing of it may be left.
void TestExport::replacesAnExistingFileWhole()
{
    QFETCH(bool, html);

    const QString path = scratchPath(QStringLiteral("old"));
    QVERIFY(writeFile(path, QByteArray(100000, 'x')));
    openPage(window, zeqa::PageKind::Quadratic);
    QVERIFY(typeInputs(window, zeqa::PageKind::Quadratic, {"2", "0", "-8"}));

    const QList<Shown> shown =
        run(actionName(html), {saveAs(path), press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[1].kind, QStringLiteral("QMessageBox")); // the dialog asks first
    QCOMPARE(shown[1].cursor, -1);
    QCOMPARE(shown[2], successBox());
    QCOMPARE(readFile(path),
             expectedReport(formatOf(html), zeqa::PageKind::Quadratic, {"2", "0", "-8"}));
    QCOMPARE(scratchFiles(), QStringList(QStringLiteral("old")));
}

void TestExport::failedOpenLeavesFilesAlone_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<zeqa::PageKind>("page");
    QTest::addColumn<QString>("folder");

    const QString missing = QStringLiteral("missing");
    addBothFormats(QStringLiteral("2x2, no such folder"), zeqa::PageKind::Lin2x2, missing);
    addBothFormats(QStringLiteral("3x3, no such folder"), zeqa::PageKind::Lin3x3, missing);
    addBothFormats(QStringLiteral("quadratic, no such folder"), zeqa::PageKind::Quadratic, missing);
    // The name goes into the box as it stands, placeholders and all.
    QTest::newRow("TXT, quadratic, a folder name with %1 and %2")
        << false << zeqa::PageKind::Quadratic << "100%1 and %2";
}

void TestExport::failedOpenLeavesFilesAlone()
{
    QFETCH(bool, html);
    QFETCH(zeqa::PageKind, page);
    QFETCH(QString, folder);

    QVERIFY(writeFile(scratchPath(QStringLiteral("kept")), "kept\n"));
    openPage(window, page);
    const ScreenState before = screenState(window);
    const QString path = scratchPath(folder + QStringLiteral("/report"));

    const QList<Shown> shown = run(actionName(html), {saveAs(path), press(QMessageBox::Ok)});
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], fileDialog(html));
    QCOMPARE(shown[1], failureBox(html, path, ENOENT));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(scratchFiles(), QStringList(QStringLiteral("kept")));
    QCOMPARE(readFile(scratchPath(QStringLiteral("kept"))), QByteArray("kept\n"));
    QCOMPARE(screenState(window), before);
}

void TestExport::readOnlyTargetIsLeftAlone_data()
{
    addFormats();
}

// Root may write a file without write permission, so the target lies on
// a read-only mount.
void TestExport::readOnlyTargetIsLeftAlone()
{
    QFETCH(bool, html);

    const QString folder = scratchPath(QStringLiteral("mount"));
    QVERIFY(QDir().mkdir(folder));
    ScratchMount mount(folder, "size=1m");
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.refusal()));
    const QString path = folder + QStringLiteral("/old.txt");
    QVERIFY(writeFile(path, "old report\n"));
    QVERIFY(mount.makeReadOnly());
    QVERIFY(!QFile(path).open(QIODevice::WriteOnly | QIODevice::Append));
    openPage(window, zeqa::PageKind::Lin2x2);

    const QList<Shown> shown =
        run(actionName(html), {saveAs(path), press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[2], failureBox(html, path, EROFS));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(readFile(path), QByteArray("old report\n"));
    QCOMPARE(entriesOf(folder), QStringList(QStringLiteral("old.txt")));
}

void TestExport::failedWriteKeepsThePreviousFile_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<QByteArray>("limit");
    addBothFormats(QString(), QByteArray(sizeLimit));
    addBothFormats(QStringLiteral("no unnamed temporary files"), QByteArray(sizeLimitOnly));
}

// The file opens, then the writing fails part-way: a child process may not
// grow files beyond 512 bytes, which the 3x3 report passes. Nothing is left
// behind, the new file's name included where it needs one.
void TestExport::failedWriteKeepsThePreviousFile()
{
    QFETCH(bool, html);
    QFETCH(QByteArray, limit);

    QVERIFY(expectedReport(formatOf(html), zeqa::PageKind::Lin3x3, lin3x3AtStart()).size() > 512);
    const QString path = scratchPath(QStringLiteral("previous"));
    QVERIFY(writeFile(path, "previous report\n"));

    QList<Shown> shown;
    const int exitCode = exportInChildProcess(path, html, limit.constData(), shown);
    if (exitCode == CannotFilter)
        QSKIP("this machine does not let a thread filter its own calls");
    QCOMPARE(exitCode, 0);
    QCOMPARE(shown.size(), 3); // the dialog, its question to replace, the box
    QCOMPARE(shown[2], failureBox(html, path, EFBIG));
    QCOMPARE(readFile(path), QByteArray("previous report\n"));
    QCOMPARE(scratchFiles(), QStringList(QStringLiteral("previous")));
}

// Returns the child's exit code, or -1 when it did not end by itself.
int TestExport::exportInChildProcess(const QString &path, bool html, const char *limit,
                                     QList<Shown> &shown)
{
    QProcessEnvironment variables;
    variables.insert(QLatin1String(childTargetVariable), path);
    variables.insert(QLatin1String(childFormatVariable), html ? "1" : "0");
    variables.insert(QLatin1String(childLimitVariable), QLatin1String(limit));
    ChildTestProgram child(variables);
    child.start();
    // Only against a hang: the export itself takes a moment.
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
        return -1;
    const QJsonArray json = QJsonDocument::fromJson(child.readAllStandardOutput()).array();
    for (const QJsonValue &value : json)
        shown << Shown::fromJson(value.toObject());
    return child.exitCode();
}

void TestExport::fullDiskWritesWhatFitsTheOldFile_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<zeqa::PageKind>("page");
    QTest::addColumn<bool>("fits");

    QTest::newRow("HTML, 3x3, more than the old file's room")
        << true << zeqa::PageKind::Lin3x3 << false;
    QTest::newRow("HTML, quadratic, within the old file's room")
        << true << zeqa::PageKind::Quadratic << true;
    QTest::newRow("TXT, 3x3, within the old file's room")
        << false << zeqa::PageKind::Lin3x3 << true;
}

// A file system of two pages, both taken: the new file can be made, but
// not one byte written into it. The old file's own page takes a report of
// up to a page, as a plain write would; a longer one fails before the old
// content is touched.
void TestExport::fullDiskWritesWhatFitsTheOldFile()
{
    QFETCH(bool, html);
    QFETCH(zeqa::PageKind, page);
    QFETCH(bool, fits);

    const QString folder = scratchPath(QStringLiteral("mount"));
    QVERIFY(QDir().mkdir(folder));
    ScratchMount mount(folder, "size=8k");
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.refusal()));
    const QString path = folder + QStringLiteral("/previous");
    QVERIFY(writeFile(path, "previous report\n"));
    QVERIFY(writeFile(folder + QStringLiteral("/filler"), QByteArray(4096, 'f')));
    QVERIFY(!writeFile(folder + QStringLiteral("/probe"), "x"));
    QVERIFY(QFile::remove(folder + QStringLiteral("/probe")));
    const ino_t old = statusOf(path).st_ino;
    openPage(window, page);
    const QStringList inputs =
        page == zeqa::PageKind::Lin3x3 ? lin3x3AtStart() : QStringList{"", "", ""};
    const QByteArray report = expectedReport(formatOf(html), page, inputs);
    QCOMPARE(report.size() <= 4096, fits);

    const QList<Shown> shown =
        run(actionName(html), {saveAs(path), press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[2], fits ? successBox() : failureBox(html, path, ENOSPC));
    QCOMPARE(readFile(path), fits ? report : QByteArray("previous report\n"));
    QCOMPARE(statusOf(path).st_ino, old); // a plain write goes into the old file too
    QCOMPARE(entriesOf(folder),
             (QStringList{QStringLiteral("filler"), QStringLiteral("previous")}));
}

// Targets that are not regular files: what a plain file opened on them
// would do, never a regular file put in their place.
enum class Target { Fifo, LinkToFifo, LinkToNullDevice, LinkToFullDevice };
Q_DECLARE_METATYPE(Target)

void TestExport::writesThroughWhatIsNotARegularFile_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<Target>("target");

    addBothFormats(QStringLiteral("FIFO"), Target::Fifo);
    QTest::newRow("TXT, link to a FIFO") << false << Target::LinkToFifo;
    QTest::newRow("HTML, link to a null device") << true << Target::LinkToNullDevice;
    QTest::newRow("TXT, link to a full device") << false << Target::LinkToFullDevice;
}

// The FIFO's reader is attached before the export and reads once it is
// over: the report fits in the pipe. The devices are nodes of the test's
// own, like /dev/null and /dev/full.
void TestExport::writesThroughWhatIsNotARegularFile()
{
    QFETCH(bool, html);
    QFETCH(Target, target);

    const QString node = scratchPath(QStringLiteral("node"));
    const QByteArray nodeName = QFile::encodeName(node);
    const bool fifo = target == Target::Fifo || target == Target::LinkToFifo;
    if (fifo) {
        QCOMPARE(::mkfifo(nodeName.constData(), 0644), 0);
    } else {
        const dev_t device = makedev(1, target == Target::LinkToFullDevice ? 7 : 3);
        if (::mknod(nodeName.constData(), S_IFCHR | 0666, device) != 0)
            QSKIP("making a device node is not permitted here");
        const int probe = ::open(nodeName.constData(), O_WRONLY);
        if (probe < 0)
            QSKIP("device nodes do not open on the scratch folder's file system");
        ::close(probe);
    }
    QString path = node;
    if (target != Target::Fifo) {
        path = scratchPath(QStringLiteral("link"));
        QVERIFY(QFile::link(QStringLiteral("node"), path));
    }
    const int reader = fifo ? ::open(nodeName.constData(), O_RDONLY | O_NONBLOCK) : -1;
    QVERIFY(!fifo || reader >= 0);
    struct stat before;
    QCOMPARE(::lstat(nodeName.constData(), &before), 0);
    openPage(window, zeqa::PageKind::Lin2x2);
    const QStringList inputs{"3", "2", "1", "1", "-1", "4"};
    QVERIFY(typeInputs(window, zeqa::PageKind::Lin2x2, inputs));

    const QList<Shown> shown =
        run(actionName(html), {saveAs(path), press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QByteArray received;
    if (reader >= 0) {
        char buffer[4096];
        for (ssize_t got; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
            received.append(buffer, int(got));
        ::close(reader);
    }

    QCOMPARE(shown.size(), 3); // the dialog, its question to replace, the box
    if (target == Target::LinkToFullDevice) {
        QCOMPARE(shown[2], failureBox(html, path, ENOSPC));
    } else {
        QCOMPARE(shown[2], successBox());
    }
    if (fifo)
        QCOMPARE(received, expectedReport(formatOf(html), zeqa::PageKind::Lin2x2, inputs));
    struct stat after;
    QCOMPARE(::lstat(nodeName.constData(), &after), 0);
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
    if (path != node)
        QCOMPARE(QFileInfo(path).symLinkTarget(), node);
    QCOMPARE(scratchFiles(), path == node
                                 ? QStringList{QStringLiteral("node")}
                                 : (QStringList{QStringLiteral("link"), QStringLiteral("node")}));
}

void TestExport::replacesAFileWithALongName_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<int>("length");

    QTest::newRow("HTML, 249 bytes") << true << 249;
    QTest::newRow("TXT, 250 bytes") << false << 250;
    QTest::newRow("TXT, 255 bytes, the longest name") << false << 255;
}

// The longest names leave no room for a longer name beside them; the file
// is replaced all the same.
void TestExport::replacesAFileWithALongName()
{
    QFETCH(bool, html);
    QFETCH(int, length);

    const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".txt");
    const QString path = scratchPath(name);
    QVERIFY(writeFile(path, QByteArray(3000, 'o')));
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    openPage(window, zeqa::PageKind::Quadratic);
    QVERIFY(typeInputs(window, zeqa::PageKind::Quadratic, {"1", "2", "-3"}));

    const QList<Shown> shown =
        run(actionName(html), {saveAs(path), press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[2], successBox());
    QCOMPARE(readFile(path),
             expectedReport(formatOf(html), zeqa::PageKind::Quadratic, {"1", "2", "-3"}));
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino); // replaced, not written in place
    QCOMPARE(scratchFiles(), QStringList(name));
}

void TestExport::writesAFileInAFolderItMayNotChange_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<bool>("sticky");

    addBothFormats(QStringLiteral("folder without write permission"), false);
    QTest::newRow("TXT, another's file in a sticky folder") << false << true;
}

// A writable file in a folder where no file may be created (or, in a
// sticky folder, renamed over another's file): written in place, as the
// plain file would be. Root may do all of that, so a child process without
// root rights runs the export.
void TestExport::writesAFileInAFolderItMayNotChange()
{
    QFETCH(bool, html);
    QFETCH(bool, sticky);

    // With root's rights the child runs as nobody, otherwise as the test's
    // own user, whose file it then is.
    const bool root = overridesPermissions();
    if (sticky && !root)
        QSKIP("another user's file needs root's rights to set up");
    QVERIFY(QFile::setPermissions(scratch->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther));
    const QString folder = scratchPath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/report.txt");
    QVERIFY(writeFile(path, QByteArray(5000, 'o')));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                            QFile::WriteOther));
    // Without root the folder keeps its owner, who then may not write it.
    const mode_t folderMode = sticky ? 01777 : root ? 0755 : 0555;
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), folderMode), 0);

    QList<Shown> shown;
    const int exitCode = exportInChildProcess(path, html, withoutRoot, shown);
    ::chmod(QFile::encodeName(folder).constData(), 0755); // so that the scratch folder goes
    if (const char *refusal = withoutRootRefusal(exitCode))
        QSKIP(refusal);
    QCOMPARE(exitCode, 0);
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[2], successBox());
    QCOMPARE(readFile(path),
             expectedReport(formatOf(html), zeqa::PageKind::Lin3x3, lin3x3AtStart()));
    QCOMPARE(entriesOf(folder), QStringList(QStringLiteral("report.txt")));
    QCOMPARE(QFileInfo(path).ownerId(), uint(::geteuid()));
}

namespace
{

// The override cursor on top when the reader's signal interrupted the
// window's thread; notSampled until then.
constexpr int notSampled = -2;
std::atomic<int> cursorWhenInterrupted{notSampled};
static_assert(std::atomic<int>::is_always_lock_free, "stored from a signal handler");

void sampleCursor(int)
{
    const QCursor *cursor = QApplication::overrideCursor();
    cursorWhenInterrupted = cursor ? int(cursor->shape()) : -1;
}

} // namespace

// The report goes into a FIFO whose pipe holds less than the report, so the
// export cannot finish writing until the reader drains the pipe. Once the
// first bytes have arrived, the reader interrupts the window's thread with a
// signal and drains only after the handler ran: the handler thus runs on the
// window's thread in the middle of the export, in code that touches no
// cursor, and reads the cursor there. The window's thread runs no event
// loop meanwhile, so a queued call would come only after the export.
void TestExport::waitCursorIsUpWhileTheReportIsWritten()
{
    const QString fifo = scratchPath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const auto closeReader = qScopeGuard([reader] { ::close(reader); });
    ::fcntl(reader, F_SETPIPE_SZ, 4096);
    const int capacity = ::fcntl(reader, F_GETPIPE_SZ);
    const QByteArray report =
        expectedReport(zeqa::ReportFormat::Html, zeqa::PageKind::Lin3x3, lin3x3AtStart());
    if (capacity <= 0 || capacity >= report.size())
        QSKIP("the pipe cannot be made smaller than the report");
    struct sigaction sampler = {}, previous = {};
    sampler.sa_handler = sampleCursor;
    sampler.sa_flags = SA_RESTART;
    sigemptyset(&sampler.sa_mask);
    QCOMPARE(::sigaction(SIGUSR1, &sampler, &previous), 0);
    const auto restoreHandler =
        qScopeGuard([&previous] { ::sigaction(SIGUSR1, &previous, nullptr); });
    cursorWhenInterrupted = notSampled;
    openPage(window, zeqa::PageKind::Lin3x3);

    const pthread_t windowThread = ::pthread_self();
    QByteArray received;
    std::thread drain([&] {
        // The waits only guard against a hang, should the export never write.
        for (int waited = 0, queued = 0; waited < 60000; ++waited) {
            if (::ioctl(reader, FIONREAD, &queued) == 0 && queued > 0) {
                ::pthread_kill(windowThread, SIGUSR1);
                while (cursorWhenInterrupted == notSampled && ++waited < 60000)
                    ::usleep(1000);
                break;
            }
            ::usleep(1000);
        }
        pollfd readable{reader, POLLIN, 0};
        char buffer[1024];
        for (;;) {
            const ssize_t got = ::read(reader, buffer, sizeof buffer);
            if (got > 0)
                received.append(buffer, int(got));
            else if (got == 0 || errno != EAGAIN || ::poll(&readable, 1, 60000) <= 0)
                break;
        }
    });
    const QList<Shown> shown =
        run("actionExportHTML", {saveAs(fifo), press(QMessageBox::Yes), press(QMessageBox::Ok)});
    drain.join();

    QCOMPARE(cursorWhenInterrupted.load(), int(Qt::WaitCursor));
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[2], successBox());
    QCOMPARE(received, report);
}

// The FIFO's reader leaves once the first bytes have come, with more of
// the report still to be written: the write fails with EPIPE, as a plain
// write does, where SIGPIPE would have ended the program. A child process
// runs the export, so that the signal would end no more than that.
void TestExport::reportsAReaderThatLeaves()
{
    const QString fifo = scratchPath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // Not inherited: the child would be a reader itself.
    const int reader =
        ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    ::fcntl(reader, F_SETPIPE_SZ, 4096);
    const int capacity = ::fcntl(reader, F_GETPIPE_SZ);
    if (capacity <= 0 || capacity >= expectedReport(zeqa::ReportFormat::Html,
                                                    zeqa::PageKind::Lin3x3, lin3x3AtStart())
                                         .size()) {
        ::close(reader);
        QSKIP("the pipe cannot be made smaller than the report");
    }
    std::atomic<bool> childEnded{false};
    std::thread leave([reader, &childEnded] {
        // The wait only guards against a hang, should the export never
        // write; a child that ended without writing ends it too.
        int queued = 0;
        for (int waited = 0; waited < 60000 && !childEnded; ++waited) {
            if (::ioctl(reader, FIONREAD, &queued) == 0 && queued > 0)
                break;
            ::usleep(1000);
        }
        ::close(reader);
    });

    QList<Shown> shown;
    const int exitCode = exportInChildProcess(fifo, true, asItIs, shown);
    childEnded = true;
    leave.join();
    QCOMPARE(exitCode, 0);     // -1 where a signal ended it
    QCOMPARE(shown.size(), 3); // the dialog, its question to replace, the box
    QCOMPARE(shown[2], failureBox(true, fifo, EPIPE));
    QCOMPARE(scratchFiles(), QStringList(QStringLiteral("fifo")));
}

// The file layer's own reason, and the file as it was; root may write the
// file, so a child process without root rights runs the export.
void TestExport::refusesAFileItMayNotWrite()
{
    QVERIFY(QFile::setPermissions(scratch->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::WriteOther | QFile::ExeOther));
    const QString path = scratchPath(QStringLiteral("report.txt"));
    QVERIFY(writeFile(path, "kept\n"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));

    QList<Shown> shown;
    const int exitCode = exportInChildProcess(path, false, withoutRoot, shown);
    if (const char *refusal = withoutRootRefusal(exitCode))
        QSKIP(refusal);
    QCOMPARE(exitCode, 0);
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[2], failureBox(false, path, EACCES));
    QCOMPARE(readFile(path), QByteArray("kept\n"));
    QCOMPARE(scratchFiles(), QStringList(QStringLiteral("report.txt")));
}

// Names that lead to a file in a way the name's text does not show.
enum class Lead { SecondHardLink, LinkClimbingOutThroughALink };
Q_DECLARE_METATYPE(Lead)

void TestExport::writesTheFileTheNameLeadsTo_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<Lead>("lead");

    addBothFormats(QStringLiteral("a file with a second hard link"), Lead::SecondHardLink);
    QTest::newRow("TXT, docs/link.txt -> sub/../report.txt, docs/sub -> ../deep/inner")
        << false << Lead::LinkClimbingOutThroughALink;
}

// The report goes where the kernel's own open of the name goes: into the
// one file that both hard links name, and through docs/sub into
// deep/report.txt, never into docs/report.txt.
void TestExport::writesTheFileTheNameLeadsTo()
{
    QFETCH(bool, html);
    QFETCH(Lead, lead);

    QString chosen;
    QStringList reached;                 // files that must hold the report
    QMap<QString, QByteArray> untouched; // files that must keep their content
    QMap<QString, QString> links;        // links that must keep their text
    if (lead == Lead::SecondHardLink) {
        chosen = scratchPath(QStringLiteral("report.txt"));
        QVERIFY(writeFile(chosen, "old report\n"));
        QCOMPARE(::link(QFile::encodeName(chosen).constData(),
                        QFile::encodeName(scratchPath(QStringLiteral("other.txt"))).constData()),
                 0);
        reached << chosen << scratchPath(QStringLiteral("other.txt"));
    } else {
        QVERIFY(QDir(scratch->path()).mkpath(QStringLiteral("docs")));
        QVERIFY(QDir(scratch->path()).mkpath(QStringLiteral("deep/inner")));
        chosen = scratchPath(QStringLiteral("docs/link.txt"));
        links.insert(chosen, QStringLiteral("sub/../report.txt"));
        links.insert(scratchPath(QStringLiteral("docs/sub")), QStringLiteral("../deep/inner"));
        for (auto it = links.cbegin(); it != links.cend(); ++it)
            QCOMPARE(::symlink(QFile::encodeName(it.value()).constData(),
                               QFile::encodeName(it.key()).constData()),
                     0);
        untouched.insert(scratchPath(QStringLiteral("docs/report.txt")), "docs report\n");
        QVERIFY(writeFile(scratchPath(QStringLiteral("deep/report.txt")), "deep report\n"));
        reached << scratchPath(QStringLiteral("deep/report.txt"));
    }
    for (auto it = untouched.cbegin(); it != untouched.cend(); ++it)
        QVERIFY(writeFile(it.key(), it.value()));
    openPage(window, zeqa::PageKind::Lin2x2);
    const QStringList inputs{"2", "1", "3", "1", "-1", "0"};
    QVERIFY(typeInputs(window, zeqa::PageKind::Lin2x2, inputs));

    const QList<Shown> shown =
        run(actionName(html), {saveAs(chosen), press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[2], successBox());
    for (const QString &path : reached)
        QCOMPARE(readFile(path), expectedReport(formatOf(html), zeqa::PageKind::Lin2x2, inputs));
    for (auto it = untouched.cbegin(); it != untouched.cend(); ++it)
        QCOMPARE(readFile(it.key()), it.value());
    for (auto it = links.cbegin(); it != links.cend(); ++it)
        QCOMPARE(linkText(it.key()), it.value());
    const QStringList expectedTree =
        lead == Lead::SecondHardLink
            ? QStringList{"other.txt", "report.txt"}
            : QStringList{"deep",          "deep/inner",      "deep/report.txt", "docs",
                          "docs/link.txt", "docs/report.txt", "docs/sub"};
    QCOMPARE(treeOf(scratch->path()), expectedTree);
}

void TestExport::refusesALinkChainBeyondTheKernelsLimit_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<int>("length");

    QTest::newRow("HTML, 45 links") << true << 45;
    QTest::newRow("TXT, 127 links") << false << 127;
    QTest::newRow("TXT, 128 links") << false << 128;
}

// More links in a row than the kernel follows: refused as a plain open is
// refused, and every link and the file at the end stay as they were.
void TestExport::refusesALinkChainBeyondTheKernelsLimit()
{
    QFETCH(bool, html);
    QFETCH(int, length);

    const QString end = scratchPath(QStringLiteral("end.txt"));
    QVERIFY(writeFile(end, "old report\n"));
    QString next = QStringLiteral("end.txt");
    for (int i = length; i >= 1; --i) {
        const QString link = QStringLiteral("link%1").arg(i);
        QVERIFY(QFile::link(next, scratchPath(link)));
        next = link;
    }
    const QString chosen = scratchPath(QStringLiteral("link1"));
    openPage(window, zeqa::PageKind::Quadratic);

    // The dialog finds no file either, so it does not ask to replace one.
    const QList<Shown> shown = run(actionName(html), {saveAs(chosen), press(QMessageBox::Ok)});
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1], failureBox(html, chosen, ELOOP));
    QCOMPARE(readFile(end), QByteArray("old report\n"));
    for (int i = 1; i <= length; ++i) {
        const QString link = scratchPath(QStringLiteral("link%1").arg(i));
        QCOMPARE(linkText(link),
                 i == length ? QStringLiteral("end.txt") : QStringLiteral("link%1").arg(i + 1));
    }
    QCOMPARE(scratchFiles().size(), length + 1);
}

void TestExport::waitCursorIsTakenDownOnce_data()
{
    QTest::addColumn<bool>("opensFile");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("modals");

    QTest::newRow("written") << true << "written.txt" << 2;
    QTest::newRow("open fails") << true << "missing/report.txt" << 2;
    QTest::newRow("cancelled") << false << QString() << 1;
}

// A cursor of the test's own under the command's: it must be on top while
// the dialog and the box are up, and stay once the command is over.
void TestExport::waitCursorIsTakenDownOnce()
{
    QFETCH(bool, opensFile);
    QFETCH(QString, fileName);
    QFETCH(int, modals);

    openPage(window, zeqa::PageKind::Lin3x3);
    QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    const QList<Shown> shown =
        run("actionExportTXT",
            opensFile ? QList<Answer>{saveAs(scratchPath(fileName)), press(QMessageBox::Ok)}
                      : QList<Answer>{cancel()});
    QCOMPARE(shown.size(), modals);
    for (const Shown &seen : shown)
        QCOMPARE(seen.cursor, int(Qt::CrossCursor));
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());
}

// The boxes speak the interface language; the dialog's texts stay as they are.
void TestExport::boxesFollowTheTranslation()
{
    TestTranslator translator;
    translator.texts = {{"Export HTML", "HTML ausgeben"},
                        {"Done", "Fertig"},
                        {"File exported successfully.", "Datei ausgegeben."},
                        {"Cannot write file %1:\n%2.", "%2: %1 geht nicht."}};
    QVERIFY(QCoreApplication::installTranslator(&translator));
    openPage(window, zeqa::PageKind::Lin2x2);

    const QString path = scratchPath(QStringLiteral("report.html"));
    QList<Shown> shown = run("actionExportHTML", {saveAs(path), press(QMessageBox::Ok)});
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], fileDialog(true));
    QCOMPARE(shown[1].title, QStringLiteral("Fertig"));
    QCOMPARE(shown[1].text, QStringLiteral("Datei ausgegeben."));

    const QString missing = scratchPath(QStringLiteral("missing/report.html"));
    shown = run("actionExportHTML", {saveAs(missing), press(QMessageBox::Ok)});
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], fileDialog(true));
    QCOMPARE(shown[1].title, QStringLiteral("HTML ausgeben"));
    QVERIFY2(shown[1].text.endsWith(QStringLiteral(": %1 geht nicht.").arg(missing)),
             qPrintable(shown[1].text));
    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

int main(int argc, char **argv)
{
    prepareProcess();
    zeqa::settings::nameApplication();
    const QString childTarget = qEnvironmentVariable(childTargetVariable);
    if (!childTarget.isEmpty())
        return exportInChild(argc, argv, childTarget,
                             qEnvironmentVariable(childFormatVariable) == QLatin1String("1"),
                             qgetenv(childLimitVariable));
    const TestHome home;
    QApplication app(argc, argv);
    TestExport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_export.moc"
