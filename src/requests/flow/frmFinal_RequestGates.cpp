// The gates of the central-supply, pharmacy, charge and request entries.
#include "mainwindow/frmFinal.h"

#include "charges/frmCharge.h"
#include "charges/postedcharges_data.h"
#include "components/ChartFinder/Finder.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmRequest.h"
#include "start/ReportOutput.h"
#include "start/modStart.h"

#include <utility>

namespace caretide {

void frmFinal::CSR()
{
    // For now: the admission is refreshed; the gate and the central-supply entry come with the request gates.
    objChartFinder->Admission().Refresh();
}

void frmFinal::Open_PHEntry()
{
    // For now: the admission is refreshed; the gate and the pharmacy entry come with the request gates.
    objChartFinder->Admission().Refresh();
}

namespace {

void openSearchedRequests(const QString &department, const QString &caption)
{
    // For now: the admission is refreshed and the entry opens; the gate, the cash-basis refusal and its
    // STAT bypass come with the request gates.
    objChartFinder->Admission().Refresh();
    strRequestDept = department;
    openRequestEntry(caption, department);
}

} // namespace

void frmFinal::cmdLabMore_Click()
{
    openSearchedRequests(QStringLiteral("LB"), QStringLiteral("Laboratory Request Entry"));
}

void frmFinal::cmdXrayMore_Click()
{
    openSearchedRequests(QStringLiteral("XR"), QStringLiteral("Xray Request Entry"));
}

void frmFinal::cmdUltraMore_Click()
{
    openSearchedRequests(QStringLiteral("US"), QStringLiteral("Ultrasound Request Entry"));
}

void frmFinal::PostCharges()
{
    objChartFinder->Admission().Refresh();
    blnEnablePrint = true; // a charge slip printed from the window may be printed from its viewer
    // For now: the account, room and cash-basis refusals come with the request gates.
    try {
        const db::Recordset departments = stationChargingCodes(Trim(strStationID));
        frmCharge &charge = frmCharge::instance();
        charge.loaded().lvwDepartments->Clear();
        for (int r = 0; r < departments.recordCount(); ++r) {
            const int item = charge.lvwDepartments->AddItem(textOf(departments.at(r, 0)));
            charge.lvwDepartments->setSubItem(item, 1, textOf(departments.at(r, 1)));
        }
        charge.lblDeptCode->setCaption(strStationID);
        charge.setCaption(QStringLiteral("POST CHARGES"));
        const std::pair<controls::TextBox *, QString> header[] = {
            {charge.txtPatient, txtPatient->Text()},
            {charge.txtDoctor1, txtDoctor1->Text()},
            {charge.txtDoctor2, txtDoctor2->Text()},
            {charge.txtDoctor3, txtDoctor3->Text()},
            {charge.txtId, txtId->Text()},
            {charge.txtPno, txtPno->Text()},
            {charge.txtDateAdmitted, txtDateAdmitted->Text()},
            {charge.txtDateDischarged, txtDateDischarged->Text()},
            {charge.txtDob, txtDob->Text()},
            {charge.txtRoom, txtRoom->Text()},
            {charge.txtAge, txtAge->Text()},
            {charge.txtSex, txtSex->Text()},
            {charge.txtBloodType, txtBloodType->Text()},
            {charge.txtStatus, txtStatus->Text()},
            {charge.txtAdiet, txtAdiet->Text()},
            {charge.txtDiagnosis, txtDiagnosis->Text()},
        };
        for (const auto &[box, text] : header)
            box->setText(text);
    } catch (const Error &e) {
        MsgBox(e.description() + QStringLiteral("Post Charges Nursing  "));
        return;
    }
    frmCharge::instance().ShowModal();
}

} // namespace caretide
