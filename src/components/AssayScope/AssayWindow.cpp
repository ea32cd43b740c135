#include "components/AssayScope/AssayWindow.h"

#include "components/AssayScope/frmLabResult.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPrinting.h"

namespace caretide::AssayScope {

namespace {

db::Connection &connectionOf(db::Connection *connection)
{
    if (!connection)
        throw Error(91, QStringLiteral("The laboratory result viewer has no connection to the hospital database."));
    return *connection;
}

} // namespace

QString resultTemplatePath()
{
    return programFolder() + QStringLiteral("\\Reports\\LaboratoryResult.rpt");
}

// Prints the result on the default printer through the viewer's own template, as the program's print
// rule allows at this moment. Whether it reached the printer is kept in m_printed; a missing printer is
// told as a plain notice.
void printResult(AssayWindow &viewer)
{
    db::Connection &connection = connectionOf(viewer.SQLConnection());
    std::shared_ptr<reports::Report> report =
        reports::Report::open(resultTemplatePath());
    db::Recordset hospital = connection.execute(QStringLiteral("SELECT Company, Address1 FROM PATIENT_DATA..tbHospitalInfo"));
    if (!hospital.eof()) {
        report->setCompany(textOf(hospital.value(QStringLiteral("Company"))));
        report->setAddress(textOf(hospital.value(QStringLiteral("Address1"))));
    }
    reports::ReportSection &values = report->main();
    values.setConnection(&connection);
    const QVariant given[] = {viewer.IDNumber, viewer.CSNumber, viewer.RequestNum, viewer.PatientName.trimmed(),
                              viewer.HospitalNumber, viewer.RoomNumber, viewer.Age.trimmed(), viewer.Sex.trimmed(),
                              viewer.UserID.trimmed()};
    for (int i = 0; i < values.parameterCount() && i < static_cast<int>(std::size(given)); ++i)
        values.setParameterValue(i, given[i]);
    viewer.m_printed = reports::printDirectly(*report);
}

void AssayWindow::forgetPatient()
{
    for (QString *field : {&HospitalNumber, &IDNumber, &RoomNumber, &PatientName, &Age, &Sex, &Status})
        field->clear();
}

bool AssayWindow::Show_Results()
{
    struct ForgetPatient {
        AssayWindow &viewer;
        ~ForgetPatient() { viewer.forgetPatient(); }
    } forget{*this};
    m_printed = false;
    std::vector<LabResultLine> lines = labResultLines(connectionOf(m_connection), Trim(IDNumber), Trim(CSNumber), Trim(RequestNum));
    if (ViewMode != 0) {
        if (!lines.empty() && AutoPrint)
            printResult(*this);
        return !lines.empty();
    }
    if (lines.empty()) {
        MsgBox(QStringLiteral("There is no verified laboratory result for this examination."), vbInformation,
               QStringLiteral("Laboratory Result"));
        return false;
    }
    frmLabResult &window = frmLabResult::instance();
    window.Unload();
    window.Viewer = this;
    window.Lines = std::move(lines);
    window.Print = [this] { printResult(*this); };
    window.ShowModal();
    window.Unload();
    window.Viewer = nullptr;
    return true;
}

} // namespace caretide::AssayScope
