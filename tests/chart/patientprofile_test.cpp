// The patient-profile tab: the tick boxes' limits, the load from the allergy, profile and history rows,
// the edit, and the save in one transaction.
#include "chart/profile_data.h"
#include "common/SavedText.h"
#include "hospitaldb/demo/ProfileRows.h"
#include "mainwindow/MainWindowFixture.h"
#include "platform/db/ServerClock.h"
#include "start/UserRights.h"
#include "support/HostileText.h"

#include <QAccessible>

namespace caretide {
namespace {

using forms::Form;

using Slots = std::array<QString, 12>;

// Builds the twelve allergy slots from the given codes, filling from the first slot on in the
// given order. Any slot past the list stays a null QString, so slotsOf({"F1"}) is "F1" followed by
// eleven empty slots.
Slots slotsOf(std::initializer_list<const char *> codes)
{
    Slots s;
    size_t i = 0;
    for (const char *code : codes)
        s[i++] = QLatin1String(code);
    return s;
}

// ---- What a save writes into the twelve allergy slots ----

struct SlotsCase {
    // Labels the case in SCOPED_TRACE, so a failure names the rule it broke.
    const char *name;
    // What the allergy row held when the tab loaded it.
    Slots loaded;
    // The codes ticked on the tab at save time, in box order.
    QStringList ticked;
    // The twelve slots the save is expected to write.
    Slots saved;
};

// Ticked codes fill the slots from the first on, in order, and the other slots are cleared unless
// they hold something the tab never showed. Only five codes can be shown, so a sixth distinct code
// stays in its slot, and a text that is no code stays too. Repeats of a kept entry go. In the "no
// code" case, ZZ stays in slot 6 and its repeat in slot 10 is cleared. The unticked O1 and the
// second F1 go, and O2, ticked, moves up to slot 2.
TEST(AllergySlots, TheSaveWritesTheTickedCodesFirstAndKeepsOnlyWhatTheTabCouldNotShow)
{
    const SlotsCase cases[] = {
        {"two ticked leave slots 3 to 5 empty", slotsOf({"F1"}), {"F2", "M1"}, slotsOf({"F2", "M1"})},
        {"five ticked in index order", slotsOf({}), {"F1", "F3", "M1", "M3", "O2"}, slotsOf({"F1", "F3", "M1", "M3", "O2"})},
        {"a code shown from slot 7 and unticked is removed", slotsOf({"F1", "", "", "", "", "", "M1"}), {"F1"}, slotsOf({"F1"})},
        {"a code shown from slot 7 and still ticked is not written twice", slotsOf({"F1", "", "", "", "", "", "M1"}),
         {"F1", "M1"}, slotsOf({"F1", "M1"})},
        {"a sixth code the tab refused stays where it was", slotsOf({"F1", "F2", "F3", "F4", "F5", "M1"}),
         {"F1", "F2", "F3", "F4", "F5"}, slotsOf({"F1", "F2", "F3", "F4", "F5", "M1"})},
        {"a refused code ticked after another was unticked moves to slots 1 to 5",
         slotsOf({"F1", "F2", "F3", "F4", "F5", "M1"}), {"F1", "F2", "F3", "F4", "M1"},
         slotsOf({"F1", "F2", "F3", "F4", "M1"})},
        {"a text that is no code stays, duplicates go", slotsOf({"F1", "", "", "", "", "ZZ", "F1", "O1", "O1", "ZZ", "O2", "O1"}),
         {"F1", "O2"}, slotsOf({"F1", "O2", "", "", "", "ZZ", "", "", "", "", "", ""})},
        {"hidden codes repeated in slots 6 to 12 are kept once",
         slotsOf({"F1", "F2", "F3", "F4", "F5", "M2", "M2", "", "", "", "", "M2"}), {"F1", "F2", "F3", "F4", "F5"},
         slotsOf({"F1", "F2", "F3", "F4", "F5", "M2"})},
    };
    // Each case runs alone through allergySlotsToSave, with no tab involved. SCOPED_TRACE tags any
    // failing EXPECT with the case name.
    for (const SlotsCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allergySlotsToSave(c.loaded, c.ticked), c.saved);
    }
}

// ---- The tab ----

class PatientProfile : public test::MainWindowTest {
protected:
    // Every test starts with user 1001 holding the rights string "|11".
    // WithoutTheRightNoRoadReachesTheProfile shows that "|1" is refused the profile and "|11" is
    // not.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Fixes the server clock so the EntryDate a save stores can be compared exactly in the
        // round-trip test.
        db::ServerClock::setFixed(QDateTime(QDate(2026, 1, 10), QTime(14, 5, 9)));
        services().userRights(QStringLiteral("1001"), QStringLiteral("|11"));
    }

    // Writes demo allergy, nursing profile and history rows through the fixture's connection,
    // before the tab reads them.
    hospitaldb::ProfileBuilder profiles() { return hospitaldb::ProfileBuilder(db.connection()); }

    // Tab index 5 is the profile. The assert catches a refused right, which leaves the tab at 0.
    // Being an ASSERT inside a helper, it ends only this helper on failure.
    void openProfile(const QString &idNum)
    {
        openChart(idNum);
        main.tabSSTab1->setTab(5);
        ASSERT_EQ(main.tabSSTab1->Tab(), 5);
    }

    // Opens the next patient from the patient list, as "Close" does.
    void openNext(const QString &idNum)
    {
        // Scripts the patient list's choice before the close. The clock then advances a tick so
        // the list can act. Switching to tab 0 and back to 5 makes the profile be read anew, since
        // it is read when its tab is chosen.
        listChooses(idNum);
        main.Close_Chart();
        clock.advance(1);
        main.tabSSTab1->setTab(0);
        main.tabSSTab1->setTab(5);
    }

