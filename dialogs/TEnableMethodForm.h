#pragma once
// TEnableMethodForm lives with its twin on one window class: see TMethodListForm.h.

#include "TMethodListForm.h"
