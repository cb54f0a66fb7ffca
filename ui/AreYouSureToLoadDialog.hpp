#pragma once
// Dialog 13: load this slot? OK has the load screen load it.
#include "ui/SlotDialog.hpp"

class AreYouSureToLoadDialog : public SlotDialog {
protected:
    void Ok() override;
};
