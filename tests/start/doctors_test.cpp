/*
 * Tests of the doctors window, which shows an admission's ten doctor slots, as txtDoctor code
 * boxes and lblDoctorName labels, for the chart opened by openChart. Each test queues one-shot
 * drivers for the window, the sign-in dialog and the term search list before the click that opens
 * each one. It then clicks cmdOption(0) to save or cmdOption(1) to close. A save needs a sign-in,
 * looks codes up through the term dialog, and writes the doctor columns of tbPatient plus one
 * tbNurseStationLogs row. The helpers saved and logTexts read both back so they can be compared
 * after ShowModal returns.
 */
#include "components/TermFind/frmTermSearch.h"
#include "start/Validation.h"
#include "start/frmDoctors.h"
#include "StationDialogs.h"
#include "support/HostileText.h"

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

class Doctors : public StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        objTermDialog->SearchMode = false; // a plain code check unless a case picks from the list
    }

    // The one shared window; each ShowModal fills its slots from the opened admission.
    frmDoctors &window = frmDoctors::instance();

    QStringList codes()
    {
        QStringList shown;
        // Codes in slot order 0 to 9, as the boxes hold them at this moment, which is not always
        // what gets saved.
        for (auto *box : window.txtDoctor)
            shown << box->Text();
        return shown;
    }
    QStringList names()
    {
        QStringList shown;
        for (auto *label : window.lblDoctorName)
            shown << label->Caption();
        return shown;
    }
    // The admission's ten doctor columns in slot order, "-" for none.
    QStringList saved(const QString &idNum)
    {
        // Slot to column: 0 AttendingDr1, 1 AttendingDr2, 2 AttendingDr5, 3 AttendingDr6, 4
        // AttendingDr7, 5 AdmittingDr, 6 ReferringDr, 7 to 9 AttendingDr8 to AttendingDr10. NULL
        // becomes "-", so an empty string and no doctor can be told apart.
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT AttendingDr1, AttendingDr2, AttendingDr5, AttendingDr6, AttendingDr7, AdmittingDr, "
                           "ReferringDr, AttendingDr8, AttendingDr9, AttendingDr10 FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
            {idNum});
        QStringList columns;
        for (int c = 0; c < rs.fieldCount(); ++c)
            columns << (rs.value(c).isNull() ? QStringLiteral("-") : rs.value(c).toString());
        return columns;
    }
    QStringList logTexts()
    {
        // One string per log row, oldest first, as ID|text|user|station, e.g.
        // "260004|D0001,,,,,D0001,,,, - DOCTORS|1001|MED2". The text joins the ten slot codes with
        // commas, leaving blanks for empty slots.
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT CONCAT(IDNum, '|', LogText, '|', UserID, '|', StationID) FROM STATION..tbNurseStationLogs "
                           "ORDER BY LogID"));
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r)
            rows << rs.at(r, 0).toString();
        return rows;
    }
    void validation(const QString &user, const QString &password)
    {
        // Captured by value because the driver runs later, when the save click opens the sign-in
        // dialog. By then this helper has returned, and the driver must be queued before that
        // click.
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [=](Form &f) { signIn(f, user, password); });
    }
    void enterCode(Form &f, int slot, const QString &code)
    {
        const QString box = QStringLiteral("txtDoctor(%1)").arg(slot);
        // Cleared first so the typed code replaces the slot's code rather than adding to it; Enter
        // then starts the lookup.
        window.txtDoctor[static_cast<size_t>(slot)]->clear();
        typeText(f, box, code);
        test::pressKey(f, box, Qt::Key_Return);
    }
};

