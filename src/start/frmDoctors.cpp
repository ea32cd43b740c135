#include "start/frmDoctors.h"

#include "common/WriteOverLoaded.h"
#include "components/ChartFinder/Finder.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/frmFinal.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/StationLog.h"
#include "start/Validation.h"
#include "start/doctors_data.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modStart.h"

#include <QStyle>

namespace caretide {

namespace {

constexpr int DoctorSearch = 1; // the code search's kind for doctors

struct SlotLook {
    const char *label;
    int top; // in the frame; slots 7 to 9 lie below what it shows
};
constexpr int FirstUnseenSlot = 7;
constexpr SlotLook slotLooks[frmDoctors::Slots] = {
    {"Attending Dr.1", 300},  {"Attending Dr.2", 675},  {"Attending Dr.3", 1050}, {"Attending Dr.4", 1425},
    {"Attending Dr.5", 1800}, {"Admitting Dr.", 2175},  {"Reffering Dr.", 2550},  {"Attending Dr.6", 3200},
    {"Attending Dr.7", 3575}, {"Attending Dr.8", 3950},
};

size_t at(int index)
{
    return static_cast<size_t>(index);
}

} // namespace

void frmDoctors::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(6270, 4365);
    centerOnScreen();
    window->setFont(QFont(QStringLiteral("Tahoma"), 9));

    add(picBand, QStringLiteral("picBand"), window);
    picBand->setBackColor(forms::vbColor(0xE0C8A0));
    forms::placeTwips(picBand, 0, 0, 6270, 660);
    add(picPatient, QStringLiteral("picPatient"), picBand);
    picPatient->setPicture(window->style()->standardPixmap(QStyle::SP_FileDialogInfoView));
    forms::placeTwips(picPatient, 120, 120, 420, 420);
    addAt(lblPatient, 0, QStringLiteral("lblPatient"), picBand);
    QFont bold = window->font();
    bold.setBold(true);
    lblPatient[0]->setFont(bold);
    forms::placeTwips(lblPatient[0], 660, 195, 5490, 285);

    add(fraDoctors, QStringLiteral("fraDoctors"), window);
    fraDoctors->setCaption(QStringLiteral("Doctors"));
    fraDoctors->setCaptionColor(forms::Colors::darkBlue());
    forms::placeTwips(fraDoctors, 60, 720, 6150, 2970);