    // Returns the captions of the boxes whose Value is 1, in vector order, not in the order they
    // were ticked.
    static QStringList ticked(const std::vector<controls::CheckBox *> &boxes)
    {
        QStringList captions;
        for (const controls::CheckBox *box : boxes)
            if (box->Value() == 1)
                captions << box->Caption();
        return captions;
    }

    // Queues a one-time answer for the sign-in form that a save opens. Call it before each save
    // click, because the driver is used up by one form.
    void signs(const QString &user = QStringLiteral("1001"))
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this, user](Form &f) { signInAs(f, user); });
    }

    // Returns the first row's fields as text. A NULL field becomes "<null>", so an expected
    // QString() in these tests means a stored empty string, not NULL. No row at all gives an empty
    // list, which tests use to prove a row was never written.
    QStringList row(const QString &sql, const QVariantList &values)
    {
        const db::Recordset rs = db.connection().execute(sql, values);
        QStringList out;
        if (rs.eof())
            return out;
        for (int i = 0; i < rs.fieldCount(); ++i)
            out << (rs.value(i).isNull() ? QStringLiteral("<null>") : rs.value(i).toString());
        return out;
    }
    // Thirteen fields: the twelve slots, then the free-text Others at index 12.
    QStringList allergyRow(const QString &hospNum)
    {
        return row(QStringLiteral("SELECT AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, AllergyID6, AllergyID7, "
                                  "AllergyID8, AllergyID9, AllergyID10, AllergyID11, AllergyID12, Others "
                                  "FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"),
                   {hospNum});
    }
    // Index 0 is the diagnosis, 1 the chief complaint, 2 the brief history and 3 the examination.
    QStringList historyRow(const QString &idNum)
    {
        return row(QStringLiteral("SELECT ADMDiagnosis, ChiefComplaint, BriefHistory, PhysicalExamination "
                                  "FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"),
                   {idNum});
    }
    // Twenty-six fields. Index 0 is Hospnum, 1 to 4 the PH columns, 5 to 8 FH and 9 to 11 PSH.
    // Index 12 is BriefHistory, 13 to 21 the nine examination findings and 22 Others. Index 23 is
    // PEOthers, 24 UserID and 25 EntryDate. Tests read .value(12) and .value(13) by these
    // positions.
    QStringList profileRow(const QString &idNum)
    {
        return row(QStringLiteral("SELECT Hospnum, PH1, PH2, PH3, PH4, FH1, FH2, FH3, FH4, PSH1, PSH2, PSH3, BriefHistory, PEskin, "
                                  "PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal, "
                                  "PEneurological, Others, PEOthers, UserID, EntryDate FROM STATION..tbNurseProfile WHERE IDNum = ?"),
                   {idNum});
    }

    // The nine finding boxes, in the same order as the PEskin to PEneurological columns.
    std::vector<controls::TextArea *> examinationBoxes() const
    {
        return {main.txtSkin, main.txtHeadNeck, main.txtThorax, main.txtAbdomen, main.txtExtremeties,
                main.txtLympNodes, main.txtGenitalia, main.txtRectal, main.txtNeurological};
    }
};

struct LimitCase {
    const char *name;
    // A pointer to member, so one case table can reach any of frmFinal's four box vectors.
    std::vector<controls::CheckBox *> frmFinal::*boxes;
    // The control name used to build click targets such as "chkAllergy(3)".
    const char *control;
    int limit; // 0: none
    const char *message;
};

// For each table, ticks boxes 0 up to the limit, or every box when the limit is 0, with no
// message. One box more is then refused with a single message and stays unticked. After box 0 is
// unticked, the refused box is accepted silently. For allergies, boxes 0 to 4 tick and box 5 is
// refused. Box 0 then goes and box 5 ticks, still five in all.
TEST_F(PatientProfile, EachTableRefusesOneBoxMoreThanItsLimit)
{
    openProfile(QStringLiteral("260002"));
    const LimitCase cases[] = {{"allergies", &frmFinal::chkAllergy, "chkAllergy", 5, "Choose only Five"},
                               {"past history", &frmFinal::chkPH, "chkPH", 4, "Choose only Four"},
                               {"family history", &frmFinal::chkFH, "chkFH", 4, "Choose only Four"},
                               {"personal and social history", &frmFinal::chkPSH, "chkPSH", 0, nullptr}};
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts its own messages, so the previous table's refusal is cleared first.
        messages.clear();
        const std::vector<controls::CheckBox *> &boxes = main.*c.boxes;
        // A limit of 0 means no limit, so every box of the table is ticked.
        const int allowed = c.limit ? c.limit : static_cast<int>(boxes.size());
        for (int i = 0; i < allowed; ++i)
            test::click(main, QStringLiteral("%1(%2)").arg(QLatin1String(c.control)).arg(i));
        EXPECT_EQ(ticked(boxes).size(), allowed);
        EXPECT_TRUE(messages.shown().empty());
        if (!c.limit)
            continue;

        // This is the first box past the limit, at index allowed because ticking started from 0.
        test::click(main, QStringLiteral("%1(%2)").arg(QLatin1String(c.control)).arg(allowed));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, QLatin1String(c.message));
        EXPECT_EQ(messages.last().icon(), 0);
        EXPECT_EQ(messages.last().title, QStringLiteral("Caretide")); // no title of its own: the program's
        EXPECT_EQ(boxes[static_cast<size_t>(allowed)]->Value(), 0);
        EXPECT_EQ(ticked(boxes).size(), allowed);

        test::click(main, QStringLiteral("%1(0)").arg(QLatin1String(c.control))); // unticking says nothing
        test::click(main, QStringLiteral("%1(%2)").arg(QLatin1String(c.control)).arg(allowed));
        // Still one message in all, because the unticking and the accepted tick added none.
        EXPECT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(ticked(boxes).size(), allowed);
    }
}

