/*
 * Lets the nurse replace the loaded patient's diet. Form_Load reads the diet stored now.
 * Choose_Diet fills the name, hidden code and remarks from the term dialog's diet search, reached
 * by Enter, the search button or leaving the name box. Save_Diet checks the chart, the right, the
 * lengths and a user validation, then writes the diet and its log line through writeOverLoaded
 * against the diet read at load. On success it updates the main window's diet box and closes; if
 * the diet changed meanwhile, it reopens the window and puts the old name back in that box.
 */
#include "mainwindow/frmPostDiet.h"

#include "common/SavedText.h"
#include "common/WriteOverLoaded.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/GatedWork.h"
#include "mainwindow/admissionentries_data.h"
#include "mainwindow/frmFinal.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/StationLog.h"
#include "start/Validation.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modStart.h"

#include <QStyle>

namespace caretide {

namespace {

constexpr int DietSearch = 6; // the code search's kind for diets

} // namespace

void frmPostDiet::build(QWidget *window)
{
    setCaption(QStringLiteral("Post New Diet"));
    setBorder(Border::FixedSingle, false);
    // The window is 7440 by 3075 twips inside its single fixed border, with Save and Close along
    // the bottom right.
    setClientSizeTwips(7440, 3075);
    centerOnScreen();
    // With KeyPreview on, Form_KeyPress sees every key before the focused control does, so an
    // apostrophe is dropped in every box.
    KeyPreview = true;

    QFont large(QStringLiteral("Arial"));
    large.setPointSizeF(11.25);

    add(Label1, QStringLiteral("Label1"), window);
    Label1->setCaption(QStringLiteral("Old Diet"));
    forms::placeTwips(Label1, 120, 195, 1140, 255);
    add(txtOldDiet, QStringLiteral("txtOldDiet"), window);
    txtOldDiet->setLocked(true);
    txtOldDiet->setFont(large);
    forms::placeTwips(txtOldDiet, 1320, 120, 5985, 390);

    add(Label2, QStringLiteral("Label2"), window);
    Label2->setCaption(QStringLiteral("New Diet"));
    forms::placeTwips(Label2, 120, 660, 1140, 255);
    add(txtNewDiet, QStringLiteral("txtNewDiet"), window);
    txtNewDiet->setFont(large);
    forms::placeTwips(txtNewDiet, 1320, 585, 5505, 390);
    add(cmdSearchDiet, QStringLiteral("cmdSearchDiet"), window);
    cmdSearchDiet->setIcon(window->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearchDiet->setToolTipText(QStringLiteral("Diet List"));
    forms::placeTwips(cmdSearchDiet, 6885, 585, 420, 390);

    add(Label4, QStringLiteral("Label4"), window);
    Label4->setCaption(QStringLiteral("Remarks"));
    forms::placeTwips(Label4, 120, 1125, 1140, 255);
    add(txtRemarks, QStringLiteral("txtRemarks"), window);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    forms::placeTwips(txtRemarks, 1320, 1050, 5985, 900);

    add(chkExtraMeal, QStringLiteral("chkExtraMeal"), window);
    chkExtraMeal->setCaption(QStringLiteral("Extra Meal"));
    forms::placeTwips(chkExtraMeal, 1320, 2070, 1500, 285);

    // The hidden code box holds the chosen diet's code. Save_Diet treats it being empty as no diet
    // chosen yet.
    add(txtDietCode, QStringLiteral("txtDietCode"), window);
    txtDietCode->setLocked(true);
    txtDietCode->setVisible(false);

    const char *captions[] = {"&Save", "&Close"};
    for (int i = 0; i < 2; ++i) {
        addAt(Command1, i, QStringLiteral("Command1"), window);
        controls::CommandButton *button = Command1[static_cast<size_t>(i)];
        button->setCaption(QLatin1String(captions[i]));
        button->CausesValidation = false;
        // The two buttons sit side by side, Save at 4875 and Close at 6120 twips from the left.
        forms::placeTwips(button, 4875 + i * 1245, 2490, 1185, 435);
        button->Click = [this, i] { Command1_Click(i); };
    }
    setCancelButton(Command1[1]);
    Command1[0]->setIcon(window->style()->standardIcon(QStyle::SP_DialogSaveButton));
    Command1[1]->setIcon(window->style()->standardIcon(QStyle::SP_DialogCloseButton));

    cmdSearchDiet->Click = [this] { cmdSearchDiet_Click(); };
    txtNewDiet->KeyPress = [this](int &KeyAscii) { txtNewDiet_KeyPress(KeyAscii); };
    // Leaving the box looks the typed name up (the name of the diet just chosen needs no new search); the
    // focus is never held back.
    txtNewDiet->Validate = [this](bool &) {
        // After choosing a diet, m_chosenDiet equals the box's text, so leaving the box does
        // nothing. Any edit, or a box never filled by a choice, looks the text up again.
        if (m_chosenDiet.isEmpty() || txtNewDiet->Text() != m_chosenDiet)
            Choose_Diet(txtNewDiet->Text());
    };
}

void frmPostDiet::Form_Load()
{
    // The header's diet is shown first and then replaced by the stored one when a diet is read.
    frmFinal &main = frmFinal::instance().loaded();
    txtOldDiet->setText(main.txtAdiet->Text());
    Load_CurrentDiet();
    // The old diet is the one stored now, which the posting replaces and the log names: the header may
    // show one posted before another station's.
    if (m_dietRead)
        txtOldDiet->setText(m_dietRead->name);
    // The remarks as loaded are kept for the log line. Clearing m_chosenDiet makes the first exit
    // from the name box search.
    m_oldRemarks = txtRemarks->Text();
    m_chosenDiet.clear();
}

void frmPostDiet::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == '\'')
        KeyAscii = 0;
}

