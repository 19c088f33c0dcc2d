// The network window "Talvoro – Netz" beside the dialog, through real keys, clicks and files.
#include "GuiTestSupport.h"

#include "app/SizingApp.h"
#include "dialog/ControlIds.h"
#include "dialog/NetworkDlg.h"
#include "dialog/NetworkIds.h"
#include "dialog/SizingDlg.h"
#include "dialog/companion/NetworkLabels.h"
#include "dialog/companion/NetworkSheet.h"
#include "network/BalancingTexts.h"
#include "network/NetworkCalculation.h"
#include "network/NetworkCsv.h"
#include "network/NetworkReaders.h"
#include "network/NetworkSizing.h"
#include "network/NetworkTexts.h"
#include "network/WaterFlows.h"
#include "platform/native/NativeWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
// Interval at which FileChooser looks for its dialog. Each tick that finds the dialog not ready
// simply leaves the work to the next one, so the value affects how long a test takes and not what
// it checks.
constexpr int kPollMilliseconds = 20;

// A fan with two branches; C3 lies at the end of the longest path. Canonical CSV, as a save writes it.
constexpr const char* kNetworkCsv = "id,parent,length,flow_m3h,zeta,outlet_pa\n"
                                    "Z,,8,,1.5,\n"
                                    "A,Z,6,,0.5,\n"
                                    "B,Z,12,,0.8,\n"
                                    "A1,A,4,350,1.2,25\n"
                                    "A2,A,5,300,1,25\n"
                                    "B1,B,4,400,1.1,30\n"
                                    "B2,B,9,500,1.6,35\n";
// Number of input columns in kNetworkCsv, hence the index of the first result column. A test whose
// file has more columns adds them: one more for fittings gives 7, two more for shape and min_size
// give 8.
constexpr int kInputColumns = 6;
// The window's options as the tests type them: rectangular ducts 200 mm high, at most 5 m/s.
constexpr const char* kSide2 = "200";
// Together with kSide2 this is the typed form of the numbers in TypedOptions(). Change both places
// at once, or the window and the library size different networks and the comparisons in
// ExpectFigures fail.
constexpr const char* kMaxVelocity = "5";

// Options for the library's side of each comparison. Everything not set here keeps its default,
// which the window's untouched fields have to match.
NetworkOptions TypedOptions()
{
    NetworkOptions options;
    options.dSide2 = 200.0;
    options.maxVelocity = 5.0;
    return options;
}

// Parses from memory with the library's own reader and keeps just the table of what it returns. An
// unreadable value therefore shows up later, as an error of SizeNetwork.
NetworkTable TableOf(const std::string& csv)
{
    std::istringstream input(csv);
    return ReadNetworkCsv(input, std::nullopt).table;
}

// What the library computes for the same network, independent of the window.
NetworkResult Expected(const std::string& csv)
{
    // Errors are not checked here but stay in the result, so that a test can compare results
    // first. ExpectFigures asserts that there are none before it reads any section.
    return SizeNetwork(TableOf(csv), TypedOptions());
}

// Looks for the window by its caption among the visible top-level widgets. The check for
// visibility matters because Escape hides the window without destroying it: a hidden one must
// count as closed. Returns null when none is shown, which tests use to check that it is gone.
QDialog* ShownNetworkWindow()
{
    for (QWidget* pWindow : QApplication::topLevelWidgets())
    {
        if (pWindow->isVisible() && pWindow->windowTitle() == QString::fromUtf8(kNetworkCaption))
            return qobject_cast<QDialog*>(pWindow);
    }
    return nullptr;
}

// Goes from the Qt window to the dialog object behind it, through NativeWindow. Casts of
// references throw std::bad_cast on a wrong type instead of giving null, so a window of another
// kind ends the test at once. Check the pointer for null before dereferencing it for this call.
CNetworkDlg& NetworkOf(QDialog& window)
{
    return dynamic_cast<CNetworkDlg&>(dynamic_cast<NativeWindow&>(static_cast<QWidget&>(window)).WindowObject());
}

// Activation arrives through the event loop, so it has to be waited for. qWaitFor processes events
// until the condition holds and returns false once its timeout has passed. Keys are sent to
// QApplication::focusWidget(), which belongs to the active window, so a test that types too early
// would reach the wrong one.
bool WaitUntilActive(QWidget& window)
{
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// Sends the key to whatever has the focus, so a window of the application must be active already.
// Returns null if the network window is not visible straight afterwards. Callers have to test for
// that, since a fatal ASSERT cannot be used in a function that returns a value.
QDialog* PressF3()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QDialog* pNetwork = ShownNetworkWindow();
    if (pNetwork != nullptr)
    {
        EXPECT_TRUE(WaitUntilActive(*pNetwork));
    }
    return pNetwork;
}

// The cast gives null if the control is not a table, and most callers dereference the result
// directly.
QTableWidget* Table(CWnd& network)
{
    return qobject_cast<QTableWidget*>(Control(network, IDC_NETWORK_TABLE));
}

// Binary mode keeps line ends and byte order marks exactly as given, which the byte-for-byte tests
// depend on. The stream is a temporary, so it is flushed and closed at the end of its statement,
// before the path is handed out. A failed write is not reported here.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const std::string& bytes)
{
    const QString path = dir.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path;
}

// Reads the raw bytes, without translating line ends. A file that is missing or cannot be opened
// gives an empty string, so comparing with non-empty text also proves that the file exists.
std::string ReadFile(const QString& path)
{
    std::ifstream input(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

// F3, the example file opened, the options typed into the window.
QDialog* OpenExample(const QString& path)
{
    QDialog* pNetwork = PressF3();
    if (pNetwork == nullptr)
        return nullptr;
    CNetworkDlg& network = NetworkOf(*pNetwork);
    EXPECT_EQ(network.OpenNetwork(path.toStdString()), TRUE);
    // The options are typed after the file is opened, because a JSON file brings its own and would
    // replace what was typed before. A CSV file leaves the fields alone.
    TypeInto(network, IDC_NETWORK_SIDE2, kSide2);
    TypeInto(network, IDC_NETWORK_MAX_VELOCITY, kMaxVelocity);
    return pNetwork;
}

// The dialog running with the example network open in its window, from a file in a folder of
// its own.
void WithExampleOpen(
    const std::function<void(CNetworkDlg&, QDialog&, const QTemporaryDir&, const QString&)>& body)
{
    // The folder is declared before the dialog and so outlives it: the file is still there for
    // whatever the dialog does with it while closing. Its destructor then removes the folder with
    // everything the test saved.
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "netz.csv", kNetworkCsv);
    CSizingDlg dlg;
    // The body runs inside the dialog's modal loop. A fatal ASSERT in it leaves only the innermost
    // function or lambda, so the dialog is still ended by RunModal and not by the test.
    RunModal(dlg, [&](QDialog&) {
        QDialog* pNetwork = OpenExample(path);
        ASSERT_NE(pNetwork, nullptr);
        body(NetworkOf(*pNetwork), *pNetwork, dir, path);
    });
}

// Empties a field through a click, Ctrl+A and Backspace, so the window gets the same events as
// from a user and recalculates. TypeInto is for putting text in; this is for taking it out.
void ClearEdit(CWnd& dlg, int nId)
{
    QLineEdit* pEdit = Edit(dlg, nId);
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pEdit, Qt::Key_Backspace);
}

