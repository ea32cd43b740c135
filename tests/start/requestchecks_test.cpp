/*
 * Tests the request checks of the start module against a test database that each test seeds
 * through the fixture's row builders, with the server clock pinned and message boxes captured by a
 * scripted recorder. The checks cover pending duplicates, requests processed today, lab specimens,
 * department clearance, revoking a request and lab quantity limits. Each check reads the station,
 * user and message-prefix globals that SetUp sets. Parameterized suites run the revoke rules case
 * by case, and a failure suite drops each check's table to show that it throws. A hostile-text
 * pass shows that such inputs only find rows stored under the same text.
 */
#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/StationServicesRows.h"
#include "platform/Error.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/ServerClock.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"
#include "support/SchemaWidths.h"

#include <functional>
#include <gtest/gtest.h>

namespace caretide {
namespace {

// All four times fall on one day, and SetUp pins the clock to today. A row processed at processed
// therefore counts as processed today, while addDays(-1) moves it out of today. Revoked lies later
// that evening.
const QDateTime today(QDate(2026, 1, 10), QTime(15, 0));
const QDateTime requested(QDate(2026, 1, 10), QTime(9, 30));
const QDateTime processed(QDate(2026, 1, 10), QTime(10, 30));
const QDateTime revoked(QDate(2026, 1, 10), QTime(21, 45));

class RequestChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The check code reads the signed-on user and the station MED2. Requests stored at MED2
        // count as this station's own in the revoke cases.
        db.signOn(QStringLiteral("1001"), QStringLiteral("MED2"));
        strStationID = QStringLiteral("MED2");
        // The duplicate prompt is built as strMsgSameExam, then the requested time, then
        // strMsgPending. For example, a request at 9:30 gives "...requested at...", then "9:30:00
        // AM", then "   and it is Pending...".
        strMsgSameExam = QStringLiteral("The same exam had been requested at...");
        strMsgPending = QStringLiteral("   and it is Pending...");
        // Pinning the server clock makes the "processed today" comparison in Check_ExamPosted give
        // the same result on every run.
        db::ServerClock::setFixed(today);
    }

    // A request of the open admission 260002 at this station; the case changes what it needs.
    static hospitaldb::RequestRow request(const char *number, const char *status = "")
    {
        hospitaldb::RequestRow row;
        row.requestNum = QLatin1String(number);
        row.idNum = QStringLiteral("260002");
        row.department = QStringLiteral("LB");
        row.itemId = QStringLiteral("0101");
        row.requested = requested;
        row.station = QStringLiteral("MED2");
        // An empty status is what the tests treat as pending. Status "X" marks a processed row,
        // which Check_ExamStatus ignores.
        row.status = QLatin1String(status);
        return row;
    }

    // Members are built in declaration order, so db must stay above the builders. They take its
    // connection when they are constructed.
    test::TestDatabase db;
    hospitaldb::StationServicesBuilder rows{db.connection()};
    hospitaldb::ChartBuilder requests{db.connection()};
    // Records each message box shown and returns the answers scripted with answer().
    test::ScriptedMessages messages;
};

// Only a pending request for the same patient, item and department counts as a duplicate. The
// processed R1 alone gives false and shows nothing.
TEST_F(RequestChecks, APendingDuplicateIsToldAndRefused)
{
    auto done = request("R1", "X");
    done.processed = processed;
    requests.request(done);
    EXPECT_FALSE(Check_ExamStatus(QStringLiteral("260002"), QStringLiteral("0101"), QStringLiteral("LB")));
    EXPECT_TRUE(messages.shown().empty());

    requests.request(request("R2"));
    // The padded arguments still match, so the check trims each one before querying.
    EXPECT_TRUE(Check_ExamStatus(QStringLiteral(" 260002 "), QStringLiteral(" 0101"), QStringLiteral("LB ")));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("The same exam had been requested at...1/10/2026 9:30:00 AM   and it is Pending..."));
    EXPECT_EQ(messages.last().buttons, vbOKOnly);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));

    messages.clear();
    // Changing only the department or only the patient finds no request, so neither call shows a
    // message.
    EXPECT_FALSE(Check_ExamStatus(QStringLiteral("260002"), QStringLiteral("0101"), QStringLiteral("XR")));
    EXPECT_FALSE(Check_ExamStatus(QStringLiteral("260003"), QStringLiteral("0101"), QStringLiteral("LB")));
    EXPECT_TRUE(messages.shown().empty());
}

