#include "components/TermFind/TermDialog.h"

#include "components/TermFind/TermCatalogue.h"
#include "components/TermFind/frmTermSearch.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace caretide::TermFind {

double RatesAtoH::Rate(const QString &letter) const
{
    const QString l = letter.trimmed().toUpper();
    if (l == QLatin1String("A")) return RateA;
    if (l == QLatin1String("B")) return RateB;
    if (l == QLatin1String("C")) return RateC;
    if (l == QLatin1String("D")) return RateD;
    if (l == QLatin1String("E")) return RateE;
    if (l == QLatin1String("F")) return RateF;
    if (l == QLatin1String("G")) return RateG;
    if (l == QLatin1String("H")) return RateH;
    return 0;
}

void TermDialog::Initialize_Classes()
{
    m_doctor = {};
    m_station = {};
}

bool TermDialog::SearchListing(const QString &text, int kind)
{
    const CatalogueKind *list = catalogueKind(kind);
    if (!list)
        throw Error(errors::InvalidProcedureCall, QStringLiteral("The code search has no list of kind %1.").arg(kind));
    if (!m_connection)
        throw db::DbError(db::dberrors::CannotOpen, QStringLiteral("The code search has no connection."));
    const QString section = *list->sectionColumn ? Trim(OtherSectionID) : QString();

    const QString code = Trim(text);
    if (!code.isEmpty()) {
        const db::Recordset exact = findByCode(*m_connection, *list, code, section);
        if (!exact.isEmpty()) {
            fill(kind, exact);
            return true;
        }
    }
    if (!SearchMode)
        return false;

    frmTermSearch &search = frmTermSearch::instance();
    search.Kind = list;
    search.Connection = m_connection;
    search.SectionID = section;
    search.StartText = code;
    search.CompanyName = CompanyName;
    search.ShowModal();
    if (search.ChosenCode.isEmpty())
        return false;
    const db::Recordset chosen = findByCode(*m_connection, *list, search.ChosenCode, section);
    if (chosen.isEmpty())
        return false; // gone while the list was open
    fill(kind, chosen);
    return true;
}

void TermDialog::fill(int kind, const db::Recordset &row)
{
    switch (kind) {
    case 1:
        m_doctor.ResultCode = textOf(row.value(QStringLiteral("DoctorID")));
        m_doctor.Lastname = textOf(row.value(QStringLiteral("Lastname")));
        m_doctor.FirstName = textOf(row.value(QStringLiteral("Firstname")));
        m_doctor.MiddleName = textOf(row.value(QStringLiteral("Middlename")));
        break;
    case 10:
        m_station.ResultCode = textOf(row.value(QStringLiteral("StationID")));
        m_station.Station = textOf(row.value(QStringLiteral("Station")));
        break;
    default:
        break;
    }
}

} // namespace caretide::TermFind
