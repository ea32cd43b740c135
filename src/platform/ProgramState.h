#pragma once

namespace caretide {

// The program-wide values of a module live in that module, and the module gives one function that puts
// them all back as they are when the program starts. The module registers that function beside its
// values, once:
//
//     namespace {
//     const ProgramStateReset chartStateReset([] { strScanMark.clear(); ... });
//     }
//
// so that resetProgramState() reaches every module linked into the program. Tests run it before each
// test; the program itself never does (its values are reset when their sign-on, station, patient or
// entry ends).
class ProgramStateReset {
public:
    explicit ProgramStateReset(void (*reset)());
};

// Runs every registered reset.
void resetProgramState();

} // namespace caretide
