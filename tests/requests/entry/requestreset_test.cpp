// The request tab's reset: the eleven examination lists rebuilt from their catalogues, the orders and
// profile grids laid out empty, the request values set back, and the station's report grid.
#include "support/QtPrinting.h"
#include "mainwindow/MainWindowFixture.h"

#include "hospitaldb/demo/ExamCatalogueRows.h"
#include "platform/controls/PictureButton.h"
#include "platform/forms/Twips.h"
#include "requests/entry/ExamListLine.h"
#include "requests/entry/LabProfiles.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmAudio.h"
#include "requests/entry/frmCTfile.h"
#include "requests/entry/frmHeart.h"
#include "requests/entry/frmNeuRoExams.h"
#include "requests/entry/frmNuclear.h"
#include "requests/entry/frmPTFile.h"
#include "requests/entry/frmRTfile.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"

#include <cmath>

namespace caretide {
namespace {

using hospitaldb::ExamList;
using test::MainWindowTest;

// Builds the run of spaces that pads each expected list line to its fixed columns. For example,
// "Chest pa" is 8 characters, so it needs 42 more to reach column 50, where the department code
// starts.
QString blanks(int n)
{
    return QString(n, u' ');
}

// Each test loads the main window against the fixture's database, then checks what the request
// tab's reset (Form_Initialize, also run by Load) leaves in the lists, grids and request globals.
class RequestReset : public MainWindowTest {
protected:
    // Loads the main form and then stops Timer1, so no timer tick runs between a test's steps and
    // the checks that follow.
    void loadMain()
    {
        main.Load();
        main.Timer1->setEnabled(false);
    }

    // The builder writes catalogue rows straight into the fixture's database. It has to be used
    // before loadMain, because the lists are filled during the load.
    hospitaldb::ExamCatalogueBuilder catalogues() { return hospitaldb::ExamCatalogueBuilder(db.connection()); }

    // Every list of the reset, by the name of its catalogue's department.
    std::vector<std::pair<QString, controls::ListBox *>> pickLists()
    {
        // The seven lists that live on their own forms. Each is paired with the department code
        // that its catalogue rows carry and that its list lines end with.
        return {{"PT", frmPTFile::instance().lstListPT},       {"CT", frmCTfile::instance().lstListCT},
                {"PA", frmRTfile::instance().lstListRTS},      {"AU", frmAudio::instance().lstListAudio},
                {"HS", frmHeart::instance().lstListHS},        {"NU", frmNuclear::instance().lstListNuclear},
                {"NE", frmNeuRoExams::instance().lstListNeuro}};
    }

    // Replaces the station's report list with `count` offered reports. ReportType runs from 1 up,
    // and names run backwards: with count 13, type 1 is "Report M" and type 13 is "Report A". A
    // row with RecordStatus 0 is always added, so the grid must leave out reports that are not
    // offered, even when count is 0.
    void reports(int count)
    {
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurse_ReportList"));
        for (int i = 1; i <= count; ++i)
            db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (?, ?, 1)"),
                                    {i, QStringLiteral("Report %1").arg(QChar(u'A' + count - i))});
        db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) "
                                               "VALUES (99, 'Not offered', 0)"));
    }
};

