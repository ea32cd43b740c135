#pragma once

#include <QString>

namespace caretide {

class ChartToWrite;

// Stores an admission's height and weight as typed (STATION..sp_Nurse_Save_Patient_HTWT), on the shared
// connection; a failure reaches the caller.
void saveHeightWeight(const ChartToWrite &chart, const QString &height, const QString &weight);

} // namespace caretide