// Scrolls first, because an item outside the visible part has its rectangle outside the viewport
// and the click would miss it. The click goes to the viewport, whose coordinates visualItemRect()
// uses. The cell must have an item.
void ClickCell(QTableWidget& table, int nRow, int nColumn)
{
    table.scrollToItem(table.item(nRow, nColumn));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualItemRect(table.item(nRow, nColumn)).center());
}

// Types into the cell as a user does: the first key starts the edit, Enter ends it.
void TypeIntoCell(QTableWidget& table, int nRow, int nColumn, const QString& text)
{
    ClickCell(table, nRow, nColumn);
    // The focus is asked for again at each character: the first key goes to the table and opens an
    // editor, which takes the focus and receives the rest. For "sechs" the first event carries the
    // key code of S and the text "s"; the code comes from the upper-case letter, while the text is
    // what gets entered.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(ch.toUpper().unicode()), QString(ch),
                            Qt::NoModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// A cell without an item reads as empty text, so this cannot tell a missing item from an empty
// one.
QString Cell(QTableWidget& table, int nRow, int nColumn)
{
    const QTableWidgetItem* pItem = table.item(nRow, nColumn);
    return pItem != nullptr ? pItem->text() : QString();
}

// The first column whose caption is that of the input column.
int ShownColumn(QTableWidget& table, const std::string& name)
{
    // Searches from the left, where the input columns stand, so a result column with the same
    // caption further right is not taken by mistake. Returns -1 if the table does not show the
    // column.
    for (int nColumn = 0; nColumn < table.columnCount(); ++nColumn)
        if (table.horizontalHeaderItem(nColumn)->text().toStdString() == InputCaption(name))
            return nColumn;
    return -1;
}

// Every result cell, its emphasis and the summary as the library writes them for the network.
void ExpectFigures(CWnd& network, const NetworkResult& expected, int nInputColumns)
{
    // The message is streamed only when the assertion fails, so front() is not called on an empty
    // list. A fatal failure leaves this function alone; the calling test goes on with its next
    // line.
    ASSERT_TRUE(expected.errors.empty()) << expected.errors.front().message;
    QTableWidget& table = *Table(network);
    // Sections and table rows are matched by index below, so a difference in their number has to
    // stop the comparison here.
    ASSERT_EQ(std::size_t(table.rowCount()), expected.sections.size());
    for (std::size_t nRow = 0; nRow < expected.sections.size(); ++nRow)
    {
        const std::map<std::string, std::string> texts = SectionOutputTexts(expected, nRow);
        for (std::size_t i = 0; i < kNetworkResultColumns.size(); ++i)
        {
            // Result columns follow the input columns in the order of kNetworkResultColumns. With
            // 6 input columns, result 7 is in column 13.
            const int nColumn = nInputColumns + int(i);
            EXPECT_EQ(Cell(table, int(nRow), nColumn).toStdString(), texts.at(std::string(kNetworkResultColumns[i].name)))
                << "row " << nRow << ", " << kNetworkResultColumns[i].name;
            // Bold marks the critical path, and it is expected in every result cell of the
            // section, not just in one. Sections off the path must not be bold.
            EXPECT_EQ(table.item(int(nRow), nColumn)->font().bold(), expected.sections[nRow].bCritical) << "row " << nRow;
        }
    }
    // The summary is worded with TypedOptions(), even when the expected result was sized with
    // further options. A test whose options change the wording or captions of the summary needs a
    // comparison of its own.
    const std::vector<std::pair<std::string, std::string>> summary = SummaryTexts(expected, TypedOptions());
    // The last line, water's properties, stays empty for air.
    ASSERT_EQ(summary.size() + 1, std::size_t(kNetworkSummaryLines));
    // The summary lines have consecutive control ids from IDC_NETWORK_SUMMARY on, so line i is
    // found by adding i. Each shows its caption, a colon and the text, and captions may depend on
    // the options.
    for (std::size_t i = 0; i < summary.size(); ++i)
        EXPECT_EQ(TextOf(network, IDC_NETWORK_SUMMARY + int(i)).toStdString(),
                  SummaryCaption(summary[i].first, TypedOptions()) + ": " + summary[i].second);
    EXPECT_EQ(TextOf(network, IDC_NETWORK_SUMMARY + kNetworkSummaryLines - 1), "");
}

// Chooses the file in the file dialog that opens next and accepts it.
class FileChooser
{
public:
    // Create it before the click that opens the file dialog. That click does not return until the
    // dialog has closed, so the choice has to be made by a timer that fires inside the dialog's
    // own event loop. The object must stay alive until then, as the timer's function uses it.
    explicit FileChooser(QString path) : m_path(std::move(path))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (pDialog == nullptr || !pDialog->isVisible())
                return;
            // selectFile() leaves a focused name edit alone and a file the dialog found selected,
            // so the name goes where a user types it, which drops that selection.
            auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (pName == nullptr)
                return;
            pName->setFocus(Qt::OtherFocusReason);
            pName->clear();
            pName->setText(m_path);
            // Accepts only once the dialog itself reports exactly this path as selected. Otherwise
            // the next tick sets the name again, so a dialog still busy filling its list does no
            // harm.
            if (pDialog->selectedFiles() != QStringList{m_path})
                return;
            // Stopped before accept(), so that no later tick can act on another file dialog that
            // opens afterwards.
            m_timer.stop();
            m_bSeen = true;
            // QFileDialog declares accept() protected, while it is public in QDialog. The call
            // through the base class is still virtual and runs the file dialog's own version.
            static_cast<QDialog*>(pDialog)->accept();
        });
        m_timer.start(kPollMilliseconds);
    }
    // True once a dialog was found, filled in and accepted. A test checks it to be sure that the
    // button really led to a file dialog.
    bool Seen() const { return m_bSeen; }

private:
    QString m_path;
    QTimer m_timer;
    bool m_bSeen = false;
};

// The click is delivered synchronously: the button's handler has finished when this returns,
// including a message box or file dialog it runs. Whatever is to answer such a dialog must exist
// before the call.
void ClickButton(CWnd& network, int nId)
{
    QTest::mouseClick(Control(network, nId), Qt::LeftButton);
}

