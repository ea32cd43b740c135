// The laboratory sub-tab's actions: choosing a result, viewing it per examination or per charge slip
// through the laboratory result viewer (validated and logged for one client), printing the cumulative
// table, the graph of one examination's results, and the viewing history.
#include "mainwindow/frmFinal.h"

#include "components/AssayScope/AssayWindow.h"
#include "components/WardLogon/SignOn.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "results/ResultLists.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/Validation.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modStart.h"

#include <QDateTime>

namespace caretide {

namespace {

// The client whose nurses are validated, and their viewing logged, before every view of a result.
const QLatin1String ValidatingClient{"BVN"};

} // namespace

void frmFinal::mshflexLab_Click()
{
    strLabCSNumber.clear();
    strLabCSNumber = Trim(mshflexLab->TextMatrix(mshflexLab->Row(), LabResultRow::Reference));
    cmdLabView[0]->setEnabled(true);
}

void frmFinal::cmdLabView_Click(int Index)
{
    const auto chart = chartToWrite(*this);
    if (!chart || workRefused(Work::ViewResults))
        return;
    const bool perExam = Index == 0;
    // Only a row of the list as loaded now names a charge slip: never one of an earlier load or patient.
    if (strLabCSNumber.isEmpty()) {
        MsgBox(QStringLiteral("Please choose a laboratory result from the list."), vbInformation, QStringLiteral("Notification!"));
        return;
    }
    AssayScope::AssayWindow &viewer = *objAssayWindow;
    viewer.CSNumber = strLabCSNumber;
    const QString requestNum = perExam ? Trim(mshflexLab->TextMatrix(mshflexLab->Row(), LabResultRow::RequestNum)) : QString();
    viewer.RequestNum = requestNum;
    viewer.AutoPrint = perExam;
    viewer.ViewMode = 0;

    const bool validated = HospitalInfo.Clientname == ValidatingClient;
    if (validated) {
        frmTransaction_UserValidation::instance().ShowModal();
        if (strValidUserID.isEmpty())
            return;
    }
    viewer.setSQLConnection(&sharedConnection());
    viewer.HospitalNumber = Trim(loadedChart().hospNum);
    viewer.IDNumber = Trim(loadedChart().idNum);
    viewer.RoomNumber = Trim(txtRoom->Text());
    viewer.PatientName = loadedChart().patient;
    viewer.Age = txtAge->Text();
    viewer.Sex = txtSex->Text();
    viewer.Status = QString();
    viewer.UserID = validated ? strValidUserID : objSignOn->EmployeeCode;
    viewer.StationID = strStationID;
    const bool shown = viewer.Show_Results();

    // The log holds views that happened, timed by the workstation's clock, as the nurse saw them; the
    // workstation's name is the server's to tell.
    if (validated && shown)
        sharedConnection().execute(QStringLiteral("INSERT INTO STATION..TBVIEWRESULTHISTORY VALUES (?, ?, ?, ?, ?, host_name(), ?)"),
                                   {strLabCSNumber, requestNum, perExam ? QStringLiteral("Per exam") : QStringLiteral("Per Chargeslip"),
                                    strValidUserID, QDateTime::currentDateTime(), chart->idNum()});
    cmdLabView[0]->setEnabled(false);
}

void frmFinal::cmdPrintTab_Click()
{
    if (workRefused(Work::ViewResults))
        return;
    Open_Report(programFolder() + QStringLiteral("\\Reports\\LabResultPrinting-Tabular.rpt"),
                {Trim(loadedChart().hospNum), Trim(strPatientName), Trim(txtSex->Text()), Trim(txtAge->Text()), Trim(txtDoctor2->Text()),
                 QString(), QString(), QString(), Trim(txtBloodType->Text())});
    Show_Report(false, QStringLiteral("LABORATORY Result"), false);
}

void frmFinal::mshflexLabTabular_Click()
{
    // The row clicked, which is the current row only for a click on a day: a click on the fixed
    // examination or normal-values columns leaves the current row where it was.
    controls::FlexGrid &table = *mshflexLabTabular;
    const int row = table.MouseRow();
    // Only an examination's line has a graph: a section heading, the column headings or the space
    // below the rows have none, and are not asked about.
    if (row < table.FixedRows() || row >= table.Rows())
        return;
    const QString labExamID = Trim(table.TextMatrix(row, table.Cols() - 1));
    if (labExamID.isEmpty())
        return;
    if (MsgBox(QStringLiteral("View Graph?"), vbYesNo, QStringLiteral("Notification!")) != vbYes || workRefused(Work::ViewResults))
        return;
    Open_Report(programFolder() + QStringLiteral("\\Reports\\LaboratoryResult_InTabularFormat_Graph.rpt"),
                {Trim(loadedChart().idNum), labExamID});
    Show_Report(false, QString(), false);
}

void frmFinal::cmdViewHistory_Click()
{
    if (workRefused(Work::ViewResults))
        return;
    Open_Report(programFolder() + QStringLiteral("\\Reports\\ViewResultHistory.Rpt"),
                {loadedChart().idNum, HospitalInfo.Company, HospitalInfo.Address1, QStringLiteral("LABORATORY RESULT VIEWING HISTORY"),
                 loadedChart().patient, objSignOn->employeename});
    Show_Report(false, QStringLiteral("LABORATORY RESULT VIEWING HISTORY"), false);
}

} // namespace caretide
