// The home-care-plan templates: listed for the station, added and edited under a validated user and then
// found (or, once inactive, no longer found) by the home care plan's search; a refused validation and a
// grid click keep what was typed.
#include "discharge/transfer/dischargeinstructions_data.h"
#include "discharge/transfer/frmHCPTemplate.h"
#include "platform/controls/FlexGrid.h"
#include "start/StationDialogs.h"
#include "support/HostileText.h"

namespace caretide {
namespace {

class HCPTemplates : public test::StationDialogs {
protected:
    frmHCPTemplate &open()
    {
        frmHCPTemplate &window = frmHCPTemplate::instance();
        window.Load();
        return window;
    }
    void accepted()
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](forms::Form &d) { signIn(d, QStringLiteral("1001"), QStringLiteral("caretide")); });
    }
    void refused()
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](forms::Form &d) { d.Unload(); });
    }
    // Title|status as listed, one per row.
    static QStringList listed(frmHCPTemplate &window)
    {
        QStringList rows;
        for (int r = 1; r < window.MSHFlexBuild->Rows(); ++r)
            if (!window.MSHFlexBuild->TextMatrix(r, 1).isEmpty())
                rows << window.MSHFlexBuild->TextMatrix(r, 2) + u'|' + window.MSHFlexBuild->TextMatrix(r, 3);
        return rows;
    }
    static int rowOf(frmHCPTemplate &window, const QString &title)
    {
        for (int r = 1; r < window.MSHFlexBuild->Rows(); ++r)
            if (window.MSHFlexBuild->TextMatrix(r, 2) == title)
                return r;
        return -1;
    }
    // The stored template: code, then every column the window writes.
    QStringList stored(const QString &title)
    {
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT Code, Status, ActivityLevel, DietInstruction, Treatment, WhatToObserve, Consideration, StationID, UserID "
                           "FROM STATION..tbHCPInterpretation WHERE Description = ?"),
            {title});
        QStringList row;
        for (int r = 0; r < rs.recordCount(); ++r)
            for (int f = 0; f < rs.fieldCount(); ++f)
                row << rs.at(r, f).toString();
        return row;
    }
    static QStringList found(const QString &text)
    {
        QStringList titles;
        const db::Recordset rs = searchHomeCareTemplates(QStringLiteral("MED2"), text);
        for (int r = 0; r < rs.recordCount(); ++r)
            titles << rs.at(r, 1).toString();
        return titles;
    }
    // Listing: boxes empty and closed, only "&AddNew" on.
    static void expectListing(frmHCPTemplate &window)
    {
        for (controls::TextArea *box : window.txtHCP) {
            EXPECT_TRUE(box->Text().isEmpty());
            EXPECT_FALSE(box->isEnabled());
        }
        EXPECT_FALSE(window.chkStatus->isEnabled());
        EXPECT_TRUE(window.btnAdd->isEnabled());
        EXPECT_FALSE(window.btnEdit->isEnabled());
        EXPECT_FALSE(window.btnSave->isEnabled());
    }
};

