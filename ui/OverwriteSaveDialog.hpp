#pragma once
// Dialog 12: overwrite a used slot? OK has the save screen save into it.
#include "ui/SlotDialog.hpp"

class OverwriteSaveDialog : public SlotDialog {
protected:
    void Ok() override;
};
