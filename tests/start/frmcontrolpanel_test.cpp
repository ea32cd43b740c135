/*
 * Drives the station control panel through its Edit, Save and Cancel cycle against a test
 * database, and checks that its 34 check boxes mirror the hospital settings row column by column.
 * Each test signs on and shows the single panel instance. Clicking cmdSave once enters edit mode
 * and clicking it again writes. The boxes and the stored row are then compared through the columns
 * table, whose order must match the panel's box order. The tests also check that the global
 * HospitalInfo is reloaded after a save, that a change made over another connection is not
 * overwritten, and that a failed write leaves the panel in edit mode.
 */
#include "platform/db/EmbeddedConnection.h"
#include "start/HospitalInfo.h"
#include "start/frmControlPanel.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/TestDatabase.h"

#include <QTest>
#include <gtest/gtest.h>

namespace caretide {
namespace {

// The settings column each box shows and saves, in box order.
const char *const columns[34] = {
    "IsNursePrint", "IsLBDirectCharging", "IsXRDirectCharging", "IsUSDirectCharging", "IsHSDirectCharging",
    "IsCTDirectCharging", "IsPrintChargeSlip", "IsShowAmount", "IsCutoffClearance", "IsValidateRoomTransfer",
    "IsShowBillClaimSlip", "IsAllowRoomTransferWithPendingRequest", "IsAllowBillingCheckListEntry",
    "IsRateforClinicalAssessmentByAccomodation", "IsAutoSavingOfDischargeOrderDateTime",
    "IsAllowPostReturnMedicinesInNurseStations", "IsAllowSupervisorCodeForCancellationOfCharges",
    "IsAllowClinicalAssessmentWithoutValidation", "IsAllowEntryOfReasonForCancellation",
    "ISAllowNursePostChargesIfCashBasis", "IsAllowByPassClinicalDepartmentCashBasis", "isstat", "AllowZeroOnHand",
    "isShowLevelOfCare", "isshowSOP", "IsListCost", "IsCompanyPrice", "IsAllowNurseToDischarge", "IsAllowEditAmount",
    "isAllowLowerUnitPrice", "AllowViewLabVerifiedResult", "AllowToViewDischargePatients", "isAllowSoundAlarmNurse",
    "PHQtyBaseFrequency"};

class ControlPanel : public ::testing::Test {
protected:
    void SetUp() override { db.signOn(QStringLiteral("9001"), QStringLiteral("MED2")); }

    // Reads the first row of the settings table into one number per column, in box order. A
    // missing row or a NULL column gives -1, so a value the panel shows as unticked still differs
    // from a stored 0.
    std::vector<int> storedFlags()
    {
        const db::Recordset rs = db.connection().execute(QStringLiteral("SELECT * FROM PATIENT_DATA..tbHospitalInfo"));
        std::vector<int> flags;
        for (const char *column : columns)
            flags.push_back(rs.eof() || rs.value(QLatin1String(column)).isNull() ? -1 : rs.value(QLatin1String(column)).toInt());
        return flags;
    }
    std::vector<int> boxes()
    {
        std::vector<int> values;
        for (controls::CheckBox *box : panel.chkBox)
            values.push_back(box->Value());
        return values;
    }
    // The state after Show, a save or a cancel: Edit and Close captions, and only indices 22 to 24
    // (AllowZeroOnHand, isShowLevelOfCare, isshowSOP) enabled.
    void expectViewMode()
    {
        EXPECT_EQ(panel.cmdSave->Caption(), QStringLiteral("Edit"));
        EXPECT_EQ(panel.cmdExit->Caption(), QStringLiteral("Close"));
        EXPECT_TRUE(panel.cmdSave->isEnabled());
        for (int i = 0; i < 34; ++i) // only the three boxes outside the frame stay free
            EXPECT_EQ(panel.chkBox[static_cast<size_t>(i)]->isEnabled(), i >= 22 && i <= 24) << "box " << i;
    }