// Writes fail beyond a file size while it lives, for root too, whom no directory keeps out.
class FileSizeLimit
{
public:
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, which is the case under test. The signal is
    // therefore ignored before the limit is set.
    explicit FileSizeLimit(rlim_t nBytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit keeps its value, so the destructor may
        // raise the soft one again without special rights.
        limit.rlim_cur = nBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order: the limit goes up before the old handler returns,
    // so there is no moment in which a long write could end the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the limit and the handler a second time, possibly while the original
    // still relies on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
} // namespace

TEST(NetworkWindow, F3AndTheMenuOpenItAndEscapeHidesItAloneKeepingItsNetwork)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "netz.csv", kNetworkCsv);
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        {
            // Created before the right click, as the menu has to be answered while it is open. The
            // 2 is an index from zero: it picks the third entry, the one checked below.
            MenuChooser chooser(2);
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, QPoint(2, 2));
            // Fatal, because the next line reads entry 2 and needs the list to be that long.
            ASSERT_EQ(chooser.Entries().size(), 3);
            EXPECT_EQ(chooser.Entries()[2], "Netzberechnung…\tF3");
        }
        QDialog* pNetwork = ShownNetworkWindow();
        ASSERT_NE(pNetwork, nullptr);
        ASSERT_TRUE(WaitUntilActive(*pNetwork));
        CNetworkDlg& network = NetworkOf(*pNetwork);
        ASSERT_EQ(network.OpenNetwork(path.toStdString()), TRUE);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Escape hides only the network window. The dialog stays visible and must become active
        // again, otherwise the F3 that follows would have no widget to go to.
        EXPECT_EQ(ShownNetworkWindow(), nullptr);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(WaitUntilActive(window));

        QDialog* pAgain = PressF3();
        // The same pointer shows that the window was hidden and shown again, not built anew. That
        // is also why the reference taken before the Escape is still valid in the lines after
        // this.
        ASSERT_EQ(pAgain, pNetwork);
        EXPECT_EQ(Table(network)->rowCount(), 7);
        EXPECT_EQ(Cell(*Table(network), 6, 0), "B2");
    });
}

TEST(NetworkWindow, ShowsEveryFigureAndTheSummaryAsTheLibraryWritesThem)
{
    WithExampleOpen([&](CNetworkDlg& network, QDialog&, const QTemporaryDir&, const QString&) {
        ExpectFigures(network, Expected(kNetworkCsv), kInputColumns);
        EXPECT_EQ(TextOf(network, IDC_NETWORK_ERRORS), "");
        EXPECT_EQ(Table(network)->horizontalHeaderItem(2)->text(), "Länge [m]");
        // Column 6 + 7 = 13, the eighth result. The literal captions check the text itself,
        // independently of the library's caption functions.
        EXPECT_EQ(Table(network)->horizontalHeaderItem(kInputColumns + 7)->text(), "Drosselung [Pa]");
    });
}

TEST(NetworkWindow, EditingACellRecalculatesAndAnErrorShowsAtItsCell)
{
    WithExampleOpen([&](CNetworkDlg& network, QDialog&, const QTemporaryDir&, const QString&) {
        QTableWidget& table = *Table(network);

        // A2's grille from 25 to 90 Pa moves the critical path into branch A.
        std::string edited = kNetworkCsv;
        // The 15 is the length of the text searched for, so the line end behind it stays. Such
        // counts have to follow any change to kNetworkCsv.
        edited.replace(edited.find("A2,A,5,300,1,25"), 15, "A2,A,5,300,1,90");
        const NetworkResult expected = Expected(edited);
        // Makes sure that the edit really moves the critical path. If both networks had the same
        // critical outlet, the check for bold rows would prove nothing about recalculating.
        ASSERT_NE(expected.summary.strCriticalOutlet, Expected(kNetworkCsv).summary.strCriticalOutlet);
        // Rows follow the file, counted from zero: Z, A, B, A1, A2. Row 4 is therefore A2, and
        // column 5 is its outlet_pa.
        TypeIntoCell(table, 4, 5, "90");
        // Enter ends the edit and moves one row down, from 4 to 5.
        EXPECT_EQ(table.currentRow(), 5);
        EXPECT_EQ(network.IsModified(), TRUE);
        ExpectFigures(network, expected, kInputColumns);

        // An unreadable length: no figures, and the library's message at the cell and below the table.
        TypeIntoCell(table, 1, 2, "sechs");
        std::string wrong = edited;
        wrong.replace(wrong.find("A,Z,6"), 5, "A,Z,sechs");
        NetworkTable wrongTable = TableOf(wrong);
        // The messages are compared word for word with the window's, so the table has to go
        // through this step before it is sized. TableOf() alone does not do it.
        NameRowsByNumber(wrongTable);
        const NetworkResult failed = SizeNetwork(wrongTable, TypedOptions());
        // Exactly one error, so that front() is the message expected both as the cell's tooltip
        // and as the line below the table.
        ASSERT_EQ(failed.errors.size(), 1u);
        EXPECT_EQ(table.item(1, 2)->toolTip().toStdString(), failed.errors.front().message);
        EXPECT_EQ(TextOf(network, IDC_NETWORK_ERRORS).toStdString(), ErrorLines(failed.errors).front());
        // After an error the old figures must not remain: result cells become empty, and the
        // summary line shows a dash behind its caption.
        EXPECT_EQ(Cell(table, 0, kInputColumns), "");
        EXPECT_EQ(TextOf(network, IDC_NETWORK_SUMMARY + 2), "Ventilatordruck: –");
    });
}

