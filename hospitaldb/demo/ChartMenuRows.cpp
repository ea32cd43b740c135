/*
 * Fills a hospital's room statuses, room amenities and nursing procedures and adds a
 * remote-control revenue code. Outside the test scale it also marks some empty rooms out of use
 * and adds remote-control charges and own-medicine flags to current admissions. ChartMenuBuilder
 * holds the single-row writes, each a parameterised statement on the shared connection, and
 * Generator drives them in a fixed order from generateChartMenuRows. Random choices come from a
 * DemoRandom with a fixed seed, and rooms and admissions are read in ID order, so the draws meet
 * them in the same sequence on each run. Rooms and admissions must already exist, because the
 * later steps only update or charge what their queries find.
 */
#include "hospitaldb/demo/ChartMenuRows.h"

#include "hospitaldb/demo/DemoRandom.h"
#include "platform/db/Connection.h"

#include <array>

namespace caretide::hospitaldb {

// Writes the status id as given. Generator numbers the statuses from 1 in the order of statuses.
void ChartMenuBuilder::roomStatus(int statusId, const QString &description)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbcoRoomStatus (StatusID, Description) VALUES (?, ?)"),
                         {statusId, description});
}

// Takes a QVariant, so a null clears the room's status. An unknown RoomID updates nothing.
void ChartMenuBuilder::roomState(const QString &roomId, const QVariant &statusId)
{
    m_connection.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomStatusID = ? WHERE RoomID = ?"), {statusId, roomId});
}

// Sets one room. Generator instead sets the amenities of a whole rate class in one statement.
void ChartMenuBuilder::amenities(const QString &roomId, const QVariant &amenities)
{
    m_connection.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET Amenities = ? WHERE RoomID = ?"), {amenities, roomId});
}

// All six columns are bound from the row, including its department and status.
void ChartMenuBuilder::sop(const SopRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseSOP (SOPCode, SOPTitle, QPNumber, SOPDescription, Department, "
                                        "Status) VALUES (?, ?, ?, ?, ?, ?)"),
                         {row.code, row.title, row.qpNumber, row.description, row.department, row.status});
}

// The flag is bound as given, and Generator passes true.
void ChartMenuBuilder::patientsMed(const QString &idNum, const QVariant &ownMedicines)
{
    m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET PatientsMed = ? WHERE IDNum = ?"), {ownMedicines, idNum});
}

// Writes a line under revenue RC and item RC01 with user 2001. A negative amount gets the credited
// description, so a return is a separate line that offsets the rental. Generator::run inserts the
// RC revenue code before any charge.
void ChartMenuBuilder::remoteControlCharge(const QString &refNum, const QString &idNum, double amount, const QDateTime &charged)
{
    m_connection.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, "
                                        "Quantity, Amount, TransDate, UserID) VALUES (?, ?, 'RC', 'RC01', ?, 1, ?, ?, '2001')"),
                         {refNum, idNum,
                          amount < 0 ? QStringLiteral("REMOTE CONTROL RENTAL, CREDITED") : QStringLiteral("REMOTE CONTROL RENTAL"),
                          amount, charged});
}

