// The list export: the workbook it writes, the name it proposes, and its window.
#include "platform/office/Workbook.h"
#include "platform/shell/Shell.h"
#include "platform/ui/ListView.h"
#include "products/frmExcel.h"
#include "products/modExcel.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramFolderTest.h"
#include "tests/support/XlsxReader.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <cerrno>
#include <cstring>

namespace {

// Eight columns in product-list order. The sheet leaves out the first column, PK, and the eighth
// column holds the price.
const QStringList kProductHeaders = {"PK",          "SName",    "ProductNameCode", "ProductReference",
                                     "Description", "Category", "BookName",        "SellingPrice"};

// Records what the export asks the desktop to open.
class RecordingShell final : public shell::ShellBackend {
public:
    // Holds a reference to the fixture's list, so the backend must be removed before the fixture
    // is destroyed, as TearDown does.
    explicit RecordingShell(QStringList& opened) : m_opened(opened) {}
    // Records the local path and reports success, so nothing is opened on the desktop.
    bool openUrl(const QUrl& url) override {
        m_opened << url.toLocalFile();
        return true;
    }
    // Starting processes always fails, and no executable is found.
    bool startDetached(const QString&, const QStringList&) override { return false; }
    QString findExecutable(const QString&) override { return {}; }

private:
    QStringList& m_opened;
};

class ExcelExportTest : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Installed for each test, so every export's request to open a file reaches the recorder.
        shell::SetShellBackend(std::make_unique<RecordingShell>(opened));
    }
    void TearDown() override {
        // Removed before the base teardown, while the list it refers to still exists.
        shell::SetShellBackend(nullptr);
        ProgramFolderTest::TearDown();
    }

    static ExportList productList(const QList<QStringList>& rows) { return {kProductHeaders, rows}; }

    // The export window handed `rows` of the product list, writing to `file`: the option
    // chosen, the file picked with "....", then "Extract".
    void extractThroughTheWindow(const QList<QStringList>& rows, const QString& file) {
        frmExcel form;
        // SetSource is called through the IListExport interface, as the caller of the window would
        // call it.
        static_cast<IListExport&>(form).SetSource(ExportSource::Products, {kProductHeaders, rows});
        form.Combo1->setCurrentIndex(0);
        // The choice handler is called directly after the index is set; the test below shows it
        // empties the file box and enables "....".
        form.Combo1_Click();
        // The answer is queued before the click that opens the file dialog.
        prompts().answerFile(file);
        form.cmdBrowse->click();
        form.cmdExtract->click();
    }

    QStringList opened;
};

TEST_F(ExcelExportTest, ProductRowsBecomeASheetWithPricesInPounds) {
    const QString file = path(QStringLiteral("products.xlsx"));
    // Prices lose their thousands separator and get a pound sign and two decimals, so "1,234.50"
    // gives "£1234.50" and "9" gives "£9.00". "NO" keeps the workbook from being opened
    // afterwards.
    ASSERT_TRUE(ExportListToExcel(
        productList({{"1", "Acme", "Rose 12", "R12", "Rose print", "FABRIC", "Spring", "1,234.50"},
                     {"2", "Acme", "Lily", "L1", "Lily print", "FABRIC", "", ""},
                     {"3", "Bell", "Pole", "P9", "Brass pole", "POLES", "Tracks", "9"}}),
        false, file, QStringLiteral("Veltora Export to Excel"), QStringLiteral("NO")));
    const QList<QStringList> rows = test::XlsxRows(file);
    ASSERT_EQ(rows.size(), 4);
    // The header row leaves out PK.
    EXPECT_EQ(rows[0], (QStringList{"SName", "ProductNameCode", "ProductReference", "Description", "Category",
                                    "BookName", "SellingPrice"}));
    EXPECT_EQ(rows[1], (QStringList{"Acme", "Rose 12", "R12", "Rose print", "FABRIC", "Spring",
                                    QStringLiteral("\u00a31234.50")}));
    EXPECT_EQ(rows[2].value(6), QStringLiteral("\u00a3")); // no price: the pound sign alone
    EXPECT_EQ(rows[3].value(6), QStringLiteral("\u00a39.00"));
    // The title passed in becomes the name written in workbook.xml.
    EXPECT_TRUE(test::XlsxPart(file, QStringLiteral("xl/workbook.xml"))
                    .contains(QStringLiteral("name=\"Veltora Export to Excel\"")));
    EXPECT_TRUE(opened.isEmpty()) << "only \"YES\" reopens the workbook";
}