TEST_F(RequestReset, FillsEveryListFromItsCatalogueKeepingOnlyWhatItOffers)
{
    // Every catalogue is emptied first, including the other-departments list, so each list holds
    // only the rows written below.
    hospitaldb::ExamCatalogueBuilder lists = catalogues();
    for (ExamList list : {ExamList::Laboratory, ExamList::Xray, ExamList::Ultrasound, ExamList::Rehabilitation, ExamList::CT,
                          ExamList::Pulmonary, ExamList::Audiometry, ExamList::HeartStation, ExamList::Nuclear, ExamList::Neurology})
        lists.clear(list);
    lists.clearOtherDepartments();
    // A default QVariant is written as NULL. This covers a missing description, status or common
    // flag.
    const QVariant null;
    // Only the laboratory list carries a section. This lambda reorders the arguments so that each
    // row reads as code, description, section, status, common.
    const auto lab = [&](const char *code, const QVariant &description, const QVariant &section, const QVariant &status,
                         const QVariant &common) { lists.item(ExamList::Laboratory, QLatin1String(code), description, status, common, section); };
    lab("12", "COMPLETE BLOOD COUNT", "HEM", "A", "Y");
    lab("L030", "URINALYSIS", "CM", "A", "Y");
    lab("DIAB5", "DIABETIC PANEL", "BC", "A", "Y");
    // Has a NULL description and an empty section. It must still be listed, as 50 blanks followed
    // by "LB", a blank section and the code. Because the list is sorted, this blank line comes
    // first.
    lab("8", null, "", "A", "Y");
    lab("L040", "HBSAG", "SE", "a", "Y");  // status not exactly "A"
    lab("L041", "DENGUE", "SE", null, "Y");
    lab("L042", "TYPHIDOT", "SE", "A", "y"); // not exactly common
    lab("L043", "CRP", "SE", "A", null);
    // For X-ray and ultrasound, only rows with status exactly "A" and common exactly "Y" are kept.
    // So X002 (common "N") and ultrasound code 3 (status "I") are left out.
    lists.item(ExamList::Xray, "105", "CHEST PA", "A", "Y");
    lists.item(ExamList::Xray, "X002", "CHEST AP", "A", "N");
    lists.item(ExamList::Xray, "9", "ribs", "A", "Y");
    lists.item(ExamList::Ultrasound, "U001", "WHOLE ABDOMEN", "A", "Y");
    lists.item(ExamList::Ultrasound, "3", "SCROTAL", "I", "Y");
    const std::pair<ExamList, const char *> departments[] = {
        {ExamList::Rehabilitation, "PT"}, {ExamList::CT, "CT"},      {ExamList::Pulmonary, "PA"}, {ExamList::Audiometry, "AU"},
        {ExamList::HeartStation, "HS"},   {ExamList::Nuclear, "NU"}, {ExamList::Neurology, "NE"}};
    // Each picklist department gets one active row with a 5-character code, one active row with a
    // 1-character code, and one inactive row. The inactive row must not appear.
    for (const auto &[list, department] : departments) {
        lists.item(list, QLatin1String(department) + QStringLiteral("001"), QStringLiteral("ZETA ") + QLatin1String(department), "A");
        lists.item(list, "7", "alpha", "A");
        lists.item(list, "8", "INACTIVE", "I");
    }
    lists.otherDepartment("Nuclear Medicine", "NU");
    // The padding around " CT-Scan " checks that the other-departments list trims the name before
    // use.
    lists.otherDepartment(" CT-Scan ", "CT");

    loadMain();

    // Descriptions are cased with only the first letter capital and padded to 50 columns. For the
    // laboratory list, the section follows the department padded to 3, and the code is
    // right-aligned in 4: "HEM" + "  12", "CM " + "L030". A 5-character code such as DIAB5 simply
    // overflows to "BC DIAB5". The four rows with a lowercase or NULL status or common flag are
    // missing.
    EXPECT_EQ(test::listLines(*main.lstListLaboratory),
              (QStringList{blanks(50) + "LB" + blanks(6) + "8", "Complete blood count" + blanks(30) + "LBHEM  12",
                           "Diabetic panel" + blanks(36) + "LBBC DIAB5", "Urinalysis" + blanks(40) + "LBCM L030"}));
    // Without a section, one space follows the department and the code is right-aligned in 4.
    // "105" becomes " 105", giving "XR  105".
    EXPECT_EQ(test::listLines(*main.lstListXray), (QStringList{"Chest pa" + blanks(42) + "XR  105", "Ribs" + blanks(46) + "XR    9"}));
    EXPECT_EQ(test::listLines(*main.lstListUltra), QStringList{"Whole abdomen" + blanks(37) + "US U001"});
    // Other-department lines put exactly 100 blanks after the trimmed name, whatever its length.
    // The department code follows, and the lines are in sorted name order.
    EXPECT_EQ(test::listLines(*main.lstListOthers), (QStringList{"CT-Scan" + blanks(100) + "CT", "Nuclear Medicine" + blanks(100) + "NU"}));
    for (const auto &[department, list] : pickLists()) {
        SCOPED_TRACE(department.toStdString());
        // The 5-character code fills its field completely ("PT PT001"), while "7" is padded to "
        // 7". "Alpha" sorts before "Zeta pt".
        EXPECT_EQ(test::listLines(*list), (QStringList{"Alpha" + blanks(45) + department + "    7",
                                               "Zeta " + department.toLower() + blanks(43) + department + u' ' + department + "001"}));
        // Picklists on their own forms use Courier New 9.75, and their forms stay hidden after the
        // reset. The lists on the main form use Arial 8.25.
        EXPECT_EQ(list->font().family(), QStringLiteral("Courier New"));
        EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 9.75);
        EXPECT_TRUE(list->Sorted() && list->checkBoxStyle());
        EXPECT_FALSE(list->form()->Visible());
    }
    for (controls::ListBox *list : {main.lstListLaboratory, main.lstListXray, main.lstListUltra, main.lstListOthers}) {
        EXPECT_EQ(list->font().family(), QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 8.25);
        EXPECT_TRUE(list->Sorted() && list->checkBoxStyle());
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RequestReset, StartsTheRequestTabAfreshEveryTime)
{
    // Runs twice, first with amounts and the SOP button switched off, then with both on. The
    // window is unloaded at the end of each pass, so the second load reads the changed hospital
    // settings.
    for (bool showAmount : {false, true}) {
        SCOPED_TRACE(showAmount ? "amounts shown" : "amounts hidden");
        db.build().setHospitalInfo(QStringLiteral("IsShowAmount"), showAmount);
        db.build().setHospitalInfo(QStringLiteral("isshowSOP"), showAmount);
        loadMain();
        const QStringList laboratory = test::listLines(*main.lstListLaboratory);
        const QStringList ct = test::listLines(*frmCTfile::instance().lstListCT);
        ASSERT_GT(laboratory.size(), 10);

        // What a nurse leaves behind: ticks, orders, profile members, request values.
        main.lstListLaboratory->setSelected(3, true);
        frmCTfile::instance().lstListCT->setSelected(0, true);
        OrderRow order;
        order.dept = QStringLiteral("LB");
        order.code = QStringLiteral("P10");
        addOrderRow(*main.mshflexOrders, order);
        // The same order is added twice. CountRequests counts both rows, so the counter reads "2"
        // before the reset.
        addOrderRow(*main.mshflexOrders, order);
        ASSERT_TRUE(Load_ProfileList(QStringLiteral("P10"), *main.mshflexProfileList));
        main.CountRequests();
        blnCashBasisBypass = true;
        strSpecimenCode = strTransplantID = strDialysisID = QStringLiteral("1");
        strMsgSameExam = strMsgPending = QString();
        main.lblPhilhealth[1]->setCaption(QStringLiteral("SENIOR CITIZEN"));
        main.ctrMenu1->cmdMenuCaption(9, QStringLiteral("Transfer"));

        // The reset runs while the window is still loaded, so it has to undo everything set above
        // rather than rely on a fresh load.
        main.Form_Initialize();

        // The lists are rebuilt with the same lines, and every tick is cleared.
        EXPECT_EQ(test::listLines(*main.lstListLaboratory), laboratory);
        EXPECT_EQ(test::listLines(*frmCTfile::instance().lstListCT), ct);
        EXPECT_FALSE(main.lstListLaboratory->Selected(3));
        EXPECT_FALSE(frmCTfile::instance().lstListCT->Selected(0));
        const controls::FlexGrid &orders = *main.mshflexOrders;
        // The orders grid is left with its header and one blank row, not with zero rows.
        EXPECT_EQ(orders.Rows(), 2);
        EXPECT_EQ(orders.Cols(), OrderRow::Columns);
        for (int c = 1; c < OrderRow::Columns; ++c)
            EXPECT_EQ(orders.TextMatrix(1, c), QString()) << c;
        EXPECT_EQ(orders.TextMatrix(0, 3), QStringLiteral("DESCRIPTION                                      "));
        EXPECT_EQ(orders.TextMatrix(0, 14), QStringLiteral("DIALYSIS"));
        EXPECT_EQ(orders.TextMatrix(0, 15), QString());
        // Column widths are in twips and derived from the grid's width. For example, a grid 6500
        // twips wide gives 6500/13 + 500 = 1000 for each narrow column, and 6500/13 + 3000 = 3500
        // for column 8. Column 3 is fixed at 4001, column 5 (the amount) is 0 unless amounts are
        // shown, and columns 9 to 17 are hidden.
        const int width = forms::pixelsToTwips(orders.width());
        const int narrow = static_cast<int>(std::lround(width / 13.0 + 500));
        std::vector<int> widths;
        for (int c = 0; c < 18; ++c)
            widths.push_back(orders.ColWidth(c));
        EXPECT_EQ(widths, (std::vector<int>{1, narrow, narrow, 4001, narrow, showAmount ? narrow : 0, narrow, narrow,
                                            static_cast<int>(std::lround(width / 13.0 + 3000)), 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_GT(orders.ColWidth(18), 0);
        EXPECT_GT(orders.ColWidth(19), 0);
        EXPECT_EQ(orders.ColWidth(OrderRow::Supervisor), 0); // the approval a row may carry is never shown
        EXPECT_EQ(orders.ColWidth(OrderRow::SupervisorReason), 0);
        const controls::FlexGrid &profiles = *main.mshflexProfileList;
        EXPECT_EQ(profiles.Rows(), 2);
        EXPECT_EQ(profiles.TextMatrix(1, 1), QString());
        EXPECT_EQ(profiles.TextMatrix(0, 2), QStringLiteral("ExamName                         "));
        EXPECT_TRUE(profiles.isHidden());

        // Request globals go back to their starting values: no cash-basis bypass, "0" for the
        // specimen, transplant and dialysis codes, and the two duplicate-exam messages filled back
        // in.
        EXPECT_FALSE(blnCashBasisBypass);
        EXPECT_EQ((QStringList{strSpecimenCode, strTransplantID, strDialysisID}), (QStringList{"0", "0", "0"}));
        EXPECT_EQ(strMsgSameExam, QStringLiteral("The same exam had been requested at..."));
        EXPECT_EQ(strMsgPending, QStringLiteral("   and it is Pending..."));
        EXPECT_EQ(main.lblPhilhealth[1]->Caption(), QStringLiteral(" "));
        EXPECT_EQ(main.ctrMenu1->cmdMenu[9]->text(), QStringLiteral("Discharge or Room Transfer"));
        // The SOP button follows isshowSOP, which this loop sets to the same value as
        // IsShowAmount.
        EXPECT_EQ(main.cmdViewSOP->isHidden(), !showAmount);
        // The counter is its callers' to bring up to date.
        EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("2"));
        main.CountRequests();
        EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("0"));
        main.Unload();
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RequestReset, TheReportGridTakesTheOfferedReportsWithTheirPictures)
{
    // Thirteen offered reports are loaded, plus the one that is not offered.
    reports(13);
    loadMain();
    controls::FlexGrid &grid = *main.mshflexReports;
    const controls::ImageList &pictures = *main.imgListReports;
    EXPECT_TRUE(grid.isEnabled());
    // The 13 offered reports fill rows 1 to 13 under the header. The status-0 row is left out, and
    // rows are ordered by name, so row 1 holds "Report A", whose type is 13.
    ASSERT_EQ(grid.Rows(), 14);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("13")); // "Report A"
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("Report A"));
    EXPECT_EQ(grid.TextMatrix(13, 3), QStringLiteral("Report M"));
    EXPECT_EQ(grid.TextMatrix(0, 3), QStringLiteral("Report Name"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QString());
    // The two leading columns are hidden (width 0). Only the picture and the name show.
    EXPECT_EQ((std::vector<int>{grid.ColWidth(0), grid.ColWidth(1), grid.ColWidth(2), grid.ColWidth(3)}), (std::vector<int>{0, 0, 350, 4800}));
    ASSERT_EQ(pictures.ListCount(), 12);
    const auto picture = [&](int row) { return grid.model().cell(row, 2).picture.toImage(); };
    // Pictures come from a 12-image list. Rows 1, 2 and 5 take the image with the same index. Rows
    // 3 and 4 take overlays of two images. Rows 6 to 11 are shifted by one, and rows 12 and 13
    // have no picture at all.
    for (int row : {1, 2, 5})
        EXPECT_EQ(picture(row), pictures.ListImage(row).toImage()) << row;
    EXPECT_EQ(picture(3), pictures.Overlay(3, 4).toImage());
    EXPECT_EQ(picture(4), pictures.Overlay(6, 5).toImage());
    EXPECT_NE(picture(4), pictures.ListImage(6).toImage());
    for (int row = 6; row <= 11; ++row)
        EXPECT_EQ(picture(row), pictures.ListImage(row + 1).toImage()) << row;
    EXPECT_TRUE(picture(12).isNull());
    EXPECT_TRUE(picture(13).isNull());
    for (int row = 1; row < 14; ++row)
        EXPECT_EQ(grid.RowHeight(row), 280) << row;

    // No report offered: a disabled grid with one empty row, which still has the first picture.
    reports(0);
    // With only the status-0 report left, the reset disables the grid and keeps a single empty
    // row.
    main.Form_Initialize();
    EXPECT_FALSE(grid.isEnabled());
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 3), QString());
    EXPECT_EQ(picture(1), pictures.ListImage(1).toImage());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RequestReset, ListsThatCannotBeReadAreToldOnceAndTheRestLoads)
{
    loadMain();
    main.lstListLaboratory->setSelected(0, true);
    OrderRow order;
    order.dept = QStringLiteral("LB");
    order.code = QStringLiteral("L001");
    addOrderRow(*main.mshflexOrders, order);
    // Two exam catalogues and the report list are dropped after loading, so the reset runs into
    // failed reads partway through.
    for (const char *table : {"STATION..CTExams", "STATION..HSExams", "STATION..tbNurse_ReportList"})
        db.connection().execute(QStringLiteral("DROP TABLE ") + QLatin1String(table));

    main.Form_Initialize();

    // All failures are gathered into one exclamation message. The report list is named "Station
    // reports" rather than by its table, and tables that still load are not named.
    ASSERT_EQ(messages.shown().size(), 1u);
    const QString told = messages.last().prompt;
    for (const char *table : {"STATION..CTExams", "STATION..HSExams", "Station reports"})
        EXPECT_TRUE(told.contains(QLatin1String(table))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("NuclearExams")));
    EXPECT_EQ(messages.last().icon(), vbExclamation);
    // A list whose read failed is left empty, and the lists after it still load.
    EXPECT_EQ(frmCTfile::instance().lstListCT->ListCount(), 0);
    EXPECT_EQ(frmHeart::instance().lstListHS->ListCount(), 0);
    EXPECT_GT(frmNeuRoExams::instance().lstListNeuro->ListCount(), 0);
    EXPECT_GT(main.lstListOthers->ListCount(), 0);
    EXPECT_FALSE(main.lstListLaboratory->Selected(0));
    EXPECT_FALSE(main.mshflexReports->isEnabled());
    // Ticks, the report grid and the orders grid are reset even though earlier reads failed.
    EXPECT_TRUE(isOrdersGridEmpty(*main.mshflexOrders));
}

