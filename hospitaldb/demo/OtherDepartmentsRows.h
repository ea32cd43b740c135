#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::hospitaldb {

// What the other-departments list meets on the demo hospital: every confined patient has the further
// admission data that the MRI and Centre for Women flags live in, and at every station the patients after
// those of the request details have departments on cash basis (CT scan and heart station; MRI, the Centre
// for Women and the eye care center); the next one is priced at the special class "F" from the start
// (generateStationServices). Runs after the request details.
void generateOtherDepartments(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
