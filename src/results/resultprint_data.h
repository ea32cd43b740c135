#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>

namespace caretide {

class ChartToWrite;

// ---- The statements behind a result's details and printouts, on the shared connection ----
// A database failure reaches the caller.

// The radiology departments whose results the stations show and print.
enum class RadiologyDepartment { Xray, Ultrasound, CT, MRI };

// The department's result of the request number: its Interpretation (Null when none was written); no
// row when the department has none. An ultrasound result whose examination the department's list
// does not know gives no row either.
db::Recordset radiologyResult(RadiologyDepartment department, const QString &requestNum);

// The print data of an x-ray, ultrasound or CT result (XrayNum, Interpretation, TelNum, ControlNum,
// Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4), and of an MRI result (Interpretation,
// XrayNum, ControlNum, RadCode2, Encoder, RadCode); no row for an unknown request.
db::Recordset radiologyPrintData(RadiologyDepartment department, const QString &requestNum);

// Replaces the user's print work row of the open chart's admission for RadioResult.Rpt with the 24 values
// given; for an MRI the 20 values for MRIResult.rpt replace the user's last one.
void writeRadiologyPrintData(RadiologyDepartment department, const QString &userID, const ChartToWrite &chart,
                             const QVariantList &values);

// The examinations done under a heart-station package: NsFormType and RequestNum, in request order.
db::Recordset heartStationPackageExams(const QString &idNum, const QString &requestNum);

// The readings behind a heart-station result for its ECG ("E") or pulmonary ("R") report row; no row
// when it has none of that kind.
db::Recordset heartStationReadings(const QString &letter, const QString &requestNum);

// Hands the ECG report row (21 values) or the pulmonary report row (12 values) to the heart station.
void addHeartStationReport(const QString &letter, const QVariantList &values);

} // namespace caretide
