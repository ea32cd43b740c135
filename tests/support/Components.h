#pragma once

namespace caretide::test {

// The medicine, patient, issued-medicine and charge-slip components connected to the shared
// connection, as start-up connects them for the windows that enter and post medicines.
void connectMedicineComponents();

} // namespace caretide::test
