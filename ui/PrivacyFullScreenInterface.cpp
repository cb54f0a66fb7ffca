/*
 * Makes the legal and support screen the place that back returns to.
 */
#include "ui/PrivacyFullScreenInterface.hpp"

#include "ui/ControlFlow.hpp"

void PrivacyFullScreenInterface::Back() { Flow()->FullScreenLegalSupport(); }