namespace {

// Each status's ID is its position plus one, so the constants below must follow this order: FOR
// CLEANING 2, UNDER REPAIR 3, RESERVED 4.
const std::array<const char *, 5> statuses = {"AVAILABLE", "FOR CLEANING", "UNDER REPAIR", "RESERVED", "CLOSED"};
constexpr int ForCleaning = 2;
constexpr int UnderRepair = 3;
constexpr int Reserved = 4;

// What each rate class of room offers.
const std::array<std::pair<const char *, const char *>, 5> amenitiesByClass = {{
    {"A", "Shared toilet, electric fan"},
    {"B", "Air-conditioned, cable TV"},
    {"C", "Private toilet and bath, TV"},
    {"D", "Cardiac monitor, oxygen outlet"},
    {"E", "Living area, TV, refrigerator"},
}};

// Plain C strings keep the table below as constant data. They become QStrings only when written.
struct Sop {
    const char *code;
    const char *title;
    const char *qp;
    const char *text;
};

// Each text is one string whose numbered steps are separated by newlines.
const std::array sops = {
    Sop{"NSD-001", "Hand Hygiene", "QP-NSD-01",
        "1. Perform hand hygiene before touching a patient, before a clean or aseptic procedure, after a body fluid "
        "exposure risk, after touching a patient and after touching the patient's surroundings.\n"
        "2. Use the alcohol-based hand rub when the hands are not visibly soiled; rub for 20 to 30 seconds.\n"
        "3. Wash with soap and water for 40 to 60 seconds when the hands are visibly soiled, after caring for a patient "
        "with diarrhoea, and before handling food.\n"
        "4. Keep nails short and free of polish; no rings, watches or bracelets during patient care."},
    Sop{"NSD-002", "Patient Identification", "QP-NSD-02",
        "1. Identify every patient with two identifiers, the full name and the hospital number, before giving a "
        "medicine, blood or blood product, before taking a specimen and before any procedure.\n"
        "2. Read the identifiers from the wristband and ask the patient to state the name; never use the room or bed "
        "number as an identifier.\n"
        "3. A patient without a wristband gets one before any care is given; report a wrong or missing band to the head "
        "nurse."},
    Sop{"NSD-003", "Medication Administration", "QP-NSD-03",
        "1. Check the doctor's order against the medication sheet before preparing a dose.\n"
        "2. Observe the rights of medication administration: right patient, drug, dose, route, time, documentation, "
        "reason and response.\n"
        "3. Prepare one patient's medicines at a time and give them at once; never leave a dose at the bedside.\n"
        "4. Record each dose in the administered medicines right after giving it, with the time it was given.\n"
        "5. Report an omitted, wrong or late dose to the attending physician and file an incident report."},
    Sop{"NSD-004", "Blood Transfusion", "QP-NSD-04",
        "1. Two nurses check the blood unit against the crossmatch slip and the patient's wristband at the bedside.\n"
        "2. Take and record the vital signs before the transfusion, 15 minutes after it starts, every hour while it "
        "runs and at its end.\n"
        "3. Stop the transfusion at once on chills, fever, rash, back pain or breathlessness; keep the line open with "
        "plain saline, notify the physician and return the unit to the blood bank.\n"
        "4. Finish a unit within four hours of its release."},
    Sop{"NSD-005", "Fall Prevention", "QP-NSD-05",
        "1. Assess every patient's fall risk on admission, after a transfer, after a fall and once a shift.\n"
        "2. For a patient at risk: bed at its lowest, side rails up, call bell within reach, non-slip footwear, "
        "a yellow wristband and a companion at all times.\n"
        "3. After a fall: do not lift the patient before assessing for injury, take the vital signs, notify the "
        "physician and the head nurse, and write an incident report."},
    Sop{"NSD-006", "Intravenous Therapy: Insertion and Care", "QP-NSD-06",
        "1. Use aseptic technique; clean the site with chlorhexidine in alcohol and let it dry.\n"
        "2. Label the dressing with the date, the time, the cannula size and the nurse's initials.\n"
        "3. Inspect the site every shift for redness, swelling and pain; re-site a peripheral line that shows "
        "phlebitis.\n"
        "4. Change administration sets every 96 hours, and sets for blood or lipids every 24 hours."},
    Sop{"NSD-007", "Pressure Ulcer Prevention", "QP-NSD-07",
        "1. Assess the skin and the pressure ulcer risk on admission and daily.\n"
        "2. Turn a bedridden patient every two hours and record each turn.\n"
        "3. Keep the skin clean and dry; use a pressure-relieving mattress for a patient at high risk.\n"
        "4. Refer a patient with a poor intake to the dietitian."},
    Sop{"NSD-008", "Endorsement at the Change of Shift", "QP-NSD-08",
        "1. Endorse at the bedside, patient by patient, with the chart open.\n"
        "2. Tell the diagnosis, the doctor's new orders, the medicines due, the pending requests and results, the "
        "intravenous fluids running and any concern of the patient or the family.\n"
        "3. The incoming nurse checks the intravenous lines, the drains and the patient's safety before the outgoing "
        "nurse leaves."},
    Sop{"NSD-009", "Admission of a Patient to the Ward", "QP-NSD-09",
        "1. Receive the patient with the admitting slip, check the identifiers and put on the wristband.\n"
        "2. Orient the patient and the companion to the room, the call bell, the visiting hours and the rules of the "
        "ward.\n"
        "3. Take the vital signs, the height and the weight; enter the admitting diagnosis, the chief complaint and the "
        "diet.\n"
        "4. Inform the attending physician of the patient's arrival."},
    Sop{"NSD-010", "Discharge of a Patient", "QP-NSD-10",
        "1. Send the discharge order to billing once the physician has written it.\n"
        "2. Cancel the requests that are no longer needed and return the unused medicines.\n"
        "3. Give the discharge instructions, the take-home medicines and the follow-up schedule, and have the patient "
        "or the companion sign them.\n"
        "4. Discharge the patient from the station once the account is settled."},
    Sop{"NSD-011", "Code Blue Response", "QP-NSD-11",
        "1. The first to find an unresponsive patient calls for help, announces Code Blue with the room number and "
        "starts chest compressions.\n"
        "2. The second nurse brings the crash cart and the defibrillator and attaches the pads.\n"
        "3. The team leader assigns the roles: airway, compressions, medicines, recorder.\n"
        "4. Record every medicine, shock and rhythm with its time."},
    Sop{"NSD-012", "Specimen Collection and Labelling", "QP-NSD-12",
        "1. Label the container at the bedside, in the patient's presence, with the name, the hospital number, the date "
        "and time of collection and the collector's initials.\n"
        "2. Send the specimen with its request within 30 minutes; keep a urine specimen cold when it must wait.\n"
        "3. A specimen without a label, or with a label that does not match its request, is collected again."},
    Sop{"IC-001", "Isolation Precautions", "QP-ICC-01",
        "1. Put a patient with a suspected airborne infection in a single room with the door closed; wear an N95 mask.\n"
        "2. For contact precautions wear a gown and gloves on entering the room and remove them before leaving.\n"
        "3. Post the isolation sign on the door and keep the patient's equipment in the room.\n"
        "4. Notify the infection control nurse of every patient put in isolation."},
    Sop{"IC-002", "Handling of Sharps and Needle-stick Injury", "QP-ICC-02",
        "1. Never recap a used needle; drop it into the sharps container at the point of use.\n"
        "2. Close and replace a sharps container when it is three-quarters full.\n"
        "3. After a needle-stick injury: let the wound bleed, wash it with soap and water, report to the head nurse and "
        "go to the employee clinic within two hours."},
};

// generateChartMenuRows builds one Generator and calls run once. The Generator holds the
// connection, a builder on it, the scale and the random source.
class Generator {
public:
    // m_build is built on the same connection, so the builder's writes and this class's own
    // statements reach one database.
    Generator(db::Connection &connection, Scale scale) : m_connection(connection), m_build(connection), m_scale(scale) {}