// Loading ticks codes in slot order. The repeated F2 and the non-code ZZ tick nothing, so O1 in
// slot 8 is the sixth distinct code. It meets the five-box limit and brings up the usual refusal
// while loading.
TEST_F(PatientProfile, TheLoadTicksTheStoredCodesAndFillsTheBoxes)
{
    // Six distinct allergy codes, one of them twice, and a text that is no code.
    profiles().allergies(QStringLiteral("1000001"), slotsOf({"F2", "M1", "F2", "ZZ", "O2", "F7", "M3", "O1"}), QStringLiteral("Latex"));
    hospitaldb::NurseProfileRow p;
    p.hospNum = QStringLiteral("1000001");
    p.idNum = QStringLiteral("260001");
    // Past-history values are box numbers counted from 1. "1" and "18" tick the first and last of
    // the eighteen boxes, and "19" matches no box. Measles is listed first because ticked()
    // follows box order, not stored order.
    p.pastHistory = {QStringLiteral("18"), QStringLiteral("1"), QStringLiteral("19"), QString()};
    // Family history "6" is the sixth box, index 5, as the round-trip save confirms.
    p.familyHistory = {QStringLiteral("6")};
    p.socialHistory = {QStringLiteral("3")};
    p.briefHistory = QStringLiteral("from the profile");
    p.skin = QStringLiteral("Warm");
    p.lympNodes = QStringLiteral("Not palpable");
    p.neurological = QStringLiteral("GCS 15");
    p.familyOthers = QStringLiteral("Asthma (mother)");
    p.otherPE = QStringLiteral("profile examination");
    profiles().nurseProfile(p);
    // The admission's history has no brief history: it wins all the same, with an empty one.
    profiles().historyNotes(QStringLiteral("260001"), QString(), QStringLiteral("history examination"));

    // The history row's texts win over the profile's, so "from the profile" and "profile
    // examination" must not show.
    openProfile(QStringLiteral("260001"));
    EXPECT_EQ(ticked(main.chkAllergy), (QStringList{QStringLiteral("Eggs"), QStringLiteral("Anchovy Sauce"),
                                                    QStringLiteral("Penicillin"), QStringLiteral("Urobison (IVP)"),
                                                    QStringLiteral("House Dust")}));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Choose only Five")}); // Pollens, the sixth
    EXPECT_EQ(main.txtAllergyOthers->Text(), QStringLiteral("Latex"));
    EXPECT_EQ(ticked(main.chkPH), (QStringList{QStringLiteral("Measles"), QStringLiteral("Syphilis")}));
    EXPECT_EQ(ticked(main.chkFH), QStringList{QStringLiteral("Henophilia")});
    EXPECT_EQ(ticked(main.chkPSH), QStringList{QStringLiteral("Use/Abuse of Prohibited Drugs")});
    EXPECT_EQ(main.txtBriefHistory->Text(), QString());
    EXPECT_EQ(main.txtOtherPE->Text(), QStringLiteral("history examination"));
    EXPECT_EQ(main.txtSkin->Text(), QStringLiteral("Warm"));
    EXPECT_EQ(main.txtLympNodes->Text(), QStringLiteral("Not palpable"));
    EXPECT_EQ(main.txtNeurological->Text(), QStringLiteral("GCS 15"));
    EXPECT_EQ(main.txtFMOthers->Text(), QStringLiteral("Asthma (mother)"));
    EXPECT_EQ(main.txtADMDiagnosis->Text(), QStringLiteral("ACUTE MYOCARDIAL INFARCTION"));

    // The next patient has no rows at all: nothing of the last one stays.
    main.tabPatientProfile->setTab(1);
    messages.clear();
    // Patient 260002 has no allergy, profile or history rows of its own here. Every box must come
    // back empty, and no limit message may appear.
    openNext(QStringLiteral("260002"));
    EXPECT_EQ(main.tabPatientProfile->Tab(), 0);
    for (const auto *boxes : {&main.chkAllergy, &main.chkPH, &main.chkFH, &main.chkPSH})
        EXPECT_TRUE(ticked(*boxes).isEmpty());
    for (controls::TextArea *box : examinationBoxes())
        EXPECT_EQ(box->Text(), QString()) << box->objectName().toStdString();
    EXPECT_EQ(main.txtAllergyOthers->Text(), QString());
    EXPECT_EQ(main.txtFMOthers->Text(), QString());
    EXPECT_EQ(main.txtBriefHistory->Text(), QString());
    EXPECT_EQ(main.txtOtherPE->Text(), QString());
    EXPECT_TRUE(messages.shown().empty());
}

// For chart 260005B both rows exist with different texts. Brief history and other examination come
// from the nursing profile, not from the history row.
TEST_F(PatientProfile, AnOutPatientsProfileComesFromTheNursingProfileAlone)
{
    hospitaldb::NurseProfileRow p;
    p.hospNum = QStringLiteral("1000005");
    p.idNum = QStringLiteral("260005B");
    p.briefHistory = QStringLiteral("Cough at night");
    p.otherPE = QStringLiteral("Wheezes");
    profiles().nurseProfile(p);
    profiles().historyNotes(QStringLiteral("260005B"), QStringLiteral("from the history"), QStringLiteral("from the history"));

    openProfile(QStringLiteral("260005B"));
    EXPECT_EQ(main.txtBriefHistory->Text(), QStringLiteral("Cough at night"));
    EXPECT_EQ(main.txtOtherPE->Text(), QStringLiteral("Wheezes"));
}