TEST(NetworkWindow, PastesASpreadsheetBlockAddingRowsAndCopiesSelectedCells)
{
    WithExampleOpen([&](CNetworkDlg& network, QDialog&, const QTemporaryDir&, const QString&) {
        QTableWidget& table = *Table(network);

        // Over B2 and one row beyond: B2 is replaced, B3 is added.
        QApplication::clipboard()->setText("B2\tB\t3\t200\n"
                                           "B3\tB\t7\t450\t0.9\n");
        // Pasting starts at the current cell. Row 6 is the last of 7, so a block of two lines
        // overwrites it and needs one new row, which makes 8.
        ClickCell(table, 6, 0);
        QTest::keyClick(&table, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(table.rowCount(), 8);
        EXPECT_EQ(Cell(table, 6, 2), "3");
        // The first pasted line has only four fields. The cells to the right of it are not
        // touched, so B2 keeps its zeta of 1.6 and its outlet of 35.
        EXPECT_EQ(Cell(table, 6, 5), "35");
        EXPECT_EQ(Cell(table, 7, 4), "0.9");
        std::string pasted = kNetworkCsv;
        pasted.replace(pasted.find("B2,B,9,500"), 10, "B2,B,3,200");
        // The pasted line ended after zeta, so the outlet of B3 is empty; the comma at the end
        // stands for it.
        pasted += "B3,B,7,450,0.9,\n";
        ExpectFigures(network, Expected(pasted), kInputColumns);

        // Two rows by two columns, from the first cell.
        ClickCell(table, 0, 0);
        QTest::keyClick(&table, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
        // Shift with the arrow keys extends the selection to the ids and parents of Z and A. Z has
        // no parent, so its line ends in a tab with nothing behind it.
        EXPECT_EQ(QApplication::clipboard()->text(), "Z\t\nA\tZ\n");

        // The whole table for a German spreadsheet: tabs, and the figures with decimal commas,
        // while the cells typed keep their points.
        ClickButton(network, IDC_NETWORK_COPY_TABLE);
        std::ostringstream copied;
        NetworkTable pastedTable = TableOf(pasted);
        NetworkCsvStyle germanTabs('\t');
        germanTabs.bDecimalComma = true;
        WriteNetworkCsv(copied, pastedTable, Expected(pasted), germanTabs);
        const std::string clipboard = QApplication::clipboard()->text().toStdString();
        EXPECT_EQ(clipboard, copied.str());
        // The comparison above uses the library on both sides, so this checks one line literally.
        // The typed 0.9 keeps its point, the empty field between two tabs is the missing outlet,
        // and the calculated 125,00 has a comma.
        EXPECT_NE(clipboard.find("\nB3\tB\t7\t450\t0.9\t\t450\t125,00\t"), std::string::npos) << clipboard;
    });
}

// A spreadsheet's file goes back to it as it came: its separator, byte order mark and line ends.
TEST(NetworkWindow, SavesASpreadsheetsFileInItsOwnStyle)
{
    WithExampleOpen([&](CNetworkDlg& network, QDialog&, const QTemporaryDir& dir, const QString&) {
        // The file combines a byte order mark, semicolons, decimal commas and CRLF. A hexadecimal
        // escape runs on over every hexadecimal digit after it, so the header can follow directly
        // only because "i" is not one.
        const std::string file = "\xEF\xBB\xBFid;parent;length;flow_m3h;zeta;outlet_pa\r\n"
                                 "Z;;8;;1,5;\r\n"
                                 "A;Z;6;350;0,5;25\r\n";
        ASSERT_EQ(network.OpenNetwork(WriteFile(dir, "tabelle.csv", file).toStdString()), TRUE);
        const QString saved = dir.filePath("gespeichert.csv");
        ASSERT_EQ(network.SaveNetwork(saved.toStdString()), TRUE);
        EXPECT_EQ(ReadFile(saved), file);
    });
}

TEST(NetworkWindow, InsertAndDeleteRowsByKeyAndMenu)
{
    WithExampleOpen([&](CNetworkDlg& network, QDialog& window, const QTemporaryDir&, const QString&) {
        QTableWidget& table = *Table(network);

        // An empty row below A1 is a section without an id: an error, so no figures.
        ClickCell(table, 3, 0);
        // The new row goes below the current one: A1 is row 3, the empty row becomes 4 and A2
        // moves to 5. The new row also becomes the current one, and the Delete further down relies
        // on that.
        QTest::keyClick(&table, Qt::Key_Insert);
        ASSERT_EQ(table.rowCount(), 8);
        EXPECT_EQ(Cell(table, 4, 0), "");
        EXPECT_EQ(Cell(table, 5, 0), "A2");
        EXPECT_EQ(table.currentRow(), 4);
        EXPECT_NE(TextOf(network, IDC_NETWORK_ERRORS), "");
        EXPECT_EQ(Cell(table, 0, kInputColumns), "");

        QTest::keyClick(&table, Qt::Key_Delete);
        ASSERT_EQ(table.rowCount(), 7);
        // With the incomplete row gone, the error is gone too, and the figures of the unchanged
        // example have to be back in full.
        ExpectFigures(network, Expected(kNetworkCsv), kInputColumns);

        // B1 deleted from the right-click menu, whose entries name their keys.
        ClickCell(table, 5, 0);
        {
            // Index 1 is the second entry, "Zeile löschen". The choice is made while the click
            // below is still being handled.
            MenuChooser chooser(1);
            // The click is sent to the window and not to the table, so the middle of the cell is
            // converted from the viewport's coordinates to the window's.
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                              table.viewport()->mapTo(&window, table.visualItemRect(table.item(5, 0)).center()));
            EXPECT_EQ(chooser.Entries(), QStringList({"Zeile einfügen\tEinfg", "Zeile löschen\tEntf", "Kopieren\tStrg+C",
                                                      "Einfügen\tStrg+V"}));
        }
        ASSERT_EQ(table.rowCount(), 6);
        std::string deleted = kNetworkCsv;
        // 18 characters are the whole line of B1 with its line end. Without the line end an empty
        // line would remain in the expected file.
        deleted.erase(deleted.find("B1,B,4,400,1.1,30\n"), 18);
        ExpectFigures(network, Expected(deleted), kInputColumns);
    });
}

// Saved with "Speichern unter…" and opened again: the same cells, the same options, and saved
// again the same bytes.
TEST(NetworkWindow, SavesAndReopensTheSameNetworkByteForByte)
{
    WithExampleOpen([&](CNetworkDlg& network, QDialog&, const QTemporaryDir& dir, const QString&) {

        // Both formats run in the same window, one after the other, so the CSV round must leave
        // the window's options as it found them for the JSON round.
        for (const QString& name : {QStringLiteral("kopie.csv"), QStringLiteral("kopie.json")})
        {
            SCOPED_TRACE(name.toStdString());
            const bool bJson = name.endsWith(".json");
            const QString first = dir.filePath(name);
            {
                FileChooser chooser(first);
                ClickButton(network, IDC_NETWORK_SAVE_AS);
                EXPECT_TRUE(chooser.Seen());
            }
            ASSERT_TRUE(QFile::exists(first));
            // Saving under a new name makes that file the network's own, and nothing counts as
            // changed any more.
            EXPECT_EQ(network.GetPathName(), first.toStdString());
            EXPECT_EQ(network.IsModified(), FALSE);
            if (!bJson)
            {
                EXPECT_EQ(ReadFile(first), kNetworkCsv);
            }

            // A JSON file brings its options back into the window, where the figures show them;
            // a CSV file leaves the window's.
            TypeInto(network, IDC_NETWORK_RESERVE, "15");
            ASSERT_EQ(network.OpenNetwork(first.toStdString()), TRUE);
            if (!bJson)
            {
                // The CSV file holds no options, so the 15 typed is still there. It has to be
                // cleared, because the expected figures are calculated without a reserve. For
                // JSON, opening the file must have removed it.
                EXPECT_EQ(TextOf(network, IDC_NETWORK_RESERVE), "15");
                ClearEdit(network, IDC_NETWORK_RESERVE);
            }
            ExpectFigures(network, Expected(kNetworkCsv), kInputColumns);
            const NetworkResult expected = Expected(kNetworkCsv);
            ASSERT_EQ(Table(network)->rowCount(), int(expected.sections.size()));
            const NetworkTable original = TableOf(kNetworkCsv);
            for (std::size_t nColumn = 0; nColumn < original.Columns().size(); ++nColumn)
            {
                // Columns are looked up by caption, so the comparison does not assume that a
                // reopened file shows them in the original order.
                const int nShown = ShownColumn(*Table(network), original.Columns()[nColumn]);
                ASSERT_GE(nShown, 0) << original.Columns()[nColumn];
                for (std::size_t nRow = 0; nRow < original.RowCount(); ++nRow)
                    EXPECT_EQ(Cell(*Table(network), int(nRow), nShown).toStdString(), original.Cell(nRow, nColumn));
            }

            const QString second = dir.filePath("wieder-" + name);
            const QString third = dir.filePath("nochmals-" + name);
            // Two rounds of opening and saving: the second file shows that nothing is lost when
            // the first is read, and the third that repeating it adds no further change.
            ASSERT_EQ(network.SaveNetwork(second.toStdString()), TRUE);
            ASSERT_EQ(network.OpenNetwork(second.toStdString()), TRUE);
            ASSERT_EQ(network.SaveNetwork(third.toStdString()), TRUE);
            EXPECT_EQ(ReadFile(second), ReadFile(first));
            EXPECT_EQ(ReadFile(third), ReadFile(first));
        }
    });
}

TEST(NetworkWindow, AFailedSaveLeavesTheOldFileAndSaysSo)
{
    WithExampleOpen([&](CNetworkDlg& network, QDialog&, const QTemporaryDir& dir, const QString& path) {
        TypeIntoCell(*Table(network), 0, 2, "80");
        ASSERT_EQ(network.IsModified(), TRUE);

        // Has to exist before the click, since the save reports its failure in a message box that
        // keeps the click from returning until it is closed.
        MessageBoxCloser closer;
        {
            // 16 bytes are fewer than the header line alone, so the write must fail. The limit
            // holds for every file the process writes, a redirected test log included, so the
            // block ends before the first check.
            const FileSizeLimit limit(16);
            ClickButton(network, IDC_NETWORK_SAVE);
        }
        EXPECT_EQ(ReadFile(path), kNetworkCsv);
        ASSERT_EQ(closer.Seen().size(), 1u);
        EXPECT_TRUE(closer.Seen().front().text.contains(path));
        EXPECT_TRUE(closer.Seen().front().text.contains("bleibt, wie sie war"));
        // The edit is not on disk, so the network must still count as changed; otherwise closing
        // would drop it without a question.
        EXPECT_EQ(network.IsModified(), TRUE);
        // The failed save must leave no partly written or temporary file beside the old one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"netz.csv"}));
    });
}

TEST(NetworkWindow, ASaveIntoADirectoryThatCannotBeWrittenLeavesTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any directory";
    WithExampleOpen([&](CNetworkDlg& network, QDialog&, const QTemporaryDir& dir, const QString& path) {
        TypeIntoCell(*Table(network), 0, 2, "80");
        // A folder without write permission lets no file be created or renamed in it, although
        // netz.csv itself remains writable. The test thus expects a save that needs to put a new
        // file beside the old one.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        MessageBoxCloser closer;
        EXPECT_EQ(network.SaveNetwork(path.toStdString()), FALSE);
        // Given back before the checks, so that the temporary folder can be removed even if one of
        // them fails.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(ReadFile(path), kNetworkCsv);
        EXPECT_EQ(closer.Seen().size(), 1u);
    });
}

TEST(NetworkWindow, TheSchematicHasOneItemPerSectionAndAClickSelectsItsRow)
{
    WithExampleOpen([&](CNetworkDlg& network, QDialog&, const QTemporaryDir&, const QString&) {
        auto* pSchematic = dynamic_cast<CSvgPicture*>(network.GetDlgItem(IDC_NETWORK_SCHEMATIC));
        ASSERT_NE(pSchematic, nullptr);
        // The keys come in the order of the table's rows, so a key's position is also the row that
        // a click on it selects.
        EXPECT_EQ(pSchematic->GetItemKeys(), std::vector<std::string>({"Z", "A", "B", "A1", "A2", "B1", "B2"}));

        for (const auto& [key, nRow] : {std::pair{"A2", 4}, std::pair{"B", 2}, std::pair{"B2", 6}})
        {
            CRect rect;
            ASSERT_EQ(pSchematic->GetItemRect(key, rect), TRUE) << key;
            // Clicks the middle of the item's rectangle, which is given in the picture's own
            // coordinates.
            QTest::mouseClick(Control(network, IDC_NETWORK_SCHEMATIC), Qt::LeftButton, {},
                              QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
            EXPECT_EQ(Table(network)->currentRow(), nRow) << key;
            // The click also moves the focus to the table, so keys act on the selected row at
            // once.
            EXPECT_EQ(QApplication::focusWidget(), Table(network));
        }

        // With an error there are no figures to draw.
        TypeIntoCell(*Table(network), 1, 1, "X");
        EXPECT_TRUE(pSchematic->GetItemKeys().empty());
    });
}

TEST(NetworkWindow, EndingTheDialogAsksToSaveAChangedNetwork)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "netz.csv", kNetworkCsv);
    CSizingDlg dlg;
    const int nResult = RunModal(dlg, [&](QDialog& window) {
        QDialog* pNetwork = OpenExample(path);
        ASSERT_NE(pNetwork, nullptr);
        CNetworkDlg& network = NetworkOf(*pNetwork);
        TypeIntoCell(*Table(network), 0, 2, "80");

        {
            // Each answerer lives in a block of its own, so the one that cancels is gone before
            // the one that agrees is set up. Cancelling has to keep the dialog open with the
            // change unsaved.
            MessageBoxAnswerer answerer(QMessageBox::Cancel);
            QTest::mouseClick(Control(dlg, IDC_EXIT), Qt::LeftButton);
            ASSERT_EQ(answerer.Seen().size(), 1u);
            EXPECT_TRUE(answerer.Seen().front().text.contains("geändert"));
        }
        EXPECT_TRUE(window.isVisible());
        {
            // Yes saves to the file the network came from and then lets the dialog end. The edit
            // makes Z's length 80, so the file has to differ from the example in that one value.
            MessageBoxAnswerer answerer(QMessageBox::Yes);
            QTest::mouseClick(Control(dlg, IDC_EXIT), Qt::LeftButton);
            EXPECT_EQ(answerer.Seen().size(), 1u);
        }
        std::string edited = kNetworkCsv;
        edited.replace(edited.find("Z,,8,"), 5, "Z,,80,");
        EXPECT_EQ(ReadFile(path), edited);
    });
    EXPECT_EQ(nResult, IDOK);
}

