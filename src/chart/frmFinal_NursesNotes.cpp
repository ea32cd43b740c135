// The nurses'-notes tab: a new note on the page "Notes Entry", and on "Past Notes" the admission's notes,
// which the nurse reads, prints, and corrects when she wrote them.
#include "mainwindow/frmFinal.h"

#include "chart/nursesnotes_data.h"
#include "common/WriteOverLoaded.h"
#include "common/ControlsAsBuilt.h"
#include "common/SavedText.h"
#include "components/WardLogon/SignOn.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

namespace {

enum NotesButton { SaveNote = 0, EditNote = 1, UpdateNote = 2 };

// The past notes' columns: heading and width; column 5 holds the note's number, hidden.
struct NotesColumn {
    const char *heading;
    int width;
};
constexpr NotesColumn notesColumns[] = {{"", 1}, {"Date / Time", 1700}, {"Day Shift", 1000}, {"Entered By", 2500},
                                        {"User ID", 1000}, {"", 0}};

QString noteMoment(const controls::DTPicker *date, const controls::DTPicker *time)
{
    return Format(date->Value(), QStringLiteral("mm/dd/yyyy")) + Format(time->Value(), QStringLiteral(" hh:mm:ss AM/PM"));
}

// Opens the chosen past note's fields for a correction, or closes them again.
void openPastNote(frmFinal &main, bool open)
{
    main.dtpNotes[2]->setEnabled(open);
    main.dtpNotes[3]->setEnabled(open);
    main.cboShift[1]->setEnabled(open);
    main.txtPrevNotes->setEnabled(open);
    main.txtPrevNotes->setLocked(!open);
}

// A note longer than the table keeps is refused with a message, so nothing is cut on its way in.
bool refusedAsTooLong(controls::TextArea *box)
{
    return caretide::refusedAsTooLong({{QStringLiteral("Notes"), box->Text(), column::NurseNotes, box->widget()}});
}

} // namespace

// ---- The tab's controls ----

