#pragma once

#include "platform/print/Fonts.h"
#include "platform/print/Printer.h"
#include "tests/support/ProgramFolderTest.h"

#include <QFontInfo>
#include <QPageLayout>

namespace test {

// A program folder with the printing set up as on a machine without printers: the
// Windows faces mapped to the installed Liberation fonts and the PDF stand-in as the
// current printer, whatever printers this machine has.
class PrintTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(SetUpPrinting());
    }

    void TearDown() override {
        TearDownPrinting();
        ProgramFolderTest::TearDown();
    }

public:
    // The printing set-up alone, for fixtures of other kinds that print.
    static void SetUpPrinting() {
        print::InstallFontSubstitutions();
        ASSERT_EQ(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(),
                  QStringLiteral("Liberation Serif"))
            << "the fonts-liberation package is needed (scripts/install-deps)";
        print::SetInstalledPrintersSource([] { return QStringList(); });
        print::ResetCurrentPrinter();
    }
    static void TearDownPrinting() {
        print::ResetCurrentPrinter();
        print::SetInstalledPrintersSource(nullptr);
    }

protected:
    // Gives the current printer a printable area of exactly width x height inches.
    static void UsePaper(double width, double height) {
        print::CurrentPrinter().SetPageLayout(QPageLayout(
            QPageSize(QSizeF(width + 0.5, height + 0.5), QPageSize::Inch, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    }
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
