#include "chart/frmAdministeredMeds.h"
#include "hospitaldb/demo/AdministeredMedsRows.h"
#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "platform/forms/AccessibleNames.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/Twips.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "start/ReportOutput.h"
#include "start/StationDialogs.h"
#include "start/Validation.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/frmReportViewer.h"
#include "start/frmUser.h"
#include "support/ReportTesting.h"

#include <QAccessible>
#include <QTest>
#include <QToolButton>

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

const QString Notification = QStringLiteral("Notification!");
const QString InvalidQuantity = QStringLiteral("Invalid Quantity!");
const QString ChooseFirst = QStringLiteral("Please choose a medicine from the List of Medicines first.");

// The list's rows as the nurse sees them: description, dosage, quantity, administered, unused.
constexpr int Amoxiram = 1; // rows of the list, by name
constexpr int Febrinil = 2;

// Admission 260002 (Reyes, Maria Lopez, room 201 at MED2, admitted 01/07/2026 02:30 PM) with:
//  FEBRINIL (100001), requested TID: issued 3 on each of three days under PH1, PH2 and PH3; 1 of PH2
//    returned, 1 of PH3 cancelled (7 in all); 2 doses of PH1 given;
//  AMOXIRAM (100003): 4 issued without a request, on charge slip P900;
//  LACTARINE (100005) from central supply and a syringe: not medicines of the station's list;
//  260004 has FEBRINIL too, and 260003 nothing.
class AdministeredMeds : public StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        db::ServerClock::setFixed(QDateTime(QDate(2026, 1, 10), QTime(10, 0, 0, 250)));

        hospitaldb::InventoryBuilder stock(db.connection());
        const auto line = [&](const char *idNum, const char *item, const QDateTime &when, const char *slip, double quantity,
                              const char *request, int type = 1, const char *location = "20") {
            hospitaldb::StockCardRow row{QStringLiteral("1000002"), QLatin1String(idNum), QLatin1String(item), when, QLatin1String(slip),
                                         quantity, quantity * 5.5, QStringLiteral("PH101"), QLatin1String(location),
                                         QStringLiteral("201"), QStringLiteral("PH")};
            row.transType = type;
            row.requestNum = QLatin1String(request);
            stock.stockCardLine(row);
        };
        const auto day = [](int d, int hour) { return QDateTime(QDate(2026, 1, d), QTime(hour, 0)); };
        line("260002", "100001", day(7, 16), "P101", 3, "PH1");
        line("260002", "100001", day(8, 7), "P102", 3, "PH2");
        line("260002", "100003", day(8, 10), "P900", 4, "");
        line("260002", "100001", day(9, 7), "P103", 3, "PH3");
        line("260002", "100001", day(9, 9), "P102", 1, "PH2", 2);
        line("260002", "100001", day(9, 11), "P103", -1, "PH3");
        line("260002", "100005", day(8, 12), "S300", 1, "", 1, "21");
        line("260002", "200001", day(8, 12), "S301", 2, "", 1, "21");
        line("260004", "100001", day(9, 8), "P200", 6, "PH9");

        hospitaldb::RequestRow request;
        request.requestNum = QStringLiteral("PH1");
        request.idNum = QStringLiteral("260002");
        request.department = QStringLiteral("PH");
        request.itemId = QStringLiteral("100001");
        request.dosage = QStringLiteral("TID");
        request.requested = day(7, 15);
        request.status = QStringLiteral("X");
        hospitaldb::ChartBuilder(db.connection()).request(request);

        hospitaldb::AdministeredMedsBuilder given(db.connection());
        given.makeLines(QStringLiteral("260002"));
        febrinilLine = given.lineOf(QStringLiteral("260002"), QStringLiteral("100001"));
        amoxiramLine = given.lineOf(QStringLiteral("260002"), QStringLiteral("100003"));
        for (int hour : {20, 22})
            given.dose({febrinilLine, QStringLiteral("260002"), QStringLiteral("100001"), QStringLiteral("PH1"), 1, day(7, hour),
                        QStringLiteral("1001"), day(7, hour).addSecs(600)});

        openChart(QStringLiteral("260002"), QStringLiteral("Reyes, Maria Lopez"));
        frmFinal::instance().txtDateAdmitted->setText(QStringLiteral("01/07/2026 02:30:00 PM"));
    }

    void show(const std::function<void(Form &)> &nurse)
    {
        drivers.once(window.name(), [&](Form &f) {
            test::activate(f);
            nurse(f);
            if (window.isLoaded())
                window.Unload();
        });
        window.ShowModal();
    }

    void choose(int row) { test::clickCell(*window.mshFlexList, row, 2); }

    void logIn(const QString &user = QStringLiteral("1001"))
    {
        drivers.once(frmTransaction_UserValidation::instance().name(), [user](Form &f) { signIn(f, user, QStringLiteral("caretide")); });
    }
    void abandonLogIn()
    {
        drivers.once(frmTransaction_UserValidation::instance().name(),
                     [](Form &f) { test::pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape); });
    }

    // The cells of a grid's row from column 1.
    static QStringList cells(controls::FlexGrid *grid, int row)
    {
        QStringList all;
        for (int c = 1; c < grid->Cols(); ++c)
            all << grid->TextMatrix(row, c);
        return all;
    }

    static QStringList column(controls::FlexGrid *grid, int col)
    {
        QStringList all;
        for (int r = 1; r < grid->Rows(); ++r)
            all << grid->TextMatrix(r, col);
        return all;
    }

    QStringList labels() const
    {
        QStringList all;
        for (int i = 4; i <= 7; ++i)
            all << window.lblMed[i]->Caption();
        return all;
    }

    // The doses recorded, oldest entry first: line, issue, quantity, given at, by, entered by.
    QStringList doses()
    {
        const db::Recordset rs = db.connection().execute(QStringLiteral(
            "SELECT RequestNum, TransRequestNum, Quantity, AdministeredDate, AdministeredBy, Encoder FROM STATION..tbNurseAdministeredMeds "
            "ORDER BY TransNum"));
        QStringList all;
        for (int r = 0; r < rs.recordCount(); ++r)
            all << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(rs.at(r, 0).toString(), rs.at(r, 1).toString(), CStr(rs.at(r, 2)),
                            rs.at(r, 3).toDateTime().toString(QStringLiteral("MM/dd hh:mm:ss")), rs.at(r, 4).toString(),
                            rs.at(r, 5).toString());
        return all;
    }

    QString lineRow(int line)
    {
        return scalar(QStringLiteral("SELECT CONCAT(QtyFromPatient, '|', ISNULL(OrderedDate, 'none'), '|', ISNULL(UpdatedBy, '-')) "
                                     "FROM STATION..tbNursePatientMedicines WHERE RequestNum = ?"),
                      {line});
    }

    // QuantityRec and HomeMeds of a line's stock-card line.
    QString declared(int line)
    {
        return scalar(QStringLiteral("SELECT CONCAT(K.QuantityRec, '|', K.HomeMeds) FROM INVENTORY..tbInvStockCard K "
                                     "JOIN STATION..tbNursePatientMedicines N ON N.SequenceNumber = K.SequenceNumber WHERE N.RequestNum = ?"),
                      {line});
    }

    // A dose of FEBRINIL from PH2 that Cruz, Jose (1002) gave at 9:40 on 10 January, recorded at another
    // terminal.
    void theirDose(double quantity)
    {
        hospitaldb::AdministeredMedsBuilder(db.connection())
            .dose({febrinilLine, QStringLiteral("260002"), QStringLiteral("100001"), QStringLiteral("PH2"), quantity,
                   QDateTime(QDate(2026, 1, 10), QTime(9, 40)), QStringLiteral("1002"), QDateTime(QDate(2026, 1, 10), QTime(9, 41))});
    }

    // AMOXIRAM given every half hour from midnight of 8 January by Cruz, Jose (1002), 80 doses: a stay
    // whose medication sheet runs over pages.
    void manyDoses()
    {
        hospitaldb::AdministeredMedsBuilder given(db.connection());
        const QDateTime first(QDate(2026, 1, 8), QTime(0, 0));
        for (int dose = 0; dose < 80; ++dose)
            given.dose({amoxiramLine, QStringLiteral("260002"), QStringLiteral("100003"), QStringLiteral("P900"), 1, first.addSecs(1800 * dose),
                        QStringLiteral("1002"), first.addSecs(1800 * dose + 60)});
    }

    static QString focusName() { return test::focusedControl() ? test::focusedControl()->objectName() : QString(); }

    frmAdministeredMeds &window = frmAdministeredMeds::instance();
    int febrinilLine = 0;
    int amoxiramLine = 0;
};

