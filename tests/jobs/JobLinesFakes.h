#pragma once

#include "jobs/model/IJobItemSink.h"
#include "platform/ui/FormFactory.h"

#include <QDialog>
#include <functional>

namespace test {

// A make-up wizard stand-in: keeps the opening the job editor hands it, and so its sink.
class FakeWizard : public QDialog, public IJobItemWizard {
public:
    explicit FakeWizard(const QString& name) { setObjectName(name); }
    void OpenForJob(const ItemWizardOpening& opening) override {
        opened = opening;
        sink = opening.sink;
    }
    ItemWizardOpening opened;
    IJobItemSink* sink = nullptr;
};

// Windows registered for one test, their placeholders back afterwards.
struct FormScope {
    FormScope(const QStringList& formNames, const std::function<QWidget*(const QString&)>& make)
        : names(formNames) {
        for (const QString& n : names)
            ui::SetFormFactory(n, [make, n] { return make(n); });
    }
    ~FormScope() {
        for (const QString& n : names)
            ui::SetFormFactory(n, {});
    }
    QStringList names;
};

} // namespace test
