/*
 * Runs the tests, and makes each exception that the engine catches a failure.
 */
#include <gmock/gmock.h>

#include "tests/support/Harness.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Harness::onUnexpectedException = [](const std::string& line) { ADD_FAILURE() << "The engine caught: " << line; };
    return RUN_ALL_TESTS();
}
