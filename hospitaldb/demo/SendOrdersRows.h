#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::hospitaldb {

// What sending the orders meets on the demo hospital: the laboratory and x-ray requests are charged as
// they are sent, nurse 1001's last laboratory send (its work rows and its request form's lines) stands
// for the first patient of every station, and the ninth patient of every station has nursing charges
// on cash basis.
void generateSendOrdersRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
