#include "platform/ui/Prompts.h"
#include "tests/support/ProgramFolderTest.h"

namespace {

class PromptsTest : public test::ProgramFolderTest {};

// Records the titles it is given and answers every input box with Cancel while
// leaving text behind, as a dialog may.
class RecordingBackend final : public ui::PromptBackend {
public:
    QStringList titles;
    int msgBox(const QString&, int, const QString& title) override {
        titles.append(title);
        return vb::vbOK;
    }
    bool inputBox(const QString&, const QString& title, const QString&, QString& answer) override {
        titles.append(title);
        answer = QStringLiteral("half typed");
        return false;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString saveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString folderName(const QString&, const QString&) override { return QString(); }
};

} // namespace

TEST_F(PromptsTest, BoxesWithoutTitleCarryTheProductNameAndCancelGivesEmptyText) {
    auto owned = std::make_unique<RecordingBackend>();
    RecordingBackend* backend = owned.get();
    auto scripted = ui::SetPromptBackend(std::move(owned));

    EXPECT_EQ(MsgBox(QStringLiteral("Saved")), vb::vbOK);
    MsgBox(QStringLiteral("Saved"), vb::vbInformation, QStringLiteral("Veltora Lists"));
    EXPECT_EQ(InputBox(QStringLiteral("Name?")), QString());
    EXPECT_EQ(backend->titles, QStringList({QStringLiteral("Veltora Orvil"), QStringLiteral("Veltora Lists"),
                                            QStringLiteral("Veltora Orvil")}));

    ui::SetPromptBackend(std::move(scripted));
}