TEST_F(Doctors, FillsTheSlotsFromTheAdmissionOnce)
{
    // This fills slots 1, 2, 4 and 6. X999 is a code the doctors' list lacks, and slots 0 and 5
    // already hold D0001 in the test data.
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = 'D0003', ReferringDr = 'D0002', "
                                           "AttendingDr5 = 'D0002', AttendingDr7 = 'X999' WHERE IDNum = '260002'"));
    openChart(QStringLiteral("260002"), QStringLiteral("Reyes, Maria Lopez"));
    QStringList first, afterReturn;
    drivers.once(window.name(), [&](Form &f) {
        first = codes();
        EXPECT_EQ(names(), (QStringList{QStringLiteral(" Villanueva, Ramon Cruz"), QStringLiteral(" Tan, Paolo"),
                                        QStringLiteral(" Lacson, Teresita Ramos"), QStringLiteral(" "),
                                        QStringLiteral(" ,  "), // a code the doctors' list lacks
                                        QStringLiteral(" Villanueva, Ramon Cruz"), QStringLiteral(" Lacson, Teresita Ramos"),
                                        QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}));
        EXPECT_EQ(window.lblPatient[0]->Caption(), QStringLiteral(" Patient : Reyes, Maria Lopez"));
        EXPECT_TRUE(window.txtDoctor[0]->Locked());
        EXPECT_FALSE(window.cmdDoc[0]->isEnabled());
        // Back from another window the nurse's change stays.
        window.txtDoctor[3]->setText(QStringLiteral("D0001"));
        // A wrong password refuses the save, so the window stays and the driver can read the slots
        // again. Slot 3 keeps the nurse's D0001 because the slots are filled only once.
        validation(QStringLiteral("1001"), QStringLiteral("wrong"));
        test::click(f, QStringLiteral("cmdOption(0)"));
        afterReturn = codes();
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
    window.ShowModal();
    EXPECT_EQ(first, (QStringList{QStringLiteral("D0001"), QStringLiteral("D0003"), QStringLiteral("D0002"), QString(),
                                  QStringLiteral("X999"), QStringLiteral("D0001"), QStringLiteral("D0002"), QString(),
                                  QString(), QString()}));
    EXPECT_EQ(afterReturn.value(3), QStringLiteral("D0001"));
    EXPECT_EQ(afterReturn.value(4), QString()); // looked up again at the save: the search does not know it
    EXPECT_FALSE(window.isLoaded());
}

TEST_F(Doctors, SavingWithoutAChangeWritesTheSlotsAndALogRow)
{
    // Only slots 0 and 5 hold D0001. The log text is therefore D0001, four blanks, D0001, then
    // four more blanks.
    openChart(QStringLiteral("260004"), QStringLiteral("Santos, Ana Mendoza"));
    drivers.once(window.name(), [&](Form &f) {
        validation(QStringLiteral("1001"), QStringLiteral("caretide"));
        test::click(f, QStringLiteral("cmdOption(0)"));
    });
    window.ShowModal();
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Successfully updated doctors!")});
    EXPECT_EQ(messages.last().icon(), vbInformation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    EXPECT_EQ(saved(QStringLiteral("260004")), (QStringList{QStringLiteral("D0001"), QStringLiteral("-"), QStringLiteral("-"),
                                                            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("D0001"),
                                                            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                                            QStringLiteral("-")}));
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("260004|D0001,,,,,D0001,,,, - DOCTORS|1001|MED2")});
}

