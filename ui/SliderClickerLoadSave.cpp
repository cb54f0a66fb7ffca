#include "ui/SliderClickerLoadSave.hpp"
