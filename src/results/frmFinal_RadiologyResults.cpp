// The x-ray, ultrasound, CT and MRI sub-tabs: a click on a result shows it in the detail strip with
// its interpretation read afresh from the department, and View prints it. The four sub-tabs are one
// procedure with the controls and statements of each department.
#include "mainwindow/frmFinal.h"

#include "components/WardLogon/SignOn.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/RtfText.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "results/ResultLists.h"
#include "results/resultprint_data.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// A radiology sub-tab's controls: its list, the value boxes of its detail strip (indexes into its
// label array), its interpretation box and its View button.
struct RadiologyTab {
    controls::FlexGrid &grid;
    std::vector<controls::Label *> &info;
    int transNo, transDate, resultDate, examName, doctor;
    controls::RichTextBox &interpretation;
    controls::CommandButton &view;
};

RadiologyTab radiologyTab(frmFinal &f, RadiologyDepartment department)
{
    switch (department) {
    case RadiologyDepartment::Xray:
        return {*f.mshflexXray, f.lblXrayInfo, 6, 7, 8, 9, 11, *f.txtXrayInterp, *f.cmdResultX[2]};
    case RadiologyDepartment::Ultrasound:
        return {*f.mshflexUltra, f.lblXrayInfo, 17, 16, 15, 14, 12, *f.txtUltraInterp, *f.cmdResultU[2]};
    case RadiologyDepartment::CT:
        return {*f.mshflexCT, f.lblXrayInfo, 29, 28, 27, 26, 24, *f.txtCTInterp, *f.cmdCTExit[2]};
    case RadiologyDepartment::MRI:
        break;
    }
    return {*f.MSHFlexMRI, f.lblMRIInfo, 6, 7, 8, 9, 11, *f.txtMRIInterp, *f.cmdMRIResult[2]};
}

controls::Label &label(std::vector<controls::Label *> &labels, int index)
{
    return *labels[static_cast<size_t>(index)];
}

// What each department's printout is called and titled.
struct RadiologyPrintout {
    const char *file;
    const char *section;
    const char *caption;
};

const RadiologyPrintout &printoutOf(RadiologyDepartment department)
{
    static const RadiologyPrintout printouts[] = {
        {"\\Reports\\RadioResult.Rpt", "X-RAY SECTION", "Xray Result"},
        {"\\Reports\\RadioResult.Rpt", "ULTRASOUND SECTION", "ULTRASOUND Result"},
        {"\\Reports\\RadioResult.Rpt", "C.T. SCAN SECTION", "CTSCAN Result"},
        {"\\Reports\\MRIResult.rpt", "MAGNETIC RESONANCE IMAGING", "MRI Result"},
    };
    return printouts[static_cast<int>(department)];
}

} // namespace

// ---- Showing a result ----

void frmFinal::showRadiologyResult(int department)
{
    if (workRefused(Work::ViewResults))
        return;
    const auto dept = static_cast<RadiologyDepartment>(department);
    const RadiologyTab tab = radiologyTab(*this, dept);
    for (int index : {tab.transNo, tab.transDate, tab.resultDate, tab.examName, tab.doctor})
        label(tab.info, index).setCaption(QString());
    tab.interpretation.setText(QString());
    // View is offered only for a result the department has: an empty list, or a result whose record is
    // gone, leaves nothing to print.
    tab.view.setEnabled(false);

    const int r = tab.grid.Row();
    if (tab.grid.TextMatrix(r, RadiologyResultRow::TransNo).isEmpty() && tab.grid.Rows() == 2)
        return;
    const RadiologyResultRow row = RadiologyResultRow::at(tab.grid, r);
    label(tab.info, tab.transNo).setCaption(row.transNo);
    label(tab.info, tab.transDate).setCaption(row.transDate);
    label(tab.info, tab.resultDate).setCaption(row.resultDate);
    label(tab.info, tab.examName).setCaption(row.examName);
    label(tab.info, tab.doctor).setCaption(row.doctorLastName + QStringLiteral(" , ") + row.doctorFirstName + u' ' + row.doctorMiddleName);

    const db::Recordset result = radiologyResult(dept, Trim(row.transNo));
    if (result.eof())
        return;
    const QString interpretation = textOf(result.value(QStringLiteral("Interpretation")));
    // The departments' editors store rich text; the MRI box shows its words only.
    if (dept == RadiologyDepartment::MRI)
        tab.interpretation.setText(controls::rtfPlainText(interpretation));
    else
        tab.interpretation.setTextRTF(interpretation);
    tab.view.setEnabled(true);
}