void frmFinal::buildNursesNotesTab(QWidget *page)
{
    add(SSNotebookNotes, QStringLiteral("SSNotebookNotes"), page);
    forms::placeTwips(SSNotebookNotes, 120, 120, TabsWidth - 360, 7740);
    QWidget *entry = SSNotebookNotes->addPage(QStringLiteral("Notes Entry"));
    QWidget *past = SSNotebookNotes->addPage(QStringLiteral("Past Notes"));

    // The date, time and shift of a note, in a row: (0) and (1) of a new note, (2) and (3) of a past one.
    const auto whenAndShift = [this](QWidget *parent, int first, int shift, int left, int top, int shiftLeft, int shiftTop) {
        const char *captions[] = {"Date :", "Time :"};
        for (int i = 0; i < 2; ++i) {
            addLabel(parent, QLatin1String(captions[i]), left + i * 2700, top + 30, 600);
            addAt(dtpNotes, first + i, QStringLiteral("dtpNotes"), parent);
            controls::DTPicker *picker = dtpNotes[static_cast<size_t>(first + i)];
            if (i == 0)
                picker->showDate();
            else
                picker->showTime();
            forms::placeTwips(picker, left + 600 + i * 2700, top, 1920, 315);
        }
        addLabel(parent, QStringLiteral("Shift :"), shiftLeft, shiftTop + 30, 600);
        addAt(cboShift, shift, QStringLiteral("cboShift"), parent);
        controls::ComboBox *box = cboShift[static_cast<size_t>(shift)];
        box->setEditable(true);
        box->setMaxLength(column::NurseNoteShift);
        for (const char *s : NurseShifts)
            box->AddItem(QLatin1String(s));
        // A past note's shift shows once a note is chosen.
        box->setText(shift == 0 ? QLatin1String(NurseShifts[0]) : QString());
        forms::placeTwips(box, shiftLeft + 600, shiftTop, 1560, 315);
    };

    // The two pages' fields read alike; a screen reader tells them apart by the note they belong to.
    const auto nameFields = [this](int first, int shift, controls::TextArea *text, const QString &which) {
        dtpNotes[static_cast<size_t>(first)]->setAccessibleName(QStringLiteral("Date of the ") + which);
        dtpNotes[static_cast<size_t>(first + 1)]->setAccessibleName(QStringLiteral("Time of the ") + which);
        cboShift[static_cast<size_t>(shift)]->setAccessibleName(QStringLiteral("Shift of the ") + which);
        text->setAccessibleName(QStringLiteral("Text of the ") + which);
    };

    whenAndShift(entry, 0, 0, 240, 210, 5640, 210);
    addLabel(entry, QStringLiteral("Notes...."), 240, 720, 1500);
    add(txtNotesEntry, QStringLiteral("txtNotesEntry"), entry);
    txtNotesEntry->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    forms::placeTwips(txtNotesEntry, 240, 990, TabsWidth - 960, 5700);
    txtNotesEntry->Change = [this] { cmdSaveNotes[SaveNote]->setEnabled(true); };

    add(mshflexPrevNotes, QStringLiteral("mshflexPrevNotes"), past);
    forms::placeTwips(mshflexPrevNotes, 120, 120, 6600, 6960);
    mshflexPrevNotes->setSelectionMode(controls::flexSelectionByRow);
    mshflexPrevNotes->Click = [this] { mshflexPrevNotes_Click(); };
    // The note a click chose: it could otherwise be corrected or printed from another patient's chart.
    ControlsAsBuilt::holdsValue(mshflexPrevNotes, [this] {
        m_shownNoteNumber.clear();
        m_shownNoteWriter.clear();
        m_shownNote.reset();
    });
    constexpr int right = 6900;
    addLabel(past, QStringLiteral("Entered By:"), right, 150, 1200);
    addAt(lblInfo, 13, QStringLiteral("lblInfo"), past);
    lblInfo[13]->setBorder(true);
    lblInfo[13]->setBackColor(forms::Colors::white());
    forms::placeTwips(lblInfo[13], right + 1200, 120, 4800, 315);
    whenAndShift(past, 2, 1, right, 540, right, 960);
    addLabel(past, QStringLiteral("Notes...."), right, 1410, 1500);
    add(txtPrevNotes, QStringLiteral("txtPrevNotes"), past);
    txtPrevNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    forms::placeTwips(txtPrevNotes, right, 1680, 6000, 4920);
    openPastNote(*this, false);
    nameFields(0, 0, txtNotesEntry, QStringLiteral("new note"));
    nameFields(2, 1, txtPrevNotes, QStringLiteral("chosen note"));

    const char *captions[] = {"Save", "Edit", "Update"};
    for (int i = 0; i < 3; ++i) {
        addAt(cmdSaveNotes, i, QStringLiteral("cmdSaveNotes"), i == SaveNote ? entry : past);
        cmdSaveNotes[static_cast<size_t>(i)]->setCaption(QLatin1String(captions[i]));
        cmdSaveNotes[static_cast<size_t>(i)]->setEnabled(false);
        cmdSaveNotes[static_cast<size_t>(i)]->Click = [this, i] { cmdSaveNotes_Click(i); };
    }
    forms::placeTwips(cmdSaveNotes[SaveNote], TabsWidth - 2100, 6840, 1380, 420);
    add(cmdNotesPrint, QStringLiteral("cmdNotesPrint"), past);
    cmdNotesPrint->setCaption(QStringLiteral("Print"));
    cmdNotesPrint->setEnabled(false);
    cmdNotesPrint->Click = [this] { cmdNotesPrint_Click(); };
    add(cmdPrintAll, QStringLiteral("cmdPrintAll"), past);
    cmdPrintAll->setCaption(QStringLiteral("Print All"));
    cmdPrintAll->Click = [this] { cmdPrintAll_Click(); };
    controls::CommandButton *pastButtons[] = {cmdSaveNotes[EditNote], cmdSaveNotes[UpdateNote], cmdNotesPrint, cmdPrintAll};
    for (int i = 0; i < 4; ++i)
        forms::placeTwips(pastButtons[i], right + i * 1500, 6720, 1380, 420);

    add(cmdNotesExit, QStringLiteral("cmdNotesExit"), page);
    cmdNotesExit->setCaption(QStringLiteral("Close"));
    forms::placeTwips(cmdNotesExit, TabsWidth - 1740, 7980, 1380, 420);
    cmdNotesExit->Click = [this] { cmdNotesExit_Click(); };
}