TEST_F(AdministeredMeds, OpensOnTheChartsMedicinesAndMakesTheirLinesOnce)
{
    strPickedUserCode = QStringLiteral("1002");
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        show([&](Form &) {
            controls::FlexGrid *list = window.mshFlexList;
            EXPECT_EQ(window.Caption(), QStringLiteral("Entry for Administered Medicines"));
            ASSERT_EQ(list->Rows(), 3);
            const QString amoxiram = QString::number(amoxiramLine), febrinil = QString::number(febrinilLine);
            EXPECT_EQ(cells(list, Amoxiram), (QStringList{"100003", "AMOXIRAM 500MG CAPSULE", "", "4", "0", amoxiram, "0", "", "0",
                                                          list->TextMatrix(Amoxiram, 10), "P900"}));
            EXPECT_EQ(cells(list, Febrinil), (QStringList{"100001", "FEBRINIL 500MG TABLET", "TID", "7", "2", febrinil, "0", "", "0",
                                                          list->TextMatrix(Febrinil, 10), "P101"}));
            const QStringList headings = {"Code", "Description", "Dosage", "Qty", "Administered", "Requestnum", "", "", "Unused/GHM", "", ""};
            const int widths[] = {0, 4000, 800, 600, 1100, 0, 0, 0, 1200, 0, 0};
            EXPECT_EQ(cells(list, 0), headings);
            for (int c = 1; c <= 11; ++c)
                EXPECT_EQ(list->ColWidth(c), widths[c - 1]) << c;
            for (QWidget *w : std::initializer_list<QWidget *>{list, window.cmdOption[0], window.mshflexDetails, window.mshflexMeds,
                                                               window.mshFlexTrans, window.chkFromPx, window.chkOrder, window.cmdPrintMedsSheet})
                EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
            // Nothing chosen yet: the detail grids in their empty layouts, the line's labels and boxes blank.
            EXPECT_EQ(labels(), (QStringList{"", "", "", ""}));
            EXPECT_EQ(window.tabAdministered->TabCaption(0), QString());
            EXPECT_FALSE(window.tabAdministered->TabVisible(1));
            EXPECT_EQ(window.mshflexMeds->ColWidth(1), 1000);
            EXPECT_EQ(window.mshFlexTrans->TextMatrix(0, 7), QStringLiteral("Quantity"));
            EXPECT_FALSE(window.fraUnusedMeds->isEnabled());
            EXPECT_FALSE(window.cmdUpdate->isEnabled());
            EXPECT_EQ(window.txtRecievedFromPx->Text(), QStringLiteral("0"));
            EXPECT_EQ(window.dtpADM->Value(), QDateTime(QDate(2026, 1, 10), QTime(10, 0, 0)));
            EXPECT_EQ(window.dtpADM->maximumDateTime(), QDateTime(QDate(2026, 1, 10), QTime(10, 0, 0)));
            for (QWidget *hidden : std::initializer_list<QWidget *>{window.lblMed[4], window.lblInfo[1], window.lblInfo[2], window.cmdUserSearch})
                EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
            EXPECT_FALSE(window.cmdUserSearch->isEnabled());
        });
        EXPECT_TRUE(strPickedUserCode.isEmpty());
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNursePatientMedicines")), QStringLiteral("2"));
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
}

TEST_F(AdministeredMeds, AnAdmissionWithoutMedicinesOffersNothingToDo)
{
    openChart(QStringLiteral("260003"), QStringLiteral("Bautista, Pedro Garcia"));
    show([&](Form &) {
        EXPECT_EQ(window.mshFlexList->Rows(), 2);
        EXPECT_EQ(window.mshFlexList->TextMatrix(0, 2), QStringLiteral("Description"));
        EXPECT_TRUE(window.mshFlexList->TextMatrix(1, 2).isEmpty());
        for (QWidget *w : std::initializer_list<QWidget *>{window.mshFlexList, window.cmdOption[0], window.mshflexDetails, window.mshflexMeds,
                                                           window.mshFlexTrans, window.chkFromPx, window.chkOrder, window.cmdPrintMedsSheet})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(window.cmdOption[1]->isEnabled());
        test::click(window, QStringLiteral("cmdOption(1)"));
        EXPECT_FALSE(window.isLoaded());
    });
}

