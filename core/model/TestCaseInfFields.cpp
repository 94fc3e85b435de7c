// TestCaseInfFields.cpp - resetting the plain fields of a test case.
#include "core/model/TestCaseInfFields.h"

namespace qvrnx {

void TestCaseInfFields::ResetFields() {
    *this = TestCaseInfFields();
}

}  // namespace qvrnx