// ---- Loading the tab ----

void frmFinal::Load_NursesNotes()
{
    Get_ServerDate();
    const QDate today = dtServerDate.date();
    controls::DTPicker *date = dtpNotes[0];
    date->setMinDate(CDate(txtDateAdmitted->Text()).date());
    date->setMaxDate(today);
    date->setDate(today);
    dtpNotes[1]->setTime(dtServerDate.time());
    // A note corrected is dated no later than a new one: it tells when the note was given.
    dtpNotes[2]->setMaxDate(today);
    cmdSaveNotes[EditNote]->setEnabled(false);
    cboShift[0]->setText(defaultShift(dtServerDate));

    controls::FlexGrid &grid = *mshflexPrevNotes;
    grid.Clear();
    grid.setCols(6);
    grid.setRows(2);
    const db::Recordset notes = nurseNotesOf(loadedChart().idNum);
    if (notes.eof()) {
        grid.setEnabled(false);
    } else {
        grid.setEnabled(true);
        grid.setDataSource(notes);
    }
    for (int c = 0; c < 6; ++c) {
        grid.setColWidth(c, notesColumns[c].width);
        grid.setTextMatrix(0, c, QLatin1String(notesColumns[c].heading));
    }
    txtNotesEntry->SetFocus();
}

// ---- The buttons ----

void frmFinal::cmdSaveNotes_Click(int Index)
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    switch (Index) {
    case SaveNote:
        Save_NursesNotes(*chart);
        break;
    case EditNote:
        Edit_NursesNotes();
        break;
    default:
        Update_NursesNotes(*chart);
        break;
    }
}

void frmFinal::Save_NursesNotes(const ChartToWrite &chart)
{
    if (txtNotesEntry->Text().isEmpty()) {
        MsgBox(QStringLiteral("No Data to Save?"));
        cmdSaveNotes[SaveNote]->setEnabled(false);
        return;
    }
    if (refusedAsTooLong(txtNotesEntry))
        return;
    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to save this Nurses Notes?")))
        return;
    Get_ServerDate();

    cmdSaveNotes[SaveNote]->setEnabled(false);
    try {
        saveNurseNote(chart, {noteMoment(dtpNotes[0], dtpNotes[1]), txtNotesEntry->Text(), cboShift[0]->Text(), strValidUserID,
                              strStationID});
    } catch (const ChangedMeanwhile &change) {
        cmdSaveNotes[SaveNote]->setEnabled(true);
        if (tellChangedMeanwhile(change))
            Load_NursesNotes();
        return;
    } catch (const Error &e) {
        // Nothing was written; the note stays in the box for another try.
        cmdSaveNotes[SaveNote]->setEnabled(true);
        MsgBox(QStringLiteral("Error While Saving Nurses Notes  ") + e.description(), vbCritical);
        return;
    }
    dtpNotes[0]->setDate(dtServerDate.date());
    txtNotesEntry->setText(QString());
    Load_NursesNotes();
}

void frmFinal::mshflexPrevNotes_Click()
{
    cmdSaveNotes[UpdateNote]->setEnabled(false);
    controls::FlexGrid &grid = *mshflexPrevNotes;
    const int row = grid.Row();
    if ((grid.Rows() == 2 && grid.TextMatrix(1, 1).isEmpty()) || row < 1)
        return;
    m_shownNoteWriter = Trim(grid.TextMatrix(row, 3));
    m_shownNoteNumber = Trim(grid.TextMatrix(row, 5));
    lblInfo[13]->setCaption(m_shownNoteWriter + u' ');
    cmdSaveNotes[EditNote]->setEnabled(true);

    showPastNote(readNurseNote(m_shownNoteNumber));
}

