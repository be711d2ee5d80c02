#pragma once
// TLoginMethodListForm lives with its twin on one window class: see TMethodListForm.h.

#include "TMethodListForm.h"
