#pragma once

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
