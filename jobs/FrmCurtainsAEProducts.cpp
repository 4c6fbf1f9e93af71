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
    // from the line, and marks the stored line when it saves; only a saved order counts. The
    // order is for the line's product's supplier now, or the line's supplier as typed
    // (OrderSupplier).
    Products->OrderLine = [this](int row, const QString& description, const QString& quantity,
                                 const QString& supplier) {
        JobOrderLine line{Details->txtEntry[0]->text(),
                          Details->txtEntry[1]->text() + QLatin1Char(',') + Details->CusID->text(),
                          description,
                          quantity,
                          [this, row, description] { return markOrderedLine(row - 1, description); },
                          supplier};
        rt::ErrorInfo error;
        const std::optional<QString> orderSupplier = OrderSupplier(line, &error);
        if (!orderSupplier) {
            ReportDatabaseError(error, objectName(), QStringLiteral("CmdAddToStockOrderList_Click"));
            return false;
        }
        line.supplier = *orderSupplier;
        StockOnOrderCancel->setText(QStringLiteral("0"));
        const int result = showModalForm(QStringLiteral("frmStockOnOrderAE"), [&](QWidget& order) {
            if (auto* entry = dynamic_cast<IPurchaseOrderEntry*>(&order))
                entry->RaiseFromJob(line);
        });
        if (result != QDialog::Accepted)
            return false;
        cmdCancel->setEnabled(false);
        return true;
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

// Runs inside the order's save. Another copy's change of the job since it was read is the
// job's own question: keeping both marks the line of the job as stored now, re-loading shows
// the job as stored now and marks its line; going back stores neither the mark nor the order.
std::optional<SaveResult> FrmCurtainsAE::markOrderedLine(int index, const QString& description) {
    m_reloaded = false;
    std::optional<SaveResult> marked = SaveOverOtherCopies(
        [&] { return m_store.MarkOrderedLine(index, description, CurrentUser.PK); },
        [&] { return m_store.OtherChanges(typedRecord()); },
        [&] { return JobStore::MarkOrderedLineAsStored(PK, index, description, CurrentUser.PK); },
        [this] { reloadJob(); });
    if (!marked && m_reloaded) {
        m_reloaded = false;
        marked = m_store.MarkOrderedLine(index, description, CurrentUser.PK);
    }
    return marked;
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
