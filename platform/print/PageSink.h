#pragma once

#include "platform/print/DisplayList.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace print {

class Printer;

// Where the finished pages of a document go. Failures are thrown as rt::ErrorInfo so
// that they reach the report procedure's own error handling.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void BeginDoc(const QSizeF& pageInches) { (void)pageInches; }
    virtual void AddPage(const Page& page) = 0;
    virtual void EndDoc() {}
    // The image file of a finished page, where the sink keeps one; "" otherwise.
    virtual QString PageFile(int index) const {
        (void)index;
        return {};
    }
};

// A document as a RecordingSink saw it.
struct RecordedDoc {
    QSizeF pageSize;
    std::vector<Page> pages;
    bool ended = false;
};

// Keeps every page (tests read what a report drew); optionally hands each call on to
// another sink as well.
class RecordingSink final : public PageSink {
public:
    explicit RecordingSink(std::shared_ptr<RecordedDoc> doc, std::unique_ptr<PageSink> next = nullptr);
    void BeginDoc(const QSizeF& pageInches) override;
    void AddPage(const Page& page) override;
    void EndDoc() override;
    QString PageFile(int index) const override;

private:
    std::shared_ptr<RecordedDoc> m_doc;
    std::unique_ptr<PageSink> m_next;
};

// Preview pages: each page becomes PPview<n>.bmp (n from 0) in a private folder of
// this document, made below `parentFolder` at the first page and removed with the
// sink, so only this document's files are ever deleted.
class PageImageSink final : public PageSink {
public:
    explicit PageImageSink(QString parentFolder);
    void AddPage(const Page& page) override;
    QString PageFile(int index) const override;
    QString Folder() const;

private:
    QString m_parent;
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_count = 0;
};

// Draws each page on a printer as it is finished. A cancelled file choice (PDF
// stand-in) drops the document quietly; a job that fails is reported by EndDoc.
class PrinterSink final : public PageSink {
public:
    PrinterSink(Printer& printer, QString documentName);
    // A job begun and never ended is aborted, so the next document starts afresh.
    ~PrinterSink() override;
    void BeginDoc(const QSizeF& pageInches) override;
    void AddPage(const Page& page) override;
    void EndDoc() override;

private:
    Printer& m_printer;
    QString m_name;
    bool m_cancelled = false;
    bool m_failed = false;
    bool m_open = false;
    int m_pages = 0;
};

} // namespace print