// Before "&Edit", Save is off and the brief-history and other-examination texts are locked, while
// the findings are always editable. Edit unlocks the free texts. On 260005B the admission texts
// stay locked, but on 260001 the diagnosis and chief complaints open. Impression stays locked on
// both.
TEST_F(PatientProfile, EditUnlocksTheBoxesAndTheAdmittingTextsOnlyForAnInPatient)
{
    openProfile(QStringLiteral("260005B"));
    EXPECT_FALSE(main.cmdSaveprofile->isEnabled());
    EXPECT_TRUE(main.txtBriefHistory->Locked());
    EXPECT_TRUE(main.txtOtherPE->Locked());
    for (controls::TextArea *box : examinationBoxes())
        EXPECT_FALSE(box->Locked()) << box->objectName().toStdString(); // editable from the start

    test::click(main, QStringLiteral("cmdUpdate"));
    EXPECT_TRUE(main.cmdSaveprofile->isEnabled());
    for (controls::TextArea *box : {main.txtBriefHistory, main.txtOtherPE})
        EXPECT_FALSE(box->Locked());
    EXPECT_FALSE(main.txtAllergyOthers->Locked());
    EXPECT_FALSE(main.txtFMOthers->Locked());
    EXPECT_TRUE(main.txtADMDiagnosis->Locked());
    EXPECT_TRUE(main.txtChiefComplaints->Locked());
    EXPECT_TRUE(main.txtImpression->Locked());
    EXPECT_TRUE(main.txtMannerOfAdmission->Locked());

    // Another chart starts locked, with "&Save" off; "&Edit" there opens the in-patient's texts too.
    openNext(QStringLiteral("260001"));
    EXPECT_FALSE(main.cmdSaveprofile->isEnabled());
    EXPECT_TRUE(main.txtBriefHistory->Locked());
    EXPECT_TRUE(main.txtAllergyOthers->Locked());
    test::click(main, QStringLiteral("cmdUpdate"));
    EXPECT_FALSE(main.txtADMDiagnosis->Locked());
    EXPECT_FALSE(main.txtChiefComplaints->Locked());
    EXPECT_TRUE(main.txtImpression->Locked());
}

// Without the profile right the tab is refused and its page left unable to act: an assistive tool's
// presses and ticks reach nothing there, and the page's handlers, however reached, refuse the work.
TEST_F(PatientProfile, WithoutTheRightNoRoadReachesTheProfile)
{
    // Rights without the profile right. The chart still opens, but choosing tab 5 must fail.
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1"));
    openChart(QStringLiteral("260002"));
    main.window()->show();
    test::activate(main);
    // The hospital number comes from the open chart, so the allergy row can be compared before and
    // after.
    const QString hospNum = main.txtPno->Text();
    const QStringList allergies = allergyRow(hospNum);
    messages.clear();
    main.tabSSTab1->setTab(5);
    // The refused tab falls back to 0, shows the refusal once, and leaves page 5 disabled.
    EXPECT_EQ(main.tabSSTab1->Tab(), 0);
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Sorry you don't have access right to Update Patient Profile!")});
    EXPECT_FALSE(main.tabSSTab1->page(5)->isEnabled());

    messages.clear();
    // Acts through Qt's accessibility action interface, as an assistive tool would, rather than
    // through mouse events.
    const auto tool = [](QWidget *control, const QString &action) {
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(action);
    };
    tool(main.cmdUpdate, QAccessibleActionInterface::pressAction());
    for (int i = 0; i < 3; ++i)
        tool(main.chkAllergy[static_cast<size_t>(i)], QAccessibleActionInterface::toggleAction());
    tool(main.cmdSaveprofile, QAccessibleActionInterface::pressAction());
    // Lets any queued events from those actions run before anything is checked.
    test::pumpEvents();
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
    EXPECT_TRUE(ticked(main.chkAllergy).isEmpty());

    // Calls the handlers directly, past the disabled page. Each must refuse on its own with the
    // same message.
    const std::pair<const char *, std::function<void()>> handlers[] = {
        {"Edit", [this] { main.cmdUpdate_Click(); }},
        {"Save", [this] { main.cmdSaveprofile_Click(); }},
        {"Refresh", [this] { main.cmdProfileRefresh->Click(); }},
    };
    // Each handler is traced and counted alone, so one refusal message is expected per call.
    for (const auto &[name, handler] : handlers) {
        SCOPED_TRACE(name);
        messages.clear();
        handler();
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Sorry you don't have access right to Update Patient Profile!")});
    }
    EXPECT_TRUE(main.txtBriefHistory->Locked());
    EXPECT_FALSE(main.cmdSaveprofile->isEnabled());
    // The allergy row is unchanged and no profile row exists, so none of the routes wrote.
    EXPECT_EQ(allergyRow(hospNum), allergies);
    EXPECT_TRUE(profileRow(QStringLiteral("260002")).isEmpty());

    // Given the right, the tab opens and its page acts again.
    services().userRights(QStringLiteral("1001"), QStringLiteral("|11"));
    // With the right back, the same setTab call now succeeds.
    main.tabSSTab1->setTab(5);
    EXPECT_EQ(main.tabSSTab1->Tab(), 5);
    EXPECT_TRUE(main.tabSSTab1->page(5)->isEnabled());
}

