// The open-file filter read with the lead bytes of code page 936; the Wine tests read the
// same table with the system's.

#include <gtest/gtest.h>

#include "platform/AnsiText.h"
#include "../cases/FilterCases.h"

namespace {

TEST(AnsiText, FilterFieldsEndInNuls) {
    const LeadBytes cp936 = CodePage936LeadBytes();
    for (const filter_cases::FilterCase& c : filter_cases::kFilterCases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(NulSeparatedFilter(c.fields, cp936), c.filter);
    }
}

}  // namespace
