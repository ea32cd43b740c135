#pragma once

namespace caretide::WardTasks {

// A component of the hospital's component server, run in the program's own process.
class StayOutcomes {
public:
    void Class_Terminate() {}
};

} // namespace caretide::WardTasks
