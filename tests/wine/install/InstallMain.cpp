#include <gtest/gtest.h>

#include <cstdio>

#include "Installation.h"
#include "PackageUnderTest.h"
#include "TestPrograms.h"
#include "UserFolders.h"
#include "UserRegistry.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    e2e::ReadProgramOptions(argc, argv);
    if (!install::ReadPackageOptions(argc, argv)) return 2;
    // The checks install and remove Keyrunner for the current user, KeySet.ini and all:
    // never where a user's own installation is.
    if (install::UserKeyExists(install::kUninstallKey) ||
        install::FolderExists(install::DefaultInstallFolder())) {
        std::fprintf(stderr, "Keyrunner is installed for this user already; run the install "
                             "checks in a fresh Wine prefix (scripts/lib/install-tests.sh)\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