// Only a request processed on the clock's day triggers the repeat question. Yesterday's processed
// row and a pending row both pass silently.
TEST_F(RequestChecks, AnExaminationProcessedTodayIsRepeatedOnlyWhenTheNurseSaysYes)
{
    auto yesterday = request("R1", "X");
    yesterday.processed = processed.addDays(-1);
    requests.request(yesterday);
    requests.request(request("R2")); // pending, not processed
    EXPECT_FALSE(Check_ExamPosted(QStringLiteral("260002"), QStringLiteral("0101"), QStringLiteral("LB")));
    EXPECT_TRUE(messages.shown().empty());

    auto done = request("R3", "X");
    done.processed = processed;
    requests.request(done);
    // The scripted answer No makes the check return true and refuse the repeat. Yes, at 95,
    // returns false and lets it through.
    messages.answer(vbNo);
    EXPECT_TRUE(Check_ExamPosted(QStringLiteral("260002"), QStringLiteral("0101"), QStringLiteral("LB")));
    EXPECT_EQ(messages.last().prompt, QStringLiteral("This Request has been PROCCESSED TODAY AT 1/10/2026 10:30:00 AM! Do you wish to REPEAT it ?"));
    EXPECT_EQ(messages.last().buttons, vbYesNo + vbCritical);
    EXPECT_EQ(messages.last().title, QStringLiteral("Message "));
    messages.answer(vbYes);
    EXPECT_FALSE(Check_ExamPosted(QStringLiteral("260002"), QStringLiteral("0101"), QStringLiteral("LB")));
}

TEST_F(RequestChecks, TheSpecimenOfALaboratoryExamination)
{
    // Stores a specimen whose description is NULL, to check how the lookup reads it.
    rows.specimen(QStringLiteral("NUL"), QVariant());
    rows.labExam({QStringLiteral("9901"), QStringLiteral("Unnamed specimen"), 0, 0, 1});
    rows.examSpecimen(QStringLiteral("9901"), QStringLiteral("NUL"));
    const struct {
        const char *exam;
        const char *description;
        const char *code;
        bool several;
    } cases[] = {
        {"0101", "Whole Blood (EDTA)", "WB", false}, // one specimen
        {" 0201 ", "Serum", "SER", false},
        {"0601", "None", "0", false}, // none
        {"9999", "None", "0", false}, // no such examination
        {"0401", "", "", true},       // several to choose from
        {"9901", "", "NUL", false},   // a NULL description reads as empty
    };
    // Each case checks four results: the returned description, the code out-parameter, and the
    // globals strSpecimenCode and blnMultiSpecimen.
    for (const auto &c : cases) {
        // The preset value proves that every outcome overwrites the code. With several specimens
        // to choose from, the code ends empty rather than unchanged.
        QString code = QStringLiteral("unchanged");
        EXPECT_EQ(Get_LabSpecimen(QLatin1String(c.exam), code), QLatin1String(c.description)) << c.exam;
        EXPECT_EQ(code, QLatin1String(c.code)) << c.exam;
        EXPECT_EQ(strSpecimenCode, QLatin1String(c.code)) << c.exam;
        EXPECT_EQ(blnMultiSpecimen, c.several) << c.exam;
    }
}

TEST_F(RequestChecks, ADepartmentHasClearedThePatientOnlyWithAClearDate)
{
    rows.clearance(QStringLiteral("260002"), QStringLiteral("LB"), processed);
    rows.clearance(QStringLiteral("260002"), QStringLiteral("PH"), QVariant());
    // The empty-string ClearDate is inserted by hand, next to the NULL stored for PH. Neither of
    // them counts as cleared; only LB, which has a real date, does.
    db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, RevenueID, ClearDate) "
                                           "VALUES ('260002', 'XR', '')"));
    // Spaces around the ID and the department are trimmed, so LB still matches.
    EXPECT_TRUE(Check_ClearedDepartment(QStringLiteral(" 260002 "), QStringLiteral(" LB ")));
    EXPECT_FALSE(Check_ClearedDepartment(QStringLiteral("260002"), QStringLiteral("PH")));
    EXPECT_FALSE(Check_ClearedDepartment(QStringLiteral("260002"), QStringLiteral("XR")));
    EXPECT_FALSE(Check_ClearedDepartment(QStringLiteral("260002"), QStringLiteral("US")));
    EXPECT_FALSE(Check_ClearedDepartment(QStringLiteral("260003"), QStringLiteral("LB")));
}

