#pragma once

#include "platform/print/Fonts.h"
#include "platform/print/Printer.h"
#include "platform/ui/ModalRunner.h"
#include "reports/frmPreview.h"
#include "tests/support/JobTest.h"
#include "tests/support/PrintTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <functional>
#include <optional>

namespace test {

// The jobs fixture with the main window started (user "Tester"), the business details at
// hand and printing as on a machine without printers: the PDF stand-in is the printer.
class LettersFixture : public JobTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(m_printing.emplace());
        start();
        BusinessInfo.CompanyName = QStringLiteral("Drapes Ltd");
        BusinessInfo.Address = QStringLiteral("1 Mill Lane");
        BusinessInfo.SetVatRate(QStringLiteral("20"));
    }
    void TearDown() override {
        m_printing.reset();
        JobTest::TearDown();
    }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readFile(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString tmp(const QString& name) const { return QDir(qEnvironmentVariable("TMP")).filePath(name); }

    // The next modal window must be the preview: `act` runs on it, shown, then it closes.
    static void expectPreview(const std::function<void(frmPreview&)>& act) {
        ui::PushModalHandler([act](QDialog& d) {
            auto* preview = qobject_cast<frmPreview*>(&d);
            EXPECT_NE(preview, nullptr) << d.objectName().toStdString();
            if (preview) {
                preview->show();
                act(*preview);
            }
            return int(QDialog::Rejected);
        });
    }
    // The preview's print button, printing to the PDF file `pdf`, and "it printed".
    void printFrom(frmPreview& preview, const QString& pdf) {
        prompts().answerFile(pdf);
        prompts().answerMsg(vb::vbYes);
        preview.btnPreview[0]->click();
    }
    // Where the first page's ink starts, in twips from the sheet's edges.
    static QPoint InkOrigin(const QImage& page) {
        const QRect ink = InkBounds(page.convertToFormat(QImage::Format_RGB32));
        return ink.isNull() ? QPoint(-1, -1) : ink.topLeft() * 15;
    }
    static QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static QString PdfText(const QString& pdf) {
        return Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    }
    // The first page of a PDF at 96 dpi.
    QImage PdfPage(const QString& pdf) const {
        const QString prefix = tmp(QStringLiteral("page"));
        Run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), pdf, prefix});
        return QImage(prefix + QStringLiteral("-1.png"));
    }

private:
    std::optional<Printing> m_printing;
};

} // namespace test
