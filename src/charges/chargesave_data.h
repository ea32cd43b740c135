#pragma once

#include "charges/ChargePricing.h"
#include "mainwindow/ChartState.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace caretide {

// The charge-slip number of one save: "C", the station's counter, "N". Raises the station's counter in
// one statement (run it inside the save's transaction, so two terminals never take one number), skipping
// numbers the billing office or the stock card already carry, then empties the print work of the station
// and admission. "" when the station has no counter row (nothing is changed then).
QString Take_ChargeSlipNumber(const QString &StationID, const ChartToWrite &chart);

// True when the reference is already used in the daily bill or on the stock card.
bool Check_RefNum(const QString &RefNum);

// The inventory type of a stock location ("C" central supply; anything else counts as pharmacy), "" for
// an unknown location.
QString Get_InventoryType(const QString &LocationID);
// The department a stock line of the location is charged to: "CS" for central supply, else "PH".
QString inventoryDepartment(const QString &LocationID);

// True when the department and item (as in the cells) name a heart-station procedure.
bool isHeartStationProcedure(const QString &DeptCode, const QString &ItemCode);

// The station's counter: the next number to try, or none when the station has no counter row.
std::optional<qlonglong> chargeSlipCounter(const QString &StationID);
// Sets the counter of a station that has a row; a station without one gets its row. Values bound.
void setChargeSlipCounter(const QString &StationID, qlonglong next);

// Who charges whom under which slip, and when: the same for every line of one save (or cancellation).
struct ChargePosting {
    ChartToWrite chart;      // the open chart: the hospital number and admission charged
    QString room;            // the window's room, as shown
    QString chargingStation; // the station the window's opener named
    QString stationID;       // the station being worked, untrimmed
    QString userID;          // the signer, untrimmed
    QString slipNumber;
    QString serverTime;      // the server's clock, "mm/dd/yyyy hh:mm:ss AM/PM"
};

// The records a charge line makes, each built in one place: the values in the order their procedure (or
// the drug component) takes them. Lines are entry-grid rows (pricing::Line), cells as they stand.

// The stock-card line of an inventory item (the drug component's AppendStockCard positions; omitted
// positions are null values). Quantity and amount are the cells' leading numbers.
QVariantList stockCardEntry(const ChargePosting &posting, const pricing::Line &line, const QString &inventoryDepartment);
// STATION..Nurse_AppendCharging: the charging line of any other item; side "D" posts, "C" cancels.
QVariantList chargingEntry(const ChargePosting &posting, const pricing::Line &line, const QString &entrySide);
// STATION..sp_Nurse_SaveChargePrint: the slip's print-work line of an inventory item, for the station and
// admission; which slip the line belongs to is the server's to know.
QVariantList chargePrintEntry(const ChargePosting &posting, const pricing::Line &line);
// STATION..sp_Save_Oxygen_Monitoring: the tank readings of an oxygen line charged under the reference.
QVariantList oxygenMonitoringEntry(const QString &idNum, const QString &refNum, const pricing::Line &line, const QString &userID,
                                   const QString &stationID);
// Station..sp_ER_InsertCardioMasterfile: a heart-station procedure, with the requesting doctor ("" for
// none).
QVariantList cardioEntry(const ChargePosting &posting, const pricing::Line &line, const QString &requestingDoctor);
// STATION..sp_Save_Supervisor_Transaction: a unit price a supervisor allowed.
QVariantList supervisorEntry(const ChargePosting &posting, const QString &mainAdmission, const pricing::Line &line,
                             const QString &supervisorID);

// What the nurse was shown of the item's postings today when the line's item was entered (Check_ItemPosted),
// kept in the line's hidden column PostedSeenCol: "" when the item was not looked up for that (a doctor's
// fee, a package item).
QString postedSeenCell(const QStringList &times);

// Run inside the save's transaction, before anything is written: locks the admission and reads again,
// for every line whose item was looked up, the item's postings of today. Throws ChangedMeanwhile, naming
// the line (its number in column 0) and its item, when one was posted that the nurse was not shown: a
// posting made at another terminal since the line was entered.
void recheckPostedToday(const ChartToWrite &chart, const std::vector<pricing::Line> &lines);

// True when the line is an oxygen line read by PSI: department "OX" and a PSI flag above 0.
bool isPSIOxygenLine(const pricing::Line &line);
// "O" for an out-patient's admission number (ending in "B"), else "I".
QString inOutClass(const QString &idNum);

} // namespace caretide