TEST_F(ExcelExportTest, ColumnsBeyondTheEighthAndSupplierContactsAreWrittenAsTheyAre) {
    // A supplier list: its seventh column is a telephone number, not a price.
    ExportList suppliers{{"PK", "SupplierID", "Name", "Address", "Town", "PostCode", "Contact", "Contact No",
                          "Balance", "Web"},
                         {{"7", "SUP-00007", "Acme", "1 Mill Lane", "Leeds", "LS1 1AA", "Ann", "01234 567890",
                           "12.00", "acme.example"}}};
    const QString file = path(QStringLiteral("suppliers.xlsx"));
    ASSERT_TRUE(ExportListToExcel(suppliers, true, file, QStringLiteral("Veltora Export to Excel"),
                                  QStringLiteral("YES")));
    const QList<QStringList> rows = test::XlsxRows(file);
    ASSERT_EQ(rows.size(), 2);
    // Ten columns in, seven out: PK and the two columns after the eighth (Balance, Web) are not
    // written. The seventh column keeps its telephone text with no pound sign.
    EXPECT_EQ(rows[0].size(), 7);
    EXPECT_EQ(rows[0].last(), QStringLiteral("Contact No"));
    EXPECT_EQ(rows[1],
              (QStringList{"SUP-00007", "Acme", "1 Mill Lane", "Leeds", "LS1 1AA", "Ann", "01234 567890"}));
    // With "YES", the written file is opened exactly once.
    EXPECT_EQ(opened, QStringList{file});
}

