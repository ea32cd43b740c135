#include "mainwindow/ctrMenu.h"

#include "assessments/frmAssessmentClinical.h"
#include "chart/frmAdministeredMeds.h"
#include "chart/frmHtWt.h"
#include "common/PatientHeaderCopy.h"
#include "components/ChartFinder/Finder.h"
#include "discharge/order/frmHBPS.h"
#include "discharge/transfer/frmDischargeMenu.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "mainwindow/chartmenu_data.h"
#include "mainwindow/frmCheckData.h"
#include "mainwindow/frmFinal.h"
#include "mainwindow/frmFinal_data.h"
#include "mainwindow/frmPostDiet.h"
#include "medication/frmPharmacyRequest.h"
#include "medication/frmStopMeds.h"
#include "platform/compat/Convert.h"
#include "platform/controls/ListView.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Timer.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"
#include "requests/flow/frmEyeCare.h"
#include "requests/flow/frmNotificationforHemodialysis.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modStart.h"

#include <QStyle>

namespace caretide {

namespace {

struct ButtonLook {
    int index;
    const char *caption;
    QStyle::StandardPixmap picture;
};

// Row by row, left column first.
constexpr ButtonLook looks[ctrMenu::Buttons] = {
    {2, "Pharmacy", QStyle::SP_DriveFDIcon},          {3, "Central Supplies", QStyle::SP_DirHomeIcon},
    {0, "Post Charge", QStyle::SP_FileDialogListView}, {1, "Cash Assessment", QStyle::SP_FileDialogDetailedView},
    {10, "Clinical Assessment", QStyle::SP_FileDialogInfoView}, {8, "Adm. Diagnosis", QStyle::SP_MessageBoxInformation},
    {9, "Room Transfer", QStyle::SP_ArrowRight},       {6, "Discharge Order", QStyle::SP_DialogApplyButton},
    {7, "Weight/Height", QStyle::SP_ToolBarVerticalExtensionButton}, {11, "New Diet", QStyle::SP_FileIcon},
    {4, "Administered Medicines", QStyle::SP_DialogYesButton},
    {5, "         Stop            Medicines", QStyle::SP_BrowserStop},
    {12, "Patient List", QStyle::SP_FileDialogBack},   {13, "Exit Station", QStyle::SP_DialogCloseButton},
};

constexpr int ButtonWidth = 1305;
constexpr int ButtonHeight = 975;
constexpr int LastRowHeight = 855;

frmFinal &mainWindow()
{
    return frmFinal::instance().loaded();
}

} // namespace

ctrMenu::ctrMenu(QWidget *parent) : QFrame(parent), cmdMenu(Buttons, nullptr), m_chartTasks(new QWidget(this))
{
    setFrameShape(QFrame::NoFrame);
    // The rows above the last hold the chart's tasks; the last row leaves the patient or the station.
    forms::placeTwips(m_chartTasks, 0, 0, 2 * ButtonWidth, (Buttons / 2 - 1) * ButtonHeight);
    for (int slot = 0; slot < Buttons; ++slot) {
        const ButtonLook &look = looks[slot];
        const bool chartTask = look.index != PatientList && look.index != ExitStation;
        auto *button = new controls::PictureButton(chartTask ? m_chartTasks : this);
        button->setCaption(QLatin1String(look.caption));
        button->setPicture(style()->standardIcon(look.picture));
        const int row = slot / 2;
        forms::placeTwips(button, (slot % 2) * ButtonWidth, row * ButtonHeight, ButtonWidth,
                          row == Buttons / 2 - 1 ? LastRowHeight : ButtonHeight);
        const int index = look.index;
        button->Click = [this, index] { cmdMenu_Click(index); };
        cmdMenu[static_cast<size_t>(index)] = button;
    }
}

void ctrMenu::adoptButtons(forms::Form &window)
{
    for (int i = 0; i < Buttons; ++i)
        window.adoptUserControlPart(cmdMenu[static_cast<size_t>(i)], QStringLiteral("cmdMenu(%1)").arg(i));
}

void ctrMenu::cmdMenuEnable(int Index, bool Value)
{
    cmdMenu.at(static_cast<size_t>(Index))->setEnabled(Value);
}

void ctrMenu::enableChartTasks(bool enabled)
{
    m_chartTasks->setEnabled(enabled);
}

void ctrMenu::cmdMenuBackColor(int Index, unsigned int Value)
{
    cmdMenu.at(static_cast<size_t>(Index))->setBackColor(Value);
}

void ctrMenu::cmdMenuCaption(int Index, const QString &Value)
{
    cmdMenu.at(static_cast<size_t>(Index))->setCaption(Value);
}

void ctrMenu::cmdMenu_Click(int Index)
{
    frmFinal &main = mainWindow();
    // Every task works on the open chart: with none open, only the ways out remain.
    if (Index != PatientList && Index != ExitStation && !chartToWrite(main))
        return;
    switch (Index) {
    case PostCharge:
        main.PostCharges();
        break;
    case CashAssessment:
        main.Post_Assessment();
        break;
    case PharmacyButton:
        Pharmacy();
        break;
    case CentralSuppliesButton:
        CentralSupplies();
        break;
    case AdministeredMedicines:
        frmAdministeredMeds::instance().ShowModal();
        break;
    case StopMedicines:
        frmStopMeds::instance().ShowModal();
        break;
    case DischargeOrderButton:
        DischargeOrder();
        break;
    case WeightHeight:
        frmHtWt::instance().ShowModal();
        objChartFinder->Admission().Refresh();
        break;
    case AdmDiagnosis:
        AdmittingDiagnosis();
        break;
    case RoomTransferButton:
        RoomTransfer();
        break;
    case ClinicalAssessmentButton:
        ClinicalAssessment();
        break;
    case NewDietButton:
        NewDiet();
        break;
    case PatientList:
        LeavePatient();
        break;
    case ExitStation:
        main.cmdExit_Click();
        break;
    case Hemodialysis: {
        frmNotificationforHemodialysis &notification = frmNotificationforHemodialysis::instance();
        notification.setIDNUM(loadedChart().idNum);
        notification.setHospNum(loadedChart().hospNum);
        notification.ShowModal();
        break;
    }
    case EarAndEyeCareIndex:
        EarAndEyeCare();
        break;
    default:
        break;
    }
}

// ---- The buttons ----

void ctrMenu::Pharmacy()
{
    const WorkCheck check = checkWork(Work::RequestMedicines);
    if (check == WorkCheck::RightRefused)
        return;
    if (check == WorkCheck::Allowed)
        frmPharmacyRequest::instance().ShowModal();
    mainWindow().Get_CanPenProc();
}

void ctrMenu::CentralSupplies()
{
    mainWindow().CSR(); // its gates are the central-supply request's own
}

void ctrMenu::DischargeOrder()
{
    if (workRefused(Work::DischargeOrder))
        return;
    frmHBPS &order = frmHBPS::instance();
    order.setCaption(QStringLiteral("Discharge Order - ") + loadedChart().patient);
    order.ShowModal();
    objChartFinder->Admission().Refresh();
}

void ctrMenu::AdmittingDiagnosis()
{
    frmTransaction_UserValidation::instance().ShowModal();
    if (Trim(strValidUserID).isEmpty())
        return;
    // The signed-on user's right, not the validated user's.
    if (workRefused(Work::AdmittingDiagnosis))
        return;
    frmCheckData::instance().ShowModal();
}

void ctrMenu::RoomTransfer()
{
    if (!workRefused(Work::DischargeOrTransfer))
        frmDischargeMenu::instance().ShowModal();
}

void ctrMenu::ClinicalAssessment()
{
    Load_HospitalInfo();
    frmFinal &main = mainWindow();
    const std::vector<AssessableDepartment> departments =
        clinicalDepartments(Trim(loadedChart().idNum), HospitalInfo.IsAllowClinicalAssessmentWithoutValidation);

    frmAssessmentClinical &assessment = frmAssessmentClinical::instance().loaded();
    for (const AssessableDepartment &d : departments) {
        const int item = assessment.lvwDepartments->AddItem(d.revenueId);
        assessment.lvwDepartments->setSubItem(item, 1, d.itemName);
    }
    assessment.lblDeptCode->setCaption(strStationID);
    copyPatientHeader(main, assessment);
    assessment.ShowModal();
}

void ctrMenu::NewDiet()
{
    if (workRefused(Work::NewDiet))
        return;
    frmPostDiet::instance().ShowModal();

    // Whatever the window did, the header shows the diet the database holds now.
    frmFinal &main = mainWindow();
    const std::optional<AdmissionDiet> diet = admissionDiet(loadedChart().idNum);
    main.txtAdiet->setText(diet ? diet->diet : QString());
    strDietID = diet ? diet->dietId : QString();
}

void ctrMenu::LeavePatient()
{
    frmFinal &main = mainWindow();
    // Unsent orders are offered first, then the one road back to the list.
    if (!main.offerUnsentOrders())
        return; // the nurse was told the orders stay; the chart stays with them
    main.Timer1->setEnabled(true);
    main.reopen();
    main.CountRequests();
}

void ctrMenu::EarAndEyeCare()
{
    if (!workRefused(Work::EarAndEyeCare))
        frmEyeCare::instance().ShowModal();
    mainWindow().Get_CanPenProc();
}

} // namespace caretide