    for (int i = 0; i < Slots; ++i) {
        const SlotLook &look = slotLooks[i];
        addAt(lblSlot, i, QStringLiteral("lblSlot"), fraDoctors);
        lblSlot[at(i)]->setCaption(QLatin1String(look.label));
        forms::placeTwips(lblSlot[at(i)], 120, look.top + 45, 1200, 255);
        addAt(txtDoctor, i, QStringLiteral("txtDoctor"), fraDoctors);
        forms::placeTwips(txtDoctor[at(i)], 1350, look.top, 960, 315);
        addAt(cmdDoc, i, QStringLiteral("cmdDoc"), fraDoctors);
        cmdDoc[at(i)]->setIcon(window->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        forms::placeTwips(cmdDoc[at(i)], 2340, look.top, 315, 315);
        addAt(lblDoctorName, i, QStringLiteral("lblDoctorName"), fraDoctors);
        lblDoctorName[at(i)]->setBorder(true);
        forms::placeTwips(lblDoctorName[at(i)], 2700, look.top, 3330, 315);

        txtDoctor[at(i)]->KeyPress = [this, i](int &KeyAscii) { txtDoctor_KeyPress(i, KeyAscii); };
        cmdDoc[at(i)]->Click = [this, i] { cmdDoc_Click(i); };
    }
    // Attending doctor 1 is changed only through the admission itself.
    txtDoctor[0]->setLocked(true);
    txtDoctor[0]->setStyleSheet(QStringLiteral("color: %1;").arg(forms::Colors::red().name()));
    lblDoctorName[0]->setForeColor(forms::Colors::red());
    cmdDoc[0]->widget()->setEnabled(false);
    lblSlot[5]->setForeColor(forms::Colors::darkBlue());
    lblSlot[6]->setForeColor(forms::Colors::darkBlue());

    const char *captions[] = {"&Save", "&Close"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        cmdOption[at(i)]->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(cmdOption[at(i)], 3600 + i * 1320, 3780, 1230, 450);
        cmdOption[at(i)]->Click = [this, i] { cmdOption_Click(i); };
    }
    cmdOption[0]->setFont(bold);
    cmdOption[0]->setIcon(window->style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdOption[1]->setIcon(window->style()->standardIcon(QStyle::SP_DialogCloseButton));
}

void frmDoctors::Form_Load()
{
    m_filled = false;
}

// The slots are filled once, when the window opens: returning from the code search or the validation
// keeps what the nurse has changed.
void frmDoctors::Form_Activate()
{
    if (m_filled)
        return;
    m_filled = true;
    Fill_Doctors();
}

// No control box: "&Close" or a save closes the window.
void frmDoctors::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

frmDoctors::StoredSlots frmDoctors::storedSlots(const QString &idNum)
{
    StoredSlots slots;
    ChartFinder::Admission &admission = objChartFinder->Admission();
    admission.Refresh();
    const std::pair<int, const ChartFinder::Doctor *> members[] = {
        {0, &admission.AttendingDoctor1()},
        {1, &admission.AttendingDoctor2()},
        {5, &admission.AdmittingDoctor()},
        {6, &admission.ReferringDoctor()},
    };
    for (const auto &[slot, doctor] : members) {
        slots.codes[at(slot)] = doctor->Code;
        slots.names[at(slot)] = doctor->Code.isEmpty() ? QStringLiteral(" ") : u' ' + doctor->CompleteName;
    }
    if (const auto others = readOtherAttendingDoctors(idNum)) {
        // Attending doctors 3 to 5, then 6 to 8 in the slots below the frame's visible part.
        constexpr int slotOf[OtherAttendingDoctors::Count] = {2, 3, 4, 7, 8, 9};
        for (int i = 0; i < OtherAttendingDoctors::Count; ++i) {
            slots.codes[at(slotOf[i])] = others->codes[at(i)];
            slots.names[at(slotOf[i])] = u' ' + others->names[at(i)];
        }
    }
    return slots;
}

void frmDoctors::Fill_Doctors()
{
    frmFinal &main = frmFinal::instance();
    main.Load();
    m_slotsRead = storedSlots(loadedChart().idNum);
    for (int slot = 0; slot < Slots; ++slot) {
        txtDoctor[at(slot)]->setText(m_slotsRead.codes[at(slot)]);
        lblDoctorName[at(slot)]->setCaption(m_slotsRead.names[at(slot)]);
    }
    lblPatient[0]->setCaption(QStringLiteral(" Patient : ") + loadedChart().patient);
}

void frmDoctors::txtDoctor_KeyPress(int Index, int &KeyAscii)
{
    txtDoctor[at(Index)]->widget()->setEnabled(true);
    if (KeyAscii != vbKeyReturn)
        return;
    if (!Look_UpDoctor(Index))
        return; // the emptied box keeps the focus
    KeyAscii = 0;
    forms::SendTab(txtDoctor[at(Index)]);
}

void frmDoctors::cmdDoc_Click(int Index)
{
    txtDoctor[at(Index)]->widget()->setEnabled(true);
    if (!objTermDialog->SearchListing(QString(), DoctorSearch)) {
        txtDoctor[at(Index)]->widget()->setEnabled(false);
        return;
    }
    Show_FoundDoctor(Index);
    forms::SendTab(cmdDoc[at(Index)]);
}

void frmDoctors::cmdOption_Click(int Index)
{
    if (Index == 0)
        Save_Doctors();
    else
        Unload();
}

// A code the search does not accept is emptied; an accepted one becomes the search's own code, and the
// box is closed to typing. An empty box is not looked up.
bool frmDoctors::Look_UpDoctor(int Index)
{
    const QString code = Trim(txtDoctor[at(Index)]->Text());
    if (code.isEmpty())
        return true;
    if (!objTermDialog->SearchListing(code, DoctorSearch)) {
        txtDoctor[at(Index)]->setText(QString());
        return false;
    }
    Show_FoundDoctor(Index);
    return true;
}

void frmDoctors::Show_FoundDoctor(int Index)
{
    const TermFind::DoctorRecordType &doctor = objTermDialog->DoctorRecord();
    txtDoctor[at(Index)]->setText(doctor.ResultCode);
    lblDoctorName[at(Index)]->setCaption(Trim(doctor.Lastname) + QStringLiteral(", ") + Trim(doctor.FirstName) + u' ' +
                                         Trim(doctor.MiddleName));
    txtDoctor[at(Index)]->widget()->setEnabled(false);
}

void frmDoctors::Save_Doctors()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    // Every slot is looked up again, as Enter in each would, so that only codes the search accepts are saved;
    // a slot the frame does not show keeps the doctor it was read with, unseen codes are not emptied.
    for (int i = 0; i < Slots; ++i) {
        if (i >= FirstUnseenSlot && txtDoctor[at(i)]->Text() == m_slotsRead.codes[at(i)])
            continue;
        txtDoctor[at(i)]->widget()->setEnabled(true);
        Look_UpDoctor(i);
    }

    frmTransaction_UserValidation::instance().ShowModal();
    if (strValidUserID.isEmpty())
        return;

    QStringList codes;
    for (int i = 0; i < Slots; ++i)
        codes << txtDoctor[at(i)]->Text();
    frmFinal &main = frmFinal::instance();
    main.Load();
    const QString idNum = chart->idNum();
    // The doctors and their log row are one change: either both are written or neither, and only over the
    // doctors as the window read them.
    try {
        const auto outcome = writeOverLoaded(*chart, m_slotsRead, [&] { return storedSlots(idNum); }, [&] {
            updatePatientDoctors(*chart, codes);
            saveStationLog(*chart, doctorsLogText(codes));
        });
        if (!outcome.written) {
            tellChangedMeanwhile(ChangedMeanwhile(QStringLiteral("The doctors of this patient were changed at another terminal meanwhile.")));
            Fill_Doctors();
            return;
        }
    } catch (const ChangedMeanwhile &change) {
        if (tellChangedMeanwhile(change))
            Fill_Doctors();
        else
            Unload();
        return;
    } catch (const Error &error) {
        MsgBox(QStringLiteral("Error While Saving Doctors  ") + error.description());
        return;
    }
    MsgBox(QStringLiteral("Successfully updated doctors!"), vbInformation, QStringLiteral("Notification!"));
    objChartFinder->Admission().Refresh();
    Unload();
}

} // namespace caretide