void frmFinal::showPastNote(const std::optional<StoredNurseNote> &note)
{
    m_shownNote = note;
    if (!note) {
        cmdNotesPrint->setEnabled(false);
        return;
    }
    dtpNotes[2]->setDate(note->written.date());
    dtpNotes[3]->setTime(note->written.time());
    cboShift[1]->setText(note->shift);
    txtPrevNotes->setText(note->notes);
    cmdNotesPrint->setEnabled(true);
}

// Only the nurse who wrote a note may correct it; the one validated last is asked about.
bool frmFinal::refuseOthersNote()
{
    if (isNoteWrittenBy(m_shownNoteNumber, Trim(strValidUserID)))
        return false;
    MsgBox(QStringLiteral("You are not allowed to edit this notes entered by: ") + m_shownNoteWriter, vbCritical,
           QStringLiteral("Notification!"));
    cmdSaveNotes[EditNote]->setEnabled(false);
    return true;
}

void frmFinal::Edit_NursesNotes()
{
    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to Edit this Nurses Notes?")))
        return;
    if (refuseOthersNote())
        return;
    openPastNote(*this, true);
    cmdSaveNotes[UpdateNote]->setEnabled(true);
}

void frmFinal::Update_NursesNotes(const ChartToWrite &chart)
{
    if (refuseOthersNote() || refusedAsTooLong(txtPrevNotes))
        return;
    try {
        // Only over the note as it was shown: its writer may be correcting it at another terminal too.
        const auto outcome = writeOverLoaded(chart, m_shownNote, [this] { return readNurseNote(m_shownNoteNumber); }, [this] {
            updateNurseNote(cboShift[1]->Text(), noteMoment(dtpNotes[2], dtpNotes[3]), txtPrevNotes->Text(), m_shownNoteNumber);
        });
        if (!outcome.written) {
            tellChangedMeanwhile(ChangedMeanwhile(QStringLiteral("This note was corrected at another terminal meanwhile.")));
            cmdSaveNotes[UpdateNote]->setEnabled(false);
            openPastNote(*this, false);
            Load_NursesNotes();
            showPastNote(outcome.stored);
            return;
        }
        m_shownNote = outcome.stored; // the next correction is checked against this one
    } catch (const ChangedMeanwhile &change) {
        if (tellChangedMeanwhile(change))
            Load_NursesNotes();
        return;
    } catch (const Error &e) {
        // The correction stays in the fields, still open for another try.
        MsgBox(QStringLiteral("Error While Updating Nurses Notes  ") + e.description(), vbCritical);
        return;
    }
    cmdSaveNotes[EditNote]->setEnabled(false);
    cmdSaveNotes[UpdateNote]->setEnabled(false);
    openPastNote(*this, false);
    MsgBox(QStringLiteral("Nurses Notes Successfully Updated!"), vbInformation, QStringLiteral("Notification!"));
    Load_NursesNotes();
}

void frmFinal::cmdNotesPrint_Click()
{
    Open_Report(programFolder() + QStringLiteral("\\Reports\\NursesNotes.rpt"),
                {Trim(loadedChart().idNum), Val(m_shownNoteNumber), HospitalInfo.Address1});
    Show_Report(false, QStringLiteral("Nurses Notes"), false);
}

void frmFinal::cmdPrintAll_Click()
{
    Open_Report(programFolder() + QStringLiteral("\\Reports\\NursesNotes_PrintAll.rpt"),
                {Trim(loadedChart().idNum), objSignOn->employeename});
    Show_Report(false, QStringLiteral("Nurses Notes"), false);
}

void frmFinal::cmdNotesExit_Click()
{
    if (!txtPatient->Text().startsWith(u' '))
        Close_Chart();
}

} // namespace caretide
