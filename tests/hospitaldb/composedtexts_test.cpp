// The names and addresses the program puts together from the hospital's records ("Last, First Middle",
// "street, barangay, city, province") go into columns that hold the longest such text the records allow,
// so that no print or save of a patient with long names is refused for them.
#include "support/SchemaWidths.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace caretide {
namespace {

struct Composition {
    const char *what;
    QStringList parts;  // the columns it is made of
    int joining;        // the characters put between them
    QStringList columns; // the columns it is written to
};
void PrintTo(const Composition &c, std::ostream *os) { *os << c.what; }

class ComposedText : public ::testing::TestWithParam<Composition> {};

TEST_P(ComposedText, FitsEveryColumnItIsWrittenTo)
{
    int longest = GetParam().joining;
    for (const QString &part : GetParam().parts)
        longest += test::schemaWidth(part);
    for (const QString &column : GetParam().columns)
        EXPECT_GE(test::schemaWidth(column), longest) << column.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ComposedText,
    ::testing::Values(
        Composition{"patientsName",
                    {"PATIENT_DATA..tbMaster.LastName", "PATIENT_DATA..tbMaster.FirstName", "PATIENT_DATA..tbMaster.MiddleName"},
                    3,
                    {"STATION..TBNURSEDISCHARGENOTICE.PatientName", "STATION..tbNurseAssessment.PatientName",
                     "RADIOLOGY..tbRadioResult.PatientName", "RADIOLOGY..tbMRIResultPrint.PatientName",
                     "STATION..tbHSECGReport.PatientName", "STATION..tbHSPulmoReport.PatientName"}},
        Composition{"doctorsName",
                    {"BUILD_FILE..tbCoDoctor.Lastname", "BUILD_FILE..tbCoDoctor.Firstname", "BUILD_FILE..tbCoDoctor.Middlename"},
                    3,
                    {"RADIOLOGY..tbRadioResult.AttendingDoctor", "RADIOLOGY..tbRadioResult.Radiologist",
                     "RADIOLOGY..tbMRIResultPrint.AttendingDoctor", "RADIOLOGY..tbMRIResultPrint.Radiologist",
                     "STATION..tbHSECGReport.AttendingDoctor", "STATION..tbHSECGReport.Cardiologist",
                     "STATION..tbHSPulmoReport.AttendingDoctor", "STATION..tbHSPulmoReport.Cardiologist",
                     "STATION..TBNURSEPROFFEES.DoctorName"}},
        Composition{"usersName",
                    {"BUILD_FILE..tbCoEmployee.Lastname", "BUILD_FILE..tbCoEmployee.FirstName", "BUILD_FILE..tbCoEmployee.MiddleName"},
                    3,
                    {"STATION..tbNurseDietOrders.OrderedBy"}},
        Composition{"patientsAddress",
                    {"PATIENT_DATA..tbMaster.HouseStreet", "PATIENT_DATA..tbMaster.Barangay", "PATIENT_DATA..tbMaster.City",
                     "PATIENT_DATA..tbMaster.Province"},
                    6,
                    {"RADIOLOGY..tbRadioResult.Address", "RADIOLOGY..tbMRIResultPrint.Address"}}),
    [](const auto &info) { return std::string(info.param.what); });

} // namespace
} // namespace caretide
