#include "hospitaldb/demo/DischargeInstructionsRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

void DischargeInstructionsBuilder::homeCareTemplate(const HomeCareTemplateRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbHCPInterpretation (Code, Description, Status, ActivityLevel, DietInstruction, "
                                        "Treatment, WhatToObserve, Consideration, StationID, UserID, EntryDate) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '9001', ?)"),
                         {row.code, row.description, row.status, row.activityLevel, row.dietInstruction, row.treatment, row.whatToObserve,
                          row.consideration, row.station, generationNow()});
}

int DischargeInstructionsBuilder::dischargeSheet(const DischargeSheetRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeInstructions (IDNum, Instructions, Medications, CheckUpTo, "
                                        "CheckUpInOn, PreparedBy, PreparedDate) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {row.idNum, row.instructions, row.medications, row.checkUpTo, row.checkUpInOn, row.preparedBy, row.prepared});
    return m_connection.execute(QStringLiteral("SELECT TransNum FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ?"), {row.idNum})
        .value(0)
        .toInt();
}

namespace {

struct Template {
    const char *title;
    const char *activity;
    const char *diet;
    const char *treatment;
    const char *observe;
    const char *consideration;
};

const Template Templates[] = {
    {"HYPERTENSION", "Walk 20 to 30 minutes a day as tolerated. Avoid heavy lifting for two weeks.",
     "Low-salt, low-fat diet. Avoid processed and canned food, instant noodles and salted fish.",
     "Take the blood pressure medicines at the same time every day, even when feeling well.",
     "Severe headache, blurred vision, chest pain, weakness on one side of the body.",
     "Check the blood pressure every morning and write it down for the doctor."},
    {"DIABETES MELLITUS", "Light exercise after meals; do not exercise when the blood sugar is low.",
     "Diabetic diet: no sweets, soft drinks or white bread; rice one cup a meal.",
     "Insulin or tablets as prescribed; check the blood sugar before meals.",
     "Sweating, trembling, dizziness (low sugar); too much thirst or urination (high sugar); wounds on the feet.",
     "Keep candies at hand for low sugar. Inspect the feet daily."},
    {"POST-OPERATIVE CARE", "Bed rest the first two days, then walk short distances. No driving for two weeks.",
     "Soft diet, then regular diet as tolerated. Plenty of fluids.",
     "Clean the wound daily with the solution given; change the dressing when wet.",
     "Fever, redness, swelling or discharge at the wound, bleeding.",
     "Keep the wound dry when bathing. Do not remove the stitches yourself."},
    {"PNEUMONIA", "Rest at home for one week; resume work when the doctor allows.",
     "Regular diet with plenty of fluids; warm soups.",
     "Finish all the antibiotics even when feeling better; deep breathing exercises four times a day.",
     "Difficulty of breathing, fever above 38.5 C, bluish lips or nails.",
     "Avoid smoke and crowded places. The patient's family should wash hands often."},
    {"POST-PARTUM CARE", "Rest when the baby sleeps; avoid lifting heavy objects for six weeks.",
     "Balanced diet rich in iron; at least eight glasses of water a day while breastfeeding.",
     "Perineal care after each urination; iron and vitamin supplements as prescribed.",
     "Heavy bleeding, foul-smelling discharge, fever, painful swollen breasts.",
     "Breastfeed on demand. Bring the baby for the newborn screening result."},
};

} // namespace

void generateDischargeInstructions(db::Connection &connection)
{
    DischargeInstructionsBuilder build(connection);
    const db::Recordset stations = connection.execute(QStringLiteral("SELECT StationID FROM BUILD_FILE..tbcoStation ORDER BY StationID"));
    int code = 1;
    for (int s = 0; s < stations.recordCount(); ++s) {
        const QString station = stations.at(s, 0).toString();
        for (const Template &t : Templates) {
            HomeCareTemplateRow row;
            row.code = QStringLiteral("HCP%1").arg(code++, 4, 10, QLatin1Char('0'));
            row.station = station;
            row.description = QLatin1String(t.title);
            row.activityLevel = QLatin1String(t.activity);
            row.dietInstruction = QLatin1String(t.diet);
            row.treatment = QLatin1String(t.treatment);
            row.whatToObserve = QLatin1String(t.observe);
            row.consideration = QLatin1String(t.consideration);
            build.homeCareTemplate(row);
        }
        // A retired template stays on file but is no longer offered.
        HomeCareTemplateRow retired;
        retired.code = QStringLiteral("HCP%1").arg(code++, 4, 10, QLatin1Char('0'));
        retired.station = station;
        retired.description = QStringLiteral("HYPERTENSION (OLD)");
        retired.status = 0;
        retired.activityLevel = QStringLiteral("Complete bed rest.");
        build.homeCareTemplate(retired);
    }
}

void generateDischargeSheets(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    DischargeInstructionsBuilder build(connection);
    // At each station the two patients admitted longest ago are going home: the sheet was saved while their
    // discharge order was written, so it bears the order's time (after the order's date and time, before the
    // notice was saved); one whose order was not saved then has it from this morning.
    const QDateTime morning(demoToday(), QTime(7, 30));
    const db::Recordset stations = connection.execute(QStringLiteral("SELECT StationID FROM BUILD_FILE..tbcoStation ORDER BY StationID"));
    for (int s = 0; s < stations.recordCount(); ++s) {
        const db::Recordset going = connection.execute(
            QStringLiteral("SELECT P.IDNum, N.OrderedDate FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                           "LEFT JOIN STATION..TBNURSEDISCHARGENOTICE N ON N.IDNum = P.IDNum "
                           "WHERE R.StationID = ? AND P.DischargeDate IS NULL ORDER BY P.AdmDate, P.IDNum LIMIT 2"),
            {stations.at(s, 0)});
        for (int r = 0; r < going.recordCount(); ++r) {
            DischargeSheetRow sheet;
            sheet.idNum = going.at(r, 0).toString();
            sheet.medications = r == 0 ? QStringLiteral("Amlodipine 5 mg tablet, 1 tablet once a day in the morning\n"
                                                         "Losartan 50 mg tablet, 1 tablet once a day\n"
                                                         "Paracetamol 500 mg tablet, 1 tablet every 4 hours for fever")
                                       : QStringLiteral("Cefuroxime 500 mg tablet, 1 tablet twice a day for 7 days\n"
                                                        "Ascorbic acid 500 mg tablet, 1 tablet once a day");
            sheet.instructions = r == 0 ? QStringLiteral("Low-salt diet. Check the blood pressure every morning.\n"
                                                          "Return to the emergency room for chest pain or severe headache.")
                                        : QStringLiteral("Finish all the antibiotics. Plenty of fluids and rest.\n"
                                                         "Return for fever above 38.5 C or difficulty of breathing.");
            sheet.checkUpTo = QStringLiteral("Attending physician's clinic");
            sheet.checkUpInOn = QStringLiteral("After one week");
            sheet.preparedBy = QStringLiteral("1001");
            sheet.prepared = going.at(r, 1).isNull() ? morning.addSecs(600 * r) : going.at(r, 1).toDateTime().addSecs(300);
            build.dischargeSheet(sheet);
        }
    }
}

} // namespace caretide::hospitaldb
