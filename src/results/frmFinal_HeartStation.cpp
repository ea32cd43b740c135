// The heart-station sub-tab: a click shows a result's details and offers View; View prints the result
// by its form-type letter, or every examination of a package one after another; a double-click on an
// ECG or pulmonary result hands its report row to the heart station.
#include "mainwindow/frmFinal.h"

#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "results/resultprint_data.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/modStart.h"

#include <vector>

namespace caretide {

namespace {

// Columns of the heart-station list read here.
enum HeartColumn { RequestNo = 1, ExamName, TransDate, ResultDate, AttendingDoctor = 6, Cardiologist, ReaderID, FormType, EchoClass };

// The values a heart-station report is given, in its order.
enum class HeartValue { Request, Company, Address, Patient, Attending, Cardiologist };

struct HeartReport {
    const char *letter;
    const char *file;
    std::vector<HeartValue> values;
    const char *caption;
};

using V = HeartValue;

// The reports of one result viewed alone. Letters "A" and "G" choose among theirs by the result.
const std::vector<HeartReport> &viewReports()
{
    static const std::vector<HeartReport> reports = {
        {"B", "AbdominalAorta2.rpt", {V::Request}, "Abdominal Aorta Examination"},
        {"C", "Carotid.rpt", {V::Request}, "Carotid Examination"},
        {"D", "ArterialLower.rpt", {V::Company, V::Address, V::Request}, "Arterial Lower Evaluation"},
        {"D", "ArterialLower2.rpt", {V::Request}, "Arterial Duplex Scan"},
        {"E", "ArterialUpper.rpt", {V::Request}, "Arterial Evaluation"},
        {"E", "ArterialUpper2.rpt", {V::Request}, "Arterial Duplex Scan"},
        {"F", "Carotid.rpt", {V::Company, V::Address, V::Request}, "Carotid Examination"},
        {"H", "Transcranial.rpt", {V::Request}, "Transcranial Ultrasonography"},
        {"I", "ResultECG.rpt", {V::Request}, "ECG Examination"},
        {"J", "Exam_Hemodynamic.rpt", {V::Request, V::Patient, V::Attending, V::Cardiologist}, "Hemodynamic Cardiovascular Laboratory"},
        {"K", "VenousUpper.rpt", {V::Request}, "Venous Upper Examination"},
        {"L", "VenousLower.rpt", {V::Company, V::Address, V::Request}, "VenousLower"},
        {"M", "Transcranial.rpt", {V::Request}, "Transcranial Ultrasonography"},
        {"N", "dobustresstest.rpt", {V::Company, V::Address, V::Request}, "Treadmill Examination"},
        {"N", "dobustresstest2.rpt", {V::Company, V::Address, V::Request}, "Treadmill Examination"},
        {"T", "ExamTreadmill.rpt", {V::Company, V::Address, V::Request}, "Treadmill Examination"},
    };
    return reports;
}

// The reports of an examination printed as part of its package.
const std::vector<HeartReport> &packageReports()
{
    static const std::vector<HeartReport> reports = {
        {"A", "Exam_2DEcho_Adult.rpt", {V::Request}, "Echocardiographic Report"},
        {"B", "AbdominalAorta2.rpt", {V::Request}, "Abdominal Aorta Examination"},
        {"C", "Carotid.rpt", {V::Request}, "Carotid Examination"},
        {"D", "ArterialLower.rpt", {V::Request}, "Arterial Lower Evaluation"},
        {"D", "ArterialLower2.rpt", {V::Request}, "Arterial Duplex Scan"},
        {"E", "ArterialUpper.rpt", {V::Request}, "Arterial Evaluation"},
        {"E", "ArterialUpper2.rpt", {V::Request}, "Arterial Duplex Scan"},
        {"F", "Carotid.rpt", {V::Request}, "Carotid Examination"},
        {"G", "RenalArtery.rpt", {V::Request, V::Company, V::Address}, "Renal Artery Duplex Scan"},
        {"H", "Transcranial.rpt", {V::Request}, "Transcranial Ultrasonography"},
        {"I", "ResultECG.rpt", {V::Request}, "ECG Examination"},
        {"J", "Exam_Hemodynamic.rpt", {V::Request, V::Patient, V::Attending, V::Cardiologist}, "Hemodynamic Cardiovascular Laboratory"},
        {"K", "VenousUpper.rpt", {V::Request}, "Venous Upper Examination"},
        {"L", "VenousLower.rpt", {V::Request, V::Company, V::Address}, "VenousLower"},
        {"M", "Transcranial.rpt", {V::Request}, "Transcranial Ultrasonography"},
        {"N", "ExamTreadmill.rpt", {V::Request, V::Company, V::Address}, "Treadmill Examination"},
        // A treadmill test inside a package prints as one viewed alone.
        {"T", "ExamTreadmill.rpt", {V::Request, V::Company, V::Address}, "Treadmill Examination"},
    };
    return reports;
}

std::vector<const HeartReport *> reportsOf(const std::vector<HeartReport> &table, const QString &letter)
{
    std::vector<const HeartReport *> found;
    for (const HeartReport &report : table)
        if (letter == QLatin1String(report.letter))
            found.push_back(&report);
    return found;
}

// The reports of a result viewed alone: letters compare exactly, case and all. A 2D echo prints by
// its classification, adult or pediatric; at the client "TJQW" a renal artery scan read by "D11" prints
// on the main layout with the request number alone.
std::vector<const HeartReport *> viewReportsOf(const QString &letter, const QString &echoClass, const QString &reader)
{
    static const HeartReport adult{"A", "Exam_2DEcho_Adult.rpt", {V::Request}, "Echocardiographic Report"};
    static const HeartReport pediatric{"A", "Exam_2DEcho_Pedia.rpt", {V::Request}, "Echocardiographic Report"};
    static const HeartReport renal{"G", "RenalArtery.rpt", {V::Company, V::Address, V::Request}, "Renal Artery Duplex Scan"};
    static const HeartReport renalAlone{"G", "RenalArtery.rpt", {V::Request}, "Renal Artery Duplex Scan"};
    static const HeartReport renalOther{"G", "RenalArtery1.rpt", {V::Request}, "Renal Artery Duplex Scan"};
    if (letter == u"A") {
        if (echoClass == u"A")
            return {&adult};
        if (echoClass == u"B")
            return {&pediatric};
        return {};
    }
    if (letter == u"G") {
        if (HospitalInfo.Clientname != u"TJQW")
            return {&renal};
        return {reader == u"D11" ? &renalAlone : &renalOther};
    }
    return reportsOf(viewReports(), letter);
}

} // namespace

// ---- Showing a result ----

void frmFinal::mshflexHeart_Click()
{
    const controls::FlexGrid &grid = *mshflexHeart;
    const int r = grid.Row();
    const int boxes[][2] = {{6, RequestNo}, {7, TransDate}, {8, ResultDate}, {9, ExamName}, {10, AttendingDoctor}, {11, Cardiologist}};
    for (const auto &box : boxes)
        lblHEart[static_cast<size_t>(box[0])]->setCaption(grid.TextMatrix(r, box[1]));
    // The empty list's blank row is no result to print.
    cmdExitResultE[1]->setEnabled(!(grid.TextMatrix(r, RequestNo).isEmpty() && grid.Rows() == 2));
}

// ---- Printing it ----

namespace {

// Shows the reports one after another, each once the viewer of the one before is closed.
void showHeartReports(const std::vector<const HeartReport *> &reports, const QString &requestNum, const frmFinal &f)
{
    for (const HeartReport *report : reports) {
        QVariantList values;
        for (HeartValue v : report->values) {
            switch (v) {
            case V::Request: values << requestNum; break;
            case V::Company: values << HospitalInfo.Company; break;
            case V::Address: values << HospitalInfo.Address1; break;
            case V::Patient: values << loadedChart().patient; break;
            case V::Attending: values << f.lblHEart[10]->Caption(); break;
            case V::Cardiologist: values << f.lblHEart[11]->Caption(); break;
            }
        }
        Open_Report(programFolder() + QStringLiteral("\\Reports\\") + QLatin1String(report->file), values);
        Show_Report(false, QLatin1String(report->caption), false);
    }
}

void showPrintFailure(const Error &e)
{
    MsgBox(e.description(), vbCritical + vbOKOnly, QStringLiteral("Notification"));
}

} // namespace

void frmFinal::viewHeartStationResult()
{
    const controls::FlexGrid &grid = *mshflexHeart;
    const int r = grid.Row();
    const QString letter = Trim(grid.TextMatrix(r, FormType));
    const QString requestNum = Trim(grid.TextMatrix(r, RequestNo));
    if (letter.isEmpty()) {
        Print_HeartStationPackage(loadedChart().idNum, requestNum);
    } else {
        try {
            showHeartReports(viewReportsOf(letter, Trim(grid.TextMatrix(r, EchoClass)), grid.TextMatrix(r, ReaderID)), requestNum, *this);
        } catch (const Error &e) {
            showPrintFailure(e);
        }
    }
    // Each printout takes a new click on its result.
    cmdExitResultE[1]->setEnabled(false);
}

void frmFinal::Print_HeartStationPackage(const QString &IDNum, const QString &RequestNum)
{
    try {
        db::Recordset exams = heartStationPackageExams(Trim(IDNum), Trim(RequestNum));
        for (; !exams.eof(); exams.moveNext())
            showHeartReports(reportsOf(packageReports(), Trim(textOf(exams.value(QStringLiteral("NsFormType"))))),
                             Trim(textOf(exams.value(QStringLiteral("RequestNum")))), *this);
    } catch (const Error &e) {
        showPrintFailure(e); // the examinations not yet shown are skipped
    }
}

// ---- The ECG and pulmonary report rows ----

void frmFinal::mshflexHeart_DblClick()
{
    if (!chartToWrite(*this))
        return;
    const controls::FlexGrid &grid = *mshflexHeart;
    const int r = grid.Row();
    const QString letter = Trim(grid.TextMatrix(r, ReaderID));
    if ((letter != u"E" && letter != u"R") || workRefused(Work::ViewResults))
        return;
    try {
        db::Transaction transaction(sharedConnection());
        const db::Recordset found = heartStationReadings(letter, Trim(grid.TextMatrix(r, RequestNo)));
        if (found.eof())
            return;
        // The heart station's report writer takes each reading followed by a blank.
        const auto reading = [&found](const char *name) { return textOf(found.value(QLatin1String(name))) + u' '; };
        const QString attending = lblHEart[10]->Caption();
        const QString cardiologist = lblHEart[11]->Caption();
        const QString resultDate = grid.TextMatrix(r, ResultDate);
        QVariantList values;
        if (letter == u"E")
            values = {reading("rhythm"), reading("atrial"), reading("ventric"), reading("pwave"), reading("pr_inter"),
                      reading("qrs"), reading("st_seg"), reading("twave"), reading("qt_inter"), reading("interpret"),
                      loadedChart().patient, loadedChart().idNum, txtAge->Text(), resultDate, reading("ExamTime"), txtRoom->Text(),
                      attending, cardiologist, reading("ResidentID"), reading("BP"), reading("WT")};
        else
            values = {loadedChart().patient, txtAge->Text(), grid.TextMatrix(r, EchoClass), txtRoom->Text(), txtSex->Text(),
                      attending, reading("Transtime"), reading("Height"), resultDate, reading("result"), cardiologist,
                      loadedChart().idNum};
        addHeartStationReport(letter, values);
        transaction.commit();
    } catch (const Error &e) {
        showPrintFailure(e);
    }
}

} // namespace caretide