    void run()
    {
        // IDs start at 1, from AVAILABLE as 1 to CLOSED as 5.
        for (size_t i = 0; i < statuses.size(); ++i)
            m_build.roomStatus(static_cast<int>(i) + 1, QLatin1String(statuses[i]));
        // Updates every room of a class in one statement. Rooms of a class not listed keep their
        // amenities.
        for (const auto &[roomClass, text] : amenitiesByClass)
            m_connection.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET Amenities = ? WHERE RoomClassID = ?"),
                                 {QLatin1String(text), QLatin1String(roomClass)});
        for (const Sop &s : sops)
            m_build.sop({QLatin1String(s.code), QLatin1String(s.title), QLatin1String(s.qp), QLatin1String(s.text)});
        // Registers the RC revenue code that remoteControlCharge bills under.
        m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, Ispackage) "
                                            "VALUES ('RC', 'REMOTE CONTROL', 0)"));
        // The test scale stops after the fixed lists, leaving one known room under repair and
        // writing no random rows.
        if (m_scale == Scale::Test) {
            m_build.roomState(QStringLiteral("PED-01"), UnderRepair);
            return;
        }
        // Rooms go out of use before the charges. Both steps draw from m_random, so this order
        // fixes which draws each step receives.
        roomsOutOfUse();
        confinedPatients();
    }

