#pragma once

#include "assessments/AssessmentSave.h"
#include "mainwindow/ChartState.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "start/ReportOutput.h"
#include "start/StationDialogs.h"
#include "start/Validation.h"
#include "start/frmReportViewer.h"
#include "support/ChartDoor.h"
#include "support/ReportTesting.h"

#include <QToolButton>

namespace caretide::test {

// The test hospital at MED2 with the assessment counter at 1001, for the patient 260002 (hospital number
// 1000002, room 201) whose header the assessment windows show.
class AssessmentFixture : public StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        sql("DELETE FROM STATION..tbNurseChargeSlip");
        sql("INSERT INTO STATION..tbNurseChargeSlip (AssessNum) VALUES (1001)");
        setting("IsPrintChargeSlip", false);
        strMembership = QStringLiteral("PHILHEALTH MEMBER");
        strAccountCompany = QStringLiteral("PERSONAL");
        strAdmissionType = QStringLiteral("REGULAR");
        const AssessmentPatient p = patient();
        setLoadedChart(chartAsLoaded(p.idNum, p.hospNum, p.patientName)); // the chart the windows are opened from
    }

    void sql(const char *statement, const QVariantList &values = {}) { db.connection().execute(QLatin1String(statement), values); }
    void setting(const char *name, bool on)
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(name)), {on ? 1 : 0});
    }
    // The rows of a statement, its columns joined by "|", one a line.
    std::string rows(const char *statement)
    {
        const db::Recordset rs = db.connection().execute(QLatin1String(statement));
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << rs.at(r, c).toString();
            out << cells.join(u'|');
        }
        return out.join(u'\n').toStdString();
    }

    static AssessmentPatient patient()
    {
        return {QStringLiteral("O'Brien, Maria"), QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("45 "),
                QStringLiteral(" F"), QStringLiteral("201"), QStringLiteral("D'Souza, Ramon")};
    }
    // The patient's chart, as the door hands it to a save.
    static ChartToWrite chart()
    {
        const AssessmentPatient p = patient();
        return chartThroughTheDoor(chartAsLoaded(p.idNum, p.hospNum, p.patientName));
    }

    // Queues a sign-in of the user at the next validation dialog.
    void signs(const char *user)
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                     [user](forms::Form &v) { signIn(v, QLatin1String(user), QStringLiteral("caretide")); });
    }
    // Queues an abandoned validation dialog.
    void refusesToSign()
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                     [](forms::Form &v) { pressKey(v, QStringLiteral("txtUserID"), Qt::Key_Escape); });
    }

    // The report viewer: what it was opened with, and the slip printed to PDF.
    struct Viewed {
        QString caption;
        QString templateFile;
        QStringList values;
        QString printed;
    };
    void viewSlip(Viewed &seen)
    {
        drivers.once(QStringLiteral("frmReportViewer"), [this, &seen](forms::Form &f) {
            seen.caption = f.Caption();
            seen.templateFile = objReport->reportTemplate().path;
            for (int i = 0; i < objReport->main().parameterCount(); ++i)
                seen.values << objReport->main().parameterValue(i).toString();
            static_cast<frmReportViewer &>(f).CRViewer1->printButton()->click();
            seen.printed = printer.lastText();
            f.Unload();
        });
    }

    PdfPrinter printer;
};

} // namespace caretide::test
