/*
 * Edits the admitting diagnosis, chief complaint and diet of the chart open in the main window.
 * Form_Load reads the stored values through storedEntries into m_entriesRead and shows them.
 * Save_Entry passes the write gates, then hands writeOverLoaded the values as read, a fresh
 * re-read and the write itself. Only after a successful write does it copy the values into the
 * main window's fields. Both Save and Close end in Set_Blink, which reads the admission again to
 * decide whether the chart menu's button keeps blinking.
 */
#include "mainwindow/frmCheckData.h"

#include "common/WriteOverLoaded.h"
#include "common/SavedText.h"
#include "components/ChartFinder/Finder.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "mainwindow/admissionentries_data.h"
#include "mainwindow/ctrMenu.h"
#include "mainwindow/frmFinal.h"
#include "mainwindow/frmFinal_data.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/Timer.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/modStart.h"

namespace caretide {

namespace {

constexpr int DietSearch = 6; // the code search's kind for diets
// Same chart-menu button index that the main window's Timer2_Timer blinks.
constexpr int AdmittingDiagnosisButton = 8;

} // namespace

void frmCheckData::build(QWidget *window)
{
    setCaption(QStringLiteral("Please Enter the Missing Information"));
    setBorder(Border::FixedSingle, true);
    setClientSizeTwips(7515, 4230);
    centerOnScreen();
    // Lets Form_KeyPress see every key before the focused control does, so its filter covers all
    // boxes.
    KeyPreview = true;
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    window->setFont(arial);

    const char *entries[] = {"Admitting Diagnosis", "Chief Complaints"};
    // Two framed text areas stacked 1260 twips apart: entry 0 at top 60 and entry 1 at top 1320.
    for (int i = 0; i < 2; ++i) {
        addAt(fraEntry, i, QStringLiteral("fraEntry"), window);
        controls::Frame *frame = fraEntry[static_cast<size_t>(i)];
        frame->setCaption(QLatin1String(entries[i]));
        forms::placeTwips(frame, 120, 60 + i * 1260, 7275, 1200);
        addAt(txtEntry, i, QStringLiteral("txtEntry"), frame);
        txtEntry[static_cast<size_t>(i)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        forms::placeTwips(txtEntry[static_cast<size_t>(i)], 120, 270, 7035, 810);
    }

    add(fraDiet, QStringLiteral("fraDiet"), window);
    fraDiet->setCaption(QStringLiteral("Diet Name"));
    forms::placeTwips(fraDiet, 120, 2580, 7275, 780);
    addAt(txtDiet, 0, QStringLiteral("txtDiet"), fraDiet);
    forms::placeTwips(txtDiet[0], 120, 300, 6555, 345);
    add(cmdDiet, QStringLiteral("cmdDiet"), fraDiet);
    cmdDiet->setCaption(QStringLiteral("..."));
    cmdDiet->setToolTipText(QStringLiteral("Diet List"));
    forms::placeTwips(cmdDiet, 6735, 300, 420, 345);
    addAt(txtDiet, 1, QStringLiteral("txtDiet"), fraDiet);
    // txtDiet[1] holds the diet code. It is locked and hidden, and only a diet search or Form_Load
    // fills it.
    txtDiet[1]->setLocked(true);
    txtDiet[1]->setVisible(false);

    const char *captions[] = {"&Save", "&Close"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        controls::CommandButton *button = cmdOption[static_cast<size_t>(i)];
        button->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(button, 4920 + i * 1275, 3540, 1200, 495);
        // i is captured by value, so each button passes its own index: 0 saves and 1 closes.
        button->Click = [this, i] { cmdOption_Click(i); };
    }
    QFont bold = cmdOption[0]->font();
    bold.setBold(true);
    cmdOption[0]->setFont(bold);
    cmdOption[1]->CausesValidation = false; // "&Close" works while the diet box holds an unknown name
    // Close is also the window's cancel button.
    setCancelButton(cmdOption[1]);

    cmdDiet->Click = [this] { Choose_Diet(); };
    // The KeyPress handler turns Enter into a diet search.
    txtDiet[0]->KeyPress = [this](int &KeyAscii) { txtDiet_KeyPress(KeyAscii); };
    // The name of the diet already held needs no new search.
    txtDiet[0]->Validate = [this](bool &Cancel) { Cancel = txtDiet[0]->Text() != m_matchedDiet && !Choose_Diet(); };
}

// The admission is refreshed before its history is read. The diet comes from admissionDiet on the
// trimmed id. When that finds nothing, the diet's name and code stay empty. The same read serves
// Form_Load and the re-read inside Save_Entry.
frmCheckData::StoredEntries frmCheckData::storedEntries(const QString &idNum)
{
    ChartFinder::Admission &admission = objChartFinder->Admission();
    admission.Refresh();
    StoredEntries entries{admission.History().admittingdiagnosis, admission.History().chiefcomplaint, {}, {}};
    if (const std::optional<AdmissionDiet> diet = admissionDiet(Trim(idNum)))
        entries.dietName = diet->diet, entries.dietId = diet->dietId;
    return entries;
}

void frmCheckData::Form_Load()
{
    const frmFinal &main = frmFinal::instance().loaded();
    m_entriesRead = storedEntries(loadedChart().idNum);
    // The diet shown is the header's: the one the save writes back.
    m_entriesRead.dietId = strDietID;
    txtEntry[0]->setText(m_entriesRead.admittingDiagnosis);
    txtEntry[1]->setText(m_entriesRead.chiefComplaint);
    txtDiet[0]->setText(main.txtAdiet->Text());
    txtDiet[1]->setText(strDietID);
    // Holding the shown name means the diet box validates without a search until its text is
    // edited.
    m_matchedDiet = txtDiet[0]->Text();
}

void frmCheckData::Form_KeyPress(int &KeyAscii)
{
    // An apostrophe typed in any control of this window is dropped.
    if (KeyAscii == '\'')
        KeyAscii = 0;
}

// A diet matched or picked replaces the name and the code.
bool frmCheckData::Choose_Diet()
{
    // A failed or cancelled search leaves both diet boxes and m_matchedDiet untouched, so Validate
    // cancels and focus stays in the box.
    if (!objTermDialog->SearchListing(txtDiet[0]->Text(), DietSearch))
        return false;
    txtDiet[0]->setText(objTermDialog->DietRecord().Diet);
    txtDiet[1]->setText(objTermDialog->DietRecord().ResultCode);
    m_matchedDiet = txtDiet[0]->Text();
    return true;
}

void frmCheckData::txtDiet_KeyPress(int &KeyAscii)
{
    // Enter is swallowed and runs the search instead. Every other key passes through the stroke
    // filter's AllUppers.
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        Choose_Diet();
        return;
    }
    KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
}

void frmCheckData::cmdOption_Click(int Index)
{
    if (Index == 0)
        Save_Entry();
    else
        Close_Entry();
}

void frmCheckData::Save_Entry()
{
    // Nothing is saved when no chart may be written or the admitting-diagnosis work is refused.
    const auto chart = chartToWrite(*this);
    if (!chart || workRightRefused(Work::AdmittingDiagnosis))
        return;
    // Only the diet must be non-empty. The diagnosis and the complaint may be saved blank.
    if (txtDiet[0]->Text().isEmpty()) {
        MsgBox(QStringLiteral("Can't Save a Blank Diet!"), vbExclamation, QStringLiteral("Notification!"));
        return;
    }
    // Each text is checked against the length of its column before anything is written.
    if (refusedAsTooLong({{QStringLiteral("Admitting Diagnosis"), txtEntry[0]->Text(), column::AdmittingDiagnosis, txtEntry[0]},
                          {QStringLiteral("Chief Complaints"), txtEntry[1]->Text(), column::ChiefComplaint, txtEntry[1]}}))
        return;
    frmFinal &main = frmFinal::instance().loaded();
    // The id is taken once, so the re-read inside writeOverLoaded looks up the same admission the
    // write targets.
    const QString idNum = chart->idNum();
    try {
        // The diet is written by its code from the hidden txtDiet[1]. Its name is not passed to
        // the write.
        const auto outcome = writeOverLoaded(*chart, m_entriesRead, [&] { return storedEntries(idNum); },
                                             [&] { updatePatientHistory(*chart, txtDiet[1]->Text(), txtEntry[0]->Text(), txtEntry[1]->Text()); });
        if (!outcome.written) {
            tellChangedMeanwhile(
                ChangedMeanwhile(QStringLiteral("The admitting diagnosis, chief complaint or diet of this patient was changed at another terminal meanwhile.")));
            // The header shows the diet as stored now, and the window opens on it again.
            main.txtAdiet->setText(outcome.stored.dietName);
            strDietID = outcome.stored.dietId;
            reopen();
            return;
        }
        // The main window's profile is told the texts as now stored, so its next save is checked
        // against them.
        main.admittingTextsStored(outcome.stored.admittingDiagnosis, outcome.stored.chiefComplaint);
    } catch (const ChangedMeanwhile &change) {
        tellChangedMeanwhile(*this, change);
        return;
    } catch (const Error &error) {
        MsgBox(QStringLiteral("Error While Saving Missing Information  ") + error.description());
        return;
    }
    // The diagnosis shows in two places: the profile tab's txtADMDiagnosis and the header's
    // txtDiagnosis.
    main.txtADMDiagnosis->setText(txtEntry[0]->Text());
    main.txtDiagnosis->setText(txtEntry[0]->Text());
    main.txtChiefComplaints->setText(txtEntry[1]->Text());
    main.txtAdiet->setText(txtDiet[0]->Text());
    strDietID = txtDiet[1]->Text();
    Unload();
    Set_Blink();
}

void frmCheckData::Close_Entry()
{
    // Answering Yes only returns, leaving the window open for Save. Answering No, or having no
    // change, closes the window.
    if (entryChanged() &&
        MsgBox(QStringLiteral("Do you want to Save the Data Entered?"), vbYesNo + vbQuestion) == vbYes)
        return; // left open for the save
    Unload();
    Set_Blink();
}

// A diet counts as changed only when both its code and its name differ from the chart's.
bool frmCheckData::entryChanged()
{
    const ChartFinder::History &history = objChartFinder->Admission().History();
    const frmFinal &main = frmFinal::instance().loaded();
    // Example: if the diet name is retyped but no search runs, the code still equals strDietID, so
    // the diet does not count as changed.
    return txtEntry[1]->Text() != history.chiefcomplaint || txtEntry[0]->Text() != history.admittingdiagnosis ||
           (txtDiet[1]->Text() != strDietID && txtDiet[0]->Text() != main.txtAdiet->Text());
}

void frmCheckData::Set_Blink()
{
    ChartFinder::Admission &admission = objChartFinder->Admission();
    // Refreshed so that the decision rests on the values stored after a save.
    admission.Refresh();
    frmFinal &main = frmFinal::instance().loaded();
    // While either text is empty, Timer2 keeps blinking the button and its colour is left to the
    // blink.
    if (admission.History().admittingdiagnosis.isEmpty() || admission.History().chiefcomplaint.isEmpty()) {
        main.Timer2->setEnabled(true);
        return;
    }
    // The colour is reset before the timer stops, so a blink halted in its alert phase does not
    // stay coloured.
    main.ctrMenu1->cmdMenuBackColor(AdmittingDiagnosisButton, forms::SystemColor::ButtonFace);
    main.Timer2->setEnabled(false);
}

} // namespace caretide
