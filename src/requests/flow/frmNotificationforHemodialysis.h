#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <QFrame>
#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
} // namespace controls

// "Notification for Hemodialysis": the request of a hemodialysis treatment for the chart's patient,
// sent to the hemodialysis unit. Its caller sets the admission and hospital numbers before showing it.
// The window refuses a second notification while one of the admission is pending, and shows the
// station's notifications below the form ("List of Request Entered"), where a double-click revokes one.
class frmNotificationforHemodialysis : public forms::FormOf<frmNotificationforHemodialysis> {
public:
    frmNotificationforHemodialysis() : FormOf("frmNotificationforHemodialysis") {}

    const QString &IDNUM() const { return m_idNum; }
    void setIDNUM(const QString &value) { m_idNum = value; }
    const QString &HospNum() const { return m_hospNum; }
    void setHospNum(const QString &value) { m_hospNum = value; }

    // The patient panel: lblInfo(i) captions lblData(i), 0 Lastname ... 8 Classification.
    controls::Frame *fraHemodialysis = nullptr;
    std::vector<controls::Label *> lblInfo;
    std::vector<controls::Label *> lblData;

    std::vector<controls::DTPicker *> dtpHemo; // (0) the treatment's date, (1) its time
    controls::TextBox *txtDuration = nullptr;
    controls::Frame *fraAccessType = nullptr;
    std::vector<controls::OptionButton *> optAccessType; // AVF, AVS, FC, GRAFT, JC, SC
    std::vector<controls::TextBox *> txtDialyzer;        // (0) description, (1) code (hidden)
    std::vector<controls::TextBox *> txtConsultant;      // (0) name, (1) code (hidden)
    std::vector<controls::TextBox *> txtResident;        // (0) name, (1) code (hidden)
    controls::CommandButton *cmdDialyzer = nullptr;
    controls::CommandButton *cmdConsultant = nullptr;
    controls::CommandButton *cmdResident = nullptr;
    controls::TextArea *txtDiagnosis = nullptr;
    controls::Frame *fraDialysate = nullptr;
    std::vector<controls::OptionButton *> optDialysate; // Na, K, Glucose, Ca, KCL
    controls::TextBox *txtHeparin = nullptr;
    controls::TextBox *txtPS = nullptr;
    controls::TextArea *txtOthers = nullptr;
    controls::Frame *fraTransaction = nullptr;
    std::vector<controls::OptionButton *> optTransaction; // (0) Cash, (1) Charge

    std::vector<controls::CommandButton *> cmdOption; // (0) "Send Notification to Hemo", (1) "Close"
    controls::CommandButton *cmdList = nullptr;

    // The dialyzer pick list, shown over the form after a search.
    QFrame *Picture6 = nullptr;
    controls::FlexGrid *mshflexDialyzer = nullptr;

    controls::Frame *fraList = nullptr;
    controls::FlexGrid *mshflexLsitHemodialysis = nullptr;

    void Form_Load() override;

    void Load_PatientInfo(const QString &IDNum);
    void Load_DialyzerList();
    // True (after telling the nurse) when a notification of the admission is still pending.
    bool Check_PendingHemoRequest(const QString &IDNum);
    void Load_HemoRequests();
    void cmdOption_Click(int Index);
    void cmdList_Click();
    void mshflexLsitHemodialysis_DblClick();

    // Whether the list of notifications is shown below the form.
    bool listShown() const { return m_listShown; }

protected:
    void build(QWidget *window) override;

private:
    void buildPatientPanel(QWidget *window);
    void buildRequestFields(QWidget *window);
    void buildLists(QWidget *window);
    void placeWindow(int topTwips, int heightTwips);

    void cmdDialyzer_Click();
    void pickDialyzer();
    // Looks the doctor typed in the name box up; on a find fills the name and code boxes.
    bool findDoctor(controls::TextBox *name, controls::TextBox *code);
    // The check before a send; false (after telling the nurse) when a name typed was not chosen.
    bool requestComplete();
    void sendNotification();

    QString m_idNum;
    QString m_hospNum;
    bool m_listShown = false;
};

} // namespace caretide