// Attending doctors 6 to 8 lie below the frame's visible part: they are read with the others and written
// back as stored, even a code the search would no longer accept; one typed there is looked up as any.
TEST_F(Doctors, TheSlotsBelowTheFrameKeepTheirDoctors)
{
    // D0079 stays because the stored codes are written back without a lookup. A typed "d0002" is
    // looked up and saved upper-case, a typed "nobody" is refused and saved as NULL, and D0003 in
    // slot 7 is kept in both cases.
    const struct {
        const char *name;
        QStringList stored; // AttendingDr8, AttendingDr9, AttendingDr10; "" for none
        const char *typedInSlot8;
        QStringList saved; // the three columns after the save, "-" for none
        const char *log;
    } cases[] = {
        {"savedUnchanged", {"D0001", "", ""}, nullptr, {"D0001", "-", "-"}, "D0001,,,,,D0001,,D0001,, - DOCTORS"},
        {"allThreeOneTheSearchLacks", {"D0003", "D0079", "D0002"}, nullptr, {"D0003", "D0079", "D0002"},
         "D0001,,,,,D0001,,D0003,D0079,D0002 - DOCTORS"},
        {"oneTypedIsLookedUp", {"D0003", "", ""}, "d0002", {"D0003", "D0002", "-"}, "D0001,,,,,D0001,,D0003,D0002, - DOCTORS"},
        {"oneTypedTheSearchRefuses", {"D0003", "", ""}, "nobody", {"D0003", "-", "-"}, "D0001,,,,,D0001,,D0003,, - DOCTORS"},
    };
    openChart(QStringLiteral("260004"), QStringLiteral("Santos, Ana Mendoza"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // NULLIF stores a "" from the case table as NULL, so each case starts from exactly its
        // three stored doctors. The logs and prompts are then cleared so each case sees only its
        // own row and message.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr8 = NULLIF(?, ''), AttendingDr9 = NULLIF(?, ''), "
                                               "AttendingDr10 = NULLIF(?, '') WHERE IDNum = '260004'"),
                                {c.stored[0], c.stored[1], c.stored[2]});
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseStationLogs"));
        messages.clear();
        QStringList shown;
        drivers.once(window.name(), [&](Form &f) {
            // Slots 7 to 9, the ones below the frame.
            shown = codes().mid(7);
            if (c.typedInSlot8)
                window.txtDoctor[8]->setText(QLatin1String(c.typedInSlot8));
            validation(QStringLiteral("1001"), QStringLiteral("caretide"));
            test::click(f, QStringLiteral("cmdOption(0)"));
        });
        window.ShowModal();
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Successfully updated doctors!")});
        EXPECT_EQ(shown, c.stored) << "read with the others";
        EXPECT_EQ(saved(QStringLiteral("260004")).mid(7), c.saved);
        EXPECT_EQ(logTexts(), QStringList{QStringLiteral("260004|") + QLatin1String(c.log) + QStringLiteral("|1001|MED2")});
    }
}

TEST_F(Doctors, OnlyCodesTheSearchAcceptsAreSaved)
{
    openChart(QStringLiteral("260004"), QStringLiteral("Santos, Ana Mendoza"));
    drivers.once(window.name(), [&](Form &f) {
        test::activate(f);
        // Lower-case "d0003" is found and shown as D0003. The name this lookup writes ends in a
        // space, while the names filled on opening start with one.
        enterCode(f, 1, QStringLiteral("d0003"));
        EXPECT_EQ(window.txtDoctor[1]->Text(), QStringLiteral("D0003"));
        EXPECT_EQ(window.lblDoctorName[1]->Caption(), QStringLiteral("Tan, Paolo "));
        EXPECT_FALSE(window.txtDoctor[1]->isEnabled()); // only its search button changes it now
        EXPECT_NE(test::focusedControl(), window.txtDoctor[1]); // moved on

        // An unknown code is emptied, and the focus stays in its box so the nurse can type again.
        enterCode(f, 2, QStringLiteral("nobody"));
        EXPECT_EQ(window.txtDoctor[2]->Text(), QString());
        EXPECT_EQ(test::focusedControl(), window.txtDoctor[2]);

        window.txtDoctor[3]->setText(QStringLiteral(" d0002"));   // never looked up before the save
        window.txtDoctor[6]->setText(QStringLiteral("zzz"));
        window.txtDoctor[5]->clear();                            // the admitting doctor deleted
        validation(QStringLiteral("1001"), QStringLiteral("caretide"));
        test::click(f, QStringLiteral("cmdOption(0)"));
    });
    window.ShowModal();
    // Slot 3's " d0002" is saved as D0002 after the lookup at the save. The "zzz" in slot 6 is
    // dropped, and the cleared admitting slot 5 is stored as NULL.
    EXPECT_EQ(saved(QStringLiteral("260004")), (QStringList{QStringLiteral("D0001"), QStringLiteral("D0003"), QStringLiteral("-"),
                                                            QStringLiteral("D0002"), QStringLiteral("-"), QStringLiteral("-"),
                                                            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                                            QStringLiteral("-")}));
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("260004|D0001,D0003,,D0002,,,,,, - DOCTORS|1001|MED2")});
}

