// The patient-profile tab: the admitting information, the allergies and histories as tick boxes with
// their limits, the brief history and the physical examination; their load, edit and save.
#include "mainwindow/frmFinal.h"

#include "chart/profile_data.h"
#include "common/ChangedMeanwhile.h"
#include "common/ControlsAsBuilt.h"
#include "common/SavedText.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"

namespace caretide {

namespace {

// A frame of tick boxes, one per code of the table, in columns of the given number of rows.
void placeTicks(std::vector<controls::CheckBox *> &boxes, std::span<const ProfileCode> table, int rows, int columnWidth)
{
    // Boxes fill column by column: with 6 rows, code 7 lands in column 1, row 1, at left 120 +
    // columnWidth and top 270 + 285 = 555.
    for (size_t i = 0; i < table.size(); ++i) {
        const int column = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
        boxes[i]->setCaption(QLatin1String(table[i].caption));
        // Each box is 255 high on a 285 pitch, which leaves 30 between rows; it is 120 narrower
        // than its column, so neighbouring columns keep a gap.
        forms::placeTwips(boxes[i], 120 + column * columnWidth, 270 + row * 285, columnWidth - 120, 255);
    }
}

// Undoes the tick just given when the boxes of its table are more than their limit.
void limitTicks(const std::vector<controls::CheckBox *> &boxes, int index, int limit, const char *message)
{
    // The click has already changed the box, so the count includes it. With a limit of 5, a sixth
    // tick counts 6 and is undone. Unticking only lowers the count, so it is never refused.
    int ticked = 0;
    for (const controls::CheckBox *box : boxes)
        ticked += box->Value() == 1 ? 1 : 0;
    if (ticked <= limit)
        return;
    MsgBox(QLatin1String(message));
    // Only the box just clicked is cleared; the earlier ticks stay.
    boxes[static_cast<size_t>(index)]->setValue(0);
}

// Gives one flag per box, in box order, true where the box's value is 1.
std::vector<bool> tickState(const std::vector<controls::CheckBox *> &boxes)
{
    std::vector<bool> ticked;
    for (const controls::CheckBox *box : boxes)
        ticked.push_back(box->Value() == 1);
    return ticked;
}

// Ticks the box of each code held; an empty text or one that is no code ticks nothing.
void tickCodes(const std::vector<controls::CheckBox *> &boxes, std::span<const ProfileCode> table, std::span<const QString> codes)
{
    // A code that appears twice ticks the same box twice, which changes nothing.
    for (const QString &code : codes)
        if (const int index = indexOfCode(table, code); index >= 0)
            boxes[static_cast<size_t>(index)]->setValue(1);
}

// The profile's own text areas: the brief history and the physical examination.
std::array<controls::TextArea *, 11> profileTexts(const frmFinal &f)
{
    // The admitting texts and the two Others boxes are not in this list; callers clear, lock and
    // unlock them on their own.
    return {f.txtBriefHistory, f.txtSkin,      f.txtHeadNeck, f.txtThorax,       f.txtAbdomen, f.txtExtremeties,
            f.txtLympNodes,    f.txtGenitalia, f.txtRectal,   f.txtNeurological, f.txtOtherPE};
}

// Gives the ticked codes of a table as a fixed number of slots. The codes fill the slots from the
// front, and the slots after them stay empty strings.
template <size_t N>
std::array<QString, N> codesOf(const std::vector<controls::CheckBox *> &boxes, std::span<const ProfileCode> table)
{
    const QStringList codes = tickedCodes(table, tickState(boxes), static_cast<int>(N));
    std::array<QString, N> out;
    std::copy(codes.begin(), codes.end(), out.begin());
    return out;
}

} // namespace

void frmFinal::buildProfileTab(QWidget *page)
{
    // The tab gets two inner pages: page 0 holds the admission, histories and allergies, and page
    // 1 holds the physical examination. Load_PatientProfile opens page 0.
    add(tabPatientProfile, QStringLiteral("tabPatientProfile"), page);
    // What the tab read, which its save compares with and writes over.
    ControlsAsBuilt::holdsValue(tabPatientProfile, [this] {
        // Once the read is emptied, the save finds no read that matches the chart. It throws
        // ChangedMeanwhile until the next load fills the read again.
        m_profileRead.reset();
        strAllergyCodes = {};
    });
    forms::placeTwips(tabPatientProfile, 60, 60, TabsWidth - 240, 7860);
    QWidget *admitting = tabPatientProfile->addPage(QStringLiteral("Admitting Information"));
    QWidget *examination = tabPatientProfile->addPage(QStringLiteral("Physical Examination"));

    // ---- Tab 0: the admission's own information on the left, the histories and allergies on the right ----
    const struct {
        // This is a reference to the member pointer, so add sets the form's own field and not a
        // copy.
        controls::TextArea *&box;
        const char *name;
        const char *label;
        int top;
    } boxes[] = {{txtADMDiagnosis, "txtADMDiagnosis", "Admitting Diagnosis:", 60},
                 {txtChiefComplaints, "txtChiefComplaints", "Chief Complaints:", 1200},
                 {txtImpression, "txtImpression", "Impression:", 2340}};
    // The tops are 1140 apart. Each label sits at top, and its 840-high box runs from top + 240 to
    // top + 1080. For example, the first box spans 300 to 1140, and the next label starts at 1200.
    for (const auto &b : boxes) {
        addLabel(admitting, QLatin1String(b.label), 120, b.top, 2520);
        add(b.box, QLatin1String(b.name), admitting);
        // The admitting texts stay locked until Edit. Edit unlocks the diagnosis and complaints
        // only for an in-patient admission.
        b.box->setLocked(true);
        forms::placeTwips(b.box, 120, b.top + 240, 5400, 840);
    }
    addLabel(admitting, QStringLiteral("Manner of Admission:"), 120, 3510, 1800);
    add(txtMannerOfAdmission, QStringLiteral("txtMannerOfAdmission"), admitting);
    // Edit never unlocks this box, and the save does not write it.
    txtMannerOfAdmission->setLocked(true);
    forms::placeTwips(txtMannerOfAdmission, 1980, 3480, 3540, 315);

    add(fraHistory, QStringLiteral("fraHistory"), admitting);
    fraHistory->setCaption(QStringLiteral("Brief History:"));
    // The frame spans 3900 to 7320, below the manner of admission row, which starts at 3480.
    forms::placeTwips(fraHistory, 120, 3900, 5400, 3420);
    add(txtBriefHistory, QStringLiteral("txtBriefHistory"), fraHistory);
    txtBriefHistory->setLocked(true);
    forms::placeTwips(txtBriefHistory, 120, 270, 5160, 3030);

    // A frame of tick boxes in columns; the table's boxes are made in its frame, and an "Others:" box
    // under them where the table has one.
    const auto tickFrame = [&](controls::Frame *&frame, const char *frameName, const char *caption,
                               std::vector<controls::CheckBox *> &boxes, const char *boxName, std::span<const ProfileCode> table,
                               int rows, int left, int top, int width, int columns, controls::TextBox **others,
                               const char *othersName) {
        add(frame, QLatin1String(frameName), admitting);
        frame->setCaption(QLatin1String(caption));
        // A frame with more than four rows gets 60 extra height. With six rows the last box ends
        // at 270 + 5 × 285 + 255 = 1950, which would not fit in the 2040 frame with its margin.
        forms::placeTwips(frame, left, top, width, 2040 + (rows > 4 ? 60 : 0));
        for (size_t i = 0; i < table.size(); ++i)
            addAt(boxes, static_cast<int>(i), QLatin1String(boxName), frame);
        placeTicks(boxes, table, rows, width / columns);
        // The Others row sits at 1500, under a four-row table whose last box ends at 270 + 3 × 285
        // + 255 = 1380.
        if (others) {
            addLabel(frame, QStringLiteral("Others:"), 120, 1530, 720);
            add(*others, QLatin1String(othersName), frame);
            (*others)->setLocked(true);
            forms::placeTwips(*others, 840, 1500, width - 960, 315);
        }
    };
    // The right-hand frames take the space left of the tab after the admitting column. Family
    // history takes half of it. Personal history takes the rest, less a 120 gap.
    const int right = 5640, rightWidth = TabsWidth - 240 - 120 - right - 60, familyWidth = rightWidth / 2;
    // Past history spans 0 to 2100 (six rows, so 2040 + 60). Allergies start at 2220, and the two
    // bottom frames start at 4380. Each frame is 120 below the one above it.
    tickFrame(frame8, "frame8", "Past History:", chkPH, "chkPH", PastHistoryCodes, 6, right, 0, rightWidth, 3, nullptr, nullptr);
    tickFrame(frame9, "frame9", "Allergies:", chkAllergy, "chkAllergy", AllergyCodes, 4, right, 2220, rightWidth, 3,
              &txtAllergyOthers, "txtAllergyOthers");
    tickFrame(frame11, "frame11", "Family History:", chkFH, "chkFH", FamilyHistoryCodes, 4, right, 4380, familyWidth, 2,
              &txtFMOthers, "txtFMOthers");
    // The doubled ampersand shows one literal "&" instead of marking an access key. These boxes
    // get no Click handler, so they have no limit.
    tickFrame(frame10, "frame10", "Personal && Social History", chkPSH, "chkPSH", SocialHistoryCodes, 3,
              right + familyWidth + 120, 4380, rightWidth - familyWidth - 120, 1, nullptr, nullptr);
    // The Others boxes are capped at the length of their stored columns.
    txtAllergyOthers->setMaxLength(column::OtherAllergies);
    txtFMOthers->setMaxLength(column::OtherFamilyHistory);

    // Each handler captures its own index by value, so every box reports its own position to the
    // limit check.
    for (size_t i = 0; i < chkAllergy.size(); ++i)
        chkAllergy[i]->Click = [this, i] { chkAllergy_Click(static_cast<int>(i)); };
    for (size_t i = 0; i < chkPH.size(); ++i)
        chkPH[i]->Click = [this, i] { chkPH_Click(static_cast<int>(i)); };
    for (size_t i = 0; i < chkFH.size(); ++i)
        chkFH[i]->Click = [this, i] { chkFH_Click(static_cast<int>(i)); };

    // ---- Tab 1: the physical examination, region by region ----
    const int rowHeight = 1200;
    // Column 0 holds six regions. Column 1 holds three, and its lower half is left for the Other
    // examination area.
    const struct {
        controls::TextArea *&box;
        const char *name;
        const char *label;
        int column, row;
    } regions[] = {{txtSkin, "txtSkin", "Skin", 0, 0},
                   {txtHeadNeck, "txtHeadNeck", "Head/ Neck", 0, 1},
                   {txtThorax, "txtThorax", "Thorax", 0, 2},
                   {txtAbdomen, "txtAbdomen", "Abdomen", 0, 3},
                   {txtExtremeties, "txtExtremeties", "Extremeties", 0, 4},
                   {txtLympNodes, "txtLympNodes", "Lymp Nodes", 0, 5},
                   {txtNeurological, "txtNeurological", "Neuro Exam", 1, 0},
                   {txtGenitalia, "txtGenitalia", "Genitalia", 1, 1},
                   {txtRectal, "txtRectal", "Rectal", 1, 2}};
    const int columnLeft[] = {120, 6540};
    // The second column's box fills the tab after its 1200 label column and a 60 gap.
    const int boxWidth[] = {4980, TabsWidth - 240 - 120 - 6540 - 1260 - 60};
    for (const auto &r : regions) {
        // Each region gets a 1200 row with a box 1080 high. For example, Lymp Nodes at row 5 spans
        // 6120 to 7200.
        const int top = 120 + r.row * rowHeight;
        addLabel(examination, QLatin1String(r.label), columnLeft[r.column], top, 1140);
        add(r.box, QLatin1String(r.name), examination);
        forms::placeTwips(r.box, columnLeft[r.column] + 1200, top, boxWidth[r.column], rowHeight - 120);
    }
    addLabel(examination, QStringLiteral("Other Physical Examination Data"), columnLeft[1], 120 + 3 * rowHeight, 4200);
    add(txtOtherPE, QStringLiteral("txtOtherPE"), examination);
    txtOtherPE->setLocked(true);
    // The area starts under its label at 360 + 3600 = 3960. At 3240 high it ends at 7200, level
    // with Lymp Nodes. It spans the label column as well as the box column.
    forms::placeTwips(txtOtherPE, columnLeft[1], 360 + 3 * rowHeight, 1200 + boxWidth[1], 3 * rowHeight - 360);
    const QWidget *order[] = {txtOtherPE, txtNeurological, txtRectal, txtGenitalia, txtLympNodes,
                              txtExtremeties, txtAbdomen, txtThorax, txtHeadNeck, txtSkin};
    // Each control is linked to the next one, so Tab runs from Other examination back up the
    // regions to Skin.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
    // Enter in Lymp Nodes is intercepted, unlike in the other areas; see txtLympNodes_KeyPress.
    txtLympNodes->KeyPress = [this](int &KeyAscii) { txtLympNodes_KeyPress(KeyAscii); };

    // ---- The buttons under the inner tabs ----
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSizeF(8.25);
    add(cmdViewSummary, QStringLiteral("cmdViewSummary"), page);
    cmdViewSummary->setCaption(QStringLiteral("View Clinical Summary (Current Admission)"));
    cmdViewSummary->setFont(buttonFont);
    // The buttons sit at 8040, below the tab, which ends at 60 + 7860 = 7920.
    forms::placeTwips(cmdViewSummary, 60, 8040, 3600, 420);
    cmdViewSummary->Click = [this] { cmdViewSummary_Click(); };
    const struct {
        controls::CommandButton *&button;
        const char *name;
        const char *caption;
    } buttons[] = {{cmdUpdate, "cmdUpdate", "&Edit"},
                   {cmdSaveprofile, "cmdSaveprofile", "&Save"},
                   {cmdProfileRefresh, "cmdProfileRefresh", "Refresh"},
                   {cmdEXitProfile, "cmdEXitProfile", "Close"}};
    // The buttons are right-aligned on a 1320 pitch. Four of them start at TabsWidth − 5460, and
    // the last one ends at TabsWidth − 300.
    int left = TabsWidth - 180 - static_cast<int>(std::size(buttons)) * 1320;
    for (const auto &b : buttons) {
        add(b.button, QLatin1String(b.name), page);
        b.button->setCaption(QLatin1String(b.caption));
        b.button->setFont(buttonFont);
        forms::placeTwips(b.button, left, 8040, 1200, 420);
        left += 1320;
    }
    // Save stays disabled until Edit enables it, and a committed save disables it again.
    cmdSaveprofile->setEnabled(false);
    cmdUpdate->Click = [this] { cmdUpdate_Click(); };
    cmdSaveprofile->Click = [this] { cmdSaveprofile_Click(); };
    cmdProfileRefresh->Click = [this] {
        // Refresh reloads from the stored rows and discards anything typed since the last load.
        if (!workRefused(Work::PatientProfile))
            Load_PatientProfile();
    };
    cmdEXitProfile->Click = [this] { cmdEXitProfile_Click(); };
}

// ---- Load ----

void frmFinal::Load_PatientProfile()
{
    tabPatientProfile->setTab(0);
    // Everything is cleared first, so a patient with no stored rows shows empty boxes and not the
    // previous patient's entries.
    for (auto *boxes : {&chkAllergy, &chkPH, &chkFH, &chkPSH})
        for (controls::CheckBox *box : *boxes)
            box->setValue(0);
    for (controls::TextArea *box : profileTexts(*this))
        box->setText(QString());
    txtAllergyOthers->setText(QString());
    txtFMOthers->setText(QString());
    // Everything is read before anything is shown: a failure leaves the tab empty, never half of it.
    ControlsAsBuilt::emptyValuesOf(tabPatientProfile);
    // The keys are taken once and stored with the rows. The save later checks them against the
    // chart it writes to.
    const QString hospNum = loadedChart().hospNum;
    const QString idNum = loadedChart().idNum;
    StoredProfile stored;
    try {
        stored = readStoredProfile(hospNum, idNum);
    } catch (const Error &error) {
        MsgBox(error.description(), vbCritical);
        return;
    }
    m_profileRead = ProfileAsRead{hospNum, idNum, stored};

    if (stored.allergies) {
        // The slot list is kept apart from the ticks, because the save passes it to
        // allergySlotsToSave alongside the newly ticked codes.
        strAllergyCodes = stored.allergies->slots;
        txtAllergyOthers->setText(stored.allergies->others);
    }
    tickCodes(chkAllergy, AllergyCodes, strAllergyCodes);

    // The nurse profile row, when present, fills the brief history, the examination regions, the
    // family Others box and, further down, the history ticks.
    if (const std::optional<NurseProfile> &profile = stored.profile) {
        txtBriefHistory->setText(profile->briefHistory);
        txtSkin->setText(profile->skin);
        txtHeadNeck->setText(profile->headNeck);
        txtThorax->setText(profile->thorax);
        txtAbdomen->setText(profile->abdomen);
        txtExtremeties->setText(profile->extremeties);
        txtLympNodes->setText(profile->lympNodes);
        txtGenitalia->setText(profile->genitalia);
        txtRectal->setText(profile->rectal);
        txtNeurological->setText(profile->neurological);
        txtFMOthers->setText(profile->familyOthers);
        txtOtherPE->setText(profile->otherPE);
    }
    // An in-patient's admission history, when it has one, holds the brief history and the examination,
    // and the admitting texts as stored now: the save writes all four back.
    if (const std::optional<HistoryNotes> &history = stored.history) {
        // This block runs after the profile's texts, so the history's brief history and
        // examination replace the profile's when both rows exist.
        txtBriefHistory->setText(history->briefHistory);
        txtOtherPE->setText(history->physicalExamination);
        txtADMDiagnosis->setText(history->admittingDiagnosis);
        txtChiefComplaints->setText(history->chiefComplaint);
    }
    if (const std::optional<NurseProfile> &profile = stored.profile) {
        tickCodes(chkPH, PastHistoryCodes, profile->pastHistory);
        tickCodes(chkFH, FamilyHistoryCodes, profile->familyHistory);
        tickCodes(chkPSH, SocialHistoryCodes, profile->socialHistory);
    }
}

void frmFinal::admittingTextsStored(const QString &diagnosis, const QString &complaint)
{
    // The held read is changed only when it belongs to the loaded admission and that admission is
    // an in-patient one, the only kind with history notes.
    if (!m_profileRead || m_profileRead->idNum != loadedChart().idNum || !isInPatientAdmission(m_profileRead->idNum))
        return;
    std::optional<HistoryNotes> &history = m_profileRead->rows.history;
    if (!history)
        history = HistoryNotes{}; // the admission's first history row, made by that save
    // The held rows now carry the texts as stored, so the next profile save starts from them and
    // not from the texts read at load.
    history->admittingDiagnosis = diagnosis;
    history->chiefComplaint = complaint;
}

// ---- The tick boxes' limits ----

void frmFinal::chkAllergy_Click(int Index)
{
    // A tick is refused only when it pushes the ticked count above MaxAllergies.
    limitTicks(chkAllergy, Index, MaxAllergies, "Choose only Five");
}

void frmFinal::chkPH_Click(int Index)
{
    limitTicks(chkPH, Index, MaxPastHistory, "Choose only Four");
}

void frmFinal::chkFH_Click(int Index)
{
    limitTicks(chkFH, Index, MaxFamilyHistory, "Choose only Four");
}

void frmFinal::txtLympNodes_KeyPress(int &KeyAscii)
{
    // Setting KeyAscii to 0 swallows Enter, so no line break goes into the text. Focus then moves
    // on as if Tab were pressed.
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        forms::SendTab(txtLympNodes);
    }
}

