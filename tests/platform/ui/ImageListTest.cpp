/*
 * Checks the picture list: indexes start at one, keys are unique without regard to case, and a
 * duplicate key or a null picture is refused with index 0. A lookup out of range or by an unknown
 * key gives a null picture. The first picture fixes the size that later ones are scaled to, and
 * that size can change only while the list is empty.
 */
#include "platform/ui/ImageList.h"
#include "tests/support/ProgramFolderTest.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Makes a solid square, so a test can tell pictures apart by the colour of pixel (0, 0).
QPixmap filled(int size, Qt::GlobalColor colour) {
    QPixmap p(size, size);
    p.fill(colour);
    return p;
}

using ImageListTest = test::ProgramFolderTest;

TEST_F(ImageListTest, PicturesAreNumberedFromOneAndFoundByKey) {
    ui::ImageList list;
    EXPECT_EQ(list.Add(filled(16, Qt::red), "Open"), 1);
    EXPECT_EQ(list.Add(filled(16, Qt::green)), 2);
    EXPECT_EQ(list.Add(filled(16, Qt::blue), "open"), 0); // keys without regard to case
    EXPECT_EQ(list.Add(QPixmap()), 0);
    EXPECT_EQ(list.Count(), 2);

    EXPECT_EQ(list.Picture(2).toImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(list.Picture("OPEN").toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(list.IndexOf("open"), 1);
    EXPECT_EQ(list.Key(1), "Open");
    for (int none : {0, 3, -1})
        EXPECT_TRUE(list.Picture(none).isNull()) << none;
    EXPECT_TRUE(list.Picture("missing").isNull());
}

TEST_F(ImageListTest, TheFirstPictureSetsTheSizeTheOthersAreScaledTo) {
    ui::ImageList list;
    list.Add(filled(16, Qt::red));
    list.Add(filled(32, Qt::blue));
    EXPECT_EQ(list.ImageSize(), QSize(16, 16));
    EXPECT_EQ(list.Picture(2).size(), QSize(16, 16));
    EXPECT_FALSE(list.SetImageSize(QSize(32, 32))); // not while it holds pictures

    list.Clear();
    EXPECT_TRUE(list.SetImageSize(QSize(32, 32)));
    list.Add(filled(16, Qt::red));
    EXPECT_EQ(list.Picture(1).size(), QSize(32, 32));
}

} // namespace
