/*
 * Reads a revenue department's stock location by its trimmed id; isnull turns a null location into
 * "".
 */
#include "assessments/clinicalassessment_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

QString revenueLocation(const QString &revenueId)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("Select isnull(locationid,'') AS LocationID from BUILD_FILE..tbCoRevenueCode where revenueid = ?"), {Trim(revenueId)});
    // When no row matches, the result is also ""; only the first row is read.
    return rs.eof() ? QString() : textOf(rs.value(QStringLiteral("LocationID")));
}

} // namespace caretide