TEST(NetworkWindow, StartsOpenOnTheFileOfTheCommandLine)
{
    // The file is the argument right after "--network", wherever that stands. Without a following
    // argument, or without the option, there is none; a file name on its own is not taken.
    const std::vector<std::pair<std::vector<std::string>, std::optional<std::string>>> cases = {
        {{"--network", "netz.csv"}, "netz.csv"},
        {{"-x", "--network", "a b.json"}, "a b.json"},
        {{"--network"}, std::nullopt},
        {{}, std::nullopt},
        {{"netz.csv"}, std::nullopt},
    };
    for (const auto& [arguments, file] : cases)
        EXPECT_EQ(NetworkFileArgument(arguments), file);

    QTemporaryDir dir;
    const QString path = WriteFile(dir, "netz.csv", kNetworkCsv);
    CSizingDlg dlg;
    // Called before the dialog runs. The window must then be up without F3, already showing the
    // file.
    dlg.OpenNetworkOnStart(path.toStdString());
    RunModal(dlg, [&](QDialog&) {
        QDialog* pNetwork = ShownNetworkWindow();
        ASSERT_NE(pNetwork, nullptr);
        EXPECT_EQ(NetworkOf(*pNetwork).GetPathName(), path.toStdString());
        EXPECT_EQ(Table(NetworkOf(*pNetwork))->rowCount(), 7);
    });
}