TEST_F(Doctors, TheSearchButtonPicksFromTheList)
{
    // With search mode on, cmdDoc opens the frmTermSearch list that the nested drivers work.
    objTermDialog->SearchMode = true;
    openChart(QStringLiteral("260004"), QStringLiteral("Santos, Ana Mendoza"));
    drivers.once(window.name(), [&](Form &f) {
        // Queued before cmdDoc(2) is clicked, because the click shows the list modally. Typing
        // "lacson" and pressing Enter picks D0002.
        drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) {
            test::typeInto(list, QStringLiteral("txtSearch"), QStringLiteral("lacson"));
            test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return);
        });
        test::click(f, QStringLiteral("cmdDoc(2)"));
        EXPECT_EQ(window.txtDoctor[2]->Text(), QStringLiteral("D0002"));
        EXPECT_EQ(window.lblDoctorName[2]->Caption(), QStringLiteral("Lacson, Teresita Ramos"));

        window.txtDoctor[4]->setText(QStringLiteral("D0003"));
        drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) {
            test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Escape);
        });
        test::click(f, QStringLiteral("cmdDoc(4)"));
        EXPECT_EQ(window.txtDoctor[4]->Text(), QStringLiteral("D0003")); // kept, but closed to typing
        EXPECT_FALSE(window.txtDoctor[4]->isEnabled());
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
    window.ShowModal();
    EXPECT_EQ(logTexts(), QStringList{}); // "&Close" saves nothing
}

