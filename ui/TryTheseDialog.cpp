#include "ui/TryTheseDialog.hpp"

// Everything it does is the shared dialog behaviour; the class names the dialog
// in the scene.