// The list "Strömung" turns the fittings as the library turns them; their codes stand beside the column.
TEST(NetworkWindow, TheFlowsDirectionTurnsTheFittingsAndTheirCodesStandBesideThem)
{
    const std::string csv = "id,parent,length,flow_m3h,zeta,outlet_pa,fittings\n"
                            "Z,,8,,1.5,,\n"
                            "A,Z,6,,0.5,,\n"
                            "B,Z,12,,0.8,,\n"
                            "A1,A,4,350,1.2,25,\n"
                            "A2,A,5,300,1,25,\n"
                            "B1,B,4,400,1.1,30,T + U\n"
                            "B2,B,9,500,1.6,35,TD + U\n";
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "formstuecke.csv", csv);
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QDialog* pNetwork = OpenExample(path);
        ASSERT_NE(pNetwork, nullptr);
        CNetworkDlg& network = NetworkOf(*pNetwork);
        // The fittings column moves the results one to the right, so they start at column 7.
        const int nInputColumns = kInputColumns + 1;
        ExpectFigures(network, Expected(csv), nInputColumns);

        QComboBox* pFlow = Combo(network, IDC_NETWORK_FLOW_DIRECTION);
        EXPECT_TRUE(pFlow->isEnabled());
        pFlow->setFocus(Qt::TabFocusReason);
        // Changes the list by key, so the window gets the change as from a user and recalculates.
        // This relies on "Abluft" being the entry after the initial one, which the next line
        // checks.
        QTest::keyClick(pFlow, Qt::Key_Down);
        ASSERT_EQ(pFlow->currentText(), "Abluft");
        NetworkOptions exhaust = TypedOptions();
        exhaust.flowDirection = AirFlow::Exhaust;
        const NetworkResult expected = SizeNetwork(TableOf(csv), exhaust);
        ASSERT_TRUE(expected.errors.empty());
        // Row 5 is B1 with "T + U". Its fittings must differ between the two directions, otherwise
        // the cell would match even if the window ignored the list.
        EXPECT_NE(expected.sections[5].dFittings, Expected(csv).sections[5].dFittings);
        EXPECT_EQ(Cell(*Table(network), 5, nInputColumns + 4).toStdString(),
                  SectionOutputTexts(expected, 5).at("fittings_pa"));

        EXPECT_EQ(Table(network)->item(5, kInputColumns)->toolTip().toStdString(), kFittingsHelp);
        EXPECT_EQ(TextOf(network, IDC_NETWORK_FITTINGS_HELP).toStdString(), kFittingsHelp);
    });
}

// The min size typed beside the other options, and a section's own shape and min size from the
// file: the window shows the figures the library gives for them, and a JSON file keeps the min size.
TEST(NetworkWindow, TheMinSizeFieldAndASectionsOwnShapeAndMinSizeCount)
{
    // The sections differ on purpose: A1 has a shape of its own, A2 a shape and a min size, and
    // the others leave both empty and follow the window's options.
    const std::string csv = "id,parent,length,flow_m3h,zeta,outlet_pa,shape,min_size\n"
                            "Z,,8,,1.5,,,\n"
                            "A,Z,6,,0.5,,,\n"
                            "B,Z,12,,0.8,,,\n"
                            "A1,A,4,350,1.2,25,round,\n"
                            "A2,A,5,300,1,25,round,Ø315\n"
                            "B1,B,4,400,1.1,30,,\n"
                            "B2,B,9,500,1.6,35,,\n";
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "formen.csv", csv);
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QDialog* pNetwork = OpenExample(path);
        ASSERT_NE(pNetwork, nullptr);
        CNetworkDlg& network = NetworkOf(*pNetwork);
        EXPECT_EQ(Edit(network, IDC_NETWORK_MIN_SIZE)->accessibleName().toStdString(), kLabelNetworkMinSize);
        TypeInto(network, IDC_NETWORK_MIN_SIZE, "250");

        NetworkOptions options = TypedOptions();
        NetworkOptionTexts texts;
        texts.minSize = "250";
        // The typed text goes through the library's own parsing, so "250" means the same here as
        // in the field. An empty result means that it was accepted.
        ASSERT_TRUE(ApplyOptionTexts(options, texts).empty());
        const NetworkResult expected = SizeNetwork(TableOf(csv), options);
        ASSERT_TRUE(expected.errors.empty()) << expected.errors.front().message;
        // The general 250 applies to A1 as a diameter. A2's own Ø315 takes precedence over it. B1
        // has no shape of its own, so 250 becomes the width of a rectangular duct with the typed
        // height of 200.
        EXPECT_EQ(expected.sections[3].SizeText(), "Ø250 mm");
        EXPECT_EQ(expected.sections[4].SizeText(), "Ø315 mm");
        EXPECT_EQ(expected.sections[5].SizeText(), "(250×200) mm");
        ExpectFigures(network, expected, kInputColumns + 2);
        EXPECT_GE(ShownColumn(*Table(network), "shape"), 0);
        // The name is given in capitals, so the caption must be found whatever the case of the
        // column's name.
        EXPECT_EQ(InputCaption("MIN_SIZE"), "Mindestgröße");

        const QString json = dir.filePath("formen.json");
        ASSERT_EQ(network.SaveNetwork(json.toStdString()), TRUE);
        // Emptied first, so that the 250 found after opening can only have come from the file.
        ClearEdit(network, IDC_NETWORK_MIN_SIZE);
        ASSERT_EQ(network.OpenNetwork(json.toStdString()), TRUE);
        EXPECT_EQ(TextOf(network, IDC_NETWORK_MIN_SIZE), "250");
        ExpectFigures(network, expected, kInputColumns + 2);
    });
}

