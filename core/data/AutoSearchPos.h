#pragma once

#include "core/data/AutoSearch.h"

// "Auto Search Pos": AutoSearch with "is equal to" first, and "Main Telephone"
// searched as HomeT.
class AutoSearchPos : public AutoSearch {
    Q_OBJECT
public:
    explicit AutoSearchPos(QWidget* parent = nullptr);
};
