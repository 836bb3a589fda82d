/*
 * GoogleTest takes its own options first; the two readers then get what is left.
 */
#include <gtest/gtest.h>

#include "ExpectedCodePage.h"
#include "TestPrograms.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    e2e::ReadProgramOptions(argc, argv);
    ReadExpectedCodePage(argc, argv);
    return RUN_ALL_TESTS();
}
