#pragma once

#include "jobs/model/IJobItemSink.h"
#include "platform/ui/FormFactory.h"

#include <QDialog>
#include <QLineEdit>
#include <functional>

namespace test {

// A make-up wizard stand-in: the boxes the job editor fills, and the editor's sink.
class FakeWizard : public QDialog, public IJobItemWizard {
public:
    explicit FakeWizard(const QString& name) {
        setObjectName(name);
        for (const char* box : {"Txtinfo", "TxtRow", "TxtViewOnly"})
            (new QLineEdit(this))->setObjectName(QString::fromLatin1(box));
        value("TxtViewOnly")->setText(QStringLiteral("0"));
        setProperty("State", 0);
    }
    void OpenForJob(const ItemWizardOpening& opening) override {
        sink = opening.sink;
        value("Txtinfo")->setText(opening.Txtinfo);
        value("TxtRow")->setText(opening.TxtRow);
        value("TxtViewOnly")->setText(opening.viewOnly ? QStringLiteral("1") : QStringLiteral("0"));
        setProperty("State", opening.State);
    }
    QLineEdit* value(const char* box) const { return findChild<QLineEdit*>(QString::fromLatin1(box)); }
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
