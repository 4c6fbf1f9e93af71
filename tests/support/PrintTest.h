#pragma once

#include "platform/print/Fonts.h"
#include "platform/print/Printer.h"
#include "tests/support/ProgramFolderTest.h"

#include <QFontInfo>
#include <QPageLayout>
#include <optional>

namespace test {

// The printing set up as on a machine without printers, for as long as it lives: the
// Windows faces mapped to the installed Liberation fonts and the PDF stand-in as the
// current printer, whatever printers this machine has.
class Printing {
public:
    Printing() { Install(); }
    ~Printing() { Remove(); }
    Printing(const Printing&) = delete;
    Printing& operator=(const Printing&) = delete;

    static void Install() {
        print::InstallFontSubstitutions();
        ASSERT_EQ(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(),
                  QStringLiteral("Liberation Serif"))
            << "the fonts-liberation package is needed (scripts/install-deps)";
        print::SetInstalledPrintersSource([] { return QStringList(); });
        print::ResetCurrentPrinter();
    }
    static void Remove() {
        print::ResetCurrentPrinter();
        print::SetInstalledPrintersSource(nullptr);
    }

    // Gives the current printer a printable area of exactly width x height inches.
    static void UsePaper(double width, double height) {
        print::CurrentPrinter().SetPageLayout(QPageLayout(
            QPageSize(QSizeF(width + 0.5, height + 0.5), QPageSize::Inch, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    }
};

// A program folder with scripted prompts and the printing set up (see Printing).
class PrintTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramFolderTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(m_printing.emplace());
    }
    void TearDown() override {
        m_printing.reset();
        ProgramFolderTest::TearDown();
    }

public:
    // The printing set-up alone, for fixtures of other kinds that print.
    static void SetUpPrinting() { Printing::Install(); }
    static void TearDownPrinting() { Printing::Remove(); }

protected:
    static void UsePaper(double width, double height) { Printing::UsePaper(width, height); }

private:
    std::optional<Printing> m_printing;
};

// Pixels of an image that are not white, inside a rectangle.
inline int InkIn(const QImage& image, const QRect& area) {
    int ink = 0;
    const QRect box = area.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
    return ink;
}

// The smallest rectangle holding every pixel that is not white (null when none).
inline QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace test