void frmFinal::cmdEXitProfile_Click()
{
    // The chart is closed only when the patient text does not start with a space.
    if (!txtPatient->Text().startsWith(u' '))
        Close_Chart();
}

// ---- Edit and save ----

void frmFinal::cmdUpdate_Click()
{
    // Edit is refused by the same work check as Refresh.
    if (workRefused(Work::PatientProfile))
        return;
    for (controls::TextArea *box : profileTexts(*this))
        box->setLocked(false);
    txtAllergyOthers->setLocked(false);
    txtFMOthers->setLocked(false);
    // The admitting diagnosis and complaints are unlocked only for an in-patient admission, whose
    // history notes the save writes them to.
    const bool inPatient = isInPatientAdmission(loadedChart().idNum);
    txtADMDiagnosis->setLocked(!inPatient);
    txtChiefComplaints->setLocked(!inPatient);
    cmdSaveprofile->setEnabled(true);
}

void frmFinal::cmdSaveprofile_Click()
{
    const auto chart = chartToWrite(*this);
    // The save needs a chart to write to and the right to the work; without either nothing is
    // checked or asked.
    if (!chart || workRightRefused(Work::PatientProfile))
        return;
    // All nine examination regions share one column limit.
    const auto finding = [](controls::TextArea *box, const char *name) {
        return TextToSave{QLatin1String(name), box->Text(), column::ExaminationFinding, box};
    };
    // Lengths are checked before any question, so a text that is too long stops the save before
    // the nurse confirms.
    if (refusedAsTooLong({{QStringLiteral("Admitting Diagnosis"), txtADMDiagnosis->Text(), column::AdmittingDiagnosis, txtADMDiagnosis},
                          {QStringLiteral("Chief Complaints"), txtChiefComplaints->Text(), column::ChiefComplaint, txtChiefComplaints},
                          {QStringLiteral("Brief History"), txtBriefHistory->Text(), column::BriefHistory, txtBriefHistory},
                          finding(txtSkin, "Skin"), finding(txtHeadNeck, "Head/ Neck"), finding(txtThorax, "Thorax"),
                          finding(txtAbdomen, "Abdomen"), finding(txtExtremeties, "Extremeties"), finding(txtLympNodes, "Lymp Nodes"),
                          finding(txtNeurological, "Neuro Exam"), finding(txtGenitalia, "Genitalia"), finding(txtRectal, "Rectal"),
                          {QStringLiteral("Other Physical Examination Data"), txtOtherPE->Text(), column::OtherExamination, txtOtherPE}}))
        return;
    ProfileSave save;
    try {
        // The ticked codes are gathered before the confirmation question, but nothing is written
        // until after it.
        const std::array<QString, 5> ticked = codesOf<5>(chkAllergy, AllergyCodes);
        const QStringList allergyCodes(ticked.begin(), ticked.end());
        save.profile.pastHistory = codesOf<4>(chkPH, PastHistoryCodes);
        save.profile.familyHistory = codesOf<4>(chkFH, FamilyHistoryCodes);
        save.profile.socialHistory = codesOf<3>(chkPSH, SocialHistoryCodes);

        // Answering no leaves the edits unlocked and Save still enabled.
        if (!ValidateWithRetry(QStringLiteral("Are you sure you want to update the Patient Profile?")))
            return;
        // This refreshes dtServerDate, which the save's timestamp reads below.
        Get_ServerDate();

        // The new slots are built from the slots read at load and the codes ticked now.
        save.allergies = allergySlotsToSave(strAllergyCodes, allergyCodes);
        save.allergyOthers = txtAllergyOthers->Text();
        NurseProfile &p = save.profile;
        p.briefHistory = txtBriefHistory->Text();
        p.skin = txtSkin->Text();
        p.headNeck = txtHeadNeck->Text();
        p.thorax = txtThorax->Text();
        p.abdomen = txtAbdomen->Text();
        p.extremeties = txtExtremeties->Text();
        p.lympNodes = txtLympNodes->Text();
        p.genitalia = txtGenitalia->Text();
        p.rectal = txtRectal->Text();
        p.neurological = txtNeurological->Text();
        p.familyOthers = txtFMOthers->Text();
        p.otherPE = txtOtherPE->Text();
        save.savedAt = Format(dtServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
        save.userID = strValidUserID;
        // This flag tells the save whether the admitting texts have a history row to go to.
        save.inPatient = isInPatientAdmission(chart->idNum());
        save.admittingDiagnosis = txtADMDiagnosis->Text();
        save.chiefComplaint = txtChiefComplaints->Text();
        // A tab whose load failed holds nothing of this patient's records to write back.
        if (!m_profileRead || m_profileRead->hospNum != chart->hospNum() || m_profileRead->idNum != chart->idNum())
            throw ChangedMeanwhile(QStringLiteral("The patient profile shown was not read from this patient's records."));
        // The rows the save returns replace the held ones, so a second save compares against what
        // this one wrote.
        m_profileRead->rows = savePatientProfile(*chart, save, m_profileRead->rows);
    } catch (const ChangedMeanwhile &change) {
        // What the nurse typed gives way to what is stored now; the tab stays open for editing.
        if (tellChangedMeanwhile(change))
            Load_PatientProfile();
        // Whether or not the tab reloaded, the save stops here and leaves the controls as they
        // were.
        return;
    } catch (const Error &error) {
        // Any other error leaves the edits in place and Save enabled, so the nurse can try again.
        MsgBox(QStringLiteral("Error While Saving Patient Profile  ") + error.description());
        return;
    }
    // Said and locked only once the profile is committed.
    strAllergyCodes = m_profileRead->rows.allergies ? m_profileRead->rows.allergies->slots : AllergySlots{};
    // Save is disabled again, so another save needs Edit first.
    cmdSaveprofile->setEnabled(false);
    MsgBox(QStringLiteral("Patient Profile Successfully Updated!"), vbInformation, QStringLiteral("Notification!"));
    // The tab goes back to the locked state it had at build until the next Edit.
    for (controls::TextArea *box : profileTexts(*this))
        box->setLocked(true);
    txtADMDiagnosis->setLocked(true);
    txtChiefComplaints->setLocked(true);
    txtAllergyOthers->setLocked(true);
    txtFMOthers->setLocked(true);
}

} // namespace caretide
