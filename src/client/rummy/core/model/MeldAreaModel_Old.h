#pragma once

#include "client/rummy/core/model/BaseModel.h"

namespace kardelo {

/// The model of the plain meld area: its groups, and the gap that is open for dragged cards (-1 for none).
class MeldAreaModel_Old : public BaseModel {
public:
    int gapGrpNumber = -1;
    int gapPosition = -1;
};

} // namespace kardelo
