#include "platform/ProgramState.h"

#include <vector>

namespace caretide {

namespace {

// Filled while the program's static values are made, before main().
std::vector<void (*)()> &registeredResets()
{
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

ProgramStateReset::ProgramStateReset(void (*reset)())
{
    registeredResets().push_back(reset);
}

void resetProgramState()
{
    for (void (*reset)() : registeredResets())
        reset();
}

} // namespace caretide
