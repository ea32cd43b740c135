/*
 * Edits the station's home-care-plan templates. Load_HCPTemplates fills the grid. A row click
 * copies that row into the seven boxes and the status box, all read-only, and AddNew or Edit opens
 * them for typing. m_entry ties these steps together: openBoxes snapshots the boxes so a later row
 * click can ask before dropping changes, and a row click keeps the row as shown so an edit's save
 * writes only over that row. Saving checks lengths, loops on user validation, creates a template
 * when the code box is empty or overwrites the shown one otherwise, then reloads the list and
 * clears the boxes.
 */
#include "discharge/transfer/frmHCPTemplate.h"

#include "common/WriteOverLoaded.h"
#include "common/SavedText.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "discharge/transfer/dischargeinstructions_data.h"
#include "discharge/transfer/frmSearchHCP.h"
#include "platform/Error.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/Validation.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modStart.h"

namespace caretide {

namespace {

constexpr int WindowWidth = 10500;
constexpr int Title = 0;
constexpr int Code = 6;
// The grid column each box shows: title 2, activity 4, diet 5, considerations 8, observe 7, treatments 6, code 1.
constexpr int ShownColumn[] = {2, 4, 5, 8, 7, 6, 1};

const QString Notification = QStringLiteral("Notification!");

} // namespace

void frmHCPTemplate::build(QWidget *window)
{
    setCaption(QStringLiteral("Home Care Plan"));
    setBorder(Border::FixedDialog, false);
    setClientSizeTwips(WindowWidth, 8280);
    centerOnScreen();

    add(MSHFlexBuild, QStringLiteral("MSHFlexBuild"), window);
    MSHFlexBuild->setSelectionMode(controls::flexSelectionByRow);
    MSHFlexBuild->setAccessibleName(QStringLiteral("Home care plan templates"));
    // The grid keeps a 120-twip margin on each side, spanning 120 to 10380 of the 10500-twip
    // window.
    forms::placeTwips(MSHFlexBuild, 120, 120, WindowWidth - 240, 2400);
    MSHFlexBuild->Click = [this] { MSHFlexBuild_Click(); };

    add(fraDetails, QStringLiteral("fraDetails"), window);
    fraDetails->setCaption(QStringLiteral("Details"));
    forms::placeTwips(fraDetails, 120, 2640, WindowWidth - 240, 4980);

    const auto label = [this](const QString &text, int left, int width) {
        auto *caption = new controls::Label(fraDetails);
        caption->setCaption(text);
        forms::placeTwips(caption, left, 330, width, 255);
    };
    // Seven boxes are made, indices 0 to Code (6), each passing its own index with its key presses
    // to txtHCP_KeyPress; they are all created here because the placing below reaches them by
    // index.
    for (int i = 0; i <= Code; ++i) {
        controls::TextArea *box = addAt(txtHCP, i, QStringLiteral("txtHCP"), fraDetails);
        box->KeyPress = [this, i](int &KeyAscii) { txtHCP_KeyPress(i, KeyAscii); };
    }
    label(QStringLiteral("Title"), 120, 600);
    forms::placeTwips(txtHCP[Title], 720, 270, 5280, 345);
    txtHCP[Title]->setAccessibleName(QStringLiteral("Title"));
    txtHCP[Title]->setMaxLength(column::HomeCareTemplateTitle);
    label(QStringLiteral("Code"), 6120, 540);
    forms::placeTwips(txtHCP[Code], 6660, 270, 1200, 345);
    txtHCP[Code]->setAccessibleName(QStringLiteral("Code"));
    // The title and code boxes read as one-line fields: no wrapping and no scroll bars.
    for (int i : {Title, Code}) {
        txtHCP[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
        txtHCP[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        txtHCP[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    label(QStringLiteral("Status"), 8040, 600);
    add(chkStatus, QStringLiteral("chkStatus"), fraDetails);
    chkStatus->setCaption(QStringLiteral("Active"));
    forms::placeTwips(chkStatus, 8700, 300, 1200, 285);

    const struct {
        int index;
        const char *caption;
        int left, top, width, height;
    } texts[] = {{1, "Activity Level", 120, 780, 4980, 1380},
                 {2, "Diet Instructions", 5160, 780, 4980, 1380},
                 {3, "Other Considerations", 120, 2220, 4980, 1380},
                 {4, "What To Observe", 5160, 2220, 4980, 1380},
                 {5, "Treatments", 120, 3660, 10020, 1200}};
    // Each long text gets its own captioned frame and is moved into it, inset 120 twips at the
    // sides and 270 at the top for the caption; Treatments (index 5) alone spans the 10020-twip
    // width.
    for (const auto &t : texts) {
        auto *frame = new controls::Frame(fraDetails);
        frame->setCaption(QLatin1String(t.caption));
        forms::placeTwips(frame, t.left, t.top, t.width, t.height);
        controls::TextArea *box = txtHCP[static_cast<size_t>(t.index)];
        box->setParent(frame);
        box->setAccessibleName(QLatin1String(t.caption));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        forms::placeTwips(box, 120, 270, t.width - 240, t.height - 390);
    }

    const struct {
        controls::CommandButton *&button;
        const char *name;
        const char *caption;
    } buttons[] = {{btnAdd, "btnAdd", "&AddNew"}, {btnEdit, "btnEdit", "&Edit"}, {btnSave, "btnSave", "&Save"}, {btnExit, "btnExit", "&Close"}};
    // The four buttons sit right-aligned at a 1320-twip pitch: left starts at 10500 - 5280 = 5220,
    // giving 5220, 6540, 7860 and 9180, so Close ends at 10380, the grid's right edge.
    int left = WindowWidth - 4 * 1320;
    for (const auto &b : buttons) {
        add(b.button, QLatin1String(b.name), window);
        b.button->setCaption(QLatin1String(b.caption));
        forms::placeTwips(b.button, left, 7740, 1200, 420);
        left += 1320;
    }
    btnAdd->Click = [this] { btnAdd_Click(); };
    btnEdit->Click = [this] { btnEdit_Click(); };
    btnSave->Click = [this] { btnSave_Click(); };
    btnExit->Click = [this] { btnExit_Click(); };
    setCancelButton(btnExit);
    // The form opens in listing state: only AddNew and Close work until a row is chosen.
    btnEdit->setEnabled(false);
    btnSave->setEnabled(false);
    enableBoxes(false);
}

void frmHCPTemplate::Form_Load()
{
    // m_entry is reset before the list is read, so nothing from a previous opening prompts a
    // discard or guards a save.
    m_entry = {};
    Load_HCPTemplates();
}

void frmHCPTemplate::Load_HCPTemplates()
{
    controls::FlexGrid *grid = MSHFlexBuild;
    // The layout is applied outside the try, so it holds even when the read below fails.
    layOutTemplateGrid(*grid, 1000);
    bool any = false;
    try {
        const db::Recordset rs = homeCareTemplates(strStationID);
        // any is taken from the recordset before bindTemplateRows reads it.
        any = !rs.eof();
        bindTemplateRows(*grid, rs, 1000);
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The home care plan templates could not be read.\r\n") + e.description(), vbCritical, Notification);
    }
    // The grid is clickable only when the read returned at least one template; after a read error
    // any stays false and the grid is disabled.
    grid->setEnabled(any);
}

QStringList frmHCPTemplate::entry() const
{
    QStringList texts;
    // Eight strings: the seven box texts in index order, then the status as 0 or 1; two snapshots
    // compare equal only when nothing changed.
    for (controls::TextArea *box : txtHCP)
        texts << box->Text();
    texts << QString::number(chkStatus->Value());
    return texts;
}

void frmHCPTemplate::enableBoxes(bool enabled)
{
    for (int i = 0; i < Code; ++i)
        txtHCP[static_cast<size_t>(i)]->setEnabled(enabled);
    // The code box stays disabled even when the others open, because its text comes only from the
    // chosen row and tells btnSave_Click whether to create or overwrite.
    txtHCP[Code]->setEnabled(false);
    chkStatus->setEnabled(enabled);
}

void frmHCPTemplate::MSHFlexBuild_Click()
{
    const int row = MSHFlexBuild->Row();
    // Ignored while the grid is disabled, on the heading row 0, or on a row whose column 1 is
    // blank.
    if (!MSHFlexBuild->isEnabled() || row < 1 || MSHFlexBuild->TextMatrix(row, 1).isEmpty())
        return;
    // What the nurse typed is not dropped without asking.
    if (m_entry.entering && entry() != m_entry.atStart &&
        MsgBox(QStringLiteral("The template being entered has not been saved. Discard the changes?"), vbYesNo + vbQuestion + vbDefaultButton2,
               Notification) != vbYes)
        return;
    // The row's columns 1 onward are kept for the overwrite check in btnSave_Click.
    m_entry.entering = false;
    m_entry.shown.clear();
    for (int col = 1; col < MSHFlexBuild->Cols(); ++col)
        m_entry.shown << MSHFlexBuild->TextMatrix(row, col);
    // Only a column-3 text of ACTIVE checks the box; anything else unchecks it.
    chkStatus->setValue(MSHFlexBuild->TextMatrix(row, 3) == QLatin1String("ACTIVE") ? 1 : 0);
    // ShownColumn maps each box to a grid column: for example, box 0 (the title) takes column 2,
    // and box 6 (the code) takes column 1.
    for (int i = 0; i <= Code; ++i)
        txtHCP[static_cast<size_t>(i)]->setText(MSHFlexBuild->TextMatrix(row, ShownColumn[i]));
    enableBoxes(false);
    btnEdit->setEnabled(true);
    btnAdd->setEnabled(true);
    btnSave->setEnabled(false);
}

void frmHCPTemplate::btnAdd_Click()
{
    // Clearing the code box makes the later save create a new template rather than overwrite one.
    for (controls::TextArea *box : txtHCP)
        box->setText(QString());
    btnSave->setEnabled(true);
    btnAdd->setEnabled(false);
    openBoxes();
}

void frmHCPTemplate::btnEdit_Click()
{
    btnSave->setEnabled(true);
    btnAdd->setEnabled(false);
    btnEdit->setEnabled(false);
    openBoxes();
}

void frmHCPTemplate::openBoxes()
{
    enableBoxes(true);
    m_entry.entering = true;
    // The snapshot follows the clearing in btnAdd_Click, so a new entry left blank does not prompt
    // on a row click.
    m_entry.atStart = entry();
    txtHCP[Title]->SetFocus();
}

void frmHCPTemplate::btnSave_Click()
{
    const auto text = [this](int index) {
        controls::TextArea *box = txtHCP[static_cast<size_t>(index)];
        return TextToSave{box->accessibleName(), box->Text(), column::HomeCareText, box};
    };
    // Only the five long texts are checked against column::HomeCareText; when refusedAsTooLong
    // returns true, the save stops before any validation.
    if (refusedAsTooLong({text(1), text(2), text(3), text(4), text(5)}))
        return;
    // The validation dialog repeats until it sets strValidUserID; a No to the question leaves with
    // the boxes still open for a later save.
    for (;;) {
        frmTransaction_UserValidation::instance().ShowModal();
        if (!strValidUserID.isEmpty())
            break;
        // Refused: the entry stays, to be saved once a user is accepted.
        if (MsgBox(QStringLiteral("Entered request(s) will not be save! \r\nDo you want to save and send the request(s)?"), vbYesNo + vbInformation,
                   Notification) != vbYes)
            return;
    }
    HomeCareTemplateSave entry;
    entry.activityLevel = txtHCP[1]->Text();
    entry.dietInstruction = txtHCP[2]->Text();
    entry.treatment = txtHCP[5]->Text();
    entry.whatToObserve = txtHCP[4]->Text();
    entry.consideration = txtHCP[3]->Text();
    entry.title = txtHCP[Title]->Text();
    entry.active = chkStatus->Value() == 1;
    entry.userId = strValidUserID;
    entry.code = txtHCP[Code]->Text();
    entry.stationId = strStationID;
    try {
        // An empty code marks a new template; a code taken from the chosen row marks an edit.
        if (entry.code.isEmpty()) {
            saveHomeCareTemplate(entry);
        } else {
            // An edited template is written only over the template as the list showed it.
            const auto outcome = writeOverLoadedRow(m_entry.shown, [&] { return lockedHomeCareTemplate(entry.stationId, entry.code); },
                                                    [&] { saveHomeCareTemplate(entry); });
            // When writeOverLoadedRow reports it did not write, the nurse is told, and the list is
            // still reloaded below.
            if (!outcome.written)
                tellChangedMeanwhile(ChangedMeanwhile(QStringLiteral("This template was changed at another terminal meanwhile.")));
        }
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The home care plan template was not saved.\r\n") + e.description(), vbCritical, Notification);
        // On a failed write the entry stays open, so the nurse can try again.
        return;
    }
    // The list is read again before the boxes are cleared, so it shows what was just saved.
    Load_HCPTemplates();
    showListing();
}

void frmHCPTemplate::showListing()
{
    m_entry.entering = false;
    for (controls::TextArea *box : txtHCP)
        box->setText(QString());
    enableBoxes(false);
    btnEdit->setEnabled(false);
    btnSave->setEnabled(false);
    btnAdd->setEnabled(true);
    chkStatus->setValue(0);
}

void frmHCPTemplate::btnExit_Click()
{
    Unload();
}

// The title is kept in capitals, an apostrophe written as a backtick; being one line, it takes no Enter.
// The texts take every key.
void frmHCPTemplate::txtHCP_KeyPress(int Index, int &KeyAscii)
{
    // Enter is dropped in the code box too, though that box is never enabled for typing.
    if (Index == Code && KeyAscii == vbKeyReturn)
        KeyAscii = 0;
    if (Index != Title)
        return;
    if (KeyAscii == vbKeyReturn)
        KeyAscii = 0;
    else if (KeyAscii == 39)
        KeyAscii = 96;
    else
        KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
}

} // namespace caretide
