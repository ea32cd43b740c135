// The room board and its status update: the station's rooms, the dialog of the current room, the status
// written by its ID, rooms without free beds, a station without rooms.
#include "MainWindowFixture.h"

#include "hospitaldb/demo/ChartMenuRows.h"
#include "mainwindow/frmRoomStatus.h"
#include "mainwindow/frmUpdateRoom.h"

namespace caretide {
namespace {

using forms::Form;

class RoomBoard : public test::MainWindowTest {
protected:
    frmRoomStatus &board = frmRoomStatus::instance();
    frmUpdateRoom &dialog = frmUpdateRoom::instance();

    // Collects grid row r from column 1 through the last column, so column 0 is skipped but hidden
    // column 10 is kept. With 11 columns this gives 10 cells: index 6 is the Status column and
    // index 9 is the hidden status ID.
    QStringList row(int r)
    {
        QStringList cells;
        for (int c = 1; c < board.mshFlexRooms->Cols(); ++c)
            cells << board.mshFlexRooms->TextMatrix(r, c);
        return cells;
    }
    QVariant storedStatus(const QString &room)
    {
        // Reads room's RoomStatusID directly from the database, bypassing the board. The result is
        // kept as a QVariant, so a NULL status can be told apart from a number in the status
        // cases.
        return db.connection().execute(QStringLiteral("SELECT RoomStatusID FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?"), {room}).value(0);
    }
    // Returns the combo's entries in list order. The order matters because setListIndex picks an
    // entry by position, not by status ID.
    QStringList statusList()
    {
        QStringList entries;
        for (int i = 0; i < dialog.cboStatus->ListCount(); ++i)
            entries << dialog.cboStatus->List(i);
        return entries;
    }
    // Captions of the dialog's description labels, in array order; the first test expects each to
    // begin with a space.
    QStringList labels()
    {
        QStringList shown;
        for (auto *label : dialog.lblDescription)
            shown << label->Caption();
        return shown;
    }
};

TEST_F(RoomBoard, ShowsTheStationsRoomsUpdatesOneAndShowsItsNewStatus)
{
    QStringList before, dialogLabels, entries, after;
    QString chosen;
    bool updatable = false;
    // The board callback runs once the board is shown. The dialog callback inside it must be armed
    // before the double-click, because the dialog opens modally from that click and is driven only
    // through its callback.
    drivers.once(board.name(), [&](Form &f) {
        const controls::FlexGrid &grid = *board.mshFlexRooms;
        EXPECT_EQ(grid.Rows(), 3);
        EXPECT_EQ(grid.Cols(), 11);
        // The two outer columns must not be visible: either hidden or at most one unit wide.
        for (int c : {0, 10})
            EXPECT_TRUE(grid.isColumnHidden(c) || grid.ColWidth(c) <= 1) << c;
        QStringList headings;
        for (int c = 1; c < 10; ++c)
            headings << grid.TextMatrix(0, c);
        EXPECT_EQ(headings, (QStringList{QString(), QStringLiteral("Room #"), QStringLiteral("Station"), QStringLiteral("Capacity"),
                                         QStringLiteral("Beds Left"), QStringLiteral("Rm. Rate"), QStringLiteral("Status"),
                                         QStringLiteral("Accomodation"), QStringLiteral("Amenities")}));
        // Snapshot of both data rows before any change, 10 cells each; the last cell of each is
        // the hidden status ID.
        before = row(1) + row(2);

        drivers.once(dialog.name(), [&](Form &d) {
            dialogLabels = labels();
            entries = statusList();
            chosen = dialog.cboStatus->Text();
            updatable = dialog.cmdOption->isEnabled() && dialog.cboStatus->isEnabled();
            // Index 2 is the third entry, UNDER REPAIR. The test expects ID 3 stored for room 202
            // and the hidden column of its row to read "3".
            dialog.cboStatus->setListIndex(2);
            test::click(d, QStringLiteral("cmdOption"));
        });
        // Row 2, column 2 is room 202's "Room #" cell. The dialog is modal, so its callback
        // finishes before the next line reads the row as refreshed after the update.
        test::doubleClickCell(*board.mshFlexRooms, 2, 2);
        after = row(2);
        // imgLegend(1) is the Exit picture; clicking it ends the board's modal loop, and ShowModal
        // returns.
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    board.ShowModal();

    EXPECT_EQ(before, (QStringList{QStringLiteral("A"), QStringLiteral("201"), QStringLiteral("MED2"), QStringLiteral("6"),
                                   QStringLiteral("4"), QStringLiteral("800.00"), QStringLiteral("AVAILABLE"), QStringLiteral("Ward"),
                                   QStringLiteral("Shared toilet, electric fan"), QStringLiteral("1"),
                                   QStringLiteral("B"), QStringLiteral("202"), QStringLiteral("MED2"), QStringLiteral("2"),
                                   QStringLiteral("1"), QStringLiteral("1800.00"), QStringLiteral("AVAILABLE"), QStringLiteral("Semi-Private"),
                                   QStringLiteral("Air-conditioned, cable TV"), QStringLiteral("1")}));
    // The dialog shows the clicked row's room, station, capacity, beds left and accommodation,
    // each with a leading space.
    EXPECT_EQ(dialogLabels, (QStringList{QStringLiteral(" 202"), QStringLiteral(" MED2"), QStringLiteral(" 2"),
                                         QStringLiteral(" 1"), QStringLiteral(" Semi-Private")}));
    EXPECT_EQ(entries, (QStringList{QStringLiteral("AVAILABLE"), QStringLiteral("FOR CLEANING"), QStringLiteral("UNDER REPAIR"),
                                    QStringLiteral("RESERVED"), QStringLiteral("CLOSED")}));
    EXPECT_EQ(chosen, QStringLiteral("AVAILABLE"));
    EXPECT_TRUE(updatable);
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Room Status Successfully Updated!")});
    EXPECT_EQ(messages.last().icon(), vbInformation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    EXPECT_EQ(storedStatus(QStringLiteral("202")).toInt(), 3);
    EXPECT_EQ(after.value(6), QStringLiteral("UNDER REPAIR"));
    EXPECT_EQ(after.value(9), QStringLiteral("3"));
    // After Exit, neither form stays loaded.
    EXPECT_FALSE(board.isLoaded());
    EXPECT_FALSE(dialog.isLoaded());
}

TEST_F(RoomBoard, EnterOpensTheCurrentRoomAndTheExitPictureWritesNothing)
{
    int boardLoads = 0;
    drivers.once(board.name(), [&](Form &f) {
        // Making room 201's row current lets Return open its dialog without a double-click.
        board.mshFlexRooms->setRow(1);
        drivers.once(dialog.name(), [&](Form &d) {
            EXPECT_EQ(dialog.lblDescription[0]->Caption(), QStringLiteral(" 201"));
            // CLOSED is chosen but never confirmed; leaving by the Exit picture must keep room 201
            // at status 1.
            dialog.cboStatus->setListIndex(4);
            board.mshFlexRooms->setTextMatrix(1, 1, QStringLiteral("marked")); // gone when the board loads again
            test::click(d, QStringLiteral("imgLegend(1)"));
        });
        test::pressKey(f, QStringLiteral("mshFlexRooms"), Qt::Key_Return);
        // The cell was overwritten while the dialog was open. Reading "A" again shows the board
        // refilled its grid after the dialog closed, and only then is boardLoads 1.
        boardLoads = board.mshFlexRooms->TextMatrix(1, 1) == QLatin1String("A");
        // Only the Exit picture closes the board.
        board.window()->close();
        // Closing the window this way leaves the board loaded; the modal loop still needs the Exit
        // picture below.
        EXPECT_TRUE(board.isLoaded());
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    board.ShowModal();
    EXPECT_EQ(boardLoads, 1);
    EXPECT_EQ(storedStatus(QStringLiteral("201")).toInt(), 1);
    EXPECT_TRUE(messages.shown().empty());
}

// Each case stores a Beds value for room 202 and states whether the dialog must allow an update.
// Only 2 beds, one of them free, allows it; 1, 0 and NULL do not.
struct BedsCase {
    const char *name;
    QVariant beds; // of room 202, where one patient lies
    bool updatable;
};
// googletest calls PrintTo to show the parameter; printing only the case name keeps failure
// messages short.
void PrintTo(const BedsCase &c, std::ostream *os) { *os << c.name; }

class RoomBeds : public RoomBoard, public ::testing::WithParamInterface<BedsCase> {};

TEST_P(RoomBeds, OnlyARoomWithFreeBedsCanBeChanged)
{
    const BedsCase &c = GetParam();
    db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET Beds = ? WHERE RoomID = '202'"), {c.beds});
    // Starts as the opposite of the expected result, so the final check fails if the dialog
    // callback never runs.
    bool enabled = !c.updatable;
    drivers.once(board.name(), [&](Form &f) {
        drivers.once(dialog.name(), [&](Form &d) {
            enabled = dialog.cmdOption->isEnabled();
            // The status combo and the Update button must be enabled or disabled together.
            EXPECT_EQ(dialog.cboStatus->isEnabled(), enabled);
            test::click(d, QStringLiteral("imgLegend(1)"));
        });
        test::doubleClickCell(*board.mshFlexRooms, 2, 2);
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    board.ShowModal();
    EXPECT_EQ(enabled, c.updatable);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoomBeds,
                         ::testing::Values(BedsCase{"oneFree", 2, true}, BedsCase{"full", 1, false},
                                           BedsCase{"overfull", 0, false}, BedsCase{"unknown", QVariant(), false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The list shows the statuses by name; what is written is the ID of the one chosen, also when the IDs
// do not run 1, 2, 3 without gaps.
struct StatusCase {
    const char *name;
    QVariant roomStatus;  // of room 201 before
    QString shownChosen;  // the entry chosen when the dialog opens
    int choose;           // the entry the nurse chooses, -1 for none
    QVariant written;     // the room's status afterwards
    QStringList prompts;
};
void PrintTo(const StatusCase &c, std::ostream *os) { *os << c.name; }

class RoomStatuses : public RoomBoard, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(RoomStatuses, WritesTheStatusChosenByItsID)
{
    const StatusCase &c = GetParam();
    hospitaldb::ChartMenuBuilder build(db.connection());
    // Removing status 4 and adding status 9 leaves IDs 1, 2, 3, 5, 9 for five entries. List index
    // 3 is then CLOSED with ID 5, and index 4 is ISOLATION with ID 9, so position and ID differ.
    db.connection().execute(QStringLiteral("DELETE FROM BUILD_FILE..tbcoRoomStatus WHERE StatusID = 4"));
    build.roomStatus(9, QStringLiteral("ISOLATION"));
    // Sets room 201's status to the case's value, which may be NULL.
    build.roomState(QStringLiteral("201"), c.roomStatus);
    drivers.once(board.name(), [&](Form &f) {
        drivers.once(dialog.name(), [&](Form &d) {
            EXPECT_EQ(statusList(), (QStringList{QStringLiteral("AVAILABLE"), QStringLiteral("FOR CLEANING"), QStringLiteral("UNDER REPAIR"),
                                                 QStringLiteral("CLOSED"), QStringLiteral("ISOLATION")}));
            EXPECT_EQ(dialog.cboStatus->Text(), c.shownChosen);
            // With -1 nothing is picked, so Update writes whatever the dialog preselected, or
            // prompts if the combo is empty.
            if (c.choose >= 0)
                dialog.cboStatus->setListIndex(c.choose);
            test::click(d, QStringLiteral("cmdOption"));
            // If Update only prompted and left the dialog open, the Exit picture closes it so the
            // board's modal loop can end.
            if (d.isLoaded())
                test::click(d, QStringLiteral("imgLegend(1)"));
        });
        // Row 1, column 2 is room 201's "Room #" cell.
        test::doubleClickCell(*board.mshFlexRooms, 1, 2);
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    board.ShowModal();
    EXPECT_EQ(storedStatus(QStringLiteral("201")), c.written);
    EXPECT_EQ(messages.prompts(), c.prompts);
}

const QStringList Updated{QStringLiteral("Room Status Successfully Updated!")};

// Status 4 is no longer in the list, so the combo opens empty and Update prompts, leaving 4
// stored. A NULL status behaves the same way and stays NULL.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomStatuses,
    ::testing::Values(StatusCase{"thirdEntryIsStatus3", 1, QStringLiteral("AVAILABLE"), 2, 3, Updated},
                      StatusCase{"entryAfterTheGap", 1, QStringLiteral("AVAILABLE"), 3, 5, Updated},
                      StatusCase{"lastEntryIsStatus9", 1, QStringLiteral("AVAILABLE"), 4, 9, Updated},
                      StatusCase{"theRoomsOwnStatusAfterTheGap", 9, QStringLiteral("ISOLATION"), -1, 9, Updated},
                      StatusCase{"aStatusTheListLacksChoosesNone", 4, QString(), -1, 4,
                                 {QStringLiteral("Please choose the room's status.")}},
                      StatusCase{"noStatusAtAll", QVariant(), QString(), -1, QVariant(), {QStringLiteral("Please choose the room's status.")}}),
    [](const auto &info) { return std::string(info.param.name); });

// Between the dialog's filling and Update, another station changes the room's status, or a patient takes
// its last free bed: nothing is written, the nurse is told, and the dialog shows the room as it is now;
// an Update then writes over what is stored now.
TEST_F(RoomBoard, ARoomChangedAtAnotherStationMeanwhileIsNotWrittenOver)
{
    // Each case names SQL run on the second connection between the dialog's filling and Update. It
    // also gives the status expected right after the first Update, and what the dialog shows when
    // read anew.
    const struct {
        const char *name;
        const char *meanwhile;
        QVariant status; // room 202's after their change
        const char *shown;
        bool updatable; // the dialog, read anew
    } cases[] = {
        {"statusChanged", "UPDATE BUILD_FILE..tbCoRoom SET RoomStatusID = 3 WHERE RoomID = '202'", 3, "UNDER REPAIR", true},
        {"lastBedTaken", "UPDATE BUILD_FILE..tbCoRoom SET Beds = 1 WHERE RoomID = '202'", 1, "AVAILABLE", false},
    };
    // A second connection stands for the other station, so its change is made outside the board's
    // own connection.
    auto other = db.openAnother();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The same fixture runs both cases, so messages from the first case are cleared before the
        // second.
        messages.clear();
        QString shown;
        bool updatable = !c.updatable;
        drivers.once(board.name(), [&](Form &f) {
            drivers.once(dialog.name(), [&](Form &d) {
                // FOR CLEANING has ID 2; in the statusChanged case the second Update must store 2
                // over the other station's 3.
                dialog.cboStatus->setListIndex(1); // FOR CLEANING
                other->execute(QLatin1String(c.meanwhile));
                test::click(d, QStringLiteral("cmdOption"));
                ASSERT_TRUE(d.isLoaded());
                // The stored status still equals the other station's value, which shows the first
                // Update wrote nothing.
                EXPECT_EQ(storedStatus(QStringLiteral("202")), c.status) << "nothing written";
                shown = dialog.cboStatus->Text();
                updatable = dialog.cmdOption->isEnabled();
                // In lastBedTaken, Beds = 1 with one patient leaves no free bed, so the re-read
                // dialog disables Update and the Exit picture is used instead.
                if (updatable) {
                    dialog.cboStatus->setListIndex(1);
                    test::click(d, QStringLiteral("cmdOption"));
                } else {
                    test::click(d, QStringLiteral("imgLegend(1)"));
                }
            });
            test::doubleClickCell(*board.mshFlexRooms, 2, 2);
            test::click(f, QStringLiteral("imgLegend(1)"));
        });
        board.ShowModal();
        QStringList prompts{QStringLiteral("Room 202 was changed at another terminal meanwhile.\r\n"
                                           "Nothing was written; the window shows what is true now.")};
        if (c.updatable)
            prompts << QStringLiteral("Room Status Successfully Updated!");
        EXPECT_EQ(messages.prompts(), prompts);
        EXPECT_EQ(shown, QLatin1String(c.shown)) << "read anew";
        EXPECT_EQ(updatable, c.updatable);
        // statusChanged ends with 2 written over their 3; lastBedTaken keeps the other station's
        // 1.
        EXPECT_EQ(storedStatus(QStringLiteral("202")), c.updatable ? QVariant(2) : c.status) << "written again over theirs";
        // Restores room 202 to status 1 with 2 beds, so the next case starts from the same state
        // as the first.
        other->execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomStatusID = 1, Beds = 2 WHERE RoomID = '202'"));
    }
}

TEST_F(RoomBoard, AStationWithoutRoomsShowsAnEmptyDisabledBoard)
{
    // The station ID chosen here decides which rooms the board loads; this station has none.
    strStationID = QStringLiteral("NOROOMS");
    drivers.once(board.name(), [&](Form &f) {
        EXPECT_FALSE(board.mshFlexRooms->isEnabled());
        // Empty station: only the heading row and one blank data row, with the grid disabled.
        EXPECT_EQ(board.mshFlexRooms->Rows(), 2);
        EXPECT_EQ(board.mshFlexRooms->TextMatrix(0, 2), QStringLiteral("Room #"));
        EXPECT_EQ(board.mshFlexRooms->TextMatrix(1, 2), QString());
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    board.ShowModal();
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RoomBoard, F4ShowsTheBoardOfTheStationOverTheChart)
{
    // Admission 260004 is opened first; F4 in its chart then opens the board for the chart's
    // station.
    openChart(QStringLiteral("260004"));
    QString room;
    drivers.once(board.name(), [&](Form &f) {
        // frmRoomStatus::RoomID names the room column; row 2 is expected to hold 202.
        room = board.mshFlexRooms->TextMatrix(2, frmRoomStatus::RoomID);
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_F4);
    EXPECT_EQ(room, QStringLiteral("202"));
}

} // namespace
} // namespace caretide