TEST_F(HCPTemplates, AddedAndEditedTemplatesAreStoredVerbatimAndFoundByTheSearch)
{
    frmHCPTemplate &window = open();
    // Every template of the station, the inactive one included; none of another station.
    EXPECT_TRUE(listed(window).contains(QStringLiteral("HYPERTENSION (OLD)|INACTIVE")));
    EXPECT_TRUE(listed(window).contains(QStringLiteral("PNEUMONIA|ACTIVE")));
    const qsizetype before = listed(window).size();
    expectListing(window);

    // Adding: the title in capitals with a backtick for the apostrophe; the texts as typed.
    test::click(window, QStringLiteral("btnAdd"));
    EXPECT_TRUE(window.txtHCP[0]->isEnabled());
    EXPECT_FALSE(window.txtHCP[6]->isEnabled());
    EXPECT_FALSE(window.btnAdd->isEnabled());
    typeText(window, QStringLiteral("txtHCP(0)"), QStringLiteral("mother's care"));
    EXPECT_EQ(window.txtHCP[0]->Text(), QStringLiteral("MOTHER`S CARE"));
    const QString hostile = test::hostileTexts()[3].text + test::hostileTexts()[0].text + test::hostileTexts()[6].text;
    for (int i = 1; i <= 5; ++i)
        window.txtHCP[static_cast<size_t>(i)]->setText(hostile + QString::number(i));
    window.chkStatus->setValue(1);
    accepted();
    test::click(window, QStringLiteral("btnSave"));

    const QStringList added = stored(QStringLiteral("MOTHER`S CARE"));
    ASSERT_EQ(added.size(), 9);
    EXPECT_TRUE(added[0].startsWith(QStringLiteral("HCP")));
    // Activity 1, diet 2, treatments 5, observe 4, considerations 3.
    EXPECT_EQ(added.mid(1), (QStringList{QStringLiteral("1"), hostile + u'1', hostile + u'2', hostile + u'5', hostile + u'4', hostile + u'3',
                                         QStringLiteral("MED2"), QStringLiteral("1001")}));
    EXPECT_EQ(listed(window).size(), before + 1);
    expectListing(window);
    EXPECT_EQ(found(QStringLiteral("MOTHER`S")), QStringList{QStringLiteral("MOTHER`S CARE")});

    // Showing it, then editing it inactive: the same code is rewritten and the search no longer finds it.
    test::clickCell(*window.MSHFlexBuild, rowOf(window, QStringLiteral("MOTHER`S CARE")), 2);
    EXPECT_EQ(window.txtHCP[6]->Text(), added[0]);
    EXPECT_EQ(window.txtHCP[5]->Text(), hostile + u'5');
    EXPECT_EQ(window.chkStatus->Value(), 1);
    EXPECT_TRUE(window.btnEdit->isEnabled());
    EXPECT_FALSE(window.txtHCP[1]->isEnabled());
    test::click(window, QStringLiteral("btnEdit"));
    window.chkStatus->setValue(0);
    window.txtHCP[1]->setText(QStringLiteral("Walk twice a day"));
    accepted();
    test::click(window, QStringLiteral("btnSave"));

    const QStringList edited = stored(QStringLiteral("MOTHER`S CARE"));
    ASSERT_EQ(edited.size(), 9);
    EXPECT_EQ(edited[0], added[0]);
    EXPECT_EQ(edited[1], QStringLiteral("0"));
    EXPECT_EQ(edited[2], QStringLiteral("Walk twice a day"));
    EXPECT_TRUE(listed(window).contains(QStringLiteral("MOTHER`S CARE|INACTIVE")));
    EXPECT_EQ(listed(window).size(), before + 1);
    EXPECT_TRUE(found(QStringLiteral("MOTHER`S")).isEmpty());
}

// Between the choice of a template and the save of its edit, another terminal edits the same template:
// nothing is written over it, the nurse is told, and the list shows it as stored now.
TEST_F(HCPTemplates, ATemplateEditedAtAnotherTerminalMeanwhileIsNotWrittenOver)
{
    frmHCPTemplate &window = open();
    const QString title = QStringLiteral("PNEUMONIA");
    const auto activity = [&] {
        return scalar(QStringLiteral("SELECT CONCAT(ActivityLevel, '|', UserID) FROM STATION..tbHCPInterpretation WHERE Description = ? "
                                     "AND StationID = 'MED2'"),
                      {title});
    };
    test::clickCell(*window.MSHFlexBuild, rowOf(window, title), 2);
    test::click(window, QStringLiteral("btnEdit"));
    window.txtHCP[1]->setText(QStringLiteral("Bed rest"));
    auto other = db.openAnother();
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](forms::Form &d) {
        other->execute(QStringLiteral("UPDATE STATION..tbHCPInterpretation SET ActivityLevel = 'Walk daily', UserID = '1002' WHERE "
                                      "Description = ? AND StationID = 'MED2'"),
                       {title});
        signIn(d, QStringLiteral("1001"), QStringLiteral("caretide"));
    });
    test::click(window, QStringLiteral("btnSave"));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("This template was changed at another terminal meanwhile.\r\n"
                                                             "Nothing was written; the window shows what is true now.")});
    EXPECT_EQ(activity(), QStringLiteral("Walk daily|1002")) << "nothing written";
    EXPECT_EQ(window.MSHFlexBuild->TextMatrix(rowOf(window, title), 4), QStringLiteral("Walk daily")) << "read anew";
    expectListing(window);

    // Chosen again, its edit is saved.
    messages.clear();
    test::clickCell(*window.MSHFlexBuild, rowOf(window, title), 2);
    test::click(window, QStringLiteral("btnEdit"));
    window.txtHCP[1]->setText(QStringLiteral("Bed rest"));
    accepted();
    test::click(window, QStringLiteral("btnSave"));
    EXPECT_TRUE(messages.prompts().isEmpty());
    EXPECT_EQ(activity(), QStringLiteral("Bed rest|1001"));
}