TEST_F(PatientProfile, ASaveRoundTripsEveryTextVerbatimAndSaysSoAfterTheCommit)
{
    // Records, for every message, whether a transaction was still open on the shared connection.
    struct Watch : forms::MessageBoxHandler {
        test::ScriptedMessages *inner = nullptr;
        std::vector<int> depths;
        int messageBox(const QString &prompt, int buttons, const QString &title) override
        {
            // Depth 0 means no transaction was open when the message was shown.
            depths.push_back(sharedConnection().transactionDepth());
            // Forwards to the scripted handler so queued answers and the message record still
            // work.
            return inner->messageBox(prompt, buttons, title);
        }
        QString inputBox(const QString &p, const QString &t, const QString &d) override { return inner->inputBox(p, t, d); }
    } watch;
    watch.inner = &messages;
    forms::setMessageBoxHandler(&watch);
    // Puts the scripted handler back on any exit, including an ASSERT return. Otherwise the global
    // would keep pointing at this local watch.
    const auto restore = qScopeGuard([this] { forms::setMessageBoxHandler(&messages); });

    openProfile(QStringLiteral("260001"));
    for (const test::HostileText &h : test::hostileTexts()) {
        SCOPED_TRACE(h.name);
        messages.clear();
        watch.depths.clear();
        // Each hostile text starts from a fresh load, so the last iteration's typed values do not
        // carry over.
        main.Load_PatientProfile();
        test::click(main, QStringLiteral("cmdUpdate"));
        // setValue ticks indexes 0 and 7 directly. Two boxes never reach the limit.
        for (int i = 0; i < 12; ++i)
            main.chkAllergy[static_cast<size_t>(i)]->setValue(i == 0 || i == 7 ? 1 : 0);
        for (int i = 0; i < 18; ++i)
            main.chkPH[static_cast<size_t>(i)]->setValue(i == 0 || i == 17 ? 1 : 0);
        for (int i = 0; i < 8; ++i)
            main.chkFH[static_cast<size_t>(i)]->setValue(i == 5 ? 1 : 0);
        for (int i = 0; i < 3; ++i)
            main.chkPSH[static_cast<size_t>(i)]->setValue(i == 2 ? 1 : 0);
        // Each text as long as its column keeps at most (the long text is cut to it).
        const auto fit = [&h](const QString &before, int width, const QString &after = QString()) {
            // The prefix and hostile text are cut to the column width less the suffix, then the
            // suffix is appended, so the suffix always survives. With width 10 and prefix "brief "
            // on "abcdefgh" the result is "brief abcd". For the diagnosis, the spaces at both ends
            // test that its save trims it.
            return (before + h.text).left(width - static_cast<int>(after.size())) + after;
        };
        std::vector<std::pair<controls::TextArea *, QString>> typed;
        for (controls::TextArea *box : examinationBoxes())
            typed.emplace_back(box, fit(box->objectName() + u' ', column::ExaminationFinding));
        typed.emplace_back(main.txtBriefHistory, fit(QStringLiteral("brief "), column::BriefHistory));
        typed.emplace_back(main.txtOtherPE, fit(QStringLiteral("other "), column::OtherExamination));
        for (auto &[box, text] : typed)
            box->setText(text);
        const QString allergy = fit(QStringLiteral("allergy "), column::OtherAllergies);
        const QString family = fit(QStringLiteral("family "), column::OtherFamilyHistory);
        const QString diagnosis = fit(QStringLiteral("  diagnosis "), column::AdmittingDiagnosis, QStringLiteral("  "));
        const QString complaint = fit(QStringLiteral("complaint "), column::ChiefComplaint);
        main.txtAllergyOthers->setText(allergy);
        main.txtFMOthers->setText(family);
        main.txtADMDiagnosis->setText(diagnosis);
        main.txtChiefComplaints->setText(complaint);

        signs();
        test::click(main, QStringLiteral("cmdSaveprofile"));
        ASSERT_EQ(messages.prompts(), QStringList{QStringLiteral("Patient Profile Successfully Updated!")});
        EXPECT_EQ(messages.last().icon(), vbInformation);
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
        // Exactly one message, shown after the transaction closed.
        EXPECT_EQ(watch.depths, std::vector<int>{0}); // said once everything is committed
        EXPECT_FALSE(main.cmdSaveprofile->isEnabled());
        for (auto &[box, text] : typed)
            EXPECT_TRUE(box->Locked()) << box->objectName().toStdString();
        EXPECT_TRUE(main.txtADMDiagnosis->Locked());
        EXPECT_TRUE(main.txtAllergyOthers->Locked());

        // Indexes 0 and 7 store F1 and M1 in the first two slots. The rest are empty strings, and
        // the Others text is last.
        EXPECT_EQ(allergyRow(QStringLiteral("1000001")),
                  (QStringList{QStringLiteral("F1"), QStringLiteral("M1"), QString(), QString(), QString(), QString(), QString(),
                               QString(), QString(), QString(), QString(), QString(), allergy}));
        const QStringList saved = profileRow(QStringLiteral("260001"));
        ASSERT_EQ(saved.size(), 26);
        // PH holds box numbers counted from 1 in box order ("1", "18"). FH holds "6" and PSH holds
        // "3", with the unused columns empty.
        EXPECT_EQ(saved.mid(0, 12), (QStringList{QStringLiteral("1000001"), QStringLiteral("1"), QStringLiteral("18"), QString(),
                                                 QString(), QStringLiteral("6"), QString(), QString(), QString(),
                                                 QStringLiteral("3"), QString(), QString()}));
        const auto finding = [&fit](const char *box) { return fit(QLatin1String(box) + u' ', column::ExaminationFinding); };
        EXPECT_EQ(saved.mid(12, 12),
                  (QStringList{fit(QStringLiteral("brief "), column::BriefHistory), finding("txtSkin"), finding("txtHeadNeck"),
                               finding("txtThorax"), finding("txtAbdomen"), finding("txtExtremeties"), finding("txtLympNodes"),
                               finding("txtGenitalia"), finding("txtRectal"), finding("txtNeurological"), family,
                               fit(QStringLiteral("other "), column::OtherExamination)}));
        // UserID is the signer from signs(). EntryDate is the clock fixed in SetUp.
        EXPECT_EQ(saved[24], QStringLiteral("1001"));
        EXPECT_EQ(QDateTime::fromString(saved[25], Qt::ISODate), QDateTime(QDate(2026, 1, 10), QTime(14, 5, 9)));
        // Only the diagnosis is trimmed. The complaint, brief history and examination are stored
        // as typed, the last two matching the profile row.
        EXPECT_EQ(historyRow(QStringLiteral("260001")),
                  (QStringList{diagnosis.trimmed(), complaint, fit(QStringLiteral("brief "), column::BriefHistory),
                               fit(QStringLiteral("other "), column::OtherExamination)}));

        // Read back as stored.
        main.Load_PatientProfile();
        for (auto &[box, text] : typed)
            EXPECT_EQ(box->Text(), text) << box->objectName().toStdString();
        EXPECT_EQ(main.txtAllergyOthers->Text(), allergy);
        EXPECT_EQ(main.txtFMOthers->Text(), family);
        EXPECT_EQ(ticked(main.chkAllergy), (QStringList{QStringLiteral("Fish (tuna)"), QStringLiteral("Penicillin")}));
        EXPECT_EQ(ticked(main.chkPH), (QStringList{QStringLiteral("Measles"), QStringLiteral("Syphilis")}));
    }
}

