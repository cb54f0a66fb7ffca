#pragma once
// The entry scene's yes/no rating question: as in the house, but it hides itself
// since the entry scene has no dialog controller.
#include "ui/Rate2Dialog.hpp"

class Rate2DialogEntryScena : public Rate2Dialog {
protected:
    void Close() override;
};
