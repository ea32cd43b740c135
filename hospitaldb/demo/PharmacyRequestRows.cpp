/*
 * Sets up what pharmacy requests meet on the demo hospital: flags on every tbHospitalInfo row, a
 * settings row, high-alert and refrigerated tags on the items of named generics, company prices
 * for classifications A and C, and two per-patient changes by place at station. At test scale it
 * writes nothing.
 */
#include "hospitaldb/demo/PharmacyRequestRows.h"

#include "hospitaldb/demo/DemoCharts.h"
#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

void generatePharmacyRequestRows(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET Clientname = 'QUELA', AllowZeroOnHand = 1, IsCompanyPrice = 1"));
    connection.execute(QStringLiteral("INSERT INTO STATION..tbSettings (isHighAlertRefrigerated) VALUES (1)"));

    // Puts the column name into the SQL text and binds each generic as a parameter, one UPDATE per
    // generic; every item of a matching generic is tagged, and a name with no match changes
    // nothing.
    const auto tag = [&](const char *column, const QStringList &generics) {
        for (const QString &generic : generics)
            connection.execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET %1 = 1 WHERE GenericID IN "
                                              "(SELECT GenericID FROM INVENTORY..tbInvGeneric WHERE GenericName = ?)")
                                   .arg(QLatin1String(column)),
                               {generic});
    };
    tag("HighAlert", {QStringLiteral("MORPHINE SULFATE"), QStringLiteral("INSULIN HUMAN REGULAR"), QStringLiteral("INSULIN GLARGINE"),
                      QStringLiteral("HEPARIN SODIUM"), QStringLiteral("ENOXAPARIN"), QStringLiteral("POTASSIUM CHLORIDE"),
                      QStringLiteral("WARFARIN"), QStringLiteral("DIGOXIN")});
    // These three generics are also in the high-alert list, so their items carry both flags.
    tag("Refrigerated", {QStringLiteral("INSULIN HUMAN REGULAR"), QStringLiteral("INSULIN GLARGINE"), QStringLiteral("ENOXAPARIN")});

    // Company accounts pay 90% of the in-patient price for the antibiotics and the cardiovascular drugs.
    connection.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) "
                                      "SELECT M.ItemID, '20', ROUND(M.SellingPriceIn * 0.9, 2) FROM INVENTORY..tbInvMaster M "
                                      "WHERE M.ClassificationID IN ('A', 'C') AND M.SellingPriceIn > 0"));

    for (const ConfinedPlace &patient : confinedByStation(connection)) {
        // Only places 10 and 11 are touched; the OkeyPH update changes a patient only where a
        // tbPatient2 row for the admission already exists.
        if (patient.place == 10)
            connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = ?"), {patient.idNum});
        else if (patient.place == 11)
            connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AccountNum = 'HMO02' WHERE IDNum = ?"), {patient.idNum});
    }
}

} // namespace caretide::hospitaldb
