// The open-file filter read with the lead bytes the running system gives at code page 936.

#include <gtest/gtest.h>

#include "platform/AnsiText.h"
#include "platform/win32/Win32Platform.h"
#include "tests/cases/FilterCases.h"

namespace {

// The lead bytes as the running system gives them to the platform.
const LeadBytes& SystemLeadBytes() {
    static const Win32Platform platform;
    return platform.codePage.LeadByteTable();
}

TEST(AnsiTextTest, FilterFieldsEndInNuls) {
    for (const filter_cases::FilterCase& c : filter_cases::kFilterCases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(NulSeparatedFilter(c.fields, SystemLeadBytes()), c.filter);
    }
}

}  // namespace
