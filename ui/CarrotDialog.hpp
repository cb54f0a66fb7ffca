#pragma once
// The carrot notice. Its back key closes it also while an outside advert is up.
#include "ui/DialogBase.hpp"

class CarrotDialog : public DialogBase {
public:

protected:
    bool BackDuringOutsideAdvert() const override { return true; }
};
