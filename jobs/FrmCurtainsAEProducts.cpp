// What the product page asks of the job editor: the line window, the question before a
// line goes, a purchase order or a new product for the job, and the estimating pages.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"

#include "core/data/EditorSave.h"
#include "core/data/ProductLineTarget.h"
#include "core/data/PurchaseOrderEntry.h"
#include "core/data/ShowAndLogError.h"
#include "core/model/CurrentUser.h"
#include "jobs/FrmCurtainsAEUpdate.h"
#include "jobs/JobProductEntryView.h"
#include "jobs/JobProductsView.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void FrmCurtainsAE::buildProductEntry(QWidget* hidden) {
    StockOnOrderCancel = new QLineEdit(QStringLiteral("0"), hidden);
    StockOnOrderCancel->setObjectName(QStringLiteral("StockOnOrderCancel"));

    Products->LinesChanged = [this] {
        RebuildTxtList();
        m_changed = true;
        showProducts();
    };
    Products->OpenLine = [this](int row, const QStringList& line) {
        FrmCurtainsAEUpdate window(this, this);
        if (row != 0)
            window.OpenOnLine(row, line);
        ui::ShowModal(window);
    };
    Products->AskToRemove = [this] { return askToRemove(*Products->MSFlexGrid1); };
    // The purchase-order editor loads itself as a new order (its number, date and statuses)
    // from the line, and stores it with the line's mark (orderWithMark); only a saved order
    // counts. The order is for the line's product's supplier now, or the line's supplier as
    // typed (OrderSupplier).
    Products->OrderLine = [this](int row, const JobProductLine& product) {
        JobOrderLine line{Details->txtEntry[0]->text(),
                          Details->txtEntry[1]->text() + QLatin1Char(',') + Details->CusID->text(),
                          product.description,
                          joblines::LineFigureText(product.quantity),
                          [this, row, product](int orderKey, const std::function<SaveResult()>& writeOrder) {
                              return orderWithMark(product, row, orderKey, writeOrder);
                          },
                          product.supplier};
        rt::ErrorInfo error;
        const std::optional<QString> orderSupplier = OrderSupplier(line, &error);
        if (!orderSupplier) {
            ReportDatabaseError(error, objectName(), QStringLiteral("CmdAddToStockOrderList_Click"));
            return;
        }
        line.supplier = *orderSupplier;
        StockOnOrderCancel->setText(QStringLiteral("0"));
        const int result = showModalForm(QStringLiteral("frmStockOnOrderAE"), [&](QWidget& order) {
            if (auto* entry = dynamic_cast<IPurchaseOrderEntry*>(&order))
                entry->RaiseFromJob(line);
        });
        if (result == QDialog::Accepted)
            cmdCancel->setEnabled(false);
    };
    // The product editor creates a product for this job; it gets only the product entry,
    // never the job's customer boxes.
    Products->NewProduct = [this] {
        showModalForm(QStringLiteral("FrmProductsEA"), [this](QWidget& product) {
            if (auto* creator = dynamic_cast<IProductCreator*>(&product))
                creator->CreateFor(this);
        });
    };
    Products->AddToEstimatingPages = [this](const QString& lines) {
        TxtListEstPages->setPlainText(TxtListEstPages->toPlainText() + lines);
    };
}

// Runs from the order's save. The order and the mark of its line are stored in one short
// transaction against the job as stored now (JobStore::OrderLine). Another copy's change of the
// job since it was read is the job's own question, asked while no transaction is open, and the
// transaction is then tried again (changed again: asked again). Keeping both takes the job as it
// was asked about as the editor's base; re-loading shows the job as stored now and orders the
// line where it now stands; going back stores nothing. Only the order and the mark are saved
// here, so no change is said to be the user's.
OrderMarkResult FrmCurtainsAE::orderWithMark(const JobProductLine& line, int row, int orderKey,
                                             const std::function<SaveResult()>& writeOrder) {
    qsizetype index = row - 1;
    JobStore::OrderedLine ordered;
    const auto order = [&] {
        ordered = m_store.OrderLine(line, index, orderKey, CurrentUser.PK, writeOrder);
        return ordered.result;
    };
    const auto changes = [this] {
        m_store.ReadAsked();
        std::optional<QList<OtherChange>> theirs = m_store.OtherChanges(typedRecord());
        if (theirs)
            for (OtherChange& c : *theirs)
                c.changedHere = false;
        return theirs;
    };
    const auto keepBoth = [&] {
        if (const std::optional<SaveResult> failed = m_store.TakeAskedAsBase())
            return *failed;
        return order();
    };
    for (;;) {
        m_reloaded = false;
        const std::optional<SaveResult> result =
            SaveOverOtherCopies(order, changes, keepBoth, [this] { reloadJob(); });
        if (!result && !m_reloaded)
            return {OrderMark::Back};
        if (!result) {
            // The job as re-loaded holds the line where it now stands (ordered already, perhaps),
            // or no longer.
            const qsizetype at = joblines::FindProduct(m_document.Products(), line, index);
            index = at >= 0 ? at : joblines::FindProduct(m_document.Products(), line, index, true);
            if (index >= 0)
                continue;
            MsgBox(JobProductsView::RowNote(row, line.description,
                                            QStringLiteral("This item is no longer in this job.")),
                   vb::vbInformation, QStringLiteral("Veltora Info"));
            return {OrderMark::Refused};
        }
        if (result->status != SaveStatus::Saved)
            return {OrderMark::Failed, *result};
        if (ordered.found == JobStore::LineOrdered::MarkedBefore) {
            MsgBox(JobProductsView::RowNote(int(index) + 1, QLatin1Char('*') + line.description,
                                            JobProductsView::kAlreadyOrdered),
                   vb::vbInformation, QStringLiteral("Veltora Info"));
            return {OrderMark::Refused};
        }
        takeMark(line, index, ordered.found == JobStore::LineOrdered::Marked);
        return {OrderMark::Stored, *result};
    }
}

void FrmCurtainsAE::takeMark(const JobProductLine& line, qsizetype index, bool stored) {
    m_document.MarkOrdered(int(joblines::FindProduct(m_document.Products(), line, index)) + 1);
    if (stored) {
        // The stored job holds the mark now: it is no change of the user's, in what the editor
        // loaded or in what it first showed.
        JobRecord loaded = m_store.Loaded();
        QString lines = loaded.productLines.value_or(QString());
        if (joblines::MarkOrdered(lines, line, index)) {
            loaded.productLines = lines;
            m_store.KeepLoaded(loaded);
        }
        if (m_shown)
            joblines::MarkOrdered((*m_shown)[QStringLiteral("Memo1")], line, index);
    }
    RebuildTxtList();
    showProducts();
}

bool FrmCurtainsAE::SetProductLine(int row, const QStringList& fields) {
    return m_document.ReplaceProduct(row, JobProductLine::Of(fields));
}

void FrmCurtainsAE::AppendProductText(const QStringList& fields) {
    m_document.AddProduct(JobProductLine::Of(fields));
    RebuildTxtList();
}

void FrmCurtainsAE::TakeProductLine(const QString& description, const QString& price,
                                    const QString& quantity) {
    Products->Entry->TakeLine(description, price, quantity);
}
