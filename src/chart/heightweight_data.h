#pragma once

#include <QString>

namespace caretide {

// Stores an admission's height and weight as typed (STATION..sp_Nurse_Save_Patient_HTWT), on the shared
// connection; a failure reaches the caller.
void saveHeightWeight(const QString &idNum, const QString &height, const QString &weight);

} // namespace caretide
