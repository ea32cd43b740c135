#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QString>
#include <QStringList>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The departments' people besides the stations' nurses and the attending doctors: the radiologists who
// read the x-ray, ultrasound, CT, MRI and nuclear scans, the pharmacists and central supply staff who
// issue to the stations, the billing clerks who prepare the bills and radiology's result encoder. They are doctors and employees of the hospital like the others, so that
// whatever names them finds them; the staff sign on to their own department's programs, not at the
// stations (no password here). Written after the stations' users and the doctors' fees, and coded after
// every other doctor, so that nothing drawn from those lists changes with them.
void generateDepartmentStaff(db::Connection &connection, Scale scale);

// The doctors of a specialty ("Radiology", "Cardiology", ...), in code order.
QStringList doctorsOf(db::Connection &connection, const QString &specialty);

// The employees of a department, in code order.
QStringList employeesOf(db::Connection &connection, const QString &departmentCode);

inline const char *const PharmacyStaff = "30";
inline const char *const CentralSupplyStaff = "31";
inline const char *const BillingStaff = "32";
inline const char *const RadiologyStaff = "33";

// The radiologists in turn, as the department's reading list gives them out: the next reading's
// radiologist, none in a hospital without one.
class ReadingList {
public:
    explicit ReadingList(db::Connection &connection);
    QString next();

private:
    QStringList m_radiologists;
    int m_turn = 0;
};

} // namespace caretide::hospitaldb
