#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

class QWidget;

namespace caretide::controls {
class DTPicker;
class Frame;
class Label;
class OptionButton;
class Picture;
class TextBox;
} // namespace caretide::controls

namespace caretide {

class AdmissionToWrite;

// What both discharge windows share: the result and disposition choices and the discharge date test.

// The captions of the result options ("1" to "5") and of the disposition options ("1" to "6").
inline constexpr const char *DischargeResultCaptions[] = {"Recovered", "Improved", "Unimproved", "Died", "Diagnosis Only"};
inline constexpr const char *DispositionCaptions[] = {"Discharged", "Transferred", "Absconded", "Autopsied", "DAMA/HAMA", "HPR"};

// The line under the title band of the discharge windows: the patient's icon and name in dark red, both
// hidden until a patient is picked.
void setUpPatientLine(controls::Picture *icon, controls::Label *name, int nameWidth);

// The frame "Discharge Information" at the top left of a discharge tab, with the labels of its three
// lines; the window adds its named boxes and pickers into it and hands them to placeDischargeInformation.
controls::Frame *dischargeInformationFrame(QWidget *page, int width, int height, int labelWidth);
// The admission's date and time (locked) and the discharge pickers, (1) kept hidden, on those lines.
void placeDischargeInformation(controls::TextBox *admissionDate, controls::TextBox *admissionTime,
                               const std::vector<controls::DTPicker *> &pickers, int boxLeft, int boxWidth);

// The pickers and checks compare to the second.
QDateTime wholeSeconds(const QDateTime &value);

// A discharge may not come before the admission nor after the server's clock; both ends are allowed.
bool dischargeDateAllowed(const QDateTime &admitted, const QDateTime &discharge, const QDateTime &serverNow);

// An option of a frame chosen by code is taken back by code the same way.
void clearOption(controls::OptionButton &option);
void clearOptions(const std::vector<controls::OptionButton *> &options);

// The code of the chosen option ("1" for the first); empty when none is chosen.
QString chosenCode(const std::vector<controls::OptionButton *> &options);

// "Autopsied" chooses the result "Died"; every other disposition takes "Died" back, as a patient who
// went home or elsewhere did not die here.
void coupleDiedWithDisposition(int dispositionIndex, const std::vector<controls::OptionButton *> &results);

// A discharge goes to the records with its result and its disposition; false after asking for the
// missing one.
bool dischargeChoicesGiven(const QString &resultCode, const QString &dispositionCode);

// The message when the records refused the discharge.
void reportDischargeRefused();

// The signer of a discharge must hold the right to discharge; false after telling so.
bool signerMayDischarge(const QString &userId);

// Inside the discharge's transaction: takes the admission and its discharge order under locks held to
// the commit. The admission's lock refuses (ChangedMeanwhile) an admission that another terminal has
// discharged, moved to another station, renumbered or cancelled meanwhile.
void lockForDischarge(const AdmissionToWrite &admission);

} // namespace caretide