    test::TestDatabase db;
    test::ScriptedMessages messages;
    frmControlPanel &panel = frmControlPanel::instance();
};

TEST_F(ControlPanel, OpensInViewModeShowingTheSwitchesAsStored)
{
    db.build().setHospitalInfo(QStringLiteral("IsCTDirectCharging"), 0);
    db.build().setHospitalInfo(QStringLiteral("IsHSDirectCharging"), 1);
    db.build().setHospitalInfo(QStringLiteral("PHQtyBaseFrequency"), QVariant());
    panel.Show();
    EXPECT_EQ(panel.Caption(), QStringLiteral("Station - Control Panel"));
    EXPECT_EQ(panel.Frame1->Caption(), QStringLiteral("GLOBAL SETTINGS"));
    ASSERT_EQ(panel.chkBox.size(), 34u);
    EXPECT_EQ(panel.chkBox[19]->Caption(), QStringLiteral("Allow Nurse Post Charges If Cash Basis "));
    EXPECT_EQ(panel.chkBox[4]->Caption(), QStringLiteral("Heart Station - Direct Charging"));
    std::vector<int> expected = storedFlags();
    // PHQtyBaseFrequency was set to NULL, which storedFlags reads as -1 while the panel shows it
    // unticked, so box 33 is expected to be 0.
    expected[33] = 0;
    EXPECT_EQ(boxes(), expected);
    EXPECT_EQ(boxes()[4], 1);
    EXPECT_EQ(boxes()[5], 0);
    expectViewMode();
}

TEST_F(ControlPanel, WithoutASettingsRowEveryBoxIsUnticked)
{
    db.build().removeHospitalInfo();
    panel.Show();
    EXPECT_EQ(boxes(), std::vector<int>(34, 0));
}

TEST_F(ControlPanel, SaveWritesEveryBoxToItsOwnSettingAndReloadsTheSettings)
{
    // Six saves in which each box carries one bit of its own index: a box sent to another box's
    // column shows in at least one of them.
    panel.Show();
    for (int bit = 0; bit < 6; ++bit) {
        SCOPED_TRACE(bit);
        test::click(panel, QStringLiteral("cmdSave"));
        EXPECT_EQ(panel.cmdSave->Caption(), QStringLiteral("Save"));
        EXPECT_EQ(panel.cmdExit->Caption(), QStringLiteral("Cancel"));
        std::vector<int> pattern;
        for (int i = 0; i < 34; ++i) {
            // Box i gets bit `bit` of i. Six bits suffice because all 34 indices lie below 64, and
            // any two indices differ in some bit. For example, box 5 (000101) and box 4 (000100)
            // differ in round 0, so a write of box 5 into box 4's column would fail there.
            pattern.push_back((i >> bit) & 1);
            panel.chkBox[static_cast<size_t>(i)]->setValue(pattern.back());
        }
        test::click(panel, QStringLiteral("cmdSave"));
        EXPECT_EQ(storedFlags(), pattern);
        EXPECT_EQ(boxes(), pattern);
        // These read the global HospitalInfo, so they pass only if Save reloads it from the table
        // after writing.
        EXPECT_EQ(HospitalInfo.IsCTDirectCharging, pattern[5] == 1);
        EXPECT_EQ(HospitalInfo.ISAllowNursePostChargesIfCashBasis, pattern[19] == 1);
        EXPECT_EQ(HospitalInfo.PHQtyBaseFrequency, pattern[33] == 1);
        expectViewMode();
    }
    EXPECT_TRUE(messages.shown().empty());
}

// Between Edit and Save another terminal changes a setting: nothing is written over it, the nurse is told,
// and the boxes show the settings as stored now.
TEST_F(ControlPanel, SettingsChangedAtAnotherTerminalMeanwhileAreNotWrittenOver)
{
    auto other = db.openAnother();
    panel.Show();
    test::click(panel, QStringLiteral("cmdSave"));
    panel.chkBox[7]->setValue(panel.chkBox[7]->Value() == 1 ? 0 : 1);
    // The other connection stores the opposite of what box 5 shows, so the row no longer matches
    // what the panel loaded, while the panel's own edit is to box 7.
    const int theirs = panel.chkBox[5]->Value() == 1 ? 0 : 1;
    other->execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsCTDirectCharging = ?"), {theirs});
    const std::vector<int> afterTheirs = storedFlags();
    test::click(panel, QStringLiteral("cmdSave"));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The hospital's settings were changed at another terminal meanwhile.\r\n"
                                                             "Nothing was written; the window shows what is true now.")});
    // The row must still hold the other terminal's value for box 5 and the old value for box 7.
    EXPECT_EQ(storedFlags(), afterTheirs) << "nothing written";
    EXPECT_EQ(boxes(), afterTheirs) << "read anew";
    expectViewMode();
}

TEST_F(ControlPanel, CancelAndCloseWriteNothing)
{
    panel.Show();
    const std::vector<int> before = storedFlags();
    test::click(panel, QStringLiteral("cmdSave"));
    for (controls::CheckBox *box : panel.chkBox)
        box->setValue(box->Value() == 1 ? 0 : 1);
    // Cancel in edit mode must bring the boxes back to the stored values rather than keep the
    // flipped ticks.
    test::click(panel, QStringLiteral("cmdExit"));
    EXPECT_EQ(boxes(), before);
    expectViewMode();

    controls::CheckBox *levelOfCare = panel.chkBox[23]; // free in view mode, but only Save writes it
    // Clicks near the left edge at half height, so the box changes the way a user's click would
    // change it rather than through setValue.
    QTest::mouseClick(levelOfCare, Qt::LeftButton, {}, QPoint(8, levelOfCare->height() / 2));
    EXPECT_NE(boxes()[23], before[23]);
    test::click(panel, QStringLiteral("cmdExit"));
    EXPECT_FALSE(panel.isLoaded());
    EXPECT_EQ(storedFlags(), before);
    panel.Show();
    EXPECT_EQ(boxes(), before);
}

TEST_F(ControlPanel, AFailedSaveIsReportedAndTheTicksCanBeSavedAgain)
{
    db.build().removeHospitalInfo();
    panel.Show();
    test::click(panel, QStringLiteral("cmdSave"));
    panel.chkBox[7]->setValue(1);
    // Renaming the table away makes the write fail while no settings row exists yet.
    db.connection().execute(QStringLiteral("ALTER TABLE PATIENT_DATA..tbHospitalInfo RENAME TO tbHospitalInfoAway"));
    test::click(panel, QStringLiteral("cmdSave"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().icon(), vbCritical);
    // After the failure the panel stays in edit mode with the tick kept, so the same ticks can be
    // saved again.
    EXPECT_EQ(panel.cmdSave->Caption(), QStringLiteral("Save"));
    EXPECT_TRUE(panel.cmdSave->isEnabled());
    EXPECT_EQ(panel.chkBox[7]->Value(), 1);

    // With the table back, the same Save has to insert a row, since none exists.
    db.connection().execute(QStringLiteral("ALTER TABLE PATIENT_DATA..tbHospitalInfoAway RENAME TO tbHospitalInfo"));
    test::click(panel, QStringLiteral("cmdSave"));
    EXPECT_EQ(storedFlags()[7], 1); // a hospital without a settings row gets one
    EXPECT_TRUE(HospitalInfo.IsShowAmount);
    expectViewMode();
}

} // namespace
} // namespace caretide
