// TimeInfo.cpp - CQvrnxTimeInfo.
#include "core/model/TimeInfo.h"

namespace qvrnx {

CQvrnxTimeInfo::~CQvrnxTimeInfo() = default;

}  // namespace qvrnx
