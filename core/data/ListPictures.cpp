/*
 * Supplies two shared 16x16 image lists made from the application style's standard icons, one
 * normal and one drawn disabled. Both are built from the same table, so a picture index means the
 * same picture in each.
 */
#include "core/data/ListPictures.h"

#include "platform/ui/ImageList.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QStyle>

namespace {

// The order fixes the pictures' 1-based indexes shown in the trailing comments; new pictures must
// be appended to keep existing indexes.
const QStyle::StandardPixmap kPictures[] = {
    QStyle::SP_DirIcon,                // 1
    QStyle::SP_FileIcon,               // 2 a list row
    QStyle::SP_MediaSkipBackward,      // 3 first page
    QStyle::SP_MediaSeekBackward,      // 4 previous page
    QStyle::SP_MediaSeekForward,       // 5 next page
    QStyle::SP_MediaSkipForward,       // 6 last page
    QStyle::SP_FileDialogContentsView, // 7 search
};

// The QPointer becomes null if the list is destroyed, so the next call rebuilds it. Parenting to
// qApp ties the list's lifetime to the application.
ui::ImageList& pictures(QPointer<ui::ImageList>& list, QIcon::Mode mode) {
    if (!list) {
        list = new ui::ImageList(qApp);
        list->SetImageSize(QSize(16, 16));
        for (QStyle::StandardPixmap p : kPictures)
            list->Add(QApplication::style()->standardIcon(p).pixmap(QSize(16, 16), mode));
    }
    return *list;
}

} // namespace

ui::ImageList& i16x16() {
    static QPointer<ui::ImageList> list;
    return pictures(list, QIcon::Normal);
}

ui::ImageList& i16x16g() {
    static QPointer<ui::ImageList> list;
    return pictures(list, QIcon::Disabled);
}