void frmFinal::mshflexXray_Click()
{
    showRadiologyResult(static_cast<int>(RadiologyDepartment::Xray));
}

void frmFinal::mshflexUltra_Click()
{
    showRadiologyResult(static_cast<int>(RadiologyDepartment::Ultrasound));
}

void frmFinal::mshflexCT_Click()
{
    showRadiologyResult(static_cast<int>(RadiologyDepartment::CT));
}

void frmFinal::MSHFlexMRI_Click()
{
    showRadiologyResult(static_cast<int>(RadiologyDepartment::MRI));
}

// ---- Printing it ----

void frmFinal::viewRadiologyResult(int department)
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    const auto dept = static_cast<RadiologyDepartment>(department);
    const RadiologyTab tab = radiologyTab(*this, dept);
    const RadiologyResultRow row = RadiologyResultRow::at(tab.grid, tab.grid.Row());
    const QString requestNum = Trim(row.transNo);
    const QString user = objSignOn->EmployeeCode;
    const QString doctor = row.doctorLastName + QStringLiteral(", ") + row.doctorFirstName + u' ' + row.doctorMiddleName;
    const RadiologyPrintout &printout = printoutOf(dept);

    try {
        // The print data is read and written as one: a failure leaves the user's earlier work row.
        db::Transaction transaction(sharedConnection());
        const db::Recordset found = radiologyPrintData(dept, requestNum);
        if (!found.eof()) {
            const auto field = [&found](const char *name) { return textOf(found.value(QLatin1String(name))); };
            // The MRI printout spells the sex out.
            const QString sex = dept != RadiologyDepartment::MRI ? txtSex->Text()
                                : txtSex->Text() == u"M"        ? QStringLiteral("Male")
                                                                : QStringLiteral("Female");
            QVariantList values{chart->patient(), chart->hospNum(), txtDoctor2->Text(), row.examName, txtStatus->Text(),
                                txtAge->Text(), sex, chart->idNum()};
            QVariantList report{QLatin1String(printout.section), Trim(HospitalInfo.Company), Trim(HospitalInfo.Address1)};
            if (dept == RadiologyDepartment::MRI) {
                values << QStringLiteral("CTNUM") << txtRoom->Text() << row.transDate << field("Interpretation")
                       << doctor << strPatientAddress << QStringLiteral("TELNO") << field("XrayNum") << field("ControlNum") << user
                       << field("RadCode2") << QStringLiteral("Remarks");
                report << user << QStringLiteral("MRI #") << Trim(field("Encoder")) << QStringLiteral("VERIFIER")
                       << QStringLiteral("RADIOLOGIST") << QString() << QStringLiteral("INTERPRETATION") << Trim(field("RadCode"));
            } else {
                values << field("XrayNum") << txtRoom->Text() << row.transDate << field("Interpretation")
                       << doctor << strPatientAddress << field("TelNum") << field("XrayNum") << field("ControlNum") << user
                       << field("Radiologist2") << field("Remarks") << QString() << Trim(field("RadCode"))
                       << field("Radiologist3") << field("Radiologist4");
                report << Trim(user) << Trim(chart->idNum());
            }
            writeRadiologyPrintData(dept, user, *chart, values);
            transaction.commit();

            Open_Report(programFolder() + QLatin1String(printout.file), report);
            Show_Report(false, QLatin1String(printout.caption), false);
        }
    } catch (const Error &e) {
        MsgBox(e.description(), vbCritical + vbOKOnly, QStringLiteral("Notification"));
    }
    // Each printout takes a new click on its result.
    tab.view.setEnabled(false);
}

} // namespace caretide