// One revoke scenario: how to shape row R7, the stored room-transfer setting, and whether the
// check refuses and with which message.
struct RevokeCase {
    const char *name;
    std::function<void(hospitaldb::RequestRow &)> request; // empty: no row at all
    bool allowOtherStations;
    bool refused;
    const char *message; // "" for none
};
// Lets gtest print a failing parameter by its name.
void PrintTo(const RevokeCase &c, std::ostream *os) { *os << c.name; }

class RevokeCases : public RequestChecks, public ::testing::WithParamInterface<RevokeCase> {};

TEST_P(RevokeCases, RefuseWithTheReasonOrLetThrough)
{
    const RevokeCase &c = GetParam();
    if (c.request) {
        auto row = request("R7");
        c.request(row);
        requests.request(row);
    }
    // The setting is stored as 1 or 0 in the database. The in-memory copy is set to the opposite
    // below, so only a fresh read passes.
    db.build().setHospitalInfo(QStringLiteral("IsAllowRoomTransferWithPendingRequest"), c.allowOtherStations ? 1 : 0);
    HospitalInfo.IsAllowRoomTransferWithPendingRequest = !c.allowOtherStations; // stale: the check reads afresh

    // The padded number still finds R7, so the check trims it before looking up the row.
    EXPECT_EQ(Check_RequestRevoke(QStringLiteral(" R7 ")), c.refused);
    // An empty expected message means no box at all. Otherwise exactly one informational box with
    // this exact prompt is required.
    if (QLatin1String(c.message).isEmpty()) {
        EXPECT_TRUE(messages.shown().empty());
    } else {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, QLatin1String(c.message));
        EXPECT_EQ(messages.last().buttons, vbOKOnly + vbInformation);
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    }
}

// Marks R7 as revoked by user 1001 at revoked. The revoke message formats 21:45 as 09:45:00 PM,
// with leading zeros.
const auto revokedBy1001 = [](hospitaldb::RequestRow &r) {
    r.status = QStringLiteral("R");
    r.revokedBy = QStringLiteral("1001");
    r.revoked = revoked;
};
// Marks R7 as processed by user 9001 at processed, which the ProcessedHere case must refuse.
const auto processedBy9001 = [](hospitaldb::RequestRow &r) {
    r.status = QStringLiteral("X");
    r.processedBy = QStringLiteral("9001");
    r.processed = processed;
};