TEST_F(AdministeredMeds, ChoosingALineShowsItsIssuesThePharmacysLinesAndItsDoses)
{
    show([&](Form &f) {
        choose(Febrinil);
        EXPECT_EQ(window.strItemCode, QStringLiteral("100001"));
        EXPECT_EQ(window.strRequestNum, QString::number(febrinilLine));
        EXPECT_EQ(window.strIDNum, QStringLiteral("260002"));
        EXPECT_EQ(labels(), (QStringList{QString::number(febrinilLine) + u' ', "FEBRINIL 500MG TABLET ", " 7 ", "2 "}));
        EXPECT_EQ(window.tabAdministered->TabCaption(0), QStringLiteral("Detailed Transaction of ( FEBRINIL 500MG TABLET )"));
        EXPECT_TRUE(window.fraUnusedMeds->isEnabled());
        EXPECT_EQ(focusName(), QStringLiteral("mshFlexList"));
        for (int c = 1; c <= 11; ++c) {
            EXPECT_EQ(window.mshFlexList->model().cell(Febrinil, c).fore, forms::vbColor(255)) << c;
            EXPECT_NE(window.mshFlexList->model().cell(Amoxiram, c).fore, forms::vbColor(255)) << c;
        }

        // Its issues, each under its request: dates re-shown to the second, less what came back.
        controls::FlexGrid *meds = window.mshflexMeds;
        EXPECT_TRUE(meds->isEnabled());
        EXPECT_EQ(column(meds, 1), (QStringList{"01/07/2026 04:00:00 PM", "01/08/2026 07:00:00 AM", "01/09/2026 07:00:00 AM"}));
        EXPECT_EQ(column(meds, 2), (QStringList{"FEBRINIL 500MG TABLET", "FEBRINIL 500MG TABLET", "FEBRINIL 500MG TABLET"}));
        EXPECT_EQ(column(meds, 4), (QStringList{"3", "2", "2"}));
        EXPECT_EQ(column(meds, 5), (QStringList{"2", "0", "0"}));
        EXPECT_EQ(column(meds, 6), (QStringList{"PH1", "PH2", "PH3"}));
        EXPECT_EQ(meds->ColWidth(1), 1800);
        EXPECT_EQ(meds->model().cell(1, 2).fore, forms::vbColor(255));

        // The first issue is chosen at once; another is chosen by a click.
        const struct {
            int row;
            const char *request;
            QStringList lines; // date | issued by | transaction | quantity
        } issues[] = {
            {1, "PH1", {"01/07/2026 04:00:00 PM|PH101|Issued|3"}},
            {2, "PH2", {"01/08/2026 07:00:00 AM|PH101|Issued|3", "01/09/2026 09:00:00 AM|PH101|Returned|1"}},
            {3, "PH3", {"01/09/2026 07:00:00 AM|PH101|Issued|3", "01/09/2026 11:00:00 AM|PH101|Issued|-1"}},
        };
        for (const auto &issue : issues) {
            SCOPED_TRACE(issue.request);
            if (issue.row > 1)
                test::clickCell(*meds, issue.row, 2);
            EXPECT_EQ(window.strTransRequestNum, QLatin1String(issue.request));
            QStringList shown;
            for (int r = 1; r < window.mshFlexTrans->Rows(); ++r)
                shown << QStringList{window.mshFlexTrans->TextMatrix(r, 1), window.mshFlexTrans->TextMatrix(r, 3),
                                     window.mshFlexTrans->TextMatrix(r, 6), window.mshFlexTrans->TextMatrix(r, 7)}
                             .join(u'|');
            EXPECT_EQ(shown, issue.lines);
            EXPECT_EQ(window.mshFlexTrans->TextMatrix(0, 7), QStringLiteral("Qty"));
            EXPECT_EQ(window.mshFlexTrans->ColWidth(1), 1800);
            for (int r = 1; r < meds->Rows(); ++r)
                EXPECT_EQ(meds->model().cell(r, 2).fore == forms::vbColor(255), r == issue.row) << r;
        }

        // The doses recorded on the line.
        controls::FlexGrid *details = window.mshflexDetails;
        ASSERT_EQ(details->Rows(), 3);
        EXPECT_EQ(cells(details, 1), (QStringList{"01/07/2026 08:10:00 PM", "01/07/2026 08:00:00 PM", "Santos, Maria", "1", "PH1"}));
        EXPECT_EQ(cells(details, 0), (QStringList{"Date/Time Entered", "Date/Time Administered", "Administered By", "Qty", ""}));

        // The other line: its issue is found by its charge slip; a new choice clears the last one's issues.
        choose(Amoxiram);
        EXPECT_EQ(labels(), (QStringList{QString::number(amoxiramLine) + u' ', "AMOXIRAM 500MG CAPSULE ", " 4 ", "0 "}));
        EXPECT_EQ(column(meds, 6), QStringList{"P900"});
        EXPECT_EQ(window.mshFlexTrans->TextMatrix(1, 6), QStringLiteral("Issued"));
        EXPECT_EQ(details->Rows(), 2);
        EXPECT_TRUE(details->TextMatrix(1, 1).isEmpty());
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
    EXPECT_FALSE(window.isLoaded());
}

TEST_F(AdministeredMeds, ALineWhoseIssuesAreGoneTakesNoDose)
{
    db.connection().execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockCard WHERE ItemID = '100003'"));
    show([&](Form &f) {
        choose(Amoxiram);
        EXPECT_EQ(window.mshFlexList->TextMatrix(Amoxiram, 4), QStringLiteral("0"));
        EXPECT_FALSE(window.mshflexMeds->isEnabled());
        EXPECT_FALSE(window.cmdOption[0]->isEnabled());
        EXPECT_EQ(window.mshflexMeds->TextMatrix(0, 1), QStringLiteral("Trans. Date"));
        EXPECT_EQ(window.mshFlexTrans->TextMatrix(0, 7), QStringLiteral("Quantity")); // still the empty layout
        EXPECT_EQ(window.mshFlexTrans->ColWidth(1), 2100);
        choose(Febrinil);
        EXPECT_TRUE(window.cmdOption[0]->isEnabled());
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
}

TEST_F(AdministeredMeds, ALinesOrderedDateIsTickedAndShown)
{
    hospitaldb::AdministeredMedsBuilder(db.connection())
        .correctLine(febrinilLine, 0, QDateTime(QDate(2026, 1, 7), QTime(15, 10)), QStringLiteral("1001"));
    show([&](Form &) {
        choose(Febrinil);
        EXPECT_EQ(window.chkOrder->Value(), 1);
        EXPECT_TRUE(window.dtpOrder->isEnabled());
        EXPECT_TRUE(window.cmdUpdate->isEnabled());
        EXPECT_EQ(window.dtpOrder->Value(), QDateTime(QDate(2026, 1, 7), QTime(15, 10)));
        EXPECT_EQ(window.dtpOrder->minimumDateTime(), QDateTime(QDate(2026, 1, 7), QTime(0, 0)));

        choose(Amoxiram);
        EXPECT_EQ(window.chkOrder->Value(), 0);
        EXPECT_FALSE(window.dtpOrder->isEnabled());
        EXPECT_FALSE(window.cmdUpdate->isEnabled());
        EXPECT_EQ(window.dtpOrder->Value(), QDateTime(QDate(2026, 1, 7), QTime(14, 30))); // the admission, when unticked
    });
}

struct DoseCase {
    const char *name;
    const char *typed;
    const char *shown;  // what the box holds after typing
    bool saved;
};

TEST_F(AdministeredMeds, ADoseIsRecordedWithinWhatIsLeftOfTheLine)
{
    // FEBRINIL: 7 posted, 2 given, 5 left. The box takes digits, "." and "/" only.
    const DoseCase cases[] = {
        {"AllThatIsLeft", "5", "5", true},     {"Half", "0.5", "0.5", true},    {"OneTooMany", "6", "6", false},
        {"Nothing", "0", "0", false},          {"Empty", "", "", false},        {"ASlashIsNoHalf", "1/2", "1/2", false},
        {"NorAFraction", "37/5", "37/5", false}, {"LettersDropped", "2a'b", "2", true},
    };
    for (const DoseCase &c : cases) {
        SCOPED_TRACE(c.name);
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseAdministeredMeds WHERE TransRequestNum = 'PH2'"));
        messages.clear();
        if (c.saved)
            logIn();
        QString typed;
        QStringList labelsAfter;
        show([&](Form &f) {
            choose(Febrinil);
            test::clickCell(*window.mshflexMeds, 2, 2); // the dose comes from PH2's issue
            window.dtpADM->setValue(QDateTime(QDate(2026, 1, 10), QTime(9, 15, 30)));
            test::typeInto(f, QStringLiteral("txtQuantity"), QLatin1String(c.typed));
            typed = window.txtQuantity->Text();
            test::click(f, QStringLiteral("cmdOption(0)"));
            labelsAfter = labels();
            if (!c.saved) {
                EXPECT_EQ(focusName(), QStringLiteral("txtQuantity"));
                EXPECT_EQ(window.txtQuantity->selectedText(), typed);
            }
        });
        EXPECT_EQ(typed, QLatin1String(c.shown));
        const QStringList recorded = doses();
        if (c.saved) {
            EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Administered medicines successfully recorded!")});
            EXPECT_EQ(messages.last().icon(), vbInformation);
            EXPECT_EQ(messages.last().title, appTitle()) << "no title of its own";
            ASSERT_EQ(recorded.size(), 3);
            EXPECT_EQ(recorded.last(), QStringLiteral("%1|PH2|%2|01/10 09:15:30|1001|1001").arg(febrinilLine).arg(QLatin1String(c.shown)));
            EXPECT_EQ(labelsAfter, (QStringList{"", "", "", ""})) << "the window opens again";
        } else {
            EXPECT_EQ(messages.prompts(), QStringList{InvalidQuantity});
            EXPECT_EQ(messages.last().title, Notification);
            EXPECT_EQ(recorded.size(), 2);
        }
    }
}

TEST_F(AdministeredMeds, ADoseBeforeAnyLineIsChosenIsRefused)
{
    show([&](Form &f) {
        test::typeInto(f, QStringLiteral("txtQuantity"), QStringLiteral("1"));
        test::click(f, QStringLiteral("cmdOption(0)"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{InvalidQuantity});
    EXPECT_EQ(doses().size(), 2);
}

TEST_F(AdministeredMeds, TheSignatureIsAskedUntilGivenOrDeclined)
{
    const QString question = QStringLiteral("You have entered invalid user information! \r\nAre you sure you want to save this transaction?");
    abandonLogIn();
    messages.answer(vbNo);
    show([&](Form &f) {
        choose(Febrinil);
        test::typeInto(f, QStringLiteral("txtQuantity"), QStringLiteral("1"));
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_EQ(window.txtQuantity->Text(), QStringLiteral("1")) << "declined: the entries stay";
        EXPECT_EQ(labels()[1], QStringLiteral("FEBRINIL 500MG TABLET "));

        messages.clear();
        abandonLogIn();
        messages.answer(vbYes);
        logIn();
        // A medicine issued meanwhile gets its line when the window opens again after the save.
        hospitaldb::InventoryBuilder(db.connection())
            .stockCardLine({QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("100010A"),
                            QDateTime(QDate(2026, 1, 10), QTime(9, 0)), QStringLiteral("P104"), 2, 14.5, QStringLiteral("PH101"),
                            QStringLiteral("20"), QStringLiteral("201"), QStringLiteral("PH")});
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_EQ(column(window.mshFlexList, 2),
                  (QStringList{"AMOXIRAM 500MG CAPSULE", "FEBRINIL 500MG TABLET", "FEBRINIL FORTE 650MG TABLET"}));
        EXPECT_EQ(window.mshFlexList->TextMatrix(Febrinil, 5), QStringLiteral("3"));
    });
    EXPECT_EQ(messages.prompts(), (QStringList{question, QStringLiteral("Administered medicines successfully recorded!")}));
    const QStringList recorded = doses();
    ASSERT_EQ(recorded.size(), 3);
    EXPECT_TRUE(recorded.last().endsWith(QStringLiteral("|1001|1001"))) << recorded.last().toStdString();
}

TEST_F(AdministeredMeds, TheTimeGivenCannotBeLaterThanTheServersClockAtOpening)
{
    show([&](Form &) {
        window.dtpADM->setValue(QDateTime(QDate(2026, 1, 10), QTime(11, 0)));
        EXPECT_EQ(window.dtpADM->Value(), QDateTime(QDate(2026, 1, 10), QTime(10, 0)));
    });
}

TEST_F(AdministeredMeds, TheTickBoxesOpenWhatTheyCorrect)
{
    show([&](Form &f) {
        const QColor red = forms::Colors::red(), blue = forms::Colors::blue();
        EXPECT_EQ(window.chkFromPx->palette().color(QPalette::WindowText), blue);
        test::click(f, QStringLiteral("chkFromPx"));
        EXPECT_TRUE(window.txtRecievedFromPx->isEnabled());
        EXPECT_TRUE(window.cmdUpdate->isEnabled());
        EXPECT_EQ(window.chkFromPx->palette().color(QPalette::WindowText), red);
        test::typeInto(f, QStringLiteral("txtRecievedFromPx"), QStringLiteral("3"));
        test::click(f, QStringLiteral("chkOrder"));
        EXPECT_TRUE(window.dtpOrder->isEnabled());
        EXPECT_EQ(window.dtpOrder->Value(), QDateTime(QDate(2026, 1, 7), QTime(14, 30)));
        test::click(f, QStringLiteral("chkFromPx"));
        EXPECT_FALSE(window.txtRecievedFromPx->isEnabled());
        EXPECT_EQ(window.txtRecievedFromPx->Text(), QStringLiteral("03")) << "unticking keeps the text";
        EXPECT_TRUE(window.cmdUpdate->isEnabled()) << "the order date is still ticked";
        test::click(f, QStringLiteral("chkOrder"));
        EXPECT_FALSE(window.dtpOrder->isEnabled());
        EXPECT_FALSE(window.cmdUpdate->isEnabled());
        EXPECT_EQ(window.chkOrder->palette().color(QPalette::WindowText), blue);
    });
}

struct UpdateCase {
    const char *name;
    const char *fromPatient; // typed after ticking; nullptr: not ticked
    bool ordered;
    int answer;              // to the order-date question
    QStringList messages;
    const char *stored;      // the line's quantity from the patient | order date | who
};

TEST_F(AdministeredMeds, ALineUpdateSendsTheQuantityFromThePatientAndTheOrderDate)
{
    const QString updated = QStringLiteral("Medicine : FEBRINIL 500MG TABLET Successfully Updated!");
    const QString sure = QStringLiteral("Are you sure you entered the correct Order Date of the Doctor?");
    const QString untouched = QStringLiteral("0|none|-");
    const UpdateCase cases[] = {
        {"FromThePatient", "3", false, 0, {updated}, "3|none|1001"},
        {"HalfATablet", "1.5", false, 0, {updated}, "1.5|none|1001"},
        {"OrderDate", nullptr, true, vbYes, {sure, updated}, "0|2026-01-08 09:30:00.000|1001"},
        {"Both", "2", true, vbYes, {sure, updated}, "2|2026-01-08 09:30:00.000|1001"},
        {"OrderDateNotSure", "2", true, vbNo, {sure}, "0|none|-"},
        {"NegativeIsNothing", "-2", false, 0, {updated}, "0|none|1001"},
        {"EmptyIsNothing", "", false, 0, {updated}, "0|none|1001"},
        {"ASlashIsRefused", "1/2", false, 0, {QStringLiteral("Invalid Qty. From Patient!")}, "0|none|-"},
        {"WordsAreRefused", "two", false, 0, {QStringLiteral("Invalid Qty. From Patient!")}, "0|none|-"},
    };
    for (const UpdateCase &c : cases) {
        SCOPED_TRACE(c.name);
        hospitaldb::AdministeredMedsBuilder(db.connection()).correctLine(febrinilLine, 0, std::nullopt, QString());
        db.connection().execute(QStringLiteral("UPDATE STATION..tbNursePatientMedicines SET UpdatedBy = NULL"));
        messages.clear();
        if (c.ordered)
            messages.answer(c.answer);
        const bool saves = QLatin1String(c.stored) != untouched;
        if (saves)
            logIn();
        bool updateAfter = true;
        QString focus;
        show([&](Form &f) {
            choose(Febrinil);
            if (c.fromPatient) {
                test::click(f, QStringLiteral("chkFromPx"));
                window.txtRecievedFromPx->setText(QString());
                test::typeInto(f, QStringLiteral("txtRecievedFromPx"), QLatin1String(c.fromPatient));
            }
            if (c.ordered) {
                test::click(f, QStringLiteral("chkOrder"));
                window.dtpOrder->setValue(QDateTime(QDate(2026, 1, 8), QTime(9, 30)));
            }
            test::click(f, QStringLiteral("cmdUpdate"));
            updateAfter = window.cmdUpdate->isEnabled();
            focus = focusName();
            if (saves) {
                EXPECT_EQ(labels(), (QStringList{"", "", "", ""}));
                EXPECT_FALSE(updateAfter);
            } else if (c.ordered) {
                EXPECT_EQ(focus, QStringLiteral("dtpOrder"));
                EXPECT_EQ(window.txtRecievedFromPx->Text(), QLatin1String(c.fromPatient)) << "kept as typed";
                EXPECT_EQ(window.chkOrder->Value(), 1);
            }
        });
        EXPECT_EQ(messages.prompts(), c.messages);
        if (c.ordered) {
            EXPECT_EQ(messages.shown().front().buttons, vbYesNo + vbCritical);
        }
        if (saves) {
            EXPECT_EQ(messages.last().title, QStringLiteral("Notification"));
        }
        EXPECT_EQ(lineRow(febrinilLine), QLatin1String(c.stored));
    }
}

TEST_F(AdministeredMeds, TheQuantityFromThePatientCountsInTheLinesQuantityNotInThePosted)
{
    hospitaldb::AdministeredMedsBuilder(db.connection()).correctLine(febrinilLine, 3, std::nullopt, QStringLiteral("1001"));
    show([&](Form &) {
        EXPECT_EQ(window.mshFlexList->TextMatrix(Febrinil, 4), QStringLiteral("10"));
        choose(Febrinil);
        EXPECT_EQ(window.txtRecievedFromPx->Text(), QStringLiteral("3"));
        EXPECT_EQ(window.lblMed[6]->Caption(), QStringLiteral(" 7 "));
    });
}

TEST_F(AdministeredMeds, AnUpdateBeforeAnyLineIsChosenSaysSoAndWritesNothing)
{
    show([&](Form &f) {
        test::click(f, QStringLiteral("chkFromPx"));
        test::typeInto(f, QStringLiteral("txtRecievedFromPx"), QStringLiteral("3"));
        ASSERT_TRUE(window.cmdUpdate->isEnabled());
        test::click(f, QStringLiteral("cmdUpdate")); // no signature is asked: a validation dialog would fail the test
    });
    EXPECT_EQ(messages.prompts(), QStringList{ChooseFirst});
    EXPECT_EQ(lineRow(febrinilLine), QStringLiteral("0|none|-"));
    EXPECT_EQ(lineRow(amoxiramLine), QStringLiteral("0|none|-"));
}

struct UnusedCase {
    const char *name;
    const char *typed;
    QString message; // empty for the success message
    int icon;
    const char *declared; // QuantityRec | HomeMeds of the line's stock-card line
    const char *boxAfter;
};

TEST_F(AdministeredMeds, TheUnusedQuantityIsDeclaredWithinWhatWasNotGiven)
{
    // FEBRINIL: 7, of which 2 given: at most 5.
    const QString tooMuch = QStringLiteral("Invalid quantity entered! It should be <= 5");
    const UnusedCase cases[] = {
        {"AllThatIsLeft", "5", {}, vbInformation, "5|1", ""},
        {"NoneGoesHome", "0", {}, vbInformation, "0|0", ""},
        {"Part", "2.5", {}, vbInformation, "2.5|1", ""},
        {"TooMuch", "6", tooMuch, vbInformation, "1|1", "1"},
        {"ASlashIsNoHalf", "1/2", tooMuch, vbInformation, "1|1", "1"},
        {"Empty", "", QStringLiteral("Please enter quantity of unused medicine(s)!"), vbCritical, "1|1", ""},
    };
    for (const UnusedCase &c : cases) {
        SCOPED_TRACE(c.name);
        hospitaldb::AdministeredMedsBuilder(db.connection()).declareUnused(febrinilLine, 1);
        messages.clear();
        QString boxAfter, shownFirst;
        bool opened = false;
        show([&](Form &f) {
            choose(Febrinil);
            test::click(f, QStringLiteral("chkUnusedEntry"));
            shownFirst = window.txtUnused->Text();
            EXPECT_EQ(focusName(), QStringLiteral("txtUnused"));
            window.txtUnused->setText(QString());
            test::typeInto(f, QStringLiteral("txtUnused"), QLatin1String(c.typed));
            test::click(f, QStringLiteral("cmdUpdateUnusedMeds"));
            boxAfter = window.txtUnused->Text();
            opened = !window.fraUnusedMeds->isEnabled() && labels()[1].isEmpty();
        });
        EXPECT_EQ(shownFirst, QStringLiteral("1"));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, c.message.isEmpty() ? QStringLiteral("Unused medicine(s) successfully saved!") : c.message);
        EXPECT_EQ(messages.last().icon(), c.icon);
        EXPECT_EQ(messages.last().title, QStringLiteral(""));
        EXPECT_FALSE(messages.last().title.isNull());
        EXPECT_EQ(declared(febrinilLine), QLatin1String(c.declared));
        EXPECT_EQ(opened, c.message.isEmpty());
        EXPECT_EQ(boxAfter, QLatin1String(c.boxAfter));
    }
    EXPECT_EQ(declared(amoxiramLine), QStringLiteral("0|0"));
}

TEST_F(AdministeredMeds, AnUnusedQuantityTypedForOneLineNeverLandsOnAnother)
{
    show([&](Form &f) {
        choose(Febrinil);
        test::click(f, QStringLiteral("chkUnusedEntry"));
        test::typeInto(f, QStringLiteral("txtUnused"), QStringLiteral("3"));
        choose(Amoxiram); // the box now speaks of this line
        EXPECT_EQ(window.txtUnused->Text(), QStringLiteral("0"));
        window.txtUnused->setText(QString());
        test::typeInto(f, QStringLiteral("txtUnused"), QStringLiteral("4"));
        // Moving through the list with the keys does not choose another line.
        test::pressKey(f, QStringLiteral("mshFlexList"), Qt::Key_Down);
        ASSERT_EQ(window.mshFlexList->Row(), Febrinil);
        test::click(f, QStringLiteral("cmdUpdateUnusedMeds"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Unused medicine(s) successfully saved!")});
    EXPECT_EQ(declared(amoxiramLine), QStringLiteral("4|1"));
    EXPECT_EQ(declared(febrinilLine), QStringLiteral("0|0"));
}

TEST_F(AdministeredMeds, AnUnusedQuantityWhoseStockCardLineIsGoneIsNotToldAsSaved)
{
    show([&](Form &f) {
        choose(Febrinil);
        test::click(f, QStringLiteral("chkUnusedEntry"));
        db.connection().execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET RefNum = 'P101X' WHERE RefNum = 'P101'"));
        test::typeInto(f, QStringLiteral("txtUnused"), QStringLiteral("2"));
        test::click(f, QStringLiteral("cmdUpdateUnusedMeds"));
        EXPECT_TRUE(window.fraUnusedMeds->isEnabled()) << "nothing saved: the entry stays";
    });
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().icon(), vbCritical);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The unused medicine(s) could not be saved")));
}

// Another terminal writes to the chosen line between the window's read and its write: the write checks
// the line again, writes nothing when it no longer holds, says what changed and shows the line anew.
TEST_F(AdministeredMeds, ADoseRecordedAtAnotherTerminalMeanwhileIsCountedBeforeThisOne)
{
    // FEBRINIL: 5 left when the nurse chooses it.
    struct Case {
        const char *name;
        double theirs;
        const char *mine;
        bool saved;
    };
    const Case cases[] = {{"StillCovered", 1, "4", true}, {"NoLongerCovered", 3, "5", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseAdministeredMeds WHERE TransRequestNum = 'PH2'"));
        messages.clear();
        logIn();
        QStringList labelsAfter;
        show([&](Form &f) {
            choose(Febrinil);
            test::clickCell(*window.mshflexMeds, 2, 2);
            window.dtpADM->setValue(QDateTime(QDate(2026, 1, 10), QTime(9, 45)));
            test::typeInto(f, QStringLiteral("txtQuantity"), QLatin1String(c.mine));
            theirDose(c.theirs);
            test::click(f, QStringLiteral("cmdOption(0)"));
            labelsAfter = labels();
        });
        const QStringList recorded = doses();
        if (c.saved) {
            EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Administered medicines successfully recorded!")});
            EXPECT_EQ(recorded.size(), 4);
            continue;
        }
        EXPECT_EQ(messages.prompts(),
                  QStringList{QStringLiteral("FEBRINIL 500MG TABLET: only 2 is left to give now; a dose was recorded at another terminal "
                                             "meanwhile (Cruz, Jose recorded 3 given at 01/10/2026 09:40:00 AM).\r\n"
                                             "Nothing was written; the window shows what is true now.")});
        EXPECT_EQ(messages.last().icon(), vbExclamation);
        ASSERT_EQ(recorded.size(), 3) << "only the other terminal's dose";
        EXPECT_TRUE(recorded.last().endsWith(QStringLiteral("|1002|1002")));
        EXPECT_EQ(labelsAfter, (QStringList{QString::number(febrinilLine) + u' ', QStringLiteral("FEBRINIL 500MG TABLET "),
                                            QStringLiteral(" 7 "), QStringLiteral("5 ")}))
            << "the line is shown again as it is now";
    }
}

// Another station's save holds the database past this one's wait: the signature is checked at once (a
// read waits for no writer), the dose waits and is not written, and the nurse is told in plain words,
// not with a run-time error; the window keeps the dose for another try.
TEST_F(AdministeredMeds, ADoseThatWaitsTooLongForAnotherStationIsNotWrittenAndSaysSo)
{
    auto other = db.openAnother();
    sharedConnection().setCommandTimeout(1);
    logIn();
    show([&](Form &f) {
        choose(Febrinil);
        test::clickCell(*window.mshflexMeds, 2, 2);
        test::typeInto(f, QStringLiteral("txtQuantity"), QStringLiteral("1"));
        db::Transaction theirs(*other);
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_EQ(window.txtQuantity->Text(), QStringLiteral("1"));
    });
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
    EXPECT_EQ(messages.prompts(), QStringList{db::LockConflictMessage});
    EXPECT_EQ(doses().size(), 2) << "nothing written";
}

// The window's opening writes the patient's medicine lines. Another station's save holds the database
// past that wait: the window does not open half-filled (no medicine listed, the dose's date never set,
// Save on); the nurse is told in plain words. Once the other station is done, it opens whole. A save
// whose reading afterwards fails closes the window in the same way.
TEST_F(AdministeredMeds, AnOpeningThatCannotWriteOrReadDoesNotOpenHalfFilled)
{
    auto other = db.openAnother();
    sharedConnection().setCommandTimeout(1);
    {
        db::Transaction theirs(*other);
        forms::runEvent([&] { window.ShowModal(); }); // as the chart menu's button opens it
    }
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(messages.prompts(), QStringList{db::LockConflictMessage});

    messages.clear();
    logIn();
    show([&](Form &f) {
        EXPECT_EQ(window.mshFlexList->Rows(), 3);
        choose(Febrinil);
        test::clickCell(*window.mshflexMeds, 2, 2);
        test::typeInto(f, QStringLiteral("txtQuantity"), QStringLiteral("1"));
        test::ProcedureStandIn unwritable(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"),
                                          [](db::Connection &, const QVariantList &) -> db::Recordset {
                                              throw Error(3146, QStringLiteral("The medicine lines could not be made."));
                                          });
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_FALSE(window.isLoaded()) << "the dose is written; the opening that would show it is not";
    });
    EXPECT_EQ(doses().size(), 3);
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Administered medicines successfully recorded!"),
                                               QStringLiteral("Run-time error '3146':\n\nThe medicine lines could not be made.")}));
}

TEST_F(AdministeredMeds, AnUnusedQuantityIsNotDeclaredOverAnotherTerminals)
{
    // FEBRINIL: 7, of which 2 given; the nurse means to declare 4.
    struct Case {
        const char *name;
        std::function<void()> theirs;
        const char *message;
        const char *declared;
    };
    const Case cases[] = {
        {"DeclaredMeanwhile", [&] { hospitaldb::AdministeredMedsBuilder(db.connection()).declareUnused(febrinilLine, 2); },
         "FEBRINIL 500MG TABLET: 2 was declared unused or going home at another terminal meanwhile.", "2|1"},
        {"GivenMeanwhile", [&] { theirDose(3); },
         "FEBRINIL 500MG TABLET: a dose was recorded at another terminal meanwhile; at most 2 may be declared now.", "0|0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        hospitaldb::AdministeredMedsBuilder(db.connection()).declareUnused(febrinilLine, 0);
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseAdministeredMeds WHERE TransRequestNum = 'PH2'"));
        messages.clear();
        QStringList labelsAfter;
        show([&](Form &f) {
            choose(Febrinil);
            test::click(f, QStringLiteral("chkUnusedEntry"));
            window.txtUnused->setText(QString());
            test::typeInto(f, QStringLiteral("txtUnused"), QStringLiteral("4"));
            c.theirs();
            test::click(f, QStringLiteral("cmdUpdateUnusedMeds"));
            labelsAfter = labels();
        });
        EXPECT_EQ(messages.prompts(), QStringList{QLatin1String(c.message) +
                                                  QStringLiteral("\r\nNothing was written; the window shows what is true now.")});
        EXPECT_EQ(declared(febrinilLine), QLatin1String(c.declared)) << "the other terminal's declaration stands";
        EXPECT_EQ(labelsAfter.value(1), QStringLiteral("FEBRINIL 500MG TABLET ")) << "the line is chosen again";
    }
}

TEST_F(AdministeredMeds, ALineCorrectedAtAnotherTerminalMeanwhileIsNotOverwritten)
{
    logIn();
    QString fromPatientAfter;
    show([&](Form &f) {
        choose(Febrinil);
        test::click(f, QStringLiteral("chkFromPx"));
        window.txtRecievedFromPx->setText(QString());
        test::typeInto(f, QStringLiteral("txtRecievedFromPx"), QStringLiteral("3"));
        hospitaldb::AdministeredMedsBuilder(db.connection()).correctLine(febrinilLine, 1, std::nullopt, QStringLiteral("1002"));
        test::click(f, QStringLiteral("cmdUpdate"));
        fromPatientAfter = window.txtRecievedFromPx->Text();
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("FEBRINIL 500MG TABLET: its quantity from the patient or its ordered date "
                                                             "was corrected at another terminal meanwhile.\r\n"
                                                             "Nothing was written; the window shows what is true now.")});
    EXPECT_EQ(lineRow(febrinilLine), QStringLiteral("1|none|1002"));
    EXPECT_EQ(fromPatientAfter, QStringLiteral("1")) << "the line as it is now";
}

// The sheet lists every dose given; a stay of many doses runs over pages, each naming the patient.
TEST_F(AdministeredMeds, TheMedicationSheetListsTheDosesOfEveryMedicine)
{
    db.build().setHospitalInfo(QStringLiteral("Company"), QStringLiteral("San Rafael Medical Center"));
    Load_HospitalInfo();
    manyDoses();
    test::PdfPrinter printer;
    QString caption, sheet;
    drivers.once(QStringLiteral("frmReportViewer"), [&](Form &f) {
        caption = f.Caption();
        static_cast<frmReportViewer &>(f).CRViewer1->PrintReport();
        sheet = printer.lastText();
        f.Unload();
    });
    show([&](Form &f) { test::click(f, QStringLiteral("cmdPrintMedsSheet")); });
    EXPECT_EQ(caption, QStringLiteral("Medication Sheet"));
    for (const char *text : {"San Rafael Medical Center", "MEDICATION SHEET", "FEBRINIL 500MG TABLET", "01/07/2026 08:00 PM",
                             "Santos, Maria Reyes", "AMOXIRAM 500MG CAPSULE", "01/09/2026 03:30 PM", "Cruz, Jose Bautista"})
        EXPECT_TRUE(sheet.contains(QLatin1String(text))) << text << "\n" << sheet.toStdString();
    const QStringList pages = sheet.split(u'\f', Qt::SkipEmptyParts);
    EXPECT_GT(pages.size(), 1);
    for (const QString &page : pages)
        for (const char *text : {"Patient: Reyes, Maria Lopez", "Admission #: 260002"})
            EXPECT_TRUE(page.contains(QLatin1String(text))) << text << "\n" << page.toStdString();
    EXPECT_TRUE(messages.shown().empty());
}

// A screen reader reads a sheet of several pages page by page, each as it prints: the first page's lines
// top to bottom; Next Page, pressed by keys, and the document tells the second page and reads its lines.
TEST_F(AdministeredMeds, AScreenReaderReadsTheSheetPageByPage)
{
    manyDoses();
    test::PdfPrinter printer;
    std::vector<QStringList> heard;
    std::vector<QStringList> printed;
    QStringList told; // what the reader says in turn: the page the document tells, the name of each Tab stop
    drivers.once(QStringLiteral("frmReportViewer"), [&](Form &f) {
        test::activate(f);
        reports::ReportViewer &viewer = *static_cast<frmReportViewer &>(f).CRViewer1;
        QAccessibleInterface *sheet = test::focusedInterface(f.window());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->role(), QAccessible::Document);
        EXPECT_EQ(sheet->text(QAccessible::Name), QStringLiteral("MEDICATION SHEET"));
        heard.push_back(test::readAloud(sheet));
        told << sheet->text(QAccessible::Description);
        auto *next = viewer.findChild<QToolButton *>(QStringLiteral("cmdNextPage"));
        while (test::focusedControl() != next && told.size() < 12) {
            QTest::keyClick(test::focusedControl(), Qt::Key_Tab);
            told << forms::accessibleNameOf(test::focusedControl());
        }
        QTest::keyClick(next, Qt::Key_Space);
        heard.push_back(test::readAloud(sheet));
        told << sheet->text(QAccessible::Description);
        viewer.PrintReport();
        printed = test::printedPages(printer.lastText());
        f.Unload();
    });
    show([&](Form &f) { test::click(f, QStringLiteral("cmdPrintMedsSheet")); });
    ASSERT_GE(printed.size(), 2u);
    const QString pages = QString::number(printed.size());
    EXPECT_EQ(told.join(u'|'), QStringLiteral("Page 1 of %1|Print Report|First Page|Previous Page|Next Page|Page 2 of %1").arg(pages));
    ASSERT_EQ(heard.size(), 2u);
    for (size_t page = 0; page < 2; ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_EQ(heard[page].join(u'\n').toStdString(), printed[page].join(u'\n').toStdString());
        EXPECT_TRUE(heard[page].join(u'\n').contains(QStringLiteral("Patient: Reyes, Maria Lopez")));
    }
    // Each page reads its own doses: the second half hour of the stay on the first page only.
    const QString early = QStringLiteral("01/08/2026 12:30 AM 1 Cruz, Jose Bautista (1002) 01/08/2026 12:31 AM P900");
    EXPECT_TRUE(heard[0].contains(early)) << heard[0].join(u'\n').toStdString();
    EXPECT_FALSE(heard[1].join(u'\n').contains(QStringLiteral("01/08/2026 12:30 AM")));
}

TEST_F(AdministeredMeds, TheApostropheIsDroppedEverywhere)
{
    show([&](Form &f) {
        test::click(f, QStringLiteral("chkFromPx"));
        window.txtRecievedFromPx->setText(QString());
        test::typeInto(f, QStringLiteral("txtRecievedFromPx"), QStringLiteral("2'"));
        EXPECT_EQ(window.txtRecievedFromPx->Text(), QStringLiteral("2"));
    });
}

} // namespace
} // namespace caretide
