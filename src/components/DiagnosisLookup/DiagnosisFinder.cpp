/*
 * Confirms or picks an ICD-10 code. A trimmed text that names a code of the catalogue is accepted
 * at once. Otherwise the shared search window opens over the catalogue, starting from that text.
 * The chosen code is looked up again before it is stored in clsICD.ICDCode.
 */
#include "components/DiagnosisLookup/DiagnosisFinder.h"

#include "components/TermFind/TermCatalogue.h"
#include "components/TermFind/frmTermSearch.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace caretide::DiagnosisLookup {

namespace {

// The ICD catalogue is searched and shown through the code search's list window.
const TermFind::CatalogueKind Diagnoses{0, "ICD-10 Diagnoses", "BUILD_FILE..tbicddiagmain", "code", "Description",
                                         "code, Description", "", "", false};
// The same catalogue, except that the shown description gains " (PHIC)" on rows where IsPhilhealth
// = 1. It is used when clsICD.isphilhealth is set.
const TermFind::CatalogueKind PhilhealthMarked{
    0, "ICD-10 Diagnoses", "BUILD_FILE..tbicddiagmain", "code",
    "ISNULL(Description, '') + CASE WHEN IsPhilhealth = 1 THEN ' (PHIC)' ELSE '' END", "code, Description", "", "", false};

} // namespace

bool DiagnosisFinder::ValidateICDCode(const QString &text, const QString &kind)
{
    // The kind is trimmed and compared without regard to case, so " diagnosis " passes.
    if (Trim(kind).compare(QLatin1String("Diagnosis"), Qt::CaseInsensitive) != 0)
        throw Error(errors::InvalidProcedureCall, QStringLiteral("The ICD search has no catalogue \"%1\".").arg(kind));
    // Checked before any query, since every later step dereferences m_connection.
    if (!m_connection)
        throw db::DbError(db::dberrors::CannotOpen, QStringLiteral("The ICD search has no connection."));
    const TermFind::CatalogueKind &list = clsICD.isphilhealth ? PhilhealthMarked : Diagnoses;

    const QString code = Trim(text);
    // An empty text skips the exact lookup and goes straight to the list.
    if (!code.isEmpty()) {
        const db::Recordset exact = TermFind::findByCode(*m_connection, list, code, QString());
        if (!exact.isEmpty()) {
            clsICD.ICDCode = textOf(exact.value(QStringLiteral("code")));
            return true;
        }
    }

    const TermFind::CatalogueSearch listed(*m_connection, list, QString());
    TermFind::frmTermSearch &search = TermFind::frmTermSearch::instance();
    search.List = &listed;
    search.StartText = code;
    search.CompanyName.clear();
    search.ShowModal();
    // listed lives on this stack frame, so the window's pointer to it is cleared once the modal
    // window closes.
    search.List = nullptr;
    // An empty ChosenCode means the user gave up, and ICDCode keeps its old value.
    if (search.ChosenCode.isEmpty())
        return false;
    const db::Recordset chosen = TermFind::findByCode(*m_connection, list, search.ChosenCode, QString());
    if (chosen.isEmpty())
        return false;
    // Stores the catalogue's own code value from the re-lookup, not the text held by the window.
    clsICD.ICDCode = textOf(chosen.value(QStringLiteral("code")));
    return true;
}

} // namespace caretide::DiagnosisLookup