TEST_F(HCPTemplates, ARefusedValidationAndAGridClickKeepWhatWasTyped)
{
    // A station without templates: the grid shows its header, disabled, and adding still works.
    db.connection().execute(QStringLiteral("DELETE FROM STATION..tbHCPInterpretation WHERE StationID = 'MED2'"));
    frmHCPTemplate &window = open();
    EXPECT_FALSE(window.MSHFlexBuild->isEnabled());
    EXPECT_EQ(window.MSHFlexBuild->TextMatrix(0, 2), QStringLiteral("Description"));

    test::click(window, QStringLiteral("btnAdd"));
    typeText(window, QStringLiteral("txtHCP(0)"), QStringLiteral("wound care"));
    window.txtHCP[2]->setText(QStringLiteral("Soft diet"));
    refused();
    messages.answer(vbNo);
    test::click(window, QStringLiteral("btnSave"));
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Entered request(s) will not be save! \r\nDo you want to save and send the request(s)?"));
    EXPECT_EQ(window.txtHCP[0]->Text(), QStringLiteral("WOUND CARE"));
    EXPECT_EQ(window.txtHCP[2]->Text(), QStringLiteral("Soft diet"));
    EXPECT_TRUE(window.btnSave->isEnabled());
    EXPECT_TRUE(stored(QStringLiteral("WOUND CARE")).isEmpty());

    // Refused once more, then accepted: stored once.
    refused();
    messages.answer(vbYes);
    accepted();
    test::click(window, QStringLiteral("btnSave"));
    EXPECT_EQ(stored(QStringLiteral("WOUND CARE")).size(), 9);
    EXPECT_TRUE(window.MSHFlexBuild->isEnabled());

    // A click on the list while entering asks before dropping the changed text.
    test::click(window, QStringLiteral("btnAdd"));
    typeText(window, QStringLiteral("txtHCP(0)"), QStringLiteral("fever"));
    messages.answer(vbNo);
    test::clickCell(*window.MSHFlexBuild, 1, 2);
    EXPECT_EQ(window.txtHCP[0]->Text(), QStringLiteral("FEVER"));
    EXPECT_TRUE(window.btnSave->isEnabled());
    messages.answer(vbYes);
    test::clickCell(*window.MSHFlexBuild, 1, 2);
    EXPECT_EQ(window.txtHCP[0]->Text(), QStringLiteral("WOUND CARE"));
    EXPECT_FALSE(window.btnSave->isEnabled());
    // Unchanged boxes go without a question.
    messages.clear();
    test::click(window, QStringLiteral("btnEdit"));
    test::clickCell(*window.MSHFlexBuild, 1, 2);
    EXPECT_TRUE(messages.shown().empty());
}

// What the nurse was entering when the window closed went with it: the next opening shows a chosen
// template without asking to drop changes.
TEST_F(HCPTemplates, AnEntryLeftAtClosingIsNotAskedAboutAtTheNextOpening)
{
    frmHCPTemplate &window = open();
    const int row = rowOf(window, QStringLiteral("PNEUMONIA"));
    test::clickCell(*window.MSHFlexBuild, row, 2);
    test::click(window, QStringLiteral("btnEdit"));
    test::click(window, QStringLiteral("btnExit"));
    ASSERT_FALSE(window.isLoaded());

    open();
    test::clickCell(*window.MSHFlexBuild, row, 2);
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
    EXPECT_EQ(window.txtHCP[0]->Text(), QStringLiteral("PNEUMONIA"));
}

} // namespace
} // namespace caretide