// Slot 6 holds M1, which the tab shows because only two distinct codes come before it. Slots 8 and
// 10 repeat F1 and O1, and ZZ in slot 7 is no code. Three boxes tick.
TEST_F(PatientProfile, AllergiesOfSlotsSixToTwelveCanBeRemovedAndAreNeverDuplicated)
{
    profiles().allergies(QStringLiteral("1000002"), slotsOf({"F1", "", "", "", "", "M1", "ZZ", "F1", "O1", "O1"}), QString());
    openProfile(QStringLiteral("260002"));
    EXPECT_EQ(ticked(main.chkAllergy), (QStringList{QStringLiteral("Fish (tuna)"), QStringLiteral("Penicillin"),
                                                    QStringLiteral("Pollens")}));
    test::click(main, QStringLiteral("cmdUpdate"));
    test::click(main, QStringLiteral("chkAllergy(7)")); // Penicillin was a mistake
    signs();
    test::click(main, QStringLiteral("cmdSaveprofile"));
    // F1 and O1 fill slots 1 and 2 in box order. M1 and the repeats are cleared, and ZZ stays in
    // slot 7, where it was.
    EXPECT_EQ(allergyRow(QStringLiteral("1000002")),
              (QStringList{QStringLiteral("F1"), QStringLiteral("O1"), QString(), QString(), QString(), QString(),
                           QStringLiteral("ZZ"), QString(), QString(), QString(), QString(), QString(), QString()}));
    main.Load_PatientProfile();
    EXPECT_EQ(ticked(main.chkAllergy), (QStringList{QStringLiteral("Fish (tuna)"), QStringLiteral("Pollens")}));
}

TEST_F(PatientProfile, AFaultMidwayWritesNothingAndLeavesTheProfileEditable)
{
    profiles().allergies(QStringLiteral("1000001"), slotsOf({"F1"}), QStringLiteral("Latex"));
    const QStringList allergiesBefore = allergyRow(QStringLiteral("1000001"));
    const QStringList historyBefore = historyRow(QStringLiteral("260001"));
    // A trigger makes the nursing-profile insert abort. This is the step meant to fail after the
    // other writes.
    db.connection().execute(QStringLiteral("CREATE TRIGGER STATION.trProfileLocked BEFORE INSERT ON tbNurseProfile "
                                           "BEGIN SELECT RAISE(ABORT, 'the profile is being audited'); END"));
    openProfile(QStringLiteral("260001"));
    test::click(main, QStringLiteral("cmdUpdate"));
    test::click(main, QStringLiteral("chkAllergy(1)"));
    main.txtAllergyOthers->setText(QStringLiteral("Latex, Peanuts"));
    main.txtADMDiagnosis->setText(QStringLiteral("CHANGED"));
    signs();
    test::click(main, QStringLiteral("cmdSaveprofile"));

    // One error message, carrying the database's reason after the fixed prefix.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("Error While Saving Patient Profile  the profile is being audited")))
        << messages.last().prompt.toStdString();
    EXPECT_EQ(messages.last().icon(), 0);
    // The allergy and history rows are as before, so all writes of the save were undone together,
    // and no transaction is left open.
    EXPECT_EQ(allergyRow(QStringLiteral("1000001")), allergiesBefore);
    EXPECT_EQ(historyRow(QStringLiteral("260001")), historyBefore);
    EXPECT_TRUE(profileRow(QStringLiteral("260001")).isEmpty());
    EXPECT_EQ(sharedConnection().transactionDepth(), 0);
    // The tab stays in edit mode with the typed text kept, so the nurse can save again.
    EXPECT_TRUE(main.cmdSaveprofile->isEnabled());
    EXPECT_FALSE(main.txtAllergyOthers->Locked());
    EXPECT_EQ(main.txtAllergyOthers->Text(), QStringLiteral("Latex, Peanuts"));

    // Once the fault is gone the same save goes through.
    db.connection().execute(QStringLiteral("DROP TRIGGER STATION.trProfileLocked"));
    messages.clear();
    // signs() again, because the first driver was used up by the failed save.
    signs();
    test::click(main, QStringLiteral("cmdSaveprofile"));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Patient Profile Successfully Updated!")});
    // chkAllergy(1) adds F2 after the stored F1.
    EXPECT_EQ(allergyRow(QStringLiteral("1000001")).mid(0, 2), (QStringList{QStringLiteral("F1"), QStringLiteral("F2")}));
    EXPECT_EQ(historyRow(QStringLiteral("260001")).value(0), QStringLiteral("CHANGED"));
}

