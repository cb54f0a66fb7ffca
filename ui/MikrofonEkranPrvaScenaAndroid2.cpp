#include "ui/MikrofonEkranPrvaScenaAndroid2.hpp"

// The second prompt differs from the first only in what it asks of the hub.