private:
    // Some empty rooms wait to be cleaned, are repaired or are kept for an expected patient.
    void roomsOutOfUse()
    {
        // A room counts as empty when no admission without a discharge date is in it. Ordering by
        // RoomID fixes which roll each room gets.
        const db::Recordset empty = m_connection.execute(QStringLiteral(
            "SELECT R.RoomID FROM BUILD_FILE..tbCoRoom R WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient P "
            "WHERE P.RoomID = R.RoomID AND P.DischargeDate IS NULL) ORDER BY R.RoomID"));
        for (const auto &row : empty.rows()) {
            // One roll per empty room: 1 to 25 sends it for cleaning, 26 to 32 puts it under
            // repair and 33 to 40 reserves it. A higher roll leaves the room as it is.
            const int roll = m_random.between(1, 100);
            if (roll <= 25)
                m_build.roomState(row.value(0).toString(), ForCleaning);
            else if (roll <= 32)
                m_build.roomState(row.value(0).toString(), UnderRepair);
            else if (roll <= 40)
                m_build.roomState(row.value(0).toString(), Reserved);
        }
    }

    // The private rooms' patients rent the television's remote control, and some have returned it and
    // been credited; a few patients brought their own medicines.
    void confinedPatients()
    {
        // Current admissions are those with no discharge date, each read with its room's class and
        // its admission time.
        const db::Recordset confined = m_connection.execute(QStringLiteral(
            "SELECT P.IDNum, R.RoomClassID, P.AdmDate FROM PATIENT_DATA..tbPatient P "
            "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID WHERE P.DischargeDate IS NULL ORDER BY P.IDNum"));
        // A single counter across all patients gives each remote-control line its own reference:
        // RC000001, RC000002 and so on.
        int ref = 1;
        for (const auto &row : confined.rows()) {
            const QString idNum = row.value(0).toString();
            const QString roomClass = row.value(1).toString();
            const QDateTime admitted = row.value(2).toDateTime();
            // Only classes C and E rent the remote. The chance is drawn only for them, so other
            // classes use no draw here.
            if ((roomClass == QLatin1String("C") || roomClass == QLatin1String("E")) && m_random.chance(35)) {
                // The rental of 150 is dated two hours (7200 seconds) after admission.
                m_build.remoteControlCharge(QStringLiteral("RC%1").arg(ref++, 6, 10, QLatin1Char('0')), idNum, 150, admitted.addSecs(7200));
                // Drawn only after a rental. On success a -150 line with the next reference is
                // dated a day after admission.
                if (m_random.chance(50))
                    m_build.remoteControlCharge(QStringLiteral("RC%1").arg(ref++, 6, 10, QLatin1Char('0')), idNum, -150,
                                                admitted.addDays(1));
            }
            // Drawn for every current admission, whatever its room class.
            if (m_random.chance(6))
                m_build.patientsMed(idNum, true);
        }
    }

    db::Connection &m_connection;
    ChartMenuBuilder m_build;
    Scale m_scale;
    // A fixed seed, so each run draws the same sequence.
    DemoRandom m_random{0x5EED15};
};

} // namespace

// Runs one Generator for the given scale.
void generateChartMenuRows(db::Connection &connection, Scale scale)
{
    Generator(connection, scale).run();
}

} // namespace caretide::hospitaldb
