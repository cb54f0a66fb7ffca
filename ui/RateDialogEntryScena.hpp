#pragma once
// The entry scene's three-face rating question. It closes into the entry advert
// screen's start-up instead of the dialog controller; either answer marks that
// the start-up asked, so later choices between an advert and a rating skip it.
#include "ui/RateDialog.hpp"

class RateDialogEntryScena : public RateDialog {
public:
    void XButtonClicked() override;
    void Happy() override;

protected:
    void Close() override;
};
