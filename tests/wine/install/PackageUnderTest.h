#pragma once
// The packages the run checks, named on the command line in Windows form:
//   --setup=PATH          the installer scripts/package made
//   --older-setup=PATH    an installer of an older version (another program as Keyrunner.exe)
//   --older-version=X.Y.Z the version that one says it is
//   --payload=FOLDER      the zip's files, unpacked

#include <string>

namespace install {

// Takes the options out of the arguments; false (and a line on standard error) when one
// is missing.
bool ReadPackageOptions(int& argc, char** argv);

const std::string& SetupExe();
const std::string& OlderSetupExe();
const std::string& OlderVersion();
const std::string& PayloadFolder();

}  // namespace install
