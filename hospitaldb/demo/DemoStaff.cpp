#include "hospitaldb/demo/DemoStaff.h"

#include "hospitaldb/demo/HospitalBuilder.h"
#include "platform/db/Connection.h"

#include <array>

namespace caretide::hospitaldb {

namespace {

QStringList firstColumn(db::Connection &connection, const QString &select, const QString &value)
{
    QStringList values;
    const db::Recordset rows = connection.execute(select, {value});
    for (int r = 0; r < rows.recordCount(); ++r)
        values << rows.at(r, 0).toString();
    return values;
}

struct Person {
    const char *last, *first, *middle;
};

// Made-up names, from the pools the demo names everyone from.
const std::array radiologists = {Person{"Bernardo", "Ricardo", "Soriano"}, Person{"Villamor", "Katrina", "Pascual"},
                                 Person{"Galang", "Miguel", "Aquino"}};

struct Staff {
    const char *id;
    Person name;
    const char *position;
    const char *department;
};

// The codes the pharmacy's and central supply's slips, the bills' claim slips and radiology's results carry.
const std::array staff = {
    Staff{"BL301", {"Ramos", "Jocelyn", "Bautista"}, "Billing Clerk", BillingStaff},
    Staff{"BL302", {"Yap", "Rolando", "Castro"}, "Billing Clerk", BillingStaff},
    Staff{"BL303", {"Manalo", "Maricel", "Rivera"}, "Billing Clerk", BillingStaff},
    Staff{"CS201", {"Domingo", "Mylene", "Garcia"}, "Central Supply Aide", CentralSupplyStaff},
    Staff{"CS202", {"Agustin", "Reynaldo", "Manalo"}, "Central Supply Aide", CentralSupplyStaff},
    Staff{"PH101", {"Mercado", "Divina", "Cruz"}, "Pharmacist", PharmacyStaff},
    Staff{"PH102", {"Lagman", "Renato", "Flores"}, "Pharmacist", PharmacyStaff},
    Staff{"PH103", {"Sison", "Camille", "Torres"}, "Pharmacist", PharmacyStaff},
    Staff{"PH104", {"Abad", "Joshua", "Navarro"}, "Pharmacy Assistant", PharmacyStaff},
    Staff{"RD401", {"Dizon", "Teresita", "Aquino"}, "Radiology Encoder", RadiologyStaff},
};

} // namespace

void generateDepartmentStaff(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    HospitalBuilder build(connection);
    int next = connection.execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoDoctor")).value(0).toInt();
    for (const Person &p : radiologists)
        build.doctor({QStringLiteral("D%1").arg(++next, 4, 10, QLatin1Char('0')), QLatin1String(p.last), QLatin1String(p.first),
                      QLatin1String(p.middle), QStringLiteral("Radiology")});
    for (const Staff &s : staff) {
        EmployeeRow row;
        row.id = QLatin1String(s.id);
        row.lastName = QLatin1String(s.name.last);
        row.firstName = QLatin1String(s.name.first);
        row.middleName = QLatin1String(s.name.middle);
        row.position = QLatin1String(s.position);
        row.department = QLatin1String(s.department);
        build.employee(row);
    }
}

QStringList doctorsOf(db::Connection &connection, const QString &specialty)
{
    return firstColumn(connection, QStringLiteral("SELECT DoctorID FROM BUILD_FILE..tbCoDoctor WHERE Specialty = ? ORDER BY DoctorID"),
                       specialty);
}

QStringList employeesOf(db::Connection &connection, const QString &departmentCode)
{
    return firstColumn(connection,
                       QStringLiteral("SELECT EmployeeID FROM BUILD_FILE..tbCoEmployee WHERE DepartmentCode = ? ORDER BY EmployeeID"),
                       departmentCode);
}

ReadingList::ReadingList(db::Connection &connection) : m_radiologists(doctorsOf(connection, QStringLiteral("Radiology"))) {}

QString ReadingList::next()
{
    return m_radiologists.isEmpty() ? QString() : m_radiologists.at(m_turn++ % m_radiologists.size());
}

} // namespace caretide::hospitaldb
