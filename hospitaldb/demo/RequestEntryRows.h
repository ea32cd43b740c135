#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::hospitaldb {

// What the request entry finds on the demo hospital beyond the main window's lists: an x-ray and an
// ultrasound examination that may be ordered several times (the laboratory has some already), and more
// services of MRI and the Centre for Women, so that every kind of request entry has codes and names to
// type and quantities to limit.
void generateRequestEntry(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
