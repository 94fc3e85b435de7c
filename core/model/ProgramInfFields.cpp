// ProgramInfFields.cpp - resetting the plain fields of a program record.
#include "core/model/ProgramInfFields.h"

namespace qvrnx {

void ProgramInfFields::ResetFields() {
    *this = ProgramInfFields();
}

}  // namespace qvrnx
