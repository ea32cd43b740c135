#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <array>

namespace caretide {

// The doctors of the admission open in the main window: five attending doctors, the admitting and the
// referring doctor in ten slots, looked up through the code search and saved after a validation, with
// a station log entry.
class frmDoctors : public forms::FormOf<frmDoctors> {
public:
    frmDoctors() : FormOf("frmDoctors") {}

    static constexpr int Slots = 10;

    controls::Label *picBand = nullptr;
    controls::Picture *picPatient = nullptr;
    std::vector<controls::Label *> lblPatient;
    controls::Frame *fraDoctors = nullptr;
    std::vector<controls::Label *> lblSlot;
    std::vector<controls::TextBox *> txtDoctor;
    std::vector<controls::CommandButton *> cmdDoc;
    std::vector<controls::Label *> lblDoctorName;
    std::vector<controls::CommandButton *> cmdOption;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;

private:
    void Fill_Doctors();
    void txtDoctor_KeyPress(int Index, int &KeyAscii);
    void cmdDoc_Click(int Index);
    void cmdOption_Click(int Index);
    bool Look_UpDoctor(int Index);
    void Show_FoundDoctor(int Index);
    void Save_Doctors();

    bool m_filled = false;
    // The slots as stored when the window filled them: the save writes all ten back whole, so only over
    // these codes.
    struct StoredSlots {
        std::array<QString, Slots> codes;
        std::array<QString, Slots> names; // as the labels show them
        bool operator==(const StoredSlots &other) const { return codes == other.codes; }
    };
    StoredSlots m_slotsRead;
    static StoredSlots storedSlots(const QString &idNum);
};

} // namespace caretide