// A revoked or processed row at this station is refused even when other stations are allowed. A
// row from another station is refused only when not allowed, and is let through when allowed even
// if processed. A missing row and a pending row pass silently.
INSTANTIATE_TEST_SUITE_P(
    Cases, RevokeCases,
    ::testing::Values(
        RevokeCase{"NoRow", nullptr, false, false, ""},
        RevokeCase{"PendingHere", [](auto &) {}, false, false, ""},
        RevokeCase{"RevokedHere", revokedBy1001, true, true,
                   "Revoke transaction can not proceed. Item(s)/exam(s) requested has been revoked by: 1001 at 01/10/2026 09:45:00 PM"},
        RevokeCase{"ProcessedHere", processedBy9001, true, true,
                   "Revoke transaction can not proceed. Item(s)/exam(s) requested has been processed by: 9001 at 01/10/2026 10:30:00 AM"},
        RevokeCase{"StationAsStoredIsTrimmedForTheComparison", [](auto &r) { r.station = QStringLiteral("MED2  "); }, false, false, ""},
        RevokeCase{"OtherStation", [](auto &r) { r.station = QStringLiteral("ICU"); }, false, true,
                   "You can't revoked item(s)/exam(s) requested from station: ICU"},
        RevokeCase{"OtherStationAllowedEvenWhenProcessed",
                   [](auto &r) {
                       // Processed and from ICU: this case shows that the allowance for other
                       // stations lets the row through despite its processed status.
                       processedBy9001(r);
                       r.station = QStringLiteral("ICU");
                   },
                   true, false, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Known examinations return their stored limits, 8 and 3. Every other case returns 1: no limit,
// flags that are NULL, an open non-procedure exam, and an unknown code.
TEST_F(RequestChecks, TheQuantityLimitOfALaboratoryExamination)
{
    rows.labExam({QStringLiteral("9902"), QStringLiteral("Flags unknown"), QVariant(), QVariant(), 6});
    rows.labExam({QStringLiteral("9903"), QStringLiteral("Open, not a procedure"), 0, 1, 6});
    const struct {
        const char *exam;
        double limit;
    } cases[] = {{"0501", 8}, {" 0502 ", 3}, {"0601", 1}, {"0101", 1}, {"9902", 1}, {"9903", 1}, {"9999", 1}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Get_LabMaxQty(QLatin1String(c.exam)), c.limit) << c.exam;
}

TEST_F(RequestChecks, HostileTextsAreBoundAndFindOnlyTheirOwnRows)
{
    const auto &texts = test::hostileTexts();
    for (size_t i = 0; i < texts.size(); ++i) {
        auto row = request("");
        row.requestNum = QStringLiteral("H%1").arg(i);
        // Each hostile text is fitted to the IDNum column here and again when querying at 228. The
        // stored and the looked-up IDs are then the same string.
        row.idNum = test::fitting(texts[i].text, QStringLiteral("STATION..tbNurseCommunicationFile.IDNum"));
        requests.request(row);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString &t = texts[i].text;
        SCOPED_TRACE(texts[i].name);
        messages.clear();
        // Each hostile ID finds exactly its own pending request, so it gives one duplicate
        // message.
        EXPECT_TRUE(Check_ExamStatus(test::fitting(t, QStringLiteral("STATION..tbNurseCommunicationFile.IDNum")), QStringLiteral("0101"),
                                     QStringLiteral("LB")));
        EXPECT_EQ(messages.shown().size(), 1u);
        messages.clear();
        // Used as any other argument, the hostile text matches nothing: every check answers false
        // or its default, and no box appears.
        EXPECT_FALSE(Check_ExamStatus(QStringLiteral("260002"), t, t));
        EXPECT_FALSE(Check_ExamPosted(t, t, t));
        QString code;
        EXPECT_EQ(Get_LabSpecimen(t, code), QStringLiteral("None"));
        EXPECT_FALSE(Check_ClearedDepartment(t, t));
        EXPECT_FALSE(Check_RequestRevoke(t));
        EXPECT_DOUBLE_EQ(Get_LabMaxQty(t), 1.0);
        EXPECT_TRUE(messages.shown().empty());
    }
}

// breakIt is SQL run before call, so that the table the check needs is gone.
struct FailureCase {
    const char *name;
    const char *breakIt;
    std::function<void()> call;
};
void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class FailingChecks : public RequestChecks, public ::testing::WithParamInterface<FailureCase> {};

// A missing table must surface as Error. Answering false, or showing a box, would hide the failure
// as an absent row.
TEST_P(FailingChecks, RaiseTheDatabaseErrorInsteadOfAnsweringNoRow)
{
    db.connection().execute(QLatin1String(GetParam().breakIt));
    EXPECT_THROW(GetParam().call(), Error);
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingChecks,
    ::testing::Values(
        FailureCase{"ExamStatus", "DROP TABLE STATION..tbNurseCommunicationFile",
                    [] { Check_ExamStatus(QStringLiteral("260002"), QStringLiteral("0101"), QStringLiteral("LB")); }},
        FailureCase{"ExamPosted", "DROP TABLE STATION..tbNurseCommunicationFile",
                    [] { Check_ExamPosted(QStringLiteral("260002"), QStringLiteral("0101"), QStringLiteral("LB")); }},
        FailureCase{"RequestRevoke", "DROP TABLE STATION..tbNurseCommunicationFile", [] { Check_RequestRevoke(QStringLiteral("R1")); }},
        FailureCase{"LabSpecimen", "DROP TABLE BUILD_FILE..tbCoLabExamSpecimen",
                    [] {
                        QString code;
                        Get_LabSpecimen(QStringLiteral("0101"), code);
                    }},
        FailureCase{"ClearedDepartment", "DROP TABLE STATION..tbNurseDepartmentClearance",
                    [] { Check_ClearedDepartment(QStringLiteral("260002"), QStringLiteral("LB")); }},
        FailureCase{"LabMaxQty", "DROP TABLE BUILD_FILE..tbCoLabExam", [] { Get_LabMaxQty(QStringLiteral("0501")); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace caretide