TEST_F(PatientProfile, ARefusedSignerAnsweredNoWritesNothingAndStaysEditable)
{
    openProfile(QStringLiteral("260002"));
    test::click(main, QStringLiteral("cmdUpdate"));
    test::click(main, QStringLiteral("chkAllergy(0)"));
    // Drivers and answers are queued in the order the save meets them. The sign-in form is closed,
    // "Yes" asks again, and the second form gets a wrong password. Its refusal takes OK, and "No"
    // to the repeated question ends the save.
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](Form &f) { f.Unload(); });
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this](Form &f) { signInAs(f, QStringLiteral("1001"), QStringLiteral("wrong")); });
    messages.answer(vbYes);
    messages.answer(vbOK); // the unauthorized user
    messages.answer(vbNo);
    test::click(main, QStringLiteral("cmdSaveprofile"));
    const QString question = QStringLiteral("Unable to continue this transaction! \r\nAre you sure you want to update the Patient Profile?");
    // Messages are the question, the refused sign-in, then the question again.
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_EQ(messages.shown()[0].prompt, question);
    EXPECT_EQ(messages.shown()[0].buttons, vbYesNo + vbInformation);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Notification!"));
    EXPECT_EQ(messages.shown()[2].prompt, question);
    // No allergy or profile row was created, and edit mode stays on.
    EXPECT_TRUE(allergyRow(QStringLiteral("1000002")).isEmpty());
    EXPECT_TRUE(profileRow(QStringLiteral("260002")).isEmpty());
    EXPECT_TRUE(main.cmdSaveprofile->isEnabled());
    EXPECT_FALSE(main.txtBriefHistory->Locked());
}

TEST_F(PatientProfile, AnOutPatientsSaveLeavesTheAdmissionHistoryAlone)
{
    const QStringList historyBefore = historyRow(QStringLiteral("260005B"));
    openProfile(QStringLiteral("260005B"));
    test::click(main, QStringLiteral("cmdUpdate"));
    main.txtBriefHistory->setText(QStringLiteral("Cough at night"));
    // This text goes nowhere, because an out-patient's save does not write the history row.
    main.txtChiefComplaints->setText(QStringLiteral("not saved"));
    signs();
    test::click(main, QStringLiteral("cmdSaveprofile"));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Patient Profile Successfully Updated!")});
    EXPECT_EQ(historyRow(QStringLiteral("260005B")), historyBefore);
    // Index 12 of the profile row is BriefHistory.
    EXPECT_EQ(profileRow(QStringLiteral("260005B")).value(12), QStringLiteral("Cough at night"));
}

// ---- Another terminal meanwhile ----