// No control box: "&Close" or a save closes the window.
void frmPostDiet::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // Only a close from the control menu is refused; Unload from the buttons goes through.
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

bool frmPostDiet::Load_CurrentDiet()
{
    // With no diet stored, the code and remarks are blanked and m_dietRead stays empty, which is
    // what the save later writes over.
    m_dietRead = currentDiet(Trim(loadedChart().idNum));
    txtDietCode->setText(m_dietRead ? m_dietRead->dietId : QString());
    txtRemarks->setText(m_dietRead ? m_dietRead->remarks : QString());
    return m_dietRead.has_value();
}

// A diet matched or picked replaces the name, the code and the remarks; nothing else changes anything.
void frmPostDiet::Choose_Diet(const QString &text)
{
    // When the search returns false, the name, code, remarks and m_chosenDiet stay as they were.
    if (!objTermDialog->SearchListing(text, DietSearch))
        return;
    const TermFind::DietRecordType &diet = objTermDialog->DietRecord();
    txtNewDiet->setText(diet.Diet);
    txtDietCode->setText(diet.ResultCode);
    txtRemarks->setText(diet.Remarks);
    m_chosenDiet = diet.Diet;
}

void frmPostDiet::cmdSearchDiet_Click()
{
    Choose_Diet(QString());
}

void frmPostDiet::txtNewDiet_KeyPress(int &KeyAscii)
{
    // Enter is swallowed and runs the search on the typed text; any other key is passed through
    // AllUppers.
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        Choose_Diet(txtNewDiet->Text());
        return;
    }
    KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
}

void frmPostDiet::Command1_Click(int Index)
{
    if (Index == 0)
        Save_Diet();
    else
        Unload();
}

void frmPostDiet::Save_Diet()
{
    const auto chart = chartToWrite(*this);
    // Nothing happens without a chart to write to or with the NewDiet right refused.
    if (!chart || workRightRefused(Work::NewDiet))
        return;
    // An empty code means no diet was chosen, so the listing opens instead of a save.
    if (txtDietCode->Text().isEmpty()) {
        cmdSearchDiet_Click();
        return;
    }
    // The change is logged in one line made of the old and the new diet and remarks.
    const QString logText = dietLogText(txtOldDiet->Text(), m_oldRemarks, txtNewDiet->Text(), txtRemarks->Text());
    // Both the remarks and the composed log line are measured against their columns before the
    // user is asked to validate.
    if (refusedAsTooLong({{QStringLiteral("Remarks"), txtRemarks->Text(), column::DietRemarks, txtRemarks}}) ||
        refusedAsTooLong(ComposedText{QStringLiteral("The station log's line of this diet change"), logText, column::StationLogText,
                                      QStringLiteral("Shorten the new diet or its remarks")}))
        return;
    Get_ServerDate();
    frmTransaction_UserValidation::instance().ShowModal();
    // An empty strValidUserID after the dialog means no user was validated, and nothing is
    // written.
    if (Trim(strValidUserID).isEmpty())
        return;

    const DietPosting posting{txtDietCode->Text(),
                              FormatDate(dtServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")),
                              txtRemarks->Text(),
                              strValidUserName,
                              chkExtraMeal->Value() == 1};
    // The diet and its log row are one change: either both are written or neither, and only over the diet
    // the window read and the log names as the old one.
    try {
        const QString idNum = Trim(chart->idNum());
        // The diet read at load and a way to read it again go in together with the two writes.
        // When outcome.written is false, the new name is cleared, the window reopens and the main
        // window keeps the old diet.
        const auto outcome = writeOverLoaded(*chart, m_dietRead, [&] { return currentDiet(idNum); }, [&] {
            appendDiet(*chart, posting);
            saveStationLog(*chart, logText);
        });
        if (!outcome.written) {
            tellChangedMeanwhile(ChangedMeanwhile(QStringLiteral("The diet of this patient was changed at another terminal meanwhile.")));
            txtNewDiet->setText(QString());
            reopen();
            frmFinal::instance().loaded().txtAdiet->setText(txtOldDiet->Text());
            return;
        }
    } catch (const ChangedMeanwhile &change) {
        tellChangedMeanwhile(*this, change);
        return;
    } catch (const Error &error) {
        MsgBox(QStringLiteral("Error While Saving New Diet  ") + error.description());
        return;
    }
    // Only a written change reaches the main window's diet box.
    frmFinal::instance().loaded().txtAdiet->setText(txtNewDiet->Text());
    MsgBox(QStringLiteral("Successfully updated patient's diet."), vbInformation, QStringLiteral("Notification!"));
    Unload();
}

} // namespace caretide
