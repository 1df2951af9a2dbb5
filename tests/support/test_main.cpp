// The main of every test program. A fault is a bug, so every test starts with none counted and fails when it ends
// with any it did not take (see `takeFaults`): a test that expects a fault checks it and takes it, and no test can
// end by forgetting the ones it did not expect.

#include "engine/scene/fault.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

class FaultCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { resetFaultCount(); }

    // Listeners hear a test's end in the reverse order of their adding, so this runs while the test's result is
    // still open and before the printer says how it went.
    void OnTestEnd(const testing::TestInfo&) override
    {
        const int counted = faultCount();
        const std::vector<std::string> faults = takeFaults();
        if (counted == 0)
            return;
        std::string list;
        for (const std::string& fault : faults)
            list += "\n  " + fault;
        ADD_FAILURE() << counted << " fault(s) counted during the test:" << list;
    }
};

} // namespace
} // namespace zorvak

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new zorvak::FaultCheck);
    return RUN_ALL_TESTS();
}