// A water network: the list of water's properties, reference water unless it is changed, the flows
// in l/h and kg/h in a column of their own and the properties in the summary.
TEST(NetworkWindow, AWaterNetworkShowsItsFlowsInLitresAndKilogramsAndItsProperties)
{
    const std::string json = R"({"network": {"medium": "water", "temperature": 55, "max_gradient": 100,
        "two_pipe": 1, "temperature_difference": 15},
        "sections": [{"id": "K", "length": 6, "zeta": 2},
                     {"id": "R1", "parent": "K", "length": 3, "heat_output": 0.9, "outlet_pa": 1200},
                     {"id": "R2", "parent": "K", "length": 4, "heat_output": 1.4, "outlet_pa": 1200}]})";
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "heizung.json", json);
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QDialog* pNetwork = OpenExample(path);
        ASSERT_NE(pNetwork, nullptr);
        CNetworkDlg& network = NetworkOf(*pNetwork);
        QTableWidget& table = *Table(network);
        QComboBox* pProperties = Combo(network, IDC_NETWORK_PROPERTIES);
        EXPECT_TRUE(pProperties->isEnabled());
        EXPECT_EQ(pProperties->currentText().toStdString(), kNetworkPropertiesTexts[0]);
        // The flow for water stands in the last column, behind the other results.
        const int nFlowColumn = table.columnCount() - 1;
        EXPECT_EQ(table.horizontalHeaderItem(nFlowColumn)->text().toStdString(), kNetworkWaterFlowCaption);

        // The window starts with reference water, so the first round checks without touching the
        // list. The key at the end of a round selects the model for the next one.
        for (const PropertyModel model : {PropertyModel::Reference, PropertyModel::Fit})
        {
            NetworkFrontEndOptions frontEnd;
            frontEnd.texts.properties = std::string(PropertyModelName(model));
            const NetworkCalculation expected = CalculateNetworkText("heizung.json", json, frontEnd);
            ASSERT_TRUE(expected.HasFigures());
            for (std::size_t nRow = 0; nRow < expected.result.sections.size(); ++nRow)
            {
                const std::string flow = SectionOutputTexts(expected.result, nRow).at("flow_hourly");
                EXPECT_EQ(Cell(table, int(nRow), nFlowColumn).toStdString(), flow) << nRow;
                EXPECT_NE(flow.find(" l/h ("), std::string::npos);
            }
            // The last summary line is the one that ExpectFigures requires to be empty for air.
            // The library's result must hold water's properties here, as they are dereferenced.
            EXPECT_EQ(TextOf(network, IDC_NETWORK_SUMMARY + kNetworkSummaryLines - 1).toStdString(),
                      "Stoffwerte: " + PropertiesText(*expected.result.water));
            pProperties->setFocus(Qt::TabFocusReason);
            QTest::keyClick(pProperties, Qt::Key_Down);
        }
        // Down was pressed twice, yet the second entry is still selected: the press after the last
        // round changes nothing.
        EXPECT_EQ(pProperties->currentText().toStdString(), kNetworkPropertiesTexts[1]);
    });
}

TEST(NetworkWindow, TabReachesEveryControlAndCellsAreReadWithTheirCaptions)
{
    WithExampleOpen([&](CNetworkDlg& network, QDialog&, const QTemporaryDir&, const QString&) {
        std::set<QWidget*> reached;
        // A generous fixed number of steps instead of a search for the end, so it must stay above
        // the length of the tab order. The set ignores widgets met again. The focus is recorded
        // before each key, so the starting control counts as well.
        for (int i = 0; i < 400; ++i)
        {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const int nId : {IDC_NETWORK_MEDIUM, IDC_NETWORK_TEMPERATURE, IDC_NETWORK_MATERIAL, IDC_NETWORK_SHAPE,
                              IDC_NETWORK_SIDE2, IDC_NETWORK_MAX_VELOCITY, IDC_NETWORK_MAX_GRADIENT,
                              IDC_NETWORK_EQUIPMENT, IDC_NETWORK_RESERVE, IDC_NETWORK_TEMPERATURE_DIFFERENCE,
                              IDC_NETWORK_TWO_PIPE, IDC_NETWORK_FLOW_DIRECTION, IDC_NETWORK_MIN_SIZE, IDC_NETWORK_TABLE,
                              IDC_NETWORK_OPEN, IDC_NETWORK_SAVE,
                              IDC_NETWORK_SAVE_AS, IDC_NETWORK_COPY_TABLE, IDC_NETWORK_SAVE_SCHEMATIC, IDCANCEL})
        {
            EXPECT_TRUE(reached.count(Control(network, nId)) == 1) << nId;
            // This is a range of numeric ids: a control whose id is placed between these two and
            // that is listed above needs an accessible name too.
            if (nId >= IDC_NETWORK_MEDIUM && nId <= IDC_NETWORK_TWO_PIPE)
            {
                EXPECT_FALSE(Control(network, nId)->accessibleName().isEmpty()) << nId;
            }
        }

        QAccessibleInterface* pTable = QAccessible::queryAccessibleInterface(Table(network));
        ASSERT_NE(pTable, nullptr);
        ASSERT_NE(pTable->tableInterface(), nullptr);
        // Row 3, column 2 is the length of A1, which is 4. The column's caption must be reachable
        // from the cell, so that a screen reader can say what the number means.
        QAccessibleInterface* pCell = pTable->tableInterface()->cellAt(3, 2);
        ASSERT_NE(pCell, nullptr);
        EXPECT_EQ(pCell->text(QAccessible::Name), "4");
        const QList<QAccessibleInterface*> headers = pCell->tableCellInterface()->columnHeaderCells();
        // Qt makes a new header interface on each call and keeps none of them: handed to its
        // cache, it is freed with the cache instead of leaking.
        for (QAccessibleInterface* pHeader : headers)
            QAccessible::registerAccessibleInterface(pHeader);
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers.front()->text(QAccessible::Name), "Länge [m]");
    });
}

