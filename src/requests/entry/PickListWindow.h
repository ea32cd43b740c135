#pragma once

#include <QString>

namespace caretide::controls {
class CommandButton;
class ListBox;
class TextBox;
} // namespace caretide::controls

namespace caretide::forms {
class Form;
}

namespace caretide {

// The size, in twips, of the department pick lists' client area.
constexpr int PickListWidth = 7560;
constexpr int PickListHeight = 5400;

// Lays out the three parts every department pick list has: its examinations (sorted, a check box on
// each line, in a fixed-pitch font so that the fields of the lines stand in columns), the hidden box
// that holds the other-departments line by which the window was opened, and "&Close".
void layOutPickList(controls::ListBox *list, controls::TextBox *departmentLine, controls::CommandButton *close);

// What sets one department's pick list apart from the others.
struct PickListDepartment {
    enum class Price {
        ByRateClass, // the rate-class procedure, or the catalogue's rateF for class "F"
        ProcedureOnly, // the rate-class procedure with the chart's room class, whatever the patient's class
    };
    const char *department; // the lines' department code
    const char *listName;   // the list's name, which the orders keep to find their line again
    Price price;
    const char *rateFStatement; // ByRateClass: the catalogue's "Code" and "Amount" of one code (bound)
};

extern const PickListDepartment heartStationPicks, nuclearPicks, rehabilitationPicks, ctScanPicks, pulmonaryPicks,
    neurologyPicks, audiometryPicks;

// The ticks of one department's pick list and its "&Close", shared by the seven windows. A tick passes
// the pending and processed-today checks, asks the request details, prices the examination and becomes
// an order of the main window; an untick takes its order out. The department's line of the
// other-departments list stays ticked while the window is open, and "&Close" unticks it.
class PickList {
public:
    explicit PickList(const PickListDepartment &department) : m_department(department) {}

    // The whole text of the line being clicked, and whether an order already holds that very line.
    QString strPickLine;
    bool blnLineInOrders = false;

    // A change of the check mark of the list's current line.
    void Click(controls::ListBox &list);
    // Unticks the line the hidden box holds in the other-departments list, then hides the window.
    void Close(const controls::TextBox &departmentLine, forms::Form &window);

    void Check_OrderByLine();
    void Remove_OrderByLine();

private:
    QString price(const QString &department, const QString &code) const;

    const PickListDepartment &m_department;
};

} // namespace caretide