TEST_F(Doctors, ARefusedValidationWritesNothingAndKeepsTheWindow)
{
    // Three attempts that save nothing follow: Esc in the sign-in, the nurse 1002 while the
    // station is MED2, and closing the frame window. Only cmdOption(1) unloads the window.
    openChart(QStringLiteral("260004"), QStringLiteral("Santos, Ana Mendoza"));
    const QStringList before = saved(QStringLiteral("260004"));
    drivers.once(window.name(), [&](Form &f) {
        window.txtDoctor[1]->setText(QStringLiteral("D0003"));
        drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                     [](Form &v) { test::pressKey(v, QStringLiteral("txtUserID"), Qt::Key_Escape); });
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_TRUE(window.isLoaded());
        validation(QStringLiteral("1002"), QStringLiteral("caretide")); // the ICU's nurse
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_TRUE(window.isLoaded());
        window.window()->close(); // no control box: the frame does not close it
        EXPECT_TRUE(window.isLoaded());
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
    window.ShowModal();
    EXPECT_EQ(saved(QStringLiteral("260004")), before);
    EXPECT_EQ(logTexts(), QStringList{});
}

TEST_F(Doctors, ASaveThatFailsMidwayWritesNothingAndSaysSo)
{
    // Without the log table the save fails at its log row. The columns equal to before show that
    // none of the save stays, and the one message carries the error text after its fixed start.
    db.connection().execute(QStringLiteral("DROP TABLE STATION..tbNurseStationLogs"));
    openChart(QStringLiteral("260004"), QStringLiteral("Santos, Ana Mendoza"));
    const QStringList before = saved(QStringLiteral("260004"));
    drivers.once(window.name(), [&](Form &f) {
        window.txtDoctor[1]->setText(QStringLiteral("D0003"));
        validation(QStringLiteral("1001"), QStringLiteral("caretide"));
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_TRUE(window.isLoaded());
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
    window.ShowModal();
    EXPECT_EQ(saved(QStringLiteral("260004")), before);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("Error While Saving Doctors  ")));
    EXPECT_GT(messages.last().prompt.size(), QStringLiteral("Error While Saving Doctors  ").size());
}

// Between the filling of the slots and the save, another terminal changes the admission's doctors: the
// save writes nothing over them, the nurse is told, and the slots show the doctors as stored now.
TEST_F(Doctors, DoctorsChangedAtAnotherTerminalMeanwhileAreNotWrittenOver)
{
    const struct {
        const char *name;
        const char *meanwhile;
        int slot;
        const char *shown;
    } cases[] = {
        {"anotherAttendingDoctor", "UPDATE PATIENT_DATA..tbPatient SET AttendingDr5 = 'D0002' WHERE IDNum = '260004'", 2, "D0002"},
        {"theReferringDoctor", "UPDATE PATIENT_DATA..tbPatient SET ReferringDr = 'D0003' WHERE IDNum = '260004'", 6, "D0003"},
        {"anAttendingDoctorBelowTheFrame", "UPDATE PATIENT_DATA..tbPatient SET AttendingDr9 = 'D0002' WHERE IDNum = '260004'", 8, "D0002"},
    };
    // A second connection standing for another terminal.
    auto other = db.openAnother();
    openChart(QStringLiteral("260004"), QStringLiteral("Santos, Ana Mendoza"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        QStringList theirs, shown;
        drivers.once(window.name(), [&](Form &f) {
            window.txtDoctor[1]->setText(QStringLiteral("D0003"));
            drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &dialog) {
                // Run inside the sign-in driver, so the change lands after the window filled its
                // slots and before the save writes.
                other->execute(QLatin1String(c.meanwhile));
                theirs = saved(QStringLiteral("260004"));
                signIn(dialog, QStringLiteral("1001"), QStringLiteral("caretide"));
            });
            test::click(f, QStringLiteral("cmdOption(0)"));
            EXPECT_TRUE(window.isLoaded());
            // Read after the refused save, when the window has filled its slots again from the
            // stored row.
            shown = codes();
            EXPECT_EQ(saved(QStringLiteral("260004")), theirs) << "nothing written";
            EXPECT_EQ(logTexts(), QStringList{});
            // Saved again over what is stored now, the change goes through and keeps theirs.
            window.txtDoctor[1]->setText(QStringLiteral("D0003"));
            validation(QStringLiteral("1001"), QStringLiteral("caretide"));
            test::click(f, QStringLiteral("cmdOption(0)"));
        });
        window.ShowModal();
        EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("The doctors of this patient were changed at another terminal meanwhile.\r\n"
                                                                  "Nothing was written; the window shows what is true now."),
                                                   QStringLiteral("Successfully updated doctors!")}));
        EXPECT_EQ(shown.value(c.slot), QLatin1String(c.shown)) << "read anew";
        EXPECT_EQ(shown.value(1), QString()) << "what the nurse typed gives way";
        ASSERT_EQ(theirs.size(), 10) << "the doctors stored after the other terminal's change";
        // The second save puts the nurse's D0003 into slot 1 over the stored row, so every other
        // column must still equal theirs.
        theirs[1] = QStringLiteral("D0003");
        EXPECT_EQ(saved(QStringLiteral("260004")), theirs);
        // The other terminal's change and the logs are undone so the next case starts from the
        // same row.
        other->execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = NULL, AttendingDr5 = NULL, ReferringDr = NULL, "
                                      "AttendingDr9 = NULL WHERE IDNum = '260004'"));
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseStationLogs"));
    }
}

TEST_F(Doctors, HostileCodesAreEmptiedAndNeverSaved)
{
    openChart(QStringLiteral("260004"), QStringLiteral("Santos, Ana Mendoza"));
    drivers.once(window.name(), [&](Form &f) {
        // Each hostile text typed into slot 1 must be emptied by the lookup. Slot 7 gets the text
        // set directly, with no lookup, so only the last one is there at the save. The expected
        // columns show that it is not written either.
        for (const auto &hostile : test::hostileTexts()) {
            enterCode(f, 1, hostile.text);
            EXPECT_EQ(window.txtDoctor[1]->Text(), QString()) << hostile.name;
            window.txtDoctor[7]->setText(hostile.text);
        }
        validation(QStringLiteral("1001"), QStringLiteral("caretide"));
        test::click(f, QStringLiteral("cmdOption(0)"));
    });
    window.ShowModal();
    EXPECT_EQ(saved(QStringLiteral("260004")), (QStringList{QStringLiteral("D0001"), QStringLiteral("-"), QStringLiteral("-"),
                                                            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("D0001"),
                                                            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                                            QStringLiteral("-")}));
}

} // namespace
} // namespace caretide