// The test hospital, made by the demo generator, holds codes of every length in every list, each priced
// in its department's catalogue, and profiles whose members are laboratory examinations.
TEST_F(RequestReset, TheHospitalsListsHoldCodesOfEveryLength)
{
    loadMain();
    std::vector<std::pair<QString, controls::ListBox *>> lists = pickLists();
    lists.insert(lists.begin(), {{"LB", main.lstListLaboratory}, {"XR", main.lstListXray}, {"US", main.lstListUltra}});
    for (const auto &[department, list] : lists) {
        SCOPED_TRACE(department.toStdString());
        std::set<qsizetype> lengths;
        for (const QString &line : test::listLines(*list)) {
            // Each line is read back into its fields, and the department field must match the list
            // it came from.
            const ExamListLine fields = ExamListLine::read(line);
            EXPECT_EQ(fields.department, department);
            lengths.insert(fields.code.size());
        }
        for (qsizetype length : {1, 2, 3, 4, 5})
            EXPECT_TRUE(lengths.count(length)) << length;
    }
    const auto count = [&](const char *sql) { return db.connection().execute(QLatin1String(sql)).value(0).toInt(); };
    // Every laboratory and neuro exam offered at the station must have a RateA in its department
    // catalogue. The LEFT JOIN leaves RateA NULL both when the catalogue row is missing and when
    // it has no rate.
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATION..LaboratoryExams L LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabexamID = L.Code "
                    "WHERE E.RateA IS NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATION..NeuroExams L LEFT JOIN BUILD_FILE..tbCoNeuroExam E ON E.NeuroExamID = L.Code "
                    "WHERE E.RateA IS NULL"), 0);
    // Every profile member must be an existing laboratory exam, and the demo must hold at least 5
    // distinct profiles.
    EXPECT_EQ(count("SELECT COUNT(*) FROM BUILD_FILE..tbCoLabProfile P LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabexamID = P.LabExamID "
                    "WHERE E.LabexamID IS NULL"), 0);
    EXPECT_GE(count("SELECT COUNT(DISTINCT ProfileID) FROM BUILD_FILE..tbCoLabProfile"), 5);
    EXPECT_GT(main.lstListOthers->ListCount(), 8);
}

} // namespace
} // namespace caretide