TEST(NetworkWindow, EscapeInACellEndsOnlyTheEditAndTheSchematicRefusesWhatIsNotSvg)
{
    WithExampleOpen([&](CNetworkDlg& network, QDialog& window, const QTemporaryDir&, const QString&) {
        QTableWidget& table = *Table(network);
        ClickCell(table, 2, 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
        // The focus has left the table, which proves that the 9 opened an editor. Without this the
        // Escape below would hide the window and not end an edit.
        ASSERT_NE(QApplication::focusWidget(), &table);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        // The 9 is discarded and the length of B is 12 as before. The focus is back on the table,
        // so the second Escape reaches the window and hides it.
        EXPECT_EQ(Cell(table, 2, 2), "12");
        EXPECT_EQ(QApplication::focusWidget(), &table);
        QTest::keyClick(&table, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());

        auto* pSchematic = dynamic_cast<CSvgPicture*>(network.GetDlgItem(IDC_NETWORK_SCHEMATIC));
        ASSERT_NE(pSchematic, nullptr);
        // The elements are never closed, so this is not well-formed XML. The refusal also has to
        // clear the example's items, so that no click can hit something no longer drawn.
        EXPECT_EQ(pSchematic->SetSvg("<svg xmlns=\"http://www.w3.org/2000/svg\"><g data-section=\"A\">", "data-section"),
                  FALSE);
        EXPECT_TRUE(pSchematic->GetItemKeys().empty());
        EXPECT_EQ(pSchematic->SetSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                                     "<g data-section=\"A\"><line x1=\"0\" y1=\"5\" x2=\"10\" y2=\"5\" stroke=\"black\"/></g>"
                                     "<g id=\"own\" data-section=\"B\"><line x1=\"5\" y1=\"0\" x2=\"5\" y2=\"10\" stroke=\"red\"/></g>"
                                     "</svg>",
                                     "data-section"),
                  TRUE);
        // The second group has an id of its own, but its key is "B": keys come from the attribute
        // named in the call.
        EXPECT_EQ(pSchematic->GetItemKeys(), std::vector<std::string>({"A", "B"}));
        CRect rect;
        EXPECT_EQ(pSchematic->GetItemRect("B", rect), TRUE);
        EXPECT_EQ(pSchematic->GetItemRect("C", rect), FALSE);
    });
}

namespace
{
// A water network's window: its valves' table and its pump's line as the library writes them, and
// a characteristic typed in adds the presetting.
constexpr const char* kHeatingJson =
    R"({"network": {"medium": "water", "temperature": 55, "pipe_series": "steel", "two_pipe": true,
        "temperature_difference": 15, "max_gradient": 100, "valve_pa": 1500},
        "sections": [{"id": "K", "length": 8, "zeta": 2},
                     {"id": "W", "parent": "K", "length": 3, "heat_output": 1.2, "zeta": 4, "outlet_pa": 3000,
                      "room": "Wohnen"},
                     {"id": "B", "parent": "K", "length": 2, "heat_output": 1.4, "zeta": 4, "outlet_pa": 3000,
                      "room": "Bad"}]})";
// Pairs separated by commas, with a colon inside each pair; the second values rise from 0.05 to
// 0.6.
constexpr const char* kValveKv = "1:0.05,2:0.09,3:0.14,4:0.25,5:0.4,6:0.6";

// Calculates the network from the JSON text and the texts typed over its options, then compares
// the table for balancing cell by cell and the pump's line. The texts must be the ones that the
// test has typed into the window, or the two sides differ.
void ExpectBalancing(CWnd& network, const std::string& json, const NetworkOptionTexts& texts)
{
    NetworkFrontEndOptions frontEnd;
    frontEnd.texts = texts;
    const NetworkCalculation expected = CalculateNetworkText("heizung.json", json, frontEnd);
    ASSERT_TRUE(expected.HasFigures()) << expected.result.errors.front().message;
    const BalancingTable balancing = BalancingTableOf(expected.table, expected.result, expected.options);
    auto* pTable = qobject_cast<QTableWidget*>(Control(network, IDC_NETWORK_BALANCING));
    ASSERT_NE(pTable, nullptr);
    ASSERT_EQ(std::size_t(pTable->columnCount()), balancing.columns.size());
    ASSERT_EQ(std::size_t(pTable->rowCount()), balancing.rows.size());
    for (std::size_t nColumn = 0; nColumn < balancing.columns.size(); ++nColumn)
        EXPECT_EQ(pTable->horizontalHeaderItem(int(nColumn))->text().toStdString(), balancing.columns[nColumn].caption);
    for (std::size_t nRow = 0; nRow < balancing.rows.size(); ++nRow)
        for (std::size_t nColumn = 0; nColumn < balancing.columns.size(); ++nColumn)
            EXPECT_EQ(Cell(*pTable, int(nRow), int(nColumn)).toStdString(), balancing.rows[nRow][nColumn])
                << nRow << ", " << balancing.columns[nColumn].key;
    // Stays empty if the summary has no "pump_duty" entry, and the window's line is then expected
    // to be empty as well.
    std::string pump;
    for (const auto& [key, text] : SummaryTexts(expected.result, expected.options))
        if (key == "pump_duty")
            pump = "Betriebspunkt der Pumpe: " + text;
    EXPECT_EQ(TextOf(network, IDC_NETWORK_PUMP_DUTY).toStdString(), pump);
}

TEST(NetworkWindow, AHeatingNetworksValvesAndPumpShowAsTheLibraryWritesThem)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "heizung.json", kHeatingJson);
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        // Opened without OpenExample, so no duct height or velocity is typed and the window has
        // just the options of the file.
        QDialog* pNetwork = PressF3();
        ASSERT_NE(pNetwork, nullptr);
        CNetworkDlg& network = NetworkOf(*pNetwork);
        ASSERT_EQ(network.OpenNetwork(path.toStdString()), TRUE);
        EXPECT_EQ(TextOf(network, IDC_NETWORK_VALVE_PA), "1500");
        ExpectBalancing(network, kHeatingJson, {});
        auto* pTable = qobject_cast<QTableWidget*>(Control(network, IDC_NETWORK_BALANCING));
        EXPECT_EQ(pTable->columnCount(), 8); // id, room, heat output, flow, valve, throttling, kv, authority
        // The first row is W and not K: the shared section K has no heat output or outlet of its
        // own and gets no row.
        EXPECT_EQ(Cell(*pTable, 0, 1), "Wohnen");

        TypeInto(network, IDC_NETWORK_VALVE_KV, kValveKv);
        NetworkOptionTexts typed;
        typed.valveKv = kValveKv;
        ExpectBalancing(network, kHeatingJson, typed);
        // The presetting is inserted at index 7, between kv and authority, so authority moves to
        // index 8.
        EXPECT_EQ(pTable->columnCount(), 9);
        EXPECT_EQ(pTable->horizontalHeaderItem(7)->text(), "Voreinstellung");
        EXPECT_NE(Cell(*pTable, 1, 7), "");

        // Air has neither valves nor a pump; its heat outputs are an error.
        QComboBox* pMedium = Combo(network, IDC_NETWORK_MEDIUM);
        pMedium->setFocus(Qt::TabFocusReason);
        // Air is the entry directly above water in the list, as the next line verifies.
        QTest::keyClick(pMedium, Qt::Key_Up);
        ASSERT_EQ(pMedium->currentIndex(), MediumAir);
        EXPECT_FALSE(Edit(network, IDC_NETWORK_VALVE_KV)->isEnabled());
        EXPECT_EQ(TextOf(network, IDC_NETWORK_PUMP_DUTY), "");
        // The error leaves no figures to balance, so the table must be emptied and not keep the
        // rows of the water network.
        EXPECT_EQ(pTable->rowCount(), 0);
    });
}
} // namespace