TEST_F(ExcelExportTest, AListOfTooFewColumnsOrAnUnwritableFileStopsWithTheMessage) {
    const struct {
        const char* what;
        ExportList list;
        QString file;
        // The number at the start of the message: 35600 for too few columns, 75 for a file that
        // cannot be written.
        const char* number;
    } cases[] = {
        {"seven columns",
         {kProductHeaders.mid(0, 7), {{"1", "Acme", "Rose", "R", "D", "C", "B"}}},
         path(QStringLiteral("short.xlsx")),
         "35600:"},
        {"no such folder", productList({}), path(QStringLiteral("missing/list.xlsx")), "75:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts().clear();
        // OK is queued for the single error box.
        prompts().answerMsg(vb::vbOK);
        EXPECT_FALSE(ExportListToExcel(c.list, false, c.file, QStringLiteral("Veltora Export to Excel"),
                                       QStringLiteral("YES")));
        ASSERT_EQ(prompts().messages().size(), 1);
        EXPECT_TRUE(
            prompts().messages()[0].startsWith(QStringLiteral("An error has occurred! \n\n") + c.number))
            << prompts().messages()[0].toStdString();
        // A failed export leaves no file behind.
        EXPECT_FALSE(QFile::exists(c.file));
        EXPECT_TRUE(opened.isEmpty());
    }
}

// The workbook is its owner's alone, and a text the file format would read as an escape
// ("_x0041_" for "A") shows as typed.
TEST_F(ExcelExportTest, TheWorkbookIsPrivateAndShowsTextsAsTyped) {
    const QString file = path(QStringLiteral("private.xlsx"));
    // Texts shaped like the format's _xHHHH_ escapes, including one with letters that are not hex
    // digits.
    const QStringList texts = {"_x0041_", "_x0041_x0042_", "a_x005F_b", "_x00zz_"};
    extractThroughTheWindow({{"1", "Acme", texts[0], texts[1], texts[2], texts[3], "Spring", "5"}}, file);
    const QList<QStringList> rows = test::XlsxRows(file);
    ASSERT_EQ(rows.size(), 2);
    // Sheet columns ProductNameCode to Category hold the four texts unchanged.
    EXPECT_EQ(rows[1].mid(1, 4), texts);
    // Every group and other permission bit.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions mode = QFileInfo(file).permissions();
    EXPECT_EQ(mode & others, QFileDevice::Permissions()) << "mode " << std::hex << int(mode);
    EXPECT_TRUE(mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(opened, QStringList{file});
}

// A disk that takes nothing more: the system's reason, not the zip writer's, and no file.
TEST_F(ExcelExportTest, AFullDiskSaysWhy) {
    const QString file = path(QStringLiteral("full.xlsx"));
    prompts().answerMsg(vb::vbOK);
    {
        // The size limit holds only inside this block. The 5000-character description makes the
        // workbook larger than it allows.
        test::FileSizeLimit full(2000);
        ASSERT_TRUE(full.active());
        extractThroughTheWindow({{"1", "Acme", "Rose", "R1", QString(5000, 'd'), "FABRIC", "Spring", "5"}},
                                file);
    }
    ASSERT_EQ(prompts().messages().size(), 1);
    const QString shown = prompts().messages()[0];
    EXPECT_TRUE(shown.startsWith(QStringLiteral("An error has occurred! \n\n75:"))) << shown.toStdString();
    // The message carries the system's text for EFBIG, the error raised when a write goes past the
    // limit.
    EXPECT_TRUE(shown.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("ZIP"))) << shown.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    // No workbook is left in the home folder, hidden ones included.
    EXPECT_EQ(QDir(home()).entryList({QStringLiteral("*.xlsx")}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(opened.isEmpty());
}

// A text longer than a spreadsheet cell holds does not stop the export: the cell is cut to
// what it holds and the message names the product and the column.
TEST_F(ExcelExportTest, ATextOverTheCellLimitIsCutAndNamed) {
    const QString file = path(QStringLiteral("long.xlsx"));
    // Four characters more than a cell holds.
    const QString longText = QString(office::kCellTextLimit, 'a') + QStringLiteral("bbbb");
    prompts().answerMsg(vb::vbOK);
    extractThroughTheWindow({{"1", "Acme", "Rose 12", "R12", longText, "FABRIC", "Spring", "5"},
                             {"2", "Bell", "Lily", "L1", "Short", "FABRIC", "", "6"}},
                            file);
    ASSERT_EQ(prompts().messages().size(), 1);
    // Row 2 is the first data row, after the header. The product is named by its ProductNameCode,
    // and the column by its header.
    EXPECT_EQ(prompts().messages()[0],
              file +
                  QStringLiteral(" has been saved, but a spreadsheet cell holds at most 32,767 characters: "
                                 "these cells were cut to that length.\n\n"
                                 "row 2 (ProductNameCode \"Rose 12\"): Description"));
    // The cut is reported with a warning style, and the export goes on to open the file.
    EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
    const QList<QStringList> rows = test::XlsxRows(file);
    ASSERT_EQ(rows.size(), 3);
    // The cell holds the first kCellTextLimit characters, and the other rows are written
    // unchanged.
    EXPECT_EQ(rows[1].value(3), longText.left(office::kCellTextLimit));
    EXPECT_EQ(rows[2].value(3), QStringLiteral("Short"));
    EXPECT_EQ(opened, QStringList{file});
}

TEST_F(ExcelExportTest, TheProposedNameStaysInItsFolder) {
    const QDate december12(2026, 12, 12);
    const struct {
        const char* first;
        const char* name;
    } cases[] = {
        {"Acme", "VeltoraExporttoExcel_Acme_1212.xlsx"},
        {"", "VeltoraExporttoExcel__1212.xlsx"},
        {"../A/B\\C: D?", "VeltoraExporttoExcel_.._A_B_C_ D__1212.xlsx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposedExportFileName(QStringLiteral("Veltora Export to Excel"),
                                         QString::fromUtf8(c.first), december12),
                  QString::fromLatin1(c.name));
}

// A long first row's text is cut so that the name stays within the 255 bytes a file name
// may have, never inside a character; the window then writes to the name it proposed.
TEST_F(ExcelExportTest, AProposedNameFitsTheFileSystem) {
    const QString title = QStringLiteral("Veltora Export to Excel");
    const QString head = QStringLiteral("VeltoraExporttoExcel_");
    const QString tail = QStringLiteral("_1212.xlsx");
    const struct {
        const char* what;
        QString first;
        QString kept;
    } cases[] = {
        {"300 letters", QString(300, 'C'), QString(255 - 31, 'C')},
        {"two-byte letters", QString(300, QChar(0xe9)), QString(112, QChar(0xe9))},
        {"just fits", QString(224, 'C'), QString(224, 'C')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = ProposedExportFileName(title, c.first, QDate(2026, 12, 12));
        EXPECT_EQ(name, head + c.kept + tail);
        EXPECT_LE(QFile::encodeName(name).size(), 255);
    }

    // Through the window: the name proposed for a 300-character product code is taken.
    frmExcel form;
    // The first row's second field is 300 characters long, so the proposed name must be cut.
    const QStringList row = {"1", QString(300, 'C'), "Rose", "R1", "Print", "FABRIC", "Spring", "5"};
    static_cast<IListExport&>(form).SetSource(ExportSource::Products, {kProductHeaders, {row}});
    form.Combo1->setCurrentIndex(0);
    form.Combo1_Click();
    // An empty answer cancels the dialog, but the name it proposed is still recorded.
    prompts().answerFile(QString());
    form.cmdBrowse->click();
    ASSERT_EQ(prompts().savedFileNames().size(), 1);
    const QString proposed = QFileInfo(prompts().savedFileNames()[0]).fileName();
    EXPECT_LE(QFile::encodeName(proposed).size(), 255);
    // The second browse takes the proposed name inside the test folder.
    prompts().answerFile(path(proposed));
    form.cmdBrowse->click();
    form.cmdExtract->click();
    EXPECT_EQ(test::XlsxRows(path(proposed)).size(), 2);
}

// The window: rows copied from the list handed to it, the option, the file and Extract.
TEST_F(ExcelExportTest, TheWindowExportsTheRowsOfTheListHandedToIt) {
    ui::ListView source;
    for (const QString& header : kProductHeaders)
        source.ColumnHeaders().Add(QString(), header);
    const QStringList row = {"42", "Acme", "Rose 12", "R12", "Rose print", "FABRIC", "Spring", "17.00"};
    ui::ListItem* item = source.ListItems().Add(QString(), row[0]);
    for (int c = 1; c < row.size(); ++c)
        item->SetSubItems(c, row[c]);

    frmExcel form;
    // RowsShownBy copies the rows the list view shows.
    static_cast<IListExport&>(form).SetSource(ExportSource::Products, RowsShownBy(source));
    EXPECT_EQ(form.lvwListStatus->ListItems().Count(), 1);
    // The second list shows the first row's SName.
    EXPECT_EQ(form.cboList->currentText(), QStringLiteral("Acme"));
    // "...." stays disabled until an option is chosen.
    EXPECT_FALSE(form.cmdBrowse->isEnabled());

    // No file yet: the message, nothing written.
    prompts().answerMsg(vb::vbOK);
    // With no file name, Extract shows the message and writes nothing.
    form.cmdExtract->click();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, QStringLiteral("Please enter an Extract file name and location."));
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("File Name"));

    // A file, but "Select Option" still shown: nothing happens.
    const QString file = path(QStringLiteral("out.xlsx"));
    form.txbStatusFile->setText(file);
    // A file name is set, but with no option chosen Extract does nothing.
    form.cmdExtract->click();
    EXPECT_FALSE(QFile::exists(file));

    // The option empties the box and enables "...."; a cancelled dialog leaves it empty.
    form.Combo1->setCurrentIndex(0);
    form.Combo1_Click();
    EXPECT_TRUE(form.txbStatusFile->text().isEmpty());
    EXPECT_TRUE(form.cmdBrowse->isEnabled());
    prompts().answerFile(QString());
    form.cmdBrowse->click();
    EXPECT_TRUE(form.txbStatusFile->text().isEmpty());
    prompts().answerFile(file);
    form.cmdBrowse->click();
    EXPECT_EQ(form.txbStatusFile->text(), file);

    form.cmdExtract->click();
    const QList<QStringList> rows = test::XlsxRows(file);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].value(0), QStringLiteral("Acme"));
    EXPECT_EQ(rows[1].value(6), QStringLiteral("\u00a317.00"));
    EXPECT_EQ(opened, QStringList{file});

    // A long chosen path is written whole, not to a file named after a cut copy of it.
    const qsizetype prefix = path(QStringLiteral("d")).size() - 1;
    // The folder name is sized so that the folder, plus "/long.xlsx" (10 characters), makes a path
    // exactly 156 characters long.
    const QString folder = path(QString(156 - 10 - prefix, 'd'));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString longFile = folder + QStringLiteral("/long.xlsx");
    ASSERT_EQ(longFile.size(), 156);
    prompts().answerFile(longFile);
    form.cmdBrowse->click();
    EXPECT_EQ(form.txbStatusFile->text(), longFile);
    form.cmdExtract->click();
    EXPECT_EQ(test::XlsxRows(longFile).size(), 2);
    // No file is made at a path cut to 100 characters.
    EXPECT_FALSE(QFile::exists(longFile.left(100)));
}

} // namespace
