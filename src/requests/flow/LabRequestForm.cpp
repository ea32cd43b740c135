/*
 * Builds and shows the laboratory request form. setTransplantDialysisTexts writes the shared
 * strTransplantText and strDialysisText, which showLabRequestForm later copies into the report
 * values, so the texts must be set before the form is shown. reprintLabRequestForm reads the
 * slip's posted laboratory rows and rewrites the user's saved form lines in one transaction. It
 * gathers the head's section and STAT from those lines, then shows the form.
 */
#include "requests/flow/LabRequestForm.h"

#include "components/ChartFinder/Finder.h"
#include "components/WardLogon/SignOn.h"
#include "mainwindow/frmFinal.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/controls/Controls.h"
#include "platform/db/Connection.h"
#include "requests/flow/requeststatus_data.h"
#include "requests/flow/sendorders_data.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

namespace caretide {

void setTransplantDialysisTexts(const QString &TransplantID, const QString &DialysisID)
{
    // Indexed by the code: "0" gives Non_Transplant and "1" gives Transplant; for dialysis, "2"
    // gives Post-Dialysis.
    static const QString transplantTexts[] = {QStringLiteral("Non_Transplant"), QStringLiteral("Transplant")};
    static const QString dialysisTexts[] = {QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis")};
    const QString transplant = Trim(TransplantID);
    // Only exact digit strings reach toInt, so the array index stays in range; a transplant code
    // of "2" leaves the previous text in place.
    if (transplant == QLatin1String("0") || transplant == QLatin1String("1"))
        strTransplantText = transplantTexts[transplant.toInt()];
    const QString dialysis = Trim(DialysisID);
    if (dialysis == QLatin1String("0") || dialysis == QLatin1String("1") || dialysis == QLatin1String("2"))
        strDialysisText = dialysisTexts[dialysis.toInt()];
}

void showLabRequestForm(frmFinal &main, const QString &ReportName, const QString &Caption, const LabFormHeader &header)
{
    // The values go to the report by position. The eleventh is always empty, and the priority
    // reads STAT only when header.stat is set.
    const QVariantList values = {
        HospitalInfo.Address1,
        HospitalInfo.PhoneNum,
        loadedChart().hospNum,
        loadedChart().idNum,
        loadedChart().patient,
        main.txtAge->Text(),
        main.txtSex->Text(),
        main.txtRoom->Text(),
        objChartFinder->Admission().Room().Accomodation.Description,
        header.reference,
        QString(),
        header.stat ? QStringLiteral("STAT") : QStringLiteral("ROUTINE"),
        strTransplantText,
        strDialysisText,
        header.doctorName,
        QStringLiteral("In-Patient"),
        header.userID,
        header.section,
    };
    Open_Report(programFolder() + QStringLiteral("\\Reports\\") + ReportName, values);
    Show_Report(false, Caption, false);
}

bool reprintLabRequestForm(frmFinal &main, const QString &ChargeSlip, const QString &ReportName)
{
    // When there are no rows, the function returns before the transaction starts, so the user's
    // earlier form lines stay as they were.
    const db::Recordset rows = laboratoryExamsPosted(loadedChart().idNum, strStationID, ChargeSlip, QStringLiteral("1"));
    if (rows.eof())
        return false;

    // The user, account and attending doctor are read once and copied into every line.
    const QString user = objSignOn->EmployeeCode;
    const QString account = Trim(objChartFinder->PatientMaster().Account().AccountNumber);
    const QString doctor = objChartFinder->Admission().AttendingDoctor1().Code;
    LabFormHeader header;
    header.reference = ChargeSlip;
    header.doctorName = main.txtDoctor2->Text();
    header.userID = user;
    {
        // The user's old lines go and the slip's come in together: a failure leaves the last form whole.
        db::Transaction lines(sharedConnection());
        cleanUpLabRequestForm(user);
        // The transplant and dialysis texts come from the first row only.
        setTransplantDialysisTexts(textOf(rows.at(0, rows.fieldIndex(QStringLiteral("TRANSPLANT")))),
                                   textOf(rows.at(0, rows.fieldIndex(QStringLiteral("DIALYSIS")))));
        const auto field = [&rows](int r, const char *name) { return textOf(rows.at(r, rows.fieldIndex(QLatin1String(name)))); };
        for (int r = 0; r < rows.recordCount(); ++r) {
            LabRequestFormEntry line;
            line.ExamID = field(r, "Code");
            line.SpecimenID = field(r, "Specimen");
            line.UserID = user;
            line.SectionID = field(r, "Section");
            line.RequestedBy = field(r, "NURSE");
            // Each examination is printed with the priority it was requested with.
            line.Priority = Trim(field(r, "Type")) == QLatin1String("Y") ? QStringLiteral("STAT") : QStringLiteral("ROUTINE");
            line.AccountNum = account;
            line.RequestNum = field(r, "RequestNum");
            line.DoctorID = doctor;
            line.RequestDate = Format(rows.at(r, rows.fieldIndex(QStringLiteral("CHARGE DATE"))), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
            line.EncodedBy = user;
            saveLabRequestFormLine(line);
            // Section is overwritten on each line, so the last row's section ends in the head.
            // Stat is OR-ed, so a single STAT line makes the whole head say STAT.
            header.section = line.SectionID;
            header.stat = header.stat || line.Priority == QLatin1String("STAT");
        }
        // Commit runs only after every line has been saved; an exception from
        // saveLabRequestFormLine skips it.
        lines.commit();
    }
    // The form is shown after the block has closed, so it reads the lines as committed.
    showLabRequestForm(main, ReportName, QStringLiteral("REPRINT LABORATORY REQUEST FORM"), header);
    return true;
}

} // namespace caretide
