#pragma once

#include <QString>

namespace caretide::controls {
class FlexGrid;
}

namespace caretide {

// The drop-down list of a laboratory examination's specimens that the remarks dialogs lay over their
// fields: column 1 the specimen's code (hidden), column 2 its description under "List of Specimens".

// Empties the list: two rows, the heading only.
void resetSpecimenList(controls::FlexGrid &grid);
// Empties the list and fills it with the examination's specimens, in the order the laboratory gives
// them. Failures reach the caller.
void fillSpecimenList(controls::FlexGrid &grid, const QString &examId);

} // namespace caretide
