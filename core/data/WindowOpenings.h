#pragma once

#include "core/model/PostCodeEntry.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

// How a caller that knows a window only by its name (ui::IMdiHost::ShowModalForm) tells it
// what it is opened for, before it is shown. The window takes its opening through one of
// these; no caller writes the window's boxes.

// A reference list (the post-code book, the bank list) opened to keep it up rather than to
// pick from it.
class IManagedList {
public:
    virtual ~IManagedList() = default;
    virtual void OpenToManage() = 0;
};

// The curtain wizard opened on its own, from the main menu, with no job to hand its item to.
class IWizardWithoutJob {
public:
    virtual ~IWizardWithoutJob() = default;
    virtual void OpenWithoutJob() = 0;
};

// The post-code book opened to pick from: once it closed Accepted, the entry picked.
class IPostCodePicker {
public:
    virtual ~IPostCodePicker() = default;
    virtual std::optional<PostCodeEntry> PickedPostCode() const = 0;
};

// A picker hands back its value when it closes: `read` gets the picker `form` (as its
// interface I) when it is accepted, before the window goes. Nothing happens for a form
// that is no I.
template <class I> void ReadWhenAccepted(QWidget& form, std::function<void(const I&)> read) {
    auto* dialog = qobject_cast<QDialog*>(&form);
    const I* picker = dynamic_cast<const I*>(&form);
    if (dialog && picker)
        QObject::connect(dialog, &QDialog::accepted, dialog,
                         [picker, read = std::move(read)] { read(*picker); });
}
