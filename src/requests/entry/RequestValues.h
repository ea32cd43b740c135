#pragma once

namespace caretide {

// True while a request entry runs under the STAT bypass of a department's cash basis.
extern bool blnCashBasisBypass;

} // namespace caretide
