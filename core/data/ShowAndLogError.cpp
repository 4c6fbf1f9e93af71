/*
 * Reports errors to the user and to Error.log. ShowAndLogError chooses one of three boxes: a
 * disk-full note, a read-only note, or the full critical report. The two notes name what the
 * window was writing through unsaved and recordNoun. Every path ends in LogError, which appends
 * one line with the fields joined by "~~~~~". InstallPlatformErrorReport routes errors caught by
 * the platform into ShowAndLogError, and questions it refused into LogError alone.
 */
#include "core/data/ShowAndLogError.h"

#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/ReadOnlyFile.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/RefusedQuestion.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>
#include <QtDebug>
#include <utility>

namespace {

// What the records of a window are called, by the window's name; "record" for any other.
QString recordNoun(const QString& window) {
    // Window names are matched case-insensitively and the first match wins. For example,
    // "frmcustomerae" gives "customer", while a window in no list, such as "frmReports", gives
    // "record".
    static const std::pair<const char*, QStringList> nouns[] = {
        {"job", {"FrmCurtains", "FrmCurtainsAE"}},
        {"customer", {"frmCustomer", "frmCustomerAE", "frmNCustomer", "frmCustomerWB"}},
        {"supplier", {"frmSupplier", "frmSupplierAE", "FrmSuppliersWB"}},
        {"supplier transaction", {"frmSuppliersPayments", "FrmSuppliersPYDB"}},
        {"product", {"frmProduct", "FrmProductsEA", "frmProductManager"}},
        {"user", {"frmUserRec", "frmUserRecAE"}},
        {"pattern book", {"frmSuppliersBook", "frmSuppliersBookAE"}},
        {"purchase order", {"frmStockOnOrder", "frmStockOnOrderAE"}},
        {"sales document", {"frmInvoice", "frmInvoiceDB"}},
        {"payment", {"FrmPayments", "frmPaymentsDB"}},
        {"salesperson", {"frmSalesman", "frmSalesmanAE"}},
        {"category", {"frmCategories", "frmCategoriesAE"}},
        {"status", {"frmStatus", "frmStatusAE"}},
        {"pricing group", {"frmDiary", "frmDiaryAE"}},
    };
    for (const auto& [noun, windows] : nouns)
        if (windows.contains(window, Qt::CaseInsensitive))
            return QString::fromLatin1(noun);
    return QStringLiteral("record");
}

// Builds the phrase the disk-full and read-only boxes put after "so". For "frmProduct", Deletion
// gives "the deletion of the product", Number gives "the new product's number" and Record gives
// "the product".
QString unsaved(const QString& window, Writing writing) {
    const QString noun = recordNoun(window);
    switch (writing) {
    case Writing::Deletion:
        return QStringLiteral("the deletion of the ") + noun;
    case Writing::Number:
        return QStringLiteral("the new ") + noun + QStringLiteral("'s number");
    // Record leaves the switch for the plain phrase below, which also covers any other value.
    case Writing::Record:
        break;
    }
    return QStringLiteral("the ") + noun;
}

// What may not be changed, as the user knows it: the company file (the one CN is open on) or
// another database file, or the folder it is in when the file itself may be changed.
QString readOnly(const QString& file) {
    const QFileInfo info(file);
    // The company file is recognised by comparing its path with the data source CN has open. An
    // empty name never counts as the company file, so it is called a database file.
    const QString kind = !file.isEmpty() && rt::SamePath(file, CN.DataSource())
                             ? QStringLiteral("company file")
                             : QStringLiteral("database file");
    // The folder is blamed only when the file exists and is writable itself but its folder is not.
    // Otherwise the message names the file.
    if (info.isFile() && info.isWritable() && !QFileInfo(info.absolutePath()).isWritable())
        return QStringLiteral("The folder %1 of the %2")
            .arg(QDir::toNativeSeparators(info.absolutePath()), kind);
    return QStringLiteral("The %1 %2").arg(kind, QDir::toNativeSeparators(file));
}

} // namespace

void ShowAndLogError(const rt::ErrorInfo& error, const QString& source, const QString& procedure,
                     Writing writing) {
    // The disk-full and read-only cases show a plain note in place of the critical box, but they
    // still log, so the detail is kept.
    if (db::IsDiskFull(error)) {
        MsgBox(QStringLiteral("The disk is full, so %1 was not saved; free some space and try again")
                   .arg(unsaved(source, writing)),
               vb::vbExclamation);
        LogError(error, source, procedure);
        return;
    }
    // So is a write to a file (or folder) that may not be changed, named as the user knows it.
    QString file;
    // IsReadOnly hands back in `file` the file concerned, which readOnly turns into the name the
    // user knows.
    if (db::IsReadOnly(error, &file)) {
        MsgBox(readOnly(file) +
                   QStringLiteral(" is read-only, so %1 was not saved; allow changes to it and try again")
                       .arg(unsaved(source, writing)),
               vb::vbExclamation);
        LogError(error, source, procedure);
        return;
    }
    const QString number = QString::number(error.number);
    // The box text separates its lines with CR LF.
    MsgBox(QStringLiteral("Error From: ") + source + QStringLiteral("\r\nOccur In: ") + procedure +
               QStringLiteral("\r\nError Number: ") + number + QStringLiteral("\r\nDescription: ") +
               error.description,
           vb::vbCritical | vb::vbOKOnly, QStringLiteral("Application Error"));
    LogError(error, source, procedure);
}

void LogError(const rt::ErrorInfo& error, const QString& source, const QString& procedure) {
    const QString number = QString::number(error.number);
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList fields = {rt::FormatDate(now, QStringLiteral("dd-MMM-yyyy")),
                                rt::FormatDate(now, QStringLiteral("hh:nn:ss")),
                                number,
                                error.description,
                                source,
                                procedure};
    const QString path = rt::ResolvePath(QStringLiteral("Error.log"));
    rt::ErrorInfo failure;
    // The failure lands in a local ErrorInfo and goes only to qWarning, never back into
    // ShowAndLogError. Otherwise a log that cannot be written would raise another report from
    // inside an error handler.
    if (!rt::AppendTextLine(path, rt::OneLine(fields.join(QStringLiteral("~~~~~"))), &failure))
        qWarning().noquote() << "Error.log could not be written:" << path << failure.description;
}

void InstallPlatformErrorReport() {
    // Only forwards, with the default Writing::Record, so platform errors never get the deletion
    // or number wording.
    ui::SetErrorReport([](const rt::ErrorInfo& error, const QString& source, const QString& procedure) {
        ShowAndLogError(error, source, procedure);
    });
    // A refused question is a fault of the window that asked: logged beside the errors, in
    // silence (a box would be one more question).
    ui::SetRefusedQuestionLog([](const QString& procedure, const QString& question) {
        // The window that asked is named as the source. Without such a window, or when it has no
        // object name, "Prompts" is logged instead.
        const QWidget* asking = ui::PromptParent();
        const QString source =
            asking && !asking->objectName().isEmpty() ? asking->objectName() : QStringLiteral("Prompts");
        // The number is 0 because no runtime error lies behind this line. The fixed explanation
        // comes before the question text.
        LogError(
            {0, QStringLiteral("Not shown, as a write transaction was open; answered as by Esc: ") + question,
             source},
            source, procedure);
    });
}
