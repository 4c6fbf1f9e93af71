#pragma once

namespace ui {
class ImageList;
}

// The small pictures of the list windows and search dialogs, 16 x 16, numbered as the
// windows use them: 2 a list row, 3 to 6 the paging buttons First, Previous, Next,
// Last, 7 the search picture. i16x16g holds the same pictures greyed, for disabled
// buttons. Made on first use; they live as long as the application object.
ui::ImageList& i16x16();
ui::ImageList& i16x16g();
