/*
 * Fixes the fixed-width layout of an examination list line as ExamListLine builds it and reads it
 * back, and the layout of an other-department line. The first 50 columns hold the description:
 * sentence-cased, cut at 45 characters, trimmed and padded. The two-letter department sits at
 * columns 50 and 51. A laboratory line then has its section padded to three and its code
 * right-aligned in four; any other department has one blank and the same right-aligned code. A
 * code longer than four is kept whole and lengthens the line.
 */
#include "support/QtPrinting.h"
#include "requests/entry/ExamListLine.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

QString blanks(int n)
{
    return QString(n, u' ');
}

// One build-and-read case. The inputs are QVariants so a null description, section or code can be
// passed as well as an empty one, and fields holds what read must return.
struct LineCase {
    const char *name;
    QString department; // "LB" builds a laboratory line
    QVariant description;
    QVariant section;
    QVariant code;
    QString line;
    ExamListLine fields;
};

TEST(ExamListLine, BuildsTheFixedWidthLineAndReadsTheWholeCodeBack)
{
    const QVariant null;
    // Worked example: "TRANSTHORACIC ECHOCARDIOGRAPHY WITH DOPPLER  STUDY" cut at 45 ends in the
    // two blanks before STUDY. Trimming leaves 43 characters and 7 blanks pad them to 50. " TENS"
    // is cased with its leading blank in first place, so its t stays small once the blank is
    // trimmed.
    const LineCase cases[] = {
        {"laboratory, code of two", "LB", "COMPLETE BLOOD COUNT", "HEM", "12",
         "Complete blood count" + blanks(30) + "LBHEM  12", {"Complete blood count", "LB", "HEM", "12"}},
        {"x-ray, code of three", "XR", "CHEST PA", null, "105", "Chest pa" + blanks(42) + "XR  105", {"Chest pa", "XR", "", "105"}},
        {"code of one, section of two", "LB", "ESR", "HE", "7", "Esr" + blanks(47) + "LBHE    7", {"Esr", "LB", "HE", "7"}},
        {"code of four: no blank before it", "US", "Whole Abdomen", null, "U001",
         "Whole abdomen" + blanks(37) + "US U001", {"Whole abdomen", "US", "", "U001"}},
        {"code of five lengthens the line", "LB", "DIABETIC PANEL", "BC", "DIAB5",
         "Diabetic panel" + blanks(36) + "LBBC DIAB5", {"Diabetic panel", "LB", "BC", "DIAB5"}},
        {"code of six in a pick list", "NE", "EEG", null, "NE0006", "Eeg" + blanks(47) + "NE NE0006", {"Eeg", "NE", "", "NE0006"}},
        {"empty section: three blanks", "LB", "KARYOTYPING", "", "8", "Karyotyping" + blanks(39) + "LB" + blanks(6) + "8",
         {"Karyotyping", "LB", "", "8"}},
        {"Null section: three blanks", "LB", "KARYOTYPING", null, "8", "Karyotyping" + blanks(39) + "LB" + blanks(6) + "8",
         {"Karyotyping", "LB", "", "8"}},
        {"section padded after trimming", "LB", "ANA", " IM ", "31", "Ana" + blanks(47) + "LBIM   31", {"Ana", "LB", "IM", "31"}},
        {"Null laboratory description: 50 blanks", "LB", null, "HE", "12", blanks(50) + "LBHE   12", {"", "LB", "HE", "12"}},
        {"Null description elsewhere reads as blank", "CT", null, null, "C001", blanks(50) + "CT C001", {"", "CT", "", "C001"}},
        {"description over 45 cut, five blanks follow", "LB", "SPUTUM GRAM STAIN CULTURE AND SENSITIVITY WITH AFB", "MB", "L052",
         "Sputum gram stain culture and sensitivity wit" + blanks(5) + "LBMB L052",
         {"Sputum gram stain culture and sensitivity wit", "LB", "MB", "L052"}},
        {"blanks at the cut are trimmed and padded", "HS", "TRANSTHORACIC ECHOCARDIOGRAPHY WITH DOPPLER  STUDY", null, "77",
         "Transthoracic echocardiography with doppler" + blanks(7) + "HS   77",
         {"Transthoracic echocardiography with doppler", "HS", "", "77"}},
        {"leading blank: trimmed after casing", "PT", " TENS", null, "P004", "tens" + blanks(46) + "PT P004", {"tens", "PT", "", "P004"}},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString line = c.department == QLatin1String("LB") ? ExamListLine::laboratory(c.description, c.section, c.code)
                                                                  : ExamListLine::ofDepartment(c.department, c.description, c.code);
        EXPECT_EQ(line, c.line);
        // The department starts at column 50 in every case, whatever the description's length or
        // content, including a null one.
        EXPECT_EQ(line.mid(50, 2), c.department);
        const ExamListLine fields = ExamListLine::read(line);
        EXPECT_EQ(fields.description, c.fields.description);
        EXPECT_EQ(fields.department, c.fields.department);
        EXPECT_EQ(fields.section, c.fields.section);
        EXPECT_EQ(fields.code, c.fields.code);
    }
}

TEST(ExamListLine, TheOtherDepartmentsLineEndsInItsDepartment)
{
    // Name and department are trimmed but not recased. read returns the name with its padding
    // still on, while the department comes back trimmed.
    const QString line = OtherDepartmentLine::build(QStringLiteral("  CT-Scan "), QStringLiteral(" CT"));
    EXPECT_EQ(line, "CT-Scan" + blanks(100) + "CT");
    const OtherDepartmentLine fields = OtherDepartmentLine::read(line);
    EXPECT_EQ(fields.name, "CT-Scan" + blanks(100));
    EXPECT_EQ(fields.department, QStringLiteral("CT"));
}

} // namespace
} // namespace caretide
