#include "hospitaldb/demo/AdministeredMedsRows.h"

#include "hospitaldb/demo/RowValues.h"
#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

void AdministeredMedsBuilder::makeLines(const QString &idNum)
{
    m_connection.call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {idNum});
}

int AdministeredMedsBuilder::lineOf(const QString &idNum, const QString &itemId)
{
    const db::Recordset rs = m_connection.execute(
        QStringLiteral("SELECT RequestNum FROM STATION..tbNursePatientMedicines WHERE IDNum = ? AND ItemID = ?"), {idNum, itemId});
    return rs.eof() ? 0 : rs.value(0).toInt();
}

void AdministeredMedsBuilder::correctLine(int line, double fromPatient, const std::optional<QDateTime> &ordered, const QString &nurse)
{
    m_connection.execute(QStringLiteral("UPDATE STATION..tbNursePatientMedicines SET QtyFromPatient = ?, OrderedDate = ?, UpdatedBy = ?, "
                                        "UpdatedDate = CreatedDate WHERE RequestNum = ?"),
                         {fromPatient, dateOrNull(ordered), nurse, line});
}

void AdministeredMedsBuilder::dose(const AdministeredDoseRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseAdministeredMeds (RequestNum, IDNum, ItemID, TransRequestNum, Quantity, "
                                        "AdministeredDate, AdministeredBy, Encoder, EntryDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {row.line, row.idNum, row.itemId, textOrNull(row.issue), row.quantity, row.given, row.nurse, row.nurse,
                          row.entered.isValid() ? row.entered : row.given});
}

void AdministeredMedsBuilder::declareUnused(int line, double quantity)
{
    m_connection.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET QuantityRec = ?, HomeMeds = ? WHERE SequenceNumber = "
                                        "(SELECT SequenceNumber FROM STATION..tbNursePatientMedicines WHERE RequestNum = ?)"),
                         {quantity, quantity > 0 ? 1 : 0, line});
}

} // namespace caretide::hospitaldb
