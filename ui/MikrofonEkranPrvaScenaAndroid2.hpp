#pragma once
// The second microphone pre-prompt: OK opens the app's system settings page,
// X only reloads the house.
#include "ui/MikrofonEkranPrvaScenaAndroid.hpp"

class MikrofonEkranPrvaScenaAndroid2 : public MikrofonEkranPrvaScenaAndroid {
protected:
    const char* OkRequest() const override { return "GoToSettingsMicrophone"; }
    const char* XRequest() const override { return ""; }
};
