/*
 * Turns a typed code into a chosen catalogue record. SearchListing resolves the kind through
 * catalogueKind and first tries an exact code lookup. In search mode it then falls back to the
 * modal list and re-reads the code picked there. fill copies the fields of the found row into that
 * kind's record, and the accessors expose that record until the next success of the same kind.
 * setConnection must come before any search, or SearchListing throws.
 */
#include "components/TermFind/TermDialog.h"

#include "components/TermFind/TermCatalogue.h"
#include "components/TermFind/frmTermSearch.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace caretide::TermFind {

// The letter is trimmed and upper-cased, so " b" gives RateB. Text such as "AB" or "" gives a
// default Money.
Money RatesAtoH::Rate(const QString &letter) const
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
    return Money();
}

namespace {

QString field(const db::Recordset &row, const char *name)
{
    return textOf(row.value(QLatin1String(name)));
}

// The item's code and name, and its prices.
template <class Record>
void fillRated(Record &record, QString Record::*name, const db::Recordset &row, const char *codeField, const char *nameField)
{
    // The pointer-to-member name lets this one template fill each exam's differently named name
    // field.
    record.ResultCode = field(row, codeField);
    record.*name = field(row, nameField);
    Money *rates[] = {&record.RateA, &record.RateB, &record.RateC, &record.RateD,
                       &record.RateE, &record.RateF, &record.RateG, &record.RateH};
    // The column names are built as "Rate" plus 'A'+i, so i = 3 reads RateD. The rates array must
    // stay in A to H order to match.
    for (int i = 0; i < 8; ++i)
        *rates[i] = Money::fromVariant(row.value(QStringLiteral("Rate") + QChar(u'A' + i)));
}

} // namespace

// Each record is value-initialised: empty texts, zero prices and a Frequency of 0.
void TermDialog::Initialize_Classes()
{
    m_doctor = {};
    m_diet = {};
    m_station = {};
    m_dosage = {};
    m_labExam = {};
    m_xrayExam = {};
    m_ultrasound = {};
    m_ctExam = {};
    m_hsExam = {};
    m_nuclearExam = {};
    m_ptExam = {};
    m_rtsExam = {};
    m_otherRevenue = {};
}

bool TermDialog::SearchListing(const QString &text, int kind)
{
    const CatalogueKind *list = catalogueKind(kind);
    // An unknown kind is reported before the connection check, and no query is run for it.
    if (!list)
        throw Error(errors::InvalidProcedureCall, QStringLiteral("The code search has no list of kind %1.").arg(kind));
    if (!m_connection)
        throw db::DbError(db::dberrors::CannotOpen, QStringLiteral("The code search has no connection."));
    // Only kinds with a section column (in the table, just kind 21) are limited by OtherSectionID.
    // For the others the section stays empty, so no section placeholder is added.
    const QString section = *list->sectionColumn ? Trim(OtherSectionID) : QString();

    const QString code = Trim(text);
    // Empty text skips the exact lookup and, in search mode, opens the full list.
    if (!code.isEmpty()) {
        const db::Recordset exact = findByCode(*m_connection, *list, code, section);
        if (!exact.isEmpty()) {
            fill(kind, exact);
            return true;
        }
    }
    // Outside search mode a code with no exact match returns false, and every record is left
    // untouched.
    if (!SearchMode)
        return false;

    // The list lives on this stack frame, so the window's pointer to it is cleared right after
    // ShowModal returns.
    const CatalogueSearch listed(*m_connection, *list, section);
    frmTermSearch &search = frmTermSearch::instance();
    search.List = &listed;
    search.StartText = code;
    search.CompanyName = CompanyName;
    search.ShowModal();
    search.List = nullptr;
    if (search.ChosenCode.isEmpty())
        return false;
    // The list rows carry only Code and Name. The full fields and prices of the choice are read
    // again by code, within the same section.
    const db::Recordset chosen = findByCode(*m_connection, *list, search.ChosenCode, section);
    if (chosen.isEmpty())
        return false; // gone while the list was open
    fill(kind, chosen);
    return true;
}

void TermDialog::fill(int kind, const db::Recordset &row)
{
    // Every kind in the catalogue table has a case here. The braced lists follow each struct's
    // member order, for example ResultCode, Lastname, FirstName, MiddleName for kind 1.
    switch (kind) {
    case 1:
        m_doctor = {field(row, "DoctorID"), field(row, "Lastname"), field(row, "Firstname"), field(row, "Middlename")};
        break;
    case 6:
        m_diet = {field(row, "DietID"), field(row, "Diet"), field(row, "Remarks")};
        break;
    case 10:
        m_station = {field(row, "StationID"), field(row, "Station")};
        break;
    case 14:
        fillRated(m_ctExam, &CTExamRecordType::CTExam, row, "CTExamID", "CTExam");
        break;
    case 16:
        m_dosage = {field(row, "DosageID"), field(row, "Dosage"), row.value(QStringLiteral("Frequency")).toDouble()};
        break;
    case 17:
        fillRated(m_hsExam, &HSExamRecordType::HSExam, row, "HSExamID", "HSExam");
        break;
    case 18:
        fillRated(m_labExam, &LabExamRecordType::LabExam, row, "LabexamID", "Description");
        // The lab section is read after the shared fields, since it is the one extra field that
        // only kind 18 has.
        m_labExam.LabSectionID = field(row, "LabSectionID");
        break;
    case 20:
        fillRated(m_nuclearExam, &NuclearExamRecordType::NuclearExam, row, "NucExamID", "NucExam");
        break;
    case 21:
        fillRated(m_otherRevenue, &OtherRevenueRecordType::OtherRevenue, row, "OtherRevenueID", "OtherRevenue");
        break;
    case 23:
        fillRated(m_ptExam, &PTExamRecordType::PTExam, row, "PTExamID", "PTExam");
        break;
    case 25:
        fillRated(m_rtsExam, &RTSExamRecordType::RTSExam, row, "RTSExamID", "RTSExam");
        break;
    case 27:
        fillRated(m_ultrasound, &UltrasoundRecordType::UltraExam, row, "UltraExamID", "UltraExam");
        break;
    case 29:
        fillRated(m_xrayExam, &XrayExamRecordType::XrayExam, row, "XrayExamID", "XrayExam");
        break;
    default:
        break;
    }
}

} // namespace caretide::TermFind
