#pragma once

#include "platform/DialogTemplate.h"

// Dialog template 102, the sizing dialog.
extern const DialogTemplate kSizingTemplate;
