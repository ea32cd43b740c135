#pragma once

#include "charges/frmCharge.h"
#include "mainwindow/frmFinal.h"
#include "support/FormTesting.h"

#include <functional>

namespace caretide::test {

// The main window's charge command opens the charge window; the nurse works in it, then it is closed.
inline void postCharges(ModalDrivers &drivers, const std::function<void(forms::Form &)> &nurse)
{
    frmCharge &window = frmCharge::instance();
    drivers.once(window.name(), [&](forms::Form &f) {
        activate(f);
        nurse(f);
        if (window.isLoaded())
            click(f, QStringLiteral("Command1(2)"));
    });
    frmFinal::instance().PostCharges();
}

} // namespace caretide::test
