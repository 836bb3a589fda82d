/*
 * Returns the status RunAsChild yields, if any; otherwise runs the tests.
 */
#include <gtest/gtest.h>

#include "tests/wine/PlatformChildren.h"

int main(int argc, char** argv) {
    if (const auto status = RunAsChild(argc, argv)) return *status;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