// Between the tab's read and its save, another terminal changes one of the rows the save writes back
// whole: nothing is written, the nurse is told what changed, the tab shows what is stored now and stays
// open for editing, and no success is said.
TEST_F(PatientProfile, ASaveOverWhatAnotherTerminalChangedMeanwhileWritesNothing)
{
    const struct {
        const char *name;
        bool allergyRow; // the patient has an allergy row when the tab loads
        const char *meanwhile;
        const char *what;
    } cases[] = {
        {"allergyRecordedElsewhere", true, "UPDATE PATIENT_DATA..tbMasterAllergies SET Others = 'Latex' WHERE Hospnum = '1000001'",
         "the allergies"},
        {"firstAllergiesElsewhere", false,
         "INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, Others) VALUES ('1000001', 'M1', 'Latex')", "the allergies"},
        {"profileSavedElsewhere", true, "UPDATE STATION..tbNurseProfile SET PEthorax = 'Clear breath sounds' WHERE IDNum = '260001'",
         "the nursing profile"},
        {"historyChangedElsewhere", true, "UPDATE PATIENT_DATA..tbPatientHistory SET ChiefComplaint = 'Chest pain since noon' WHERE IDNum = '260001'",
         "the admitting diagnosis, chief complaints, brief history or physical examination"},
    };
    // A second connection, standing for the other terminal.
    auto other = db.openAnother();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from cleared allergy and profile tables, so the last case's rows and
        // the other terminal's change do not carry over.
        db.connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbMasterAllergies"));
        if (c.allergyRow)
            profiles().allergies(QStringLiteral("1000001"), slotsOf({"F1"}), QString());
        hospitaldb::NurseProfileRow p;
        p.hospNum = QStringLiteral("1000001");
        p.idNum = QStringLiteral("260001");
        p.skin = QStringLiteral("Warm");
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseProfile"));
        profiles().nurseProfile(p);
        messages.clear();

        // Only once the window exists. Leaving tab 5 makes openProfile's choice of it read the
        // rows again.
        if (main.isLoaded())
            main.tabSSTab1->setTab(0); // the profile is read when its tab is chosen
        openProfile(QStringLiteral("260001"));
        test::click(main, QStringLiteral("cmdUpdate"));
        main.txtSkin->setText(QStringLiteral("Pale, moist"));
        test::click(main, QStringLiteral("chkAllergy(1)"));
        QStringList theirs;
        // Runs at sign-in, after the tab read the rows and before the save writes. "theirs" is the
        // stored state right after the other terminal's change.
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
            other->execute(QLatin1String(c.meanwhile));
            theirs = allergyRow(QStringLiteral("1000001")) + profileRow(QStringLiteral("260001")) + historyRow(QStringLiteral("260001"));
            signInAs(f, QStringLiteral("1001"));
        });
        test::click(main, QStringLiteral("cmdSaveprofile"));

        // Joined into one std::string, so a mismatch prints both whole texts.
        EXPECT_EQ(messages.prompts().join(u'|').toStdString(), QStringList{QStringLiteral("The patient profile was changed at another terminal meanwhile (")
                                                  + QLatin1String(c.what)
                                                  + QStringLiteral(").\r\nNothing was written; the window shows what is true now.")}.join(u'|').toStdString());
        EXPECT_EQ(messages.last().icon(), vbExclamation);
        // All three rows still equal "theirs", so the save wrote nothing over the other change.
        EXPECT_EQ(allergyRow(QStringLiteral("1000001")) + profileRow(QStringLiteral("260001")) + historyRow(QStringLiteral("260001")), theirs)
            << "nothing written";
        EXPECT_EQ(main.txtSkin->Text(), QStringLiteral("Warm")) << "read anew";
        // Others is "Latex" when the other terminal wrote it, by update or by first insert. It is
        // empty when the row loaded with no Others and was not touched.
        EXPECT_EQ(main.txtAllergyOthers->Text(), c.allergyRow && QByteArray(c.name) != "allergyRecordedElsewhere" ? QString()
                                                                                                                : QStringLiteral("Latex"));
        // The chief complaint shown is whatever the history row holds now.
        EXPECT_EQ(main.txtChiefComplaints->Text(),
                  QByteArray(c.name) == "historyChangedElsewhere" ? QStringLiteral("Chest pain since noon") : historyRow(QStringLiteral("260001")).value(1));
        EXPECT_TRUE(main.cmdSaveprofile->isEnabled()) << "still open for editing";
        EXPECT_FALSE(main.txtSkin->Locked());
    }
}

// One station's ordinary day: a save, an edit and a second save with nothing read in between meet no
// refusal; the admission's history and the allergies are checked against what the first save wrote.
TEST_F(PatientProfile, ASecondSaveAfterTheFirstIsNotRefused)
{
    openProfile(QStringLiteral("260001"));
    // Three saves with no reload between. Each click on chkAllergy(2) toggles it, so the allergy
    // row changes every round. The skin text, spaces included, must be stored verbatim in column
    // 13.
    for (const char *skin : {"Warm", "Warm and dry", "  Warm, dry  "}) {
        SCOPED_TRACE(skin);
        messages.clear();
        test::click(main, QStringLiteral("cmdUpdate"));
        main.txtSkin->setText(QLatin1String(skin));
        main.txtChiefComplaints->setText(QStringLiteral("  Dyspnea ") + QLatin1String(skin));
        test::click(main, QStringLiteral("chkAllergy(2)"));
        main.txtAllergyOthers->setText(QStringLiteral("Latex ") + QLatin1String(skin));
        signs();
        test::click(main, QStringLiteral("cmdSaveprofile"));
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Patient Profile Successfully Updated!")});
        EXPECT_EQ(profileRow(QStringLiteral("260001")).value(13), QLatin1String(skin));
    }
}

TEST_F(PatientProfile, CloseLeavesOnlyAnOpenChartAndEnterInLympNodesMovesOn)
{
    openProfile(QStringLiteral("260002"));
    main.tabPatientProfile->setTab(1);
    test::activate(main);
    main.txtLympNodes->setText(QStringLiteral("Not palpable"));
    main.txtLympNodes->SetFocus();
    // Enter in the lymph-node box adds no new line and moves focus to the extremities box.
    test::pressKey(main, QStringLiteral("txtLympNodes"), Qt::Key_Return);
    test::pumpEvents();
    EXPECT_EQ(main.txtLympNodes->Text(), QStringLiteral("Not palpable"));
    EXPECT_EQ(test::focusedControl(), main.txtExtremeties);
    test::pressKey(main, QStringLiteral("txtSkin"), Qt::Key_Return); // the other boxes take a new line
    EXPECT_EQ(main.txtSkin->Text(), QStringLiteral("\n"));

    // A blank patient name. The close shows the patient list at once, with no clock advance, and
    // leaves Timer1 off.
    main.txtPatient->setText(QStringLiteral(" "));
    test::click(main, QStringLiteral("cmdEXitProfile"));
    EXPECT_FALSE(main.Timer1->Enabled());
    EXPECT_EQ(listShown, 1);

    // With a patient named, the list shows again only after the clock advances a tick. The chart
    // chosen, 260001, is then the one open.
    main.txtPatient->setText(QStringLiteral("REYES, MARIA LOPEZ"));
    listChooses(QStringLiteral("260001"));
    test::click(main, QStringLiteral("cmdEXitProfile"));
    clock.advance(1);
    EXPECT_EQ(listShown, 2);
    EXPECT_EQ(main.txtId->Text(), QStringLiteral("260001"));
}

} // namespace
} // namespace caretide
