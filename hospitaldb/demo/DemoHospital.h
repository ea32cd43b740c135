#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QString>
#include <vector>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Fills empty hospital databases with a fictitious Philippine hospital of the given plan: stations,
// rooms and their classes, doctors, users, patients with their confinements past and present, and the
// settings row. The same plan always gives the same hospital.
void generateDemoHospital(db::Connection &connection, const HospitalPlan &plan);

// The longest of the names the demo gives its patients and doctors.
struct DemoName {
    QString last, first, middle;
};
DemoName longestDemoName();

// The users every scale has, named in the README.
struct DemoUser {
    const char *id;
    const char *password;
    const char *station;
    const char *department;
    const char *what;
};
const std::vector<DemoUser> &demoUsers();

} // namespace caretide::hospitaldb
